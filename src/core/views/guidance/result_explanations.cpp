/*
 * Explains in words how the marks of the questionnaire and of the advice rankings came about. For
 * a line of the full result, FullResultLineMark tells which mark stands behind it, and
 * FullResultExplanation writes a heading, the points obtained, the answers that added most and,
 * for some marks, those that held it back. The figures come from the tallies stored in the result,
 * not from a new scoring. The advice functions do the same for chosen qualities and interests.
 * Texts are patterns filled by FillPattern and wrapped to a byte width, and the two report
 * functions join the single explanations into one list.
 */
#include "core/views/guidance/result_explanations.h"

#include <algorithm>
#include <cstdio>

#include "core/tables/links.h"
#include "core/text/text.h"

namespace brujula {
namespace {

std::size_t Index(int n) { return static_cast<std::size_t>(n); }

// Interface texts of the explanations.
enum Text : int {
  kHeadingAll = 962,
  kAreaHeading = 963,
  // Takes the points obtained and the most that could be obtained.
  kPointsOf = 964,
  kAddedMost = 965,
  kHeldBack = 966,
  // Takes the answer's label, the question, its points and its maximum, in that order.
  kAnswered = 967,
  kNothingAdded = 968,
  // Besides being a text, this and kBestSecondPart tell FullResultExplanation that the line is a
  // recommendation and needs one more sentence.
  kBestArea = 969,
  kBestSecondPart = 970,
  kSecondPartHeading = 971,
  kAttitudeHeading = 972,
  kAdviceHeading = 973,
  kQualitiesCounted = 974,
  kInterestsCounted = 975,
  kImplied = 976,
  kNoneCounted = 977,
  kChoseOf = 978,
  kAverageOf = 979,
};

// The fixed width of FormatMarkW41 suits columns; inside a sentence the leading blank of " 6,7"
// has to go.
std::string Mark(double mark) { return TrimBlanks(FormatMarkW41(mark)); }

std::string Area(const GuidanceTables& g, int area) { return TrimTrailingSpaces(AreaName(g, area)); }

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

// Continuation lines are indented two blanks deeper than the first, so wrapped items remain
// distinguishable.
void AppendWrapped(std::vector<std::string>& lines, const std::string& text, const std::string& indent = "") {
  Append(lines, WrapText(indent + text, kExplanationBytes, indent + "  "));
}

// The points line, what added most and, when asked, what held the mark back.
void TallyLines(std::vector<std::string>& lines, const QuestionnaireSources& s, const MarkTally& tally,
                bool heldBack) {
  const TextSlots& t = s.texts;
  // maxSum includes the small base that guards the division, which no answer brought, so it is
  // taken off the total shown.
  AppendWrapped(lines, FillPattern(t(kPointsOf), {FormatPoints(tally.pointsSum()),
                                                  FormatPoints(tally.maxSum() - tally.maxBase)}));
  lines.push_back(t(kAddedMost));
  const std::vector<WeighedAnswer> added = MostAdded(tally);
  if (added.empty()) AppendWrapped(lines, t(kNothingAdded), "  ");
  for (const WeighedAnswer& a : added) Append(lines, AnswerLines(s, a));
  if (!heldBack) return;
  // An answer already named as adding most is not named again as holding the mark back.
  const std::vector<WeighedAnswer> held = MostHeldBack(tally, kExplainedAnswers, added);
  // When nothing is left to name, the heading is left out too; the list of what added most keeps
  // its heading and says that nothing did.
  if (held.empty()) return;
  lines.push_back(t(kHeldBack));
  for (const WeighedAnswer& a : held) Append(lines, AnswerLines(s, a));
}

// The result line that heads the advice (L34).
constexpr int kAdviceHeadingLine = 29;

// The first line of each advice group's block (groups 14 to 19).
constexpr int kAdviceFirstLines[] = {35, 37, 40, 42, 44, 46};

}  // namespace

// The pattern is scanned once and arguments are copied without being scanned, so a "%1" inside a
// question's text stays as it is. With arguments {"7", "10"}, "%1 de %2" gives "7 de 10". A number
// without an argument disappears, and a % not followed by 1 to 9 is kept.
std::string FillPattern(const std::string& pattern, const std::vector<std::string>& arguments) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n < arguments.size()) out += arguments[n];
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

