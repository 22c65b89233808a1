#include "core/views/guidance/advice.h"

#include <algorithm>

#include "core/tables/links.h"
#include "core/text/text.h"

namespace brujula {
namespace {

std::size_t Index(int n) { return static_cast<std::size_t>(n); }

std::string Fit(const std::string& text, std::size_t chars) { return PadToWidth(text, static_cast<int>(chars)); }

std::string CutReport(const std::string& text) { return Utf8Left(text, kAdviceReportChars); }

}  // namespace

double AdviceTally::mark() const {
  if (items.empty()) return 0;
  return 10.0 * (countBase + static_cast<int>(counted.size())) / static_cast<double>(items.size());
}

AdviceTally AdviceAreaTally(const RecordBlock& groups, const std::vector<bool>& selected, int area) {
  AdviceTally tally;
  tally.items = GroupItems(groups, area);
  for (int item : tally.items)
    if (item >= 1 && Index(item) < selected.size() && selected[Index(item)]) tally.counted.push_back(item);
  return tally;
}

AdviceMarks AdviceAreaMarks(const RecordBlock& groups, const std::vector<bool>& selected) {
  AdviceMarks marks{};
  for (int g = 1; g <= kAdviceAreas; ++g) marks[Index(g)] = AdviceAreaTally(groups, selected, g).mark();
  return marks;
}

AdviceMarks AverageMarks(const AdviceMarks& qualities, const AdviceMarks& interests) {
  AdviceMarks marks{};
  for (int g = 1; g <= kAdviceAreas; ++g) marks[Index(g)] = (qualities[Index(g)] + interests[Index(g)]) / 2;
  return marks;
}

std::vector<int> ImpliedQualities(int item) {
  switch (item) {
    case 2: return {1};
    case 3: return {1, 2};
    case 5: return {4};
    case 6: return {4, 5};
    default: return {};
  }
}

AdviceRanking RankAdviceAreas(const GuidanceTables& g, const AdviceMarks& marks) {
  AdviceRanking ranking;
  ranking.areas = RankAreas(std::vector<double>(marks.begin(), marks.end()));
  for (int area : ranking.areas) {
    ranking.names.push_back(Fit(AreaName(g, area) + std::string(15, ' '), kAdviceRankingChars));
    ranking.marks.push_back(FormatMarkW41(marks[Index(area)]));
  }
  return ranking;
}

std::vector<std::string> AdviceDetailLines(const QuestionnaireSources& s, int area) {
  std::vector<std::string> lines;
  if (area < 1 || area > kAdviceAreas) return lines;
  const TextSlots& t = s.texts;
  const std::string blank60(60, ' ');
  lines.push_back(AreaName(s.guidance, area));
  lines.push_back(blank60);
  lines.push_back(Fit(t(327) + std::string(12, ' '), 60));
  for (std::string& name : AreaDegreeNames(s.university, area)) lines.push_back(std::move(name));
  if (area == 11) {
    for (const std::string& line : {t(386), std::string(), t(387), t(388), t(389)}) lines.push_back(line);
  } else {
    lines.push_back(blank60);
    lines.push_back(Fit(t(326) + std::string(12, ' '), 60));
  }
  for (std::string& name : AreaTitleNames(s.fp, area)) lines.push_back(std::move(name));
  return lines;
}

AdviceReport BuildAdviceReport(const QuestionnaireSources& s, const std::string& name, const AdviceMarks& qualities,
                               const AdviceMarks& interests, const AdviceRanking& lastRanking) {
  const TextSlots& t = s.texts;
  AdviceReport report;
  std::vector<std::string>& e = report.first.entries;
  // A heading too long for one line takes the empty line below it, so that none of it is lost.
  const std::string heading = t(596) + " " + t(597);
  if (Utf8Length(heading) <= kAdviceReportChars)
    e = {t(284) + name, heading, ""};
  else
    e = {t(284) + name, t(596), TrimBlanks(t(597))};
  auto section = [&](int titleText, std::size_t indent, const AdviceMarks& marks) {
    report.first.bold.push_back(static_cast<int>(e.size()));
    e.push_back(std::string(indent, ' ') + t(titleText));
    e.emplace_back();
    const AdviceRanking ranking = RankAdviceAreas(s.guidance, marks);
    // The name gives up its last blanks so that the mark keeps its decimal within the line.
    constexpr std::size_t kIndent = 8;
    const std::size_t nameChars = kAdviceReportChars - kIndent - 4;
    for (std::size_t r = 0; r < ranking.areas.size(); ++r)
      e.push_back(std::string(kIndent, ' ') + Utf8Left(ranking.names[r], nameChars) + ranking.marks[r]);
  };
  section(279, 26, qualities);
  e.insert(e.end(), 2, "");
  section(280, 26, interests);
  e.insert(e.end(), 2, "");
  section(285, 11, AverageMarks(qualities, interests));
  e.emplace_back();
  e.push_back(std::string(44, ' ') + t(598));
  for (std::string& line : e) line = CutReport(line);

  std::vector<std::string>& f = report.second.entries;
  f = {t(340), ""};
  for (std::size_t r = 0; r < 3 && r < lastRanking.areas.size(); ++r) {
    const int area = lastRanking.areas[r];
    report.second.bold.push_back(static_cast<int>(f.size()));
    f.push_back(AreaName(s.guidance, area));
    f.emplace_back();
    f.push_back(t(327));
    for (const std::string& degree : AreaDegreeNames(s.university, area)) f.push_back(" " + degree);
    if (area == 11) {
      for (const std::string& line : {t(386), std::string(), t(387), t(388), t(389)}) f.push_back(line);
    } else {
      f.emplace_back();
      f.push_back(t(326));
    }
    for (const std::string& title : AreaTitleNames(s.fp, area)) f.push_back(" " + title);
    f.emplace_back();
    f.push_back(std::string(29, '_'));
    f.emplace_back();
  }
  for (std::string& line : f) line = CutReport(line);
  return report;
}

std::vector<std::string> AdviceReportFileLines(const AdviceReport& report) {
  std::vector<std::string> lines = report.first.entries;
  lines.insert(lines.end(), report.second.entries.begin(), report.second.entries.end());
  return lines;
}

}  // namespace brujula
