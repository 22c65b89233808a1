#include "core/search/search_text.h"

#include <cstdint>

namespace brujula {
namespace {

// One code point from UTF-8; a byte that starts no valid sequence is taken alone (as a word break).
std::uint32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  std::size_t length = 1;
  std::uint32_t cp = b0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    cp = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    cp = b0 & 0x07;
  } else if (b0 >= 0x80) {
    ++i;
    return 0xFFFD;
  }
  if (i + length > s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (std::size_t k = 1; k < length; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += length;
  return cp;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The folded form of the Latin-1 letters U+00C0 to U+00FF (upper and lower case alike): empty for the two
// signs among them, which break words. "ñ" and "ç" are decided by the language.
const char* const kLatinFolds[32] = {
    "a", "a", "a", "a", "a", "a", "ae", "",  "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "",  "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss"};

}  // namespace

std::string FoldForSearch(std::string_view utf8, int language) {
  const bool keepEnye = language != 1;
  const bool keepCedilla = language == 1;
  std::string out;
  out.reserve(utf8.size());
  bool inWord = false;
  auto letter = [&](std::string_view folded) {
    if (!inWord && !out.empty()) out += ' ';
    out += folded;
    inWord = true;
  };
  auto codePoint = [&](std::uint32_t cp) {
    if (!inWord && !out.empty()) out += ' ';
    AppendUtf8(out, cp);
    inWord = true;
  };
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::uint32_t cp = NextCodePoint(utf8, i);
    if (cp < 0x80) {
      const char c = static_cast<char>(cp);
      if (c >= 'a' && c <= 'z') {
        letter(std::string_view(&c, 1));
      } else if (c >= 'A' && c <= 'Z') {
        const char lower = static_cast<char>(c - 'A' + 'a');
        letter(std::string_view(&lower, 1));
      } else if (c >= '0' && c <= '9') {
        letter(std::string_view(&c, 1));
      } else {
        inWord = false;
      }
    } else if (cp == 0xB7) {
      // The middle dot of "l·l" joins the letters around it.
    } else if (cp >= 0xC0 && cp <= 0xFF) {
      const std::uint32_t lower = cp >= 0xE0 ? cp - 0x20 : cp;  // 0xD7 and 0xF7 are the two signs
      if (cp == 0xD7 || cp == 0xF7) {
        inWord = false;
      } else if (lower == 0xD1) {
        letter(keepEnye ? "\xC3\xB1" : "n");
      } else if (lower == 0xC7) {
        letter(keepCedilla ? "\xC3\xA7" : "c");
      } else if (cp == 0xFF) {
        letter("y");
      } else {
        letter(kLatinFolds[lower - 0xC0]);
      }
    } else if (cp < 0x100 || cp == 0xFFFD || (cp >= 0x2000 && cp <= 0x206F) || (cp >= 0x3000 && cp <= 0x303F)) {
      // Latin-1 signs, broken bytes, general punctuation and ideographic punctuation break words.
      inWord = false;
    } else {
      // Letters of other scripts are kept as they are, so they match only themselves.
      codePoint(cp);
    }
  }
  return out;
}

}  // namespace brujula
