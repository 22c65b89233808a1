#pragma once
// The university tables: regions, places, place lists, degrees and their names, marks, facts, the
// questionnaire group blocks and the double degrees. Numbers that link them are 1-based line numbers.
#include <array>
#include <cstddef>
#include <vector>

#include "core/base/block_table.h"
#include "core/base/line_table.h"
#include "core/readers/record_readers.h"
#include "core/readers/structured_readers.h"

namespace brujula {

constexpr int kMaxDegrees = 350;
constexpr int kMaxNewDegreeNames = 200;
constexpr int kPlaceListFiles = 4;
// Place numbers are kept in one byte wherever they are listed.
constexpr int kMaxListedPlace = 255;
// A mark byte of 10: the place publishes no mark.
constexpr int kNoMark = 10;
// A subject number of 50 stands for "no subject weighting" and ends the list.
constexpr int kSubjectListEnd = 50;

// One record of "datgrados".
struct DegreeFact {
  int Branch = 0;
  int Group = 0;
  int Area1 = 0;
  int Area2 = 0;
  std::array<int, 4> Professions{};
  int Family = 0;
  int Code = 0;
  std::array<int, 4> Subjects{};
};

// "datgrub": 20 records of a count byte and 50 item bytes.
constexpr int kGroupRecords = 20;
constexpr int kGroupItems = 50;
constexpr std::size_t kGroupRecordBytes = 51;
constexpr std::size_t kGroupBlockBytes = kGroupRecords * kGroupRecordBytes;  // 1020

struct UniversityTables {
  LineTable RegionTable = MakeLineTable();  // "comunida"
  int RegionCount = 0;

  PlaceTables places;  // "lugar": PlaceRegion, PlaceNames, PlaceWeb
  int PlaceCount = 0;

  LineTable RegionWebs{1101, 60};  // "comuint": the regions' web pages (FP by region)
  int RegionWebCount = 0;

  // "lu1" … "lu4": PlaceList1 is PlaceLists[0].
  std::array<LineTable, kPlaceListFiles> PlaceLists{MakeLineTable(), MakeLineTable(), MakeLineTable(),
                                                    MakeLineTable()};
  std::array<int, kPlaceListFiles> PlaceListCounts{};

  LineTable DegreeNames = MakeLineTable();  // "carreran"
  int DegreeCount = 0;                      // at most 350
  LineTable DegreeGroupNames = MakeLineTable();  // "carreranb"
  int DegreeGroupCount = 0;
  LineTable NewDegreeNames{kMaxNewDegreeNames + 1, 120};  // "carrenue"
  int NewDegreeCount = 0;
  LineTable OtherStudies = MakeLineTable();  // "otros"
  int OtherStudyCount = 0;
  LineTable SubjectNames{1101, 70};  // "materiasp"
  int SubjectCount = 0;

  RecordBlock DegreePlaces{kDegreeBlockBytes};  // "datcarn" block 1
  RecordBlock DegreeMarks{kDegreeBlockBytes};   // "datcarn" block 2
  RecordBlock DegreeNamesUnused{kDegreeBlockBytes};  // "datcarnue" block 1, read but never used
  RecordBlock DegreePlaceNames{kDegreeBlockBytes};   // "datcarnue" block 2
  std::vector<std::vector<int>> DegreeNameVariants = std::vector<std::vector<int>>(kMaxDegrees + 1);

  RecordBlock DegreeFactsBlock{kDegreeFactsBlockBytes};  // "datgrados" as read
  std::vector<DegreeFact> DegreeFacts = std::vector<DegreeFact>(kMaxDegrees + 1);
  std::array<int, kMaxDegrees + 1> DegreeBranch{};

  RecordBlock QualityGroups{kGroupBlockBytes};   // "datgrub" block 1
  RecordBlock InterestGroups{kGroupBlockBytes};  // block 2
  RecordBlock QuestionGroups{kGroupBlockBytes};  // block 3

  DoubleDegreeGroups doubles;  // "dobles"
  int DoubleGroupCount = 0;

  // The arts file read last on demand ("artesplas", "musica", "danza" or "dramatico").
  LineTable ArtsTable = MakeLineTable();
  int ArtsCount = 0;
  std::array<int, 4> ArtsLineCounts{};  // the count of the last reading of each file
};

// Turns record d of a "datgrados" block into its fields.
DegreeFact ReadDegreeFact(const RecordBlock& facts, int d);
// Fills DegreeFacts and DegreeBranch from DegreeFactsBlock for degrees 1 … DegreeCount.
void BuildDegreeFacts(UniversityTables& u);

}  // namespace brujula
