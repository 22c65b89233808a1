#pragma once
// The one table of the pictures that stand for the professional families: every list that shows a family,
// or an entry gathering several families, takes its icon from here (pictures of the main menu's icon list).
#include <string_view>

namespace brujula {

// The picture of the search by place (a map pin).
constexpr int kPlaceSearchIcon = 10;

// "1" to "9" give 1 to 9, "A" to "Q" give 10 to 26; anything else 0.
int FamilyNumber(char code);
// Icon of family k (1-26, the line of "familias"); -1 for any other number.
int FamilyIcon(int family);
// Icon of the family with code `code` ("1"-"9", "A"-"Q"); -1 for any other character.
int FamilyCodeIcon(char code);
// Icon of an entry that gathers the families whose codes it lists ("25E"): its first family's icon, or
// `other` when none of its characters is a family code.
int FamilyCodesIcon(std::string_view codes, int other);
// Icon of interest area a (1-13, the lines of "itinerar"); -1 for any other number.
int InterestAreaIcon(int area);

}  // namespace brujula
