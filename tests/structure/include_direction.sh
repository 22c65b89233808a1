#!/usr/bin/env bash
# The folders include one way: the start-up knows every screen, and nothing under gui/screens/ includes
# the start-up; core includes nothing of the GUI.
set -uo pipefail
src="$1/src"
status=0
if grep -rn '#include "gui/startup/' "$src/gui/screens"; then
  echo "gui/screens/ must not include gui/startup/ (put what screens need in gui/screens/common/)"
  status=1
fi
if grep -rn '#include "gui/' "$src/core"; then
  echo "core/ must not include gui/"
  status=1
fi
exit $status