// The width counts bytes, so accented letters take more than one. Leading blanks of the text stay
// on the first line, later lines start with `indent`, and runs of blanks between words shrink to
// one. A text that is empty or all blanks gives no lines.
std::vector<std::string> WrapText(const std::string& text, std::size_t width, const std::string& indent) {
  std::vector<std::string> lines;
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return lines;
  std::string line = text.substr(0, start);  // leading blanks are kept
  bool hasWord = false;
  std::size_t at = start;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    at = text.find_first_not_of(' ', end);
    if (at == std::string::npos) at = text.size();
    // The 1 is the blank before the word: at width 10, "  abcd" (6) takes "efg" (6 + 1 + 3 = 10)
    // but not "efgh". Without hasWord, a long first word would push a line holding only blanks.
    if (hasWord && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line = indent + word;
    } else {
      line += (hasWord ? " " : "") + word;
    }
    hasWord = true;
    // Breaks a single word longer than the width. Requiring more than four bytes beyond the indent
    // leaves room for a whole UTF-8 character on each line, so the remainder shrinks and the loop
    // ends.
    while (line.size() > width && width > indent.size() + 4) {
      // A cut by bytes can split a multi-byte character; its partial bytes are dropped from the
      // head and go to the next line, since substr starts at head.size().
      const std::string head = DropIncompleteTail(CutBytes(line, width));
      lines.push_back(head);
      line = indent + line.substr(head.size());
    }
  }
  if (hasWord) lines.push_back(line);
  // A last line of one word takes the word before it along ("+3 de" / "3" reads badly).
  if (lines.size() >= 2) {
    std::string& last = lines.back();
    std::string& before = lines[lines.size() - 2];
    // The search starts after the indent, whose own blanks would otherwise count as a gap between
    // words.
    const bool oneWord = last.find(' ', indent.size()) == std::string::npos;
    const std::size_t cut = before.rfind(' ');
    // The word moves only if the line before keeps at least one word and the last line still fits.
    // before.size() - cut is the moved word plus one blank, exactly what the last line grows by. A
    // line holding a piece of a broken word has no blank after its indent, so it is left alone.
    if (oneWord && cut != std::string::npos && cut > before.find_first_not_of(' ') &&
        last.size() + before.size() - cut <= width) {
      last = indent + before.substr(cut + 1) + " " + last.substr(indent.size());
      before.resize(cut);
    }
  }
  return lines;
}

std::string FormatPoints(double points) {
  char buffer[32];
  // The round trip through an integer detects whole values, so 12.0 is written as 12.
  if (points == static_cast<double>(static_cast<long long>(points)))
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(points));
  else
    std::snprintf(buffer, sizeof buffer, "%.2f", points);
  std::string text = buffer;
  while (text.find('.') != std::string::npos && text.back() == '0') text.pop_back();
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

// A group may list a question twice, and the mark counts it twice. Merging adds both points and
// maximum, so 7 of 10 listed twice appears once as 14 of 20, with its real weight. The order of
// first appearance is kept, and the sorts below rely on it for ties.
std::vector<WeighedAnswer> WeighedAnswers(const MarkTally& tally) {
  std::vector<WeighedAnswer> merged;
  for (const AnswerContribution& a : tally.answers) {
    auto same = std::find_if(merged.begin(), merged.end(), [&](const WeighedAnswer& w) { return w.question == a.question; });
    if (same == merged.end()) {
      merged.push_back({a.question, a.option, a.points, a.max});
    } else {
      same->points += a.points;
      same->max += a.max;
    }
  }
  return merged;
}

std::vector<WeighedAnswer> MostAdded(const MarkTally& tally, std::size_t count) {
  std::vector<WeighedAnswer> answers = WeighedAnswers(tally);
  // Answers without points are removed before the cut to `count`, so the list can be shorter than
  // asked and even empty.
  answers.erase(std::remove_if(answers.begin(), answers.end(), [](const WeighedAnswer& a) { return a.points <= 0; }),
                answers.end());
  std::stable_sort(answers.begin(), answers.end(),
                   [](const WeighedAnswer& x, const WeighedAnswer& y) { return x.points > y.points; });
  if (answers.size() > count) answers.resize(count);
  return answers;
}

