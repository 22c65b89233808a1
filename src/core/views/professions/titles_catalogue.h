#pragma once
// The titles catalogue as plain values: the professional families, the five groups of qualifications
// of a family (degrees, FP higher grade, FP intermediate grade, basic FP, certificates) with the source
// line of every item, the detail lines of one qualification and the family's printed catalogue.
#include <array>
#include <string>
#include <vector>

#include "core/startup/program_state.h"
#include "core/tables/family_icons.h"
#include "core/views/print/report_lines.h"

namespace brujula {

constexpr int kCatalogueGroups = 5;
enum class CatalogueGroup { Degrees = 0, HigherTitles = 1, MiddleTitles = 2, BasicTitles = 3, Certificates = 4 };

// The family list: each "familias" family line from its second character on.
std::vector<std::string> FamilyListLines(const FpTables& fp);
// The code of family line `line` (its first character); a blank for a line that is not there.
char FamilyCode(const FpTables& fp, int line);

struct CatalogueList {
  std::vector<std::string> items;
  std::vector<int> sources;  // the item's line in its table; 0 for an item that only names a group
};

struct Catalogue {
  char family = ' ';
  int familyNumber = 0;
  std::array<CatalogueList, kCatalogueGroups> lists;
};

// The five lists of the family with code `family`. The family with code "5" ends its FP higher and
// intermediate lists with interface texts 176 and 177.
Catalogue BuildCatalogue(const ProgramState& state, char family);

// The detail lines of item `item` (0-based) of a group. Lines starting with a blank are headings,
// lines starting with "-" or "<" are items.
std::vector<std::string> CatalogueDetailLines(const ProgramState& state, const Catalogue& catalogue,
                                              CatalogueGroup group, int item);

// What the search opens here: a profession's name as a heading and the studies that lead to it (each
// kind of study a heading, each study an item); an activity's name and its professions as items.
std::vector<std::string> ProfessionDetailLines(const ProgramState& state, int profession);
std::vector<std::string> ActivityDetailLines(const ProgramState& state, int activity);

// Every group with items under its caption (bold), each item as " -" + its text; titled with interface
// text 103 and the family's name. captions: the five group labels' texts.
ReportLines CatalogueReport(const ProgramState& state, const Catalogue& catalogue, const std::string& familyName,
                            const std::array<std::string, kCatalogueGroups>& captions);

// The five group captions: texts 299, 47, 113, 172 + " / " + 263, 580.
std::array<std::string, kCatalogueGroups> CatalogueCaptions(const TextSlots& texts);

}  // namespace brujula
