#!/usr/bin/env bash
# The Debian package as a school's machine gets it: built by scripts/package, unpacked with dpkg-deb -x
# into a temporary root, the program found there started offscreen on its installed data (in Castilian,
# then with a read-only data folder in the user's saved language, then with a file missing), the desktop
# entry and the AppStream metadata through their validators, and lintian without errors (its warnings are
# printed).
# Usage: check_package.sh SOURCE_DIR VERSION APP_ID
set -euo pipefail
src="$1"
version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$src/scripts/package" "$work" >"$work/package.log" 2>&1 || { cat "$work/package.log"; fail "scripts/package"; }
arch="$(dpkg --print-architecture)"
deb="$work/brujula_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no $deb"

depends="$(dpkg-deb -f "$deb" Depends)"
for dep in libqt6widgets6 libqt6printsupport6 libc6 fonts-liberation2 fonts-comic-neue xdg-utils qt6-translations-l10n; do
  [[ ", $depends," == *", $dep "* || ", $depends," == *", $dep,"* ]] || fail "Depends lacks $dep: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
app="$3"
[ "$(readlink "$root/usr/bin/brujula")" = ../lib/brujula/brujula ] || fail "usr/bin/brujula is no link to the program"
[ -x "$root/usr/lib/brujula/brujula" ] || fail "no program in usr/lib/brujula"
[ "$(readlink "$root/usr/lib/brujula/brujula15_16")" = ../../share/brujula/brujula15_16 ] || fail "no data link"
data="$root/usr/share/brujula/brujula15_16"
for f in "$data/brujula.cfg" "$data/cas/textos" "$data/puntos3" \
  "$root/usr/share/applications/$app.desktop" "$root/usr/share/metainfo/$app.metainfo.xml" \
  "$root/usr/share/icons/hicolor/scalable/apps/brujula.svg" "$root/usr/share/man/man1/brujula.1.gz" \
  "$root/usr/share/doc/brujula/copyright" "$root/usr/share/doc/brujula/changelog.gz"; do
  [ -f "$f" ] || fail "missing ${f#"$root"}"
done
for size in 16 22 24 32 48 64 128 256; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/brujula.png"
  file "$png" | grep -q "PNG image data, $size x $size" || fail "icon $size: $(file "$png")"
done

# The command line answers without any window system.
bin="$root/usr/bin/brujula"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --version)" = "brujula $version" ] || fail "--version"
env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --help | grep -q -- "--check-start" || fail "--help"
set +e
env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --no-such-option >"$work/out" 2>"$work/err"
status=$?
set -e
[ "$status" -eq 2 ] || fail "unknown option: status $status"
[ ! -s "$work/out" ] && grep -q -- "--no-such-option" "$work/err" || fail "unknown option: $(cat "$work/err")"

# Door label of the university door (interface text 84) in a language, from the content sources.
door() { awk -F'\t' '$1 == 84 { print $2 }' "$src/content/texts/$1.tsv"; }
# Starts the installed program through its link, as the menu entry does, and checks the main menu.
check_start() {
  local expected="$1"
  HOME="$work/home" QT_QPA_PLATFORM=offscreen timeout 120 "$bin" -platform offscreen --check-start \
    >"$work/shown" 2>"$work/start.err" || { cat "$work/start.err"; fail "the program did not start"; }
  grep -qx "shown form0" "$work/shown" || fail "no main menu: $(cat "$work/shown")"
  grep -qxF "$(printf 'form0\tLabelCarreras\t%s' "$expected")" "$work/shown" \
    || fail "the university door does not read '$expected': $(cat "$work/shown")"
}
mkdir -p "$work/home"
unset XDG_CONFIG_HOME
check_start "$(door cas)"
# A system installation: the data folder's settings cannot be written; the user's own choice is read.
chmod a-w "$data/brujula.cfg"
mkdir -p "$work/home/.config/brujula"
printf '\002' >"$work/home/.config/brujula/brujula.cfg"
check_start "$(door galego)"
echo "main menu shown in Castilian and, from the user's settings, in Galician"

# A damaged installation: the check names the missing file on standard error and ends with status 1 at
# once, without a message box waiting for a click (the certificates screen's file is read after the splash).
rm "$work/home/.config/brujula/brujula.cfg"  # back to the installed language, Castilian
mv "$data/cas/certificah" "$work/certificah"
set +e
HOME="$work/home" QT_QPA_PLATFORM=offscreen timeout 60 "$bin" -platform offscreen --check-start \
  >"$work/shown" 2>"$work/start.err"
status=$?
set -e
mv "$work/certificah" "$data/cas/certificah"
[ "$status" -eq 1 ] || fail "a missing file: status $status, $(cat "$work/start.err")"
grep -qF "Brujula: Faltan ficheros (cas/certificah)" "$work/start.err" \
  || fail "the missing file is not named: $(cat "$work/start.err")"
! grep -q "shown form0" "$work/shown" || fail "the main menu was shown with a file missing"
echo "a missing file ends the check with status 1 before the main menu"

desktop-file-validate "$root/usr/share/applications/$app.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml" || fail "appstreamcli validate"

lintian --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 || true
echo "lintian:"
grep -E '^[EW]: ' "$work/lintian" || echo "(no errors, no warnings)"
! grep -q '^E: ' "$work/lintian" || fail "lintian reports errors"
echo "package $deb passes"