// Ranks answers by the points they missed, not by how low they scored: 16 of 30 misses 14 and
// comes before 0 of 10. Answers with full points and those in `named` are removed before the cut,
// so the next ones take their places.
std::vector<WeighedAnswer> MostHeldBack(const MarkTally& tally, std::size_t count,
                                        const std::vector<WeighedAnswer>& named) {
  std::vector<WeighedAnswer> answers = WeighedAnswers(tally);
  const auto isNamed = [&](const WeighedAnswer& a) {
    return std::any_of(named.begin(), named.end(), [&](const WeighedAnswer& n) { return n.question == a.question; });
  };
  answers.erase(std::remove_if(answers.begin(), answers.end(),
                               [&](const WeighedAnswer& a) { return a.max - a.points <= 0 || isNamed(a); }),
                answers.end());
  std::stable_sort(answers.begin(), answers.end(), [](const WeighedAnswer& x, const WeighedAnswer& y) {
    return x.max - x.points > y.max - y.points;
  });
  if (answers.size() > count) answers.resize(count);
  return answers;
}

std::vector<std::string> AnswerLines(const QuestionnaireSources& s, const WeighedAnswer& answer) {
  const GuidanceTables& g = s.guidance;
  // A question number outside the table gets type 0, for which AnswerCellsOf returns empty cells;
  // the label then becomes "-".
  const int type = answer.question >= 1 && Index(answer.question) < g.AnswerType.size()
                       ? g.AnswerType[Index(answer.question)]
                       : 0;
  std::string label = TrimTrailingSpaces(AnswerCellsOf(s.texts, type, answer.option).answer);
  if (label.empty()) label = "-";
  const std::string question = TrimBlanks(QuestionText(g, answer.question));
  const std::string text = FillPattern(s.texts(kAnswered), {label, question, FormatPoints(answer.points),
                                                            FormatPoints(answer.max)});
  return WrapText("  " + text, kExplanationBytes, "    ");
}

// The line numbers are 1-based and follow the layout BuildFullResult writes, so a change there
// must be made here as well. The third field asks for the answers that held the mark back; it is
// false for the recommendations and for the top of each ranking.
ResultMark FullResultLineMark(const FullResult& result, int line) {
  if (line == 6) return {ExplainedMark::FirstPart, 0, true, kAttitudeHeading};
  if (line == 10 && result.firstRecommendationArea != 0)
    return {ExplainedMark::Area, result.firstRecommendationArea, false, kBestArea};
  if (line == 11 && result.secondRecommendationArea != 0)
    return {ExplainedMark::SecondPart, result.secondRecommendationArea, false, kBestSecondPart};
  if (line >= kFirstRankedLine && line <= kLastRankedLine) {
    const auto rank = Index(line - kFirstRankedLine);
    if (rank < result.ranking.size()) return {ExplainedMark::Area, result.ranking[rank], rank > 0, kAreaHeading};
  }
  if (line == 25 || line == 26) {
    const auto rank = Index(line - 25);
    if (rank < result.secondRanking.size())
      return {ExplainedMark::SecondPart, result.secondRanking[rank], rank > 0, kSecondPartHeading};
  }
  if (line == kAdviceHeadingLine) return {ExplainedMark::AdviceGroup, 0, true, kAdviceHeading};
  return {};
}

