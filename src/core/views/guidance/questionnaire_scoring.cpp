#include "core/views/guidance/questionnaire_scoring.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/tables/links.h"
#include "core/text/text.h"

namespace brujula {
namespace {

std::size_t Index(int n) { return static_cast<std::size_t>(n); }

struct PointsRow {
  int weightClass;
  int twoOption;              // t = 2, option 2
  std::array<int, 4> others;  // other types, options 2 to 5
  int max;
};

constexpr std::array<PointsRow, 6> kPointsRows = {{
    {2, 3, {1, 2, 3, 0}, 3},
    {3, 5, {1, 3, 5, 0}, 5},
    {4, 7, {2, 5, 7, 0}, 7},
    {5, 10, {4, 7, 10, 0}, 10},
    {8, 20, {5, 10, 15, 20}, 20},
    {9, 30, {8, 16, 23, 30}, 30},
}};
constexpr int kOtherClassMax = 7;

const PointsRow* RowOf(int weightClass) {
  for (const PointsRow& row : kPointsRows)
    if (row.weightClass == weightClass) return &row;
  return nullptr;
}

int QuestionCount(const GuidanceTables& g) {
  return std::min(g.QuestionCount, static_cast<int>(g.WeightClass.size()) - 1);
}

int OptionOf(const Answers& answers, int question) {
  return question >= 1 && Index(question) < answers.size() ? answers[Index(question)] : 1;
}

AnswerContribution ContributionOf(const GuidanceTables& g, const Answers& answers, int q) {
  const int option = OptionOf(answers, q);
  return {q, option, Points(g.WeightClass[Index(q)], g.AnswerType[Index(q)], option), MaxPoints(g.WeightClass[Index(q)])};
}

std::string Cut(const std::string& text) { return Utf8Left(text, kResultLineChars); }

std::string Label(const GuidanceTables& g, int k) { return g.ItineraryLabels[Index(k)]; }

std::string RankingLine(const GuidanceTables& g, int area, double mark) {
  return PadToWidth(AreaName(g, area), 45) + FormatMarkW41(mark);
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

std::string ResultText(const GuidanceTables& g, int line) {
  return line > 29 ? g.ResultTexts[Index(line - 29)] : std::string();
}

int Points(int weightClass, int answerType, int option) {
  const PointsRow* row = RowOf(weightClass);
  if (!row || option < 2) return 0;
  if (answerType == 2) return option == 2 ? row->twoOption : 0;
  return option <= 5 ? row->others[Index(option - 2)] : 0;
}

int MaxPoints(int weightClass) {
  const PointsRow* row = RowOf(weightClass);
  return row ? row->max : kOtherClassMax;
}

int OptionCount(int answerType) {
  switch (answerType) {
    case 2: return 2;
    case 3:
    case 4: return 4;
    case 5: return 5;
    default: return 1;
  }
}

int NextOption(int answerType, int option) {
  const int count = OptionCount(answerType);
  if (count == 1) return option;
  return option >= count || option < 1 ? 1 : option + 1;
}

AnswerCells AnswerCellsOf(const TextSlots& texts, int answerType, int option) {
  static const std::array<const char*, 4> kFourMarks = {"", "*", "**", "***"};
  static const std::array<const char*, 5> kFiveMarks = {"", "*", "*", "**", "***"};
  const auto i = Index(std::max(option, 1) - 1);
  switch (answerType) {
    case 2:
      if (i < 2) return {texts(140 + static_cast<int>(i)), i == 0 ? "" : "***"};
      break;
    case 3:
      if (i < 4) return {texts(136 + static_cast<int>(i)), kFourMarks[i]};
      break;
    case 4:
      if (i < 4) return {texts(132 + static_cast<int>(i)), kFourMarks[i]};
      break;
    case 5:
    case 6:
      if (i < 5) return {texts(127 + static_cast<int>(i)), kFiveMarks[i]};
      break;
    default: break;
  }
  return {};
}

std::string QuestionText(const GuidanceTables& g, int question) {
  if (question < 1 || question > QuestionCount(g)) return {};
  return Utf8Mid(PadToWidth(g.QuestionTable[Index(question)], 51), 3, 49);
}

double MarkTally::pointsSum() const {
  double sum = 0;
  for (const AnswerContribution& a : answers) sum += a.points;
  return sum;
}

double MarkTally::maxSum() const {
  double max = maxBase;
  for (const AnswerContribution& a : answers) max += a.max;
  return max;
}

double MarkTally::mark() const { return 10.0 * pointsSum() / maxSum(); }

MarkTally FirstPartTally(const GuidanceTables& g, const Answers& answers) {
  MarkTally tally;
  tally.maxBase = kFirstPartMaxBase;
  const int last = std::min(kFirstPartLength, QuestionCount(g));
  for (int q = 1; q <= last; ++q) tally.answers.push_back(ContributionOf(g, answers, q));
  return tally;
}

double FirstPartMark(const GuidanceTables& g, const Answers& answers) { return FirstPartTally(g, answers).mark(); }

GroupTally AreaTallyOf(const QuestionnaireSources& s, const Answers& answers, int group) {
  GroupTally tally;
  tally.area.maxBase = kAreaMaxBase;
  tally.secondPart.maxBase = kAreaMaxBase;
  const int questions = QuestionCount(s.guidance);
  for (int q : GroupItems(s.university.QuestionGroups, group)) {
    if (q < 1 || q > questions) continue;
    const AnswerContribution answer = ContributionOf(s.guidance, answers, q);
    tally.area.answers.push_back(answer);
    if (q > kFirstPartLength) tally.secondPart.answers.push_back(answer);
  }
  return tally;
}

GroupMark AreaMarkOf(const QuestionnaireSources& s, const Answers& answers, int group) {
  const GroupTally tally = AreaTallyOf(s, answers, group);
  return {tally.area.mark(), tally.secondPart.mark()};
}

MarkTally AdviceGroupTally(const QuestionnaireSources& s, const Answers& answers, int group, int questionsInPlay) {
  MarkTally tally;
  const int last = std::min(questionsInPlay, QuestionCount(s.guidance));
  for (int q : GroupItems(s.university.QuestionGroups, group))
    if (q >= 1 && q <= last) tally.answers.push_back(ContributionOf(s.guidance, answers, q));
  return tally;
}

AdviceMark AdviceGroupMark(const QuestionnaireSources& s, const Answers& answers, int group, int questionsInPlay) {
  const MarkTally tally = AdviceGroupTally(s, answers, group, questionsInPlay);
  if (tally.maxSum() <= 0) return {};
  return {tally.mark(), true};
}

std::string FormatMarkW41(double mark) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%4.1f", mark);
  std::string text = buffer;
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

std::vector<int> RankAreas(const std::vector<double>& marksByArea) {
  std::vector<int> areas;
  for (std::size_t a = 1; a < marksByArea.size(); ++a) areas.push_back(static_cast<int>(a));
  // A stable sort, best first: what a bubble sort that never swaps equal marks gives.
  std::stable_sort(areas.begin(), areas.end(),
                   [&](int x, int y) { return marksByArea[Index(x)] > marksByArea[Index(y)]; });
  return areas;
}

std::string RecommendationText(const GuidanceTables& g, int area) {
  switch (area) {
    case 1: return TrimTrailingSpaces(Label(g, 7)) + " o " + Label(g, 6);
    case 2: return Label(g, 2);
    case 3: return Label(g, 6);
    case 4: return Label(g, 7);
    case 5:
    case 6:
    case 7: return Label(g, 4);
    case 8:
    case 9: return Label(g, 3);
    case 10: return TrimTrailingSpaces(Label(g, 4)) + " o " + Label(g, 3);
    case 11:
    case 12:
    case 13: return Label(g, 5);
    default: return {};
  }
}

ShortResult ShortVerdictLines(const TextSlots& t, const GuidanceTables& g, double mark, bool someAdviceBelow6,
                              bool& retryAllowed) {
  ShortResult result;
  std::string a, b, c, d, f;
  std::string e = "   " + t(125);
  if (mark > 6) {
    a = t(142);
    b = t(143);
    f = t(201);
  } else if (mark >= 5) {
    a = t(144);
    if (someAdviceBelow6) b = t(145);
    f = t(201);
  } else if (mark >= 4.4 && retryAllowed) {
    a = t(146);
    b = t(147);
    c = t(148);
    d = t(149);
    e.clear();
    retryAllowed = false;
  } else {
    a = t(150);
    b = t(151);
    f = t(202);
  }
  result.firstPartMark = mark;
  result.continueToSecondPart = mark >= 5;
  result.lines = {"       " + Label(g, 1), "", t(124), a, b, c, d, "", "", "", "", e, f};
  for (std::string& line : result.lines) line = Cut(line);
  return result;
}

ShortResult BuildShortResult(const QuestionnaireSources& s, const Answers& answers, bool& retryAllowed) {
  MarkTally firstPart = FirstPartTally(s.guidance, answers);
  const double mark = firstPart.mark();
  bool someAdviceBelow6 = false;
  for (int g = kFirstAdviceGroup; g <= kLastAdviceGroup && !someAdviceBelow6; ++g) {
    const AdviceMark advice = AdviceGroupMark(s, answers, g, kFirstPartLength);
    someAdviceBelow6 = advice.defined && advice.mark < 6;
  }
  ShortResult result = ShortVerdictLines(s.texts, s.guidance, mark, someAdviceBelow6, retryAllowed);
  result.firstPart = std::move(firstPart);
  return result;
}

FullResult BuildFullResult(const QuestionnaireSources& s, const Answers& answers) {
  FullResult r;
  const GuidanceTables& g = s.guidance;
  const TextSlots& t = s.texts;
  r.firstPart = FirstPartTally(g, answers);
  r.firstPartMark = r.firstPart.mark();
  for (int group = 1; group <= kQuestionGroups; ++group) {
    GroupTally& tally = r.tallies[Index(group)];
    tally = AreaTallyOf(s, answers, group);
    r.marks[Index(group)] = {tally.area.mark(), tally.secondPart.mark()};
  }

  std::vector<double> first(kRankedAreas + 1, 0.0), second(kRankedAreas + 1, 0.0);
  for (int a = 1; a <= kRankedAreas; ++a) {
    first[Index(a)] = r.marks[Index(a)].area;
    second[Index(a)] = r.marks[Index(a)].secondPart;
  }
  r.ranking = RankAreas(first);
  r.secondRanking = RankAreas(second);

  r.firstRecommendationArea = r.ranking.front();
  const std::string bestSecond = Utf8Left(PadToWidth(AreaName(g, r.secondRanking.front()), 45), 20);
  int secondArea = 0;
  for (int a = 1; a <= kRankedAreas; ++a)
    if (Utf8Left(PadToWidth(AreaName(g, a), 45), 20) == bestSecond) secondArea = a;

  const std::string firstText = RecommendationText(g, r.firstRecommendationArea);
  const std::string secondText = RecommendationText(g, secondArea);
  std::string secondLine;
  if (r.firstRecommendationArea != 1 && r.firstRecommendationArea != 10 && !Contains(secondText, firstText) &&
      !Contains(firstText, secondText)) {
    secondLine = t(123) + " " + secondText;
    r.secondRecommendationArea = secondArea;
  }

  const std::string underline(56, '_');
  const bool passed = r.firstPartMark >= 5;
  std::vector<std::string>& L = r.lines;
  L = {"       " + Label(g, 1),
       "",
       t(124),
       passed ? t(142) : t(146),
       passed ? t(143) : t(147),
       t(152) + " " + FormatMarkW41(r.firstPartMark),
       underline,
       "",
       t(153),
       "      " + firstText,
       "      " + secondLine,
       underline,
       "",
       "        " + ResultText(g, 30),
       TrimTrailingSpaces(ResultText(g, 33)) + "         " + TrimTrailingSpaces(ResultText(g, 32)),
       "  " + t(240)};
  for (int rank = 1; rank <= 6; ++rank) {
    const int a = r.ranking[Index(rank - 1)];
    L.push_back(RankingLine(g, a, first[Index(a)]));
  }
  L.push_back("");
  L.push_back("  " + t(394));
  for (int rank = 1; rank <= 2; ++rank) {
    const int a = r.secondRanking[Index(rank - 1)];
    L.push_back(RankingLine(g, a, second[Index(a)]));
  }
  L.push_back(underline);
  L.push_back("");
  L.push_back(ResultText(g, 34));
  L.push_back("");
  static const std::array<std::vector<int>, 6> kAdviceLines = {{
      {35, 36}, {37, 38, 39}, {40, 41}, {42, 43}, {44, 45}, {46, 47},
  }};
  bool anyAdvice = false;
  for (int group = kFirstAdviceGroup; group <= kLastAdviceGroup; ++group) {
    if (r.marks[Index(group)].area >= 6) continue;
    anyAdvice = true;
    for (int line : kAdviceLines[Index(group - kFirstAdviceGroup)]) L.push_back(ResultText(g, line));
  }
  if (!anyAdvice) {
    L.push_back(ResultText(g, 48));
    L.push_back(ResultText(g, 49));
  }
  for (const std::string& line : {std::string(), ResultText(g, 50), std::string(), ResultText(g, 51),
                                  ResultText(g, 52)})
    L.push_back(line);
  for (std::string& line : L) line = Cut(line);
  return r;
}

int ResultLineArea(const FullResult& result, int line) {
  if (line == 10) return result.firstRecommendationArea;
  if (line >= kFirstRankedLine && line <= kLastRankedLine) {
    const auto rank = Index(line - kFirstRankedLine);
    return rank < result.ranking.size() ? result.ranking[rank] : 0;
  }
  if (line == 25)
    return result.secondRecommendationArea != 0 ? result.secondRecommendationArea : result.firstRecommendationArea;
  return 0;
}

std::vector<std::string> AreaDegreeNames(const UniversityTables& u, int area) {
  std::vector<std::string> names;
  if (area < 1) return names;
  const int count = std::min(u.DegreeCount, kMaxDegrees);
  for (int d = 1; d <= count; ++d) {
    const DegreeFact& fact = u.DegreeFacts[Index(d)];
    if (fact.Area1 == area || fact.Area2 == area) names.push_back(u.DegreeNames[Index(d)]);
  }
  return names;
}

std::vector<std::string> AreaTitleNames(const FpTables& fp, int area) {
  std::vector<std::string> names;
  if (area < 1) return names;
  const TitleList& titles = fp.HigherTitles;
  const int count = std::min({titles.Count, kTitleFactRecords, static_cast<int>(titles.Titles.entries()) - 1});
  for (int f = 1; f <= count; ++f)
    for (int k = 1; k <= 4; ++k)
      if (HigherTitleFact(fp, f, k) == area) names.push_back(Utf8Left(titles.Titles[Index(f)], 60));
  return names;
}

std::vector<std::string> AreaDetailLines(const QuestionnaireSources& s, int area) {
  std::vector<std::string> lines;
  if (area < 1 || area > kRankedAreas) return lines;
  const TextSlots& t = s.texts;
  lines.push_back("   " + AreaName(s.guidance, area));
  if (area != 11 && area != 12) {
    lines.push_back("");
    lines.push_back("- " + t(80));
    for (std::string& name : AreaTitleNames(s.fp, area)) lines.push_back(std::move(name));
  }
  if (area != 13) {
    lines.push_back("");
    lines.push_back("- " + t(84) + " " + t(46));
    for (std::string& name : AreaDegreeNames(s.university, area)) lines.push_back(std::move(name));
  }
  if (area == 11)
    for (const std::string& line : {t(386), std::string(), t(387), t(388), t(389)}) lines.push_back(line);
  return lines;
}

std::vector<std::string> RankDetailLines(const QuestionnaireSources& s, const FullResult& result, int rank) {
  if (rank < 1 || rank > 6 || Index(rank) > result.ranking.size()) return {};
  return AreaDetailLines(s, result.ranking[Index(rank - 1)]);
}

}  // namespace brujula
