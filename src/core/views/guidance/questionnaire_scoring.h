#pragma once
// The interests questionnaire turned into points, marks out of 10, the ranking of the 13 interest
// areas, one or two recommended itineraries and the lines of the results list; the answer cells of the
// question grid; the detail list of a ranked area. Plain functions over the loaded tables.
#include <array>
#include <string>
#include <vector>

#include "core/base/block_table.h"
#include "core/startup/text_slots.h"
#include "core/tables/fp_tables.h"
#include "core/tables/guidance_tables.h"
#include "core/tables/university_tables.h"

namespace brujula {

constexpr int kQuestionGroups = 20;
constexpr int kFirstAdviceGroup = 14;
constexpr int kLastAdviceGroup = 19;
constexpr int kRankedAreas = 13;
// Added to the sum of maxima so that an empty sum never divides by zero.
constexpr double kFirstPartMaxBase = 0.01;
constexpr double kAreaMaxBase = 0.05;
constexpr std::size_t kResultLineChars = 60;
// Result lines (1-based) that open the detail of ranks 1 to 6.
constexpr int kFirstRankedLine = 17;
constexpr int kLastRankedLine = 22;

// Points of option `option` of a question of weight class w and answer type t; option 1 scores 0.
int Points(int weightClass, int answerType, int option);
// The most a question of weight class w counts in the maximum.
int MaxPoints(int weightClass);
// The options a question of answer type t cycles through; 1 for a question that cannot be answered.
int OptionCount(int answerType);
// The option after `option` (a click or Enter on the question's row).
int NextOption(int answerType, int option);

// The answer and mark cells of the question grid for an option.
struct AnswerCells {
  std::string answer;
  std::string mark;
};
AnswerCells AnswerCellsOf(const TextSlots& texts, int answerType, int option);

// The 49 characters from column 3 of question n: the text of the question's row.
std::string QuestionText(const GuidanceTables& g, int question);

// The chosen option of every question: answers[i] for question i (entry 0 unused). A missing entry
// counts as option 1.
using Answers = std::vector<int>;

// Everything the scoring reads.
struct QuestionnaireSources {
  const GuidanceTables& guidance;
  const UniversityTables& university;  // QuestionGroups, degree names and facts
  const FpTables& fp;                  // higher-grade titles and their areas
  const TextSlots& texts;
};

// One answer as a mark counts it: the points its option brought and the most it could bring.
struct AnswerContribution {
  int question = 0;
  int option = 1;
  int points = 0;
  int max = 0;
};

// A mark as the questionnaire counts it: 10 x S / M, S the points of its answers and M `maxBase` plus
// their maxima, both summed in the order the answers were counted. Every mark of the interests
// questionnaire is computed from one of these, so its answers are exactly what made the mark.
struct MarkTally {
  std::vector<AnswerContribution> answers;  // a question listed twice in a group is counted twice
  double maxBase = 0;

  double pointsSum() const;
  double maxSum() const;  // maxBase + every maximum
  double mark() const;
};

// Questions 1 to 35, M starting at 0.01.
MarkTally FirstPartTally(const GuidanceTables& g, const Answers& answers);
// 10 x S / M over questions 1 to 35, M starting at 0.01.
double FirstPartMark(const GuidanceTables& g, const Answers& answers);

struct GroupTally {
  MarkTally area;        // every listed question, M starting at 0.05
  MarkTally secondPart;  // the listed questions above 35 only
};
// Group g (1..20) of QuestionGroups. Question numbers that are not questions of the file count nothing.
GroupTally AreaTallyOf(const QuestionnaireSources& s, const Answers& answers, int group);

struct GroupMark {
  double area = 0;        // AreaMark: every listed question, M starting at 0.05
  double secondPart = 0;  // SecondPartAreaMark: the listed questions above 35 only
};
GroupMark AreaMarkOf(const QuestionnaireSources& s, const Answers& answers, int group);
// Short mode, groups 14 to 19: the listed questions up to `questionsInPlay`, M starting at 0.
MarkTally AdviceGroupTally(const QuestionnaireSources& s, const Answers& answers, int group, int questionsInPlay);
// Short mode, groups 14 to 19: the listed questions up to `questionsInPlay`, M starting at 0. A group
// without any such question has no mark: `defined` is false.
struct AdviceMark {
  double mark = 0;
  bool defined = false;
};
AdviceMark AdviceGroupMark(const QuestionnaireSources& s, const Answers& answers, int group, int questionsInPlay);

// A mark rounded to one decimal, right-aligned in four characters, with the decimal comma the screens,
// prints and saved reports show: " 6,7", "10,0", " 0,0".
std::string FormatMarkW41(double mark);

// Areas 1..n sorted by mark, best first; equal marks keep area order.
std::vector<int> RankAreas(const std::vector<double>& marksByArea);

// Line n (30 and later) of "itinerar" among the result texts (entry k is line 29 + k).
std::string ResultText(const GuidanceTables& g, int line);

// The recommendation text of an area (empty outside 1..13).
std::string RecommendationText(const GuidanceTables& g, int area);

struct ShortResult {
  std::vector<std::string> lines;  // ResultLines 1..13 (lines[0] is line 1)
  double firstPartMark = 0;
  bool continueToSecondPart = false;
  MarkTally firstPart;  // what made the first-part mark (filled by BuildShortResult)
};
// The verdict of the first part. `retryAllowed` (RetryAllowed) is cleared the first time the mark falls
// in the near-miss band from 4.4 up to 5.
ShortResult BuildShortResult(const QuestionnaireSources& s, const Answers& answers, bool& retryAllowed);
// The 13 lines of the verdict for a first-part mark; `someAdviceBelow6`: an advice group marks below 6.
ShortResult ShortVerdictLines(const TextSlots& texts, const GuidanceTables& g, double mark, bool someAdviceBelow6,
                              bool& retryAllowed);

struct FullResult {
  std::vector<std::string> lines;  // ResultLines 1..count (37 to 48 lines)
  double firstPartMark = 0;
  std::array<GroupMark, kQuestionGroups + 1> marks{};  // groups 1..20
  MarkTally firstPart;                                  // what made firstPartMark
  std::array<GroupTally, kQuestionGroups + 1> tallies;  // what made marks[g]
  std::vector<int> ranking;                            // AreaRanking: rank r is ranking[r - 1]
  std::vector<int> secondRanking;                      // by SecondPartAreaMark
  int firstRecommendationArea = 0;
  int secondRecommendationArea = 0;  // 0 = none
};
FullResult BuildFullResult(const QuestionnaireSources& s, const Answers& answers);

// The area of a result line (1-based) in full mode: result line 10 the first recommendation, 17 to 22
// the ranked areas, 25 the second recommendation (the first when there is none); 0 for other lines.
int ResultLineArea(const FullResult& result, int line);

// The detail list of area `area`: its FP titles, its degrees, and for area 11 the note on arts studies.
std::vector<std::string> AreaDetailLines(const QuestionnaireSources& s, int area);
// Rank r (1..6) of the ranking: the detail of that area; empty outside.
std::vector<std::string> RankDetailLines(const QuestionnaireSources& s, const FullResult& result, int rank);

// Shared by the two questionnaires: the names of the degrees and of the higher-grade titles of an area.
std::vector<std::string> AreaDegreeNames(const UniversityTables& u, int area);
// One line per matching area number of each title (a title listing the area twice is listed twice).
std::vector<std::string> AreaTitleNames(const FpTables& fp, int area);

}  // namespace brujula