// Returns an empty list for lines that show no mark, which the callers use to skip them.
std::vector<std::string> FullResultExplanation(const QuestionnaireSources& s, const FullResult& result, int line) {
  const ResultMark what = FullResultLineMark(result, line);
  std::vector<std::string> lines;
  const TextSlots& t = s.texts;
  const GuidanceTables& g = s.guidance;
  switch (what.kind) {
    case ExplainedMark::None: return lines;
    case ExplainedMark::FirstPart: return FirstPartExplanation(s, result.firstPart);
    case ExplainedMark::Area: {
      const double mark = result.marks[Index(what.group)].area;
      AppendWrapped(lines, FillPattern(t(kAreaHeading), {Area(g, what.group), Mark(mark)}));
      // The same area can be explained from its recommendation line and from its ranked line; only
      // the former adds why it was recommended.
      if (what.textHeading == kBestArea) AppendWrapped(lines, t(kBestArea));
      TallyLines(lines, s, result.tallies[Index(what.group)].area, what.heldBack);
      return lines;
    }
    case ExplainedMark::SecondPart: {
      const double mark = result.marks[Index(what.group)].secondPart;
      AppendWrapped(lines, FillPattern(t(kSecondPartHeading), {Area(g, what.group), Mark(mark)}));
      if (what.textHeading == kBestSecondPart) AppendWrapped(lines, t(kBestSecondPart));
      TallyLines(lines, s, result.tallies[Index(what.group)].secondPart, what.heldBack);
      return lines;
    }
    case ExplainedMark::AdviceGroup: {
      // The advice given comes from the groups marking below 6; with none, every group is explained.
      bool anyBelow = false;
      // The limit must match the one BuildFullResult uses to write the advice: a mark of exactly 6
      // gives no advice there and does not count as below here.
      for (int group = kFirstAdviceGroup; group <= kLastAdviceGroup; ++group)
        anyBelow = anyBelow || result.marks[Index(group)].area < 6;
      for (int group = kFirstAdviceGroup; group <= kLastAdviceGroup; ++group) {
        const double mark = result.marks[Index(group)].area;
        if (anyBelow && mark >= 6) continue;
        if (!lines.empty()) lines.emplace_back();
        // Only groups that gave advice repeat its first line, as a reminder of which advice is
        // being explained. Likewise, what held the mark back is listed only in that case.
        if (anyBelow) AppendWrapped(lines, TrimBlanks(ResultText(g, kAdviceFirstLines[group - kFirstAdviceGroup])));
        AppendWrapped(lines, FillPattern(t(kAdviceHeading), {Mark(mark)}));
        TallyLines(lines, s, result.tallies[Index(group)].area, anyBelow);
      }
      return lines;
    }
  }
  return lines;
}

std::vector<std::string> RankDetailExplanation(const QuestionnaireSources& s, const FullResult& result, int rank) {
  if (rank < 1 || rank > kLastRankedLine - kFirstRankedLine + 1) return {};
  std::vector<std::string> why = FullResultExplanation(s, result, kFirstRankedLine + rank - 1);
  if (!why.empty()) why.insert(why.begin(), std::string());
  return why;
}

std::vector<std::string> FirstPartExplanation(const QuestionnaireSources& s, const MarkTally& firstPart) {
  std::vector<std::string> lines;
  AppendWrapped(lines, FillPattern(s.texts(kAttitudeHeading), {Mark(firstPart.mark())}));
  TallyLines(lines, s, firstPart, true);
  return lines;
}

std::vector<std::string> FullResultExplanations(const QuestionnaireSources& s, const FullResult& result) {
  std::vector<std::string> lines{"", std::string(56, '_'), "", s.texts(kHeadingAll), ""};
  // Walks the lines in their printed order. Each explained line is repeated above its explanation
  // and followed by a blank; lines without a mark leave no trace.
  for (std::size_t i = 0; i < result.lines.size(); ++i) {
    const std::vector<std::string> why = FullResultExplanation(s, result, static_cast<int>(i) + 1);
    if (why.empty()) continue;
    lines.push_back(TrimBlanks(result.lines[i]));
    Append(lines, why);
    lines.emplace_back();
  }
  return lines;
}

// True when the item is selected and another selected item lists it among its implied qualities.
// It tells that a selection implies the item, not whether the user also picked it directly.
bool IsImpliedQuality(const std::vector<bool>& qualities, int item) {
  // Entry 0 and numbers past the end count as not selected, so a short or empty list is no
  // problem.
  auto selected = [&](int i) { return i >= 1 && Index(i) < qualities.size() && qualities[Index(i)]; };
  if (!selected(item)) return false;
  for (int other = 1; other < static_cast<int>(qualities.size()); ++other) {
    if (!selected(other)) continue;
    const std::vector<int> implied = ImpliedQualities(other);
    if (std::find(implied.begin(), implied.end(), item) != implied.end()) return true;
  }
  return false;
}

