#pragma once
// How names and typed queries are compared: both are folded to lower case without accents, and cut into
// words at anything that is not a letter or a digit. "ñ" stays apart from "n" in Castilian, Galician and
// Basque, "ç" from "c" in Catalan/Valencian; the middle dot of "l·l" is dropped so "collegi" finds
// "Col·legi".
#include <string>
#include <string_view>

namespace brujula {

// The interface language (0 Castilian, 1 Catalan/Valencian, 2 Galician, 3 Basque) decides which letters
// keep their mark. The result is the words joined by single blanks, with no blank at either end; any
// text, even bytes that are not UTF-8, folds to something (possibly empty).
std::string FoldForSearch(std::string_view utf8, int language);

}  // namespace brujula
