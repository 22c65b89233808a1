#pragma once
// The vocational training tables: the title lists of the three grades with their family heads, the
// families and family groups, requirement lines, title blocks, title facts, the titles each centre
// offers, the comarcas of Catalonia, the zones of Madrid and the centre codes of "lu2" and "lu4".
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/base/block_table.h"
#include "core/base/data_context.h"
#include "core/base/line_table.h"
#include "core/readers/structured_readers.h"

namespace brujula {

constexpr int kMaxTitleLines = 170;       // "fp", "fp2", "fpba" and their title blocks
constexpr int kTitleFactRecords = 200;    // records of "datfps" / "datfpm"
constexpr int kHigherFactFields = 25;
constexpr int kMiddleFactFields = 7;
constexpr std::size_t kHigherFactsBytes = kTitleFactRecords * kHigherFactFields * 4;  // 20000
constexpr std::size_t kMiddleFactsBytes = kTitleFactRecords * kMiddleFactFields * 4;  // 5600
constexpr int kCentreRecords = 1100;
constexpr int kCentreFields = 26;  // a count and 25 title numbers
constexpr std::size_t kCentreRecordBytes = kCentreFields * 4;                // 104
constexpr std::size_t kPlaceTitleBlockBytes = kCentreRecords * kCentreRecordBytes;  // 114400
constexpr int kBasicFamilies = 9;
constexpr int kMaxBasicSubheadings = 26;
constexpr int kFamilyCount = 26;
constexpr int kFamilyGroupCount = 8;
constexpr int kProvincePositions = 65;

// Position 1 is empty; the first character names the place list file, the second the province letter.
constexpr std::array<const char*, kProvincePositions + 1> ProvinceCodes = {
    "",   "",   "37", "38", "39", "3A", "3B", "3C", "3G", "3D", "3E", "3F", "16", "1I", "1J", "1K", "11",
    "2E", "36", "3J", "14", "21", "24", "2D", "26", "27", "12", "13", "17", "1A", "1D", "1E", "1F",
    "1G", "1H", "45", "4A", "46", "47", "48", "49", "2K", "2L", "15", "18", "19", "1B", "2J", "28",
    "2H", "29", "2A", "2B", "2C", "33", "2I", "42", "43", "41", "44", "22", "25", "23", "2G", "31",
    "32"};

enum class FpGrade { Higher, Middle, Basic };

// "fp" or "fp2": every line, and the family heads found by the second reading.
struct TitleList {
  LineTable Titles = MakeLineTable();
  int Count = 0;
  LineTable FamilyHeads = MakeLineTable();  // head h without its dash
  int HeadCount = 0;
  std::vector<int> HeadLines;  // HeadLines[h]: line number of head h
  int FirstBarHead = 0;
};

struct BasicFamily {
  std::string code;  // columns 1-4
  std::string name;  // columns 5-60
};

struct FamilyGroup {
  std::array<int, 3> heads{};  // family head numbers, 0 = none
  std::string name;
};

struct FpTables {
  TitleList HigherTitles;  // "fp"
  TitleList MiddleTitles;  // "fp2"

  LineTable BasicTitles = MakeLineTable();  // "fpba" moved down by 9
  int BasicTitleCount = 0;
  std::array<BasicFamily, kBasicFamilies + 1> BasicFamilies{};  // 1..9
  std::vector<int> BasicSubheadings;  // title numbers of the sub-heading lines, at most 26

  LineTable Families = MakeLineTable();  // "familias" as read
  int FamilyLineCount = 0;
  int FamilyCount = kFamilyCount;
  std::array<FamilyGroup, kFamilyGroupCount + 1> MiddleFamilyGroups{};  // lines 31-38, groups 1..8
  std::array<FamilyGroup, kFamilyGroupCount + 1> HigherFamilyGroups{};  // lines 41-48
  int FamilyGroupCount = kFamilyGroupCount;

  LineTable Requirements = MakeLineTable();  // "reqfp"
  int RequirementCount = 0;
  LineTable ItineraryTitles = MakeLineTable();  // "fps"
  int ItineraryTitleCount = 0;

  BlockTable HigherBlocks{kMaxTitleLines, 25, 60};  // "asignafp"
  BlockTable MiddleBlocks{kMaxTitleLines, 25, 60};  // "asignagm"
  BlockTable BasicBlocks{kMaxTitleLines, 25, 60};   // "asignaba"
  BlockTable OtherStudySubjects{50, 60, 60};        // "asignaot"

  RecordBlock HigherTitleFacts{kHigherFactsBytes};  // "datfps"
  RecordBlock MiddleTitleFacts{kMiddleFactsBytes};  // "datfpm"

  // PlaceTitleList of each grade: block N-1 belongs to "luN".
  std::array<RecordBlock, 4> HigherPlaceTitles{RecordBlock(kPlaceTitleBlockBytes), RecordBlock(kPlaceTitleBlockBytes),
                                               RecordBlock(kPlaceTitleBlockBytes), RecordBlock(kPlaceTitleBlockBytes)};
  std::array<RecordBlock, 4> MiddlePlaceTitles{RecordBlock(kPlaceTitleBlockBytes), RecordBlock(kPlaceTitleBlockBytes),
                                               RecordBlock(kPlaceTitleBlockBytes), RecordBlock(kPlaceTitleBlockBytes)};
  std::array<RecordBlock, 4> BasicPlaceTitles{RecordBlock(kPlaceTitleBlockBytes), RecordBlock(kPlaceTitleBlockBytes),
                                              RecordBlock(kPlaceTitleBlockBytes), RecordBlock(kPlaceTitleBlockBytes)};

  // CentreCode of every line of "lu2" and "lu4", two characters or empty.
  std::vector<std::string> CentreCodeLu2 = std::vector<std::string>(1101);
  std::vector<std::string> CentreCodeLu4 = std::vector<std::string>(1101);

  // The basic-grade screen's own copy of "lu2".
  LineTable BasicPlaceList2 = MakeLineTable();
  int BasicPlaceList2Count = 0;

  RegionNames comarcas;  // ComarcaNames = comarcas.names, ComarcaCodes = comarcas.shortCodes
  int ComarcaCount = 0;
  RegionGroups zones;  // ZoneLines and ZoneMembers (zones.index)
  int ZoneCount = 0;
};

// Family-head pass: FirstBarHead from the heads already read.
void SetFirstBarHead(TitleList& list);
// Basic list set-up on the table as read from "fpba".
void SetUpBasicTitles(FpTables& fp);
// Family groups from "familias" lines 31-38 and 41-48. A group number that is not an integer fails the
// start-up with a message naming the file and line; that number then counts as no family.
bool BuildFamilyGroups(DataContext& ctx, FpTables& fp);
// The adjustments of "lu4" and "lu2" made once the comarcas and zones are read: province letters, the
// centre codes and the blanked area column. A list without the lines that open its range is left as it is.
void AdjustPlaceLists(LineTable& lu2, int lu2Count, LineTable& lu4, int lu4Count, FpTables& fp);
// Blanks column 45 of "lu2" from its first "8" line to the line before its first "D" line.
void BlankLu2AreaColumn(LineTable& lu2, int count);

}  // namespace brujula
