#pragma once
// What the basic-grade screen lists: the nine families, the titles of a family, the lines shown while the
// mouse is over a title, and the requirement, job and subject lines with their general information.
#include <string>
#include <vector>

#include "core/base/line_table.h"
#include "core/startup/text_slots.h"
#include "core/tables/fp_tables.h"

namespace brujula {

// The nine family names.
std::vector<std::string> BasicFamilyNames(const FpTables& fp);
// Icon of family f (1-9): the map pin for the search by place, else the icon of the first professional
// family its code names; -1 for any other number.
int BasicFamilyIcon(const FpTables& fp, int family);
// The family whose code begins with "0" leads to the search by place.
bool BasicFamilyIsPlaceSearch(const FpTables& fp, int family);

struct BasicTitleItem {
  std::string text;     // trailing blanks removed; a sub-heading keeps its "-"
  int title = 0;        // basic title number
  bool subheading = false;
  bool onMaroon = false;  // drawn on maroon at the left (its first three characters are blanks)
};
// Family f (1-9): the titles of the first letter of its code, then of the second, then of the third, each
// in title order; a blank code character matches no title.
std::vector<BasicTitleItem> BasicFamilyTitles(const FpTables& fp, int family);
// A basic title as shown in the grid and the captions: from column 2 (the title) or without trailing blanks.
std::string BasicTitleText(const FpTables& fp, int title);
std::string BasicTitleCaption(const FpTables& fp, int title);

// The lines shown while the mouse is over title t: four blanks + interface text 271, entries 1-5.
std::vector<std::string> BasicHoverLines(const FpTables& fp, const TextSlots& texts, int title);

// The "informa_l" lines whose columns 1-2 hold the code, from column 3 (60 characters).
std::vector<std::string> InformationLines(const LineTable& informaL, int count, const std::string& code);

struct BasicDetailLine {
  std::string text;      // as drawn
  bool blue = false;     // the line does not start with a blank
  bool bullet = false;   // drawn with the bullet, its text without its marker blank and trailing blanks
};
std::vector<BasicDetailLine> BasicDetailMarks(const std::vector<std::string>& lines);
// Requirements: the " 8" lines. Jobs: an empty item, two blanks + interface text 199, entries 1-5, an empty
// item, the "10" lines. Subjects: the " 9" lines, an empty item, entries 6-25.
std::vector<std::string> BasicRequirementTexts(const LineTable& informaL, int count);
std::vector<std::string> BasicJobTexts(const FpTables& fp, const LineTable& informaL, int count,
                                       const TextSlots& texts, int title);
std::vector<std::string> BasicSubjectTexts(const FpTables& fp, const LineTable& informaL, int count, int title);

}  // namespace brujula
