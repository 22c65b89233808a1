#include "core/text/text.h"

#include <algorithm>
#include <charconv>

namespace brujula {

std::string CutBytes(std::string_view text, std::size_t capacity) {
  return std::string(text.substr(0, std::min(text.size(), capacity)));
}


namespace {

// Writes the UTF-8 of `latin1` into `out` from position `at` (room already made).
void WriteUtf8(std::string_view latin1, std::string& out, std::size_t at) {
  for (unsigned char b : latin1) {
    if (b >= 0x80) {
      out[at++] = static_cast<char>(0xC0 | (b >> 6));
      out[at++] = static_cast<char>(0x80 | (b & 0x3F));
    } else {
      out[at++] = static_cast<char>(b);
    }
  }
}

// How many characters RepeatChar(n, c) gives: n - 1, at most 80.
std::size_t RepeatCount(int n) { return n <= 1 ? 0 : static_cast<std::size_t>(std::min(n - 1, 80)); }

std::size_t Utf8Size(std::string_view latin1) {
  std::size_t size = latin1.size();
  for (unsigned char b : latin1) size += b >= 0x80;
  return size;
}

}  // namespace

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string out(Utf8Size(latin1), '\0');
  WriteUtf8(latin1, out, 0);
  return out;
}

std::string Latin1ToUtf8Padded(std::string_view latin1, int width) {
  // As PadToWidth does it: RepeatChar's blanks are added, then the whole is cut to `width` characters.
  const std::size_t chars = width > 0 ? static_cast<std::size_t>(width) : 0;
  const std::size_t pad = RepeatCount(width);
  const std::string_view kept = latin1.substr(0, std::min(latin1.size(), chars));
  const std::size_t blanks = std::min(latin1.size() + pad, chars) - kept.size();
  std::string out(Utf8Size(kept) + blanks, ' ');  // the blanks that pad it are already there
  WriteUtf8(kept, out, 0);
  return out;
}

std::string TrimTrailingSpaces(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return std::string(text.substr(0, end));
}

std::string TrimBlanks(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && text[begin] == ' ') ++begin;
  return TrimTrailingSpaces(text.substr(begin));
}

std::string RepeatChar(int n, char ch) { return std::string(RepeatCount(n), ch); }

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

static bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

std::size_t Utf8Length(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return !IsContinuation(static_cast<unsigned char>(c)); }));
}

// Byte offset where character number `index` (0-based) starts, or the size when there are fewer.
static std::size_t ByteOffsetOfChar(std::string_view utf8, std::size_t index) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (!IsContinuation(static_cast<unsigned char>(utf8[i]))) {
      if (chars == index) return i;
      ++chars;
    }
  }
  return utf8.size();
}

std::string Utf8Left(std::string_view utf8, std::size_t count) {
  return std::string(utf8.substr(0, ByteOffsetOfChar(utf8, count)));
}

std::string CutChars(std::string_view text, std::size_t capacity) {
  // A text of no more bytes than the capacity has no more characters either.
  return text.size() <= capacity ? std::string(text) : Utf8Left(text, capacity);
}

std::string Utf8Mid(std::string_view utf8, std::size_t from, std::size_t count) {
  if (from < 1) from = 1;
  std::size_t begin = ByteOffsetOfChar(utf8, from - 1);
  std::string_view rest = utf8.substr(begin);
  return Utf8Left(rest, count);
}

std::string PadToWidth(std::string_view utf8, int width) {
  std::string padded(utf8);
  padded += RepeatChar(width, ' ');
  return Utf8Left(padded, width > 0 ? static_cast<std::size_t>(width) : 0);
}

std::string DropIncompleteTail(std::string_view utf8) {
  std::size_t n = utf8.size();
  // Find the start of the last sequence and check that it is complete.
  std::size_t start = n;
  int back = 0;
  while (start > 0 && back < 4) {
    --start;
    ++back;
    if (!IsContinuation(static_cast<unsigned char>(utf8[start]))) break;
  }
  if (start == n) return std::string(utf8);
  unsigned char lead = static_cast<unsigned char>(utf8[start]);
  std::size_t need = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  if (IsContinuation(lead)) return std::string(utf8);  // stray continuation bytes: leave them to the display
  if (n - start < need) return std::string(utf8.substr(0, start));
  return std::string(utf8);
}

bool ContainsValue(const int* list, int n, int value) {
  for (int i = 0; i < n; ++i)
    if (list[i] == value) return true;
  return false;
}

std::string_view Columns(std::string_view line, std::size_t from, std::size_t to) {
  if (from < 1 || to < from || from > line.size()) return {};
  return line.substr(from - 1, std::min(to, line.size()) - (from - 1));
}

bool ParseInt(std::string_view text, int& value) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  if (b == e) return false;
  if (text[b] == '+') ++b;
  if (b == e) return false;
  int parsed = 0;
  auto [ptr, ec] = std::from_chars(text.data() + b, text.data() + e, parsed);
  if (ec != std::errc() || ptr != text.data() + e) return false;
  value = parsed;
  return true;
}

bool ParseNumberField(std::string_view text, int& value) {
  std::size_t b = 0;
  while (b < text.size() && text[b] == ' ') ++b;
  if (b == text.size()) return false;
  for (std::size_t i = b; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return ParseInt(text.substr(b), value);
}

}  // namespace brujula

namespace brujula {

// Primary weight of one character in alphabetical order: a letter without its accent or case (ç as c,
// ñ just after n), a blank or digit as itself; the marks that do not count in alphabetical order
// (middle dot of l·l, hyphen, apostrophe, full stop) give nothing.
static std::string PrimaryWeight(unsigned code) {
  const auto letter = [](char base, bool afterIt = false) {
    return std::string(1, static_cast<char>(0x41 + 2 * (base - 'a') + (afterIt ? 1 : 0)));
  };
  if (code >= 'A' && code <= 'Z') code += 'a' - 'A';
  if (code >= 'a' && code <= 'z') return letter(static_cast<char>(code));
  if (code == 0xB7 || code == '-' || code == '\'' || code == '.') return {};
  if (code < 0x80) return std::string(1, static_cast<char>(code < 0x41 ? code : 0x7F));
  if (code >= 0xC0 && code <= 0xFF && code != 0xD7 && code != 0xF7) {
    // Latin-1 letters by their base letter.
    static const char* const kBase = "aaaaaaaceeeeiiiidnooooo ouuuuyts" "aaaaaaaceeeeiiiidnooooo ouuuuyty";
    const unsigned low = code & 0xDF;  // upper-case form
    if (low == 0xD1) return letter('n', true);   // Ñ ñ
    if (low == 0xC6) return letter('a') + letter('e');  // Æ æ
    if (code == 0xDF) return letter('s') + letter('s');  // ß
    return letter(kBase[code - 0xC0]);
  }
  return std::string(1, '\x7F');
}

std::string AlphabeticalKey(std::string_view utf8) {
  std::string key;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    unsigned code = lead;
    std::size_t length = 1;
    if (lead >= 0xC0 && lead < 0xE0 && i + 1 < utf8.size()) {
      code = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
      length = 2;
    } else if (lead >= 0xE0) {
      length = lead >= 0xF0 ? 4 : 3;
      code = 0x100;
    }
    key += PrimaryWeight(code);
    i += length;
  }
  return key;
}

bool AlphabeticallyBefore(std::string_view a, std::string_view b) {
  const std::string ka = AlphabeticalKey(a), kb = AlphabeticalKey(b);
  return ka != kb ? ka < kb : a < b;
}

}  // namespace brujula
