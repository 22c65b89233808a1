#pragma once
// What the FP screens list for the titles of a grade: the family groups and the families of a group, the
// titles of a family head, the icons of the lists, and a title's requirements, jobs and subjects.
#include <string>
#include <vector>

#include "core/startup/text_slots.h"
#include "core/tables/family_icons.h"
#include "core/tables/fp_tables.h"
#include "core/tables/guidance_tables.h"

namespace brujula {

// "fp" for the higher grade, "fp2" for the intermediate grade.
const TitleList& TitleListOf(const FpTables& fp, FpGrade grade);
// The group table of the grade: "familias" lines 41-48 (higher) or 31-38 (intermediate).
const std::array<FamilyGroup, kFamilyGroupCount + 1>& FamilyGroupsOf(const FpTables& fp, FpGrade grade);

// The eight group names, in group order.
std::vector<std::string> GroupNames(const FpTables& fp, FpGrade grade);

struct FamilyItem {
  std::string text;  // as shown
  int head = 0;      // the family head the item stands for; 0 for the back item
};
// The family list of group g (1-8): position 0 is the back item, then the group's own heads; group 6 goes on
// with every "|" head (the "|" is not shown). An unknown group gives only the back item.
std::vector<FamilyItem> GroupFamilies(const FpTables& fp, FpGrade grade, int group, const std::string& backText);

// The title lines of head h, in line order (empty for an unknown head).
std::vector<int> HeadTitleLines(const TitleList& list, int head);
// A title line as shown: its text without trailing blanks.
std::string TitleCaption(const TitleList& list, int line);

// Family number 1-26 of a title line ("datfps" field 24, "datfpm" field 4); 0 when it has none.
int TitleFamily(const FpTables& fp, FpGrade grade, int line);
// Icon of family head h: the icon of the family its titles belong to (the family table of
// core/tables/family_icons.h), whatever the head order of the title list; a head whose titles name no
// family keeps `lastIcon`.
int HeadIcon(const FpTables& fp, FpGrade grade, int head, int lastIcon);
// Icon of position 0-7 of the family-group list: the icon of the group's first family; -1 elsewhere.
int GroupIcon(const FpTables& fp, FpGrade grade, int position);
// Icon of position k of a group's family list: 43 for the back item, the head's icon for the others.
int FamilyItemIcon(const FpTables& fp, FpGrade grade, int position, int head, int lastIcon);

// How a detail line is drawn.
enum class LineMark { Plain, Heading, Bullet };
struct DetailLine {
  std::string text;  // as stored; the screen shows it without trailing blanks
  LineMark mark = LineMark::Plain;
};
// Plain lines (no icons, no heading background).
std::vector<DetailLine> PlainLines(const std::vector<std::string>& texts);
// Subjects drawing: a line starting with "-" is a heading; after a heading, lines starting with a blank get
// the bullet.
std::vector<DetailLine> SubjectLines(const std::vector<std::string>& texts);

// Intermediate grade. The general requirements: columns 3-60 of the "informa" lines whose code is "17".
std::vector<std::string> MiddleRequirementTexts(const GuidanceTables& g);
// Jobs: entries 1-5 of the title's "asignagm" block.
std::vector<std::string> MiddleJobTexts(const FpTables& fp, int title);
// Subjects: entries 6-25, with an empty item before entry 7 when entry 7 is not blank.
std::vector<std::string> MiddleSubjectTexts(const FpTables& fp, int title);

// Higher grade. Requirements: the "reqfp" lines of fields 5-17 that are not 0.
std::vector<std::string> HigherRequirementTexts(const FpTables& fp, int title);
// Subjects: five blanks + interface text 271, entries 1-25 with an empty item before entry 6 when entry 6
// is not blank; a list of 15 items or more loses its trailing blank items, down to 14 at least.
std::vector<std::string> HigherSubjectTexts(const FpTables& fp, const TextSlots& texts, int title);
// The fixed information lines: interface texts 711-715.
std::vector<std::string> HigherInformationTexts(const TextSlots& texts);

}  // namespace brujula