std::vector<std::string> AdviceExplanation(const QuestionnaireSources& s, const AdviceSelections& chosen,
                                           AdviceMode mode, int area) {
  std::vector<std::string> lines;
  // The area indexes the mark tables below, so this check has to come first.
  if (area < 1 || area > kAdviceAreas) return lines;
  const TextSlots& t = s.texts;
  const GuidanceTables& g = s.guidance;
  // Writes one block, for qualities or for interests: how many of the area's items were chosen,
  // then the items by name. Group table, selections and name table must be switched together,
  // because the item numbers of one kind mean nothing in the other.
  auto section = [&](bool qualities) {
    const AdviceTally tally = AdviceAreaTally(qualities ? s.university.QualityGroups : s.university.InterestGroups,
                                              qualities ? chosen.qualities : chosen.interests, area);
    lines.push_back(t(qualities ? kQualitiesCounted : kInterestsCounted));
    AppendWrapped(lines, FillPattern(t(kChoseOf), {std::to_string(tally.counted.size()),
                                                   std::to_string(tally.items.size())}),
                  "  ");
    if (tally.counted.empty()) AppendWrapped(lines, t(kNoneCounted), "  ");
    const LineTable& table = qualities ? g.QualityTable : g.InterestTable;
    for (int item : tally.counted) {
      std::string text = "- " + TrimBlanks(table[Index(item)]);
      // Tells apart a quality that another choice brings along, which the user may not remember
      // choosing.
      if (qualities && IsImpliedQuality(chosen.qualities, item)) text += " " + t(kImplied);
      AppendWrapped(lines, text, "  ");
    }
  };
  // The mark shown depends on the mode; for the average, the averages are computed from both sets
  // of marks and one area is picked.
  const double mark = mode == AdviceMode::Qualities   ? chosen.qualityMarks[Index(area)]
                      : mode == AdviceMode::Interests ? chosen.interestMarks[Index(area)]
                                                      : AverageMarks(chosen.qualityMarks, chosen.interestMarks)[Index(area)];
  AppendWrapped(lines, FillPattern(t(kAreaHeading), {Area(g, area), Mark(mark)}));
  if (mode == AdviceMode::Average)
    AppendWrapped(lines, FillPattern(t(kAverageOf), {Mark(chosen.qualityMarks[Index(area)]),
                                                     Mark(chosen.interestMarks[Index(area)])}));
  // The average rests on both kinds of choice, so that mode writes both blocks, qualities first.
  if (mode != AdviceMode::Interests) section(true);
  if (mode != AdviceMode::Qualities) section(false);
  return lines;
}

std::vector<std::string> AdviceReportExplanations(const QuestionnaireSources& s, const AdviceSelections& chosen) {
  std::vector<std::string> lines{"", std::string(29, '_'), "", s.texts(kHeadingAll), ""};
  const AdviceMarks average = AverageMarks(chosen.qualityMarks, chosen.interestMarks);
  // The list holds pointers to the marks, so `average` is kept in a local that outlives it. Its
  // order must match kTitles, which is read with the same index.
  const std::vector<std::pair<AdviceMode, const AdviceMarks*>> rankings = {
      {AdviceMode::Qualities, &chosen.qualityMarks},
      {AdviceMode::Interests, &chosen.interestMarks},
      {AdviceMode::Average, &average}};
  static const int kTitles[] = {279, 280, 285};
  for (std::size_t k = 0; k < rankings.size(); ++k) {
    lines.push_back(s.texts(kTitles[k]));
    lines.emplace_back();
    // Areas are explained in the order of each ranking, so one area can appear under each of the
    // three titles with a different mark.
    for (int area : RankAdviceAreas(s.guidance, *rankings[k].second).areas) {
      Append(lines, AdviceExplanation(s, chosen, rankings[k].first, area));
      lines.emplace_back();
    }
  }
  return lines;
}

}  // namespace brujula
