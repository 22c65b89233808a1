#pragma once
// The advice questionnaire: the marks of the 12 interest areas from the qualities or interests a student
// selects, their ranking, the detail of a ranked area and the report that is printed and saved.
#include <array>
#include <string>
#include <vector>

#include "core/base/block_table.h"
#include "core/views/guidance/questionnaire_scoring.h"
#include "core/views/guidance/result_file.h"

namespace brujula {

constexpr int kAdviceAreas = 12;
constexpr std::size_t kAdviceRankingChars = 55;
constexpr std::size_t kAdviceReportChars = 65;

// Area g's mark is marks[g] (entry 0 unused).
using AdviceMarks = std::array<double, kAdviceAreas + 1>;

// What makes area g's mark: the item numbers of record g and those of them that are selected. The
// mark is 10 x (0.01 + counted items) / items of the record; a record without items marks 0.
struct AdviceTally {
  std::vector<int> items;    // record g, in its order
  std::vector<int> counted;  // the selected ones among them, in record order (an item listed twice twice)
  double countBase = 0.01;

  double mark() const;
};
// `selected[i]` tells whether item i is selected (missing entries are not).
AdviceTally AdviceAreaTally(const RecordBlock& groups, const std::vector<bool>& selected, int area);
// The marks of areas 1 to 12, each from its tally.
AdviceMarks AdviceAreaMarks(const RecordBlock& groups, const std::vector<bool>& selected);
// The average of two lists' marks, area by area.
AdviceMarks AverageMarks(const AdviceMarks& qualities, const AdviceMarks& interests);

// The qualities selected along with a clicked one (items from 1): 3 brings 1 and 2, 2 brings 1, 6 brings
// 4 and 5, 5 brings 4.
std::vector<int> ImpliedQualities(int item);

struct AdviceRanking {
  std::vector<int> areas;          // rank r is areas[r - 1]
  std::vector<std::string> names;  // the area line and 15 blanks, cut to 55 characters
  std::vector<std::string> marks;  // the mark in 4 characters
  std::string line(std::size_t rank0) const { return names[rank0] + marks[rank0]; }
};
// The 12 areas by mark, best first; equal marks keep area order.
AdviceRanking RankAdviceAreas(const GuidanceTables& g, const AdviceMarks& marks);

// The detail of area `area`: its degrees, then its higher-grade titles (area 11: the arts studies note).
std::vector<std::string> AdviceDetailLines(const QuestionnaireSources& s, int area);

struct AdviceReport {
  PrintLines first;   // entries 0 to 50: the three rankings
  PrintLines second;  // from entry 0: the degrees and titles of the first three areas of the last ranking
};
AdviceReport BuildAdviceReport(const QuestionnaireSources& s, const std::string& name, const AdviceMarks& qualities,
                               const AdviceMarks& interests, const AdviceRanking& lastRanking);
// What the report's text file holds: the first part with the name line, then the second part.
std::vector<std::string> AdviceReportFileLines(const AdviceReport& report);

}  // namespace brujula
