#include "core/views/professions/professions_questionnaire.h"

#include <algorithm>
#include <cstddef>

#include "core/tables/links.h"
#include "core/text/text.h"

namespace brujula {
namespace {

constexpr std::size_t Index(int n) { return static_cast<std::size_t>(n); }

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

int Count(int count, std::size_t entries) { return std::clamp(count, 0, static_cast<int>(entries) - 1); }

const Profession* ProfessionAt(const ProfessionsTables& p, int n) {
  return n >= 1 && n <= Count(p.ProfessionCount, p.Professions.size()) ? &p.Professions[Index(n)] : nullptr;
}

// A code of four blanks is no code: it matches nothing.
bool SameCode(const std::string& a, const std::string& b) { return !IsBlank(a) && a == b; }

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

std::vector<std::string> KeptCodes(const ProfessionsTables& p, const std::vector<int>& longStatements) {
  std::vector<std::string> codes;
  const int count = Count(p.LongStatementCount, p.LongStatements.size());
  for (int s : longStatements) {
    if (s < 1 || s > count) continue;
    for (const std::string& code : p.LongStatements[Index(s)].codes)
      if (!IsBlank(code) && !Contains(codes, code)) codes.push_back(code);
  }
  return codes;
}

std::vector<int> CandidateStatements(const ProfessionsTables& p, const std::vector<std::string>& codes) {
  std::vector<int> candidates;
  const int count = Count(p.ProfessionCount, p.Professions.size());
  auto add = [&](int statement) {
    if (statement != 0 && !Contains(candidates, statement)) candidates.push_back(statement);
  };
  for (bool byCodeB : {false, true})
    for (bool second : {false, true})
      for (int n = 1; n <= count; ++n) {
        const Profession& prof = p.Professions[Index(n)];
        const std::string& code = byCodeB ? prof.codeB : prof.codeA;
        if (!IsBlank(code) && Contains(codes, code)) add(second ? prof.statement2 : prof.statement1);
      }
  return candidates;
}

std::vector<int> CandidatePages::statements(int page) const {
  std::vector<int> shown;
  if (page < 1 || page > static_cast<int>(grid.size())) return shown;
  for (int s : grid[Index(page - 1)]) {
    if (s == 0) break;
    shown.push_back(s);
  }
  return shown;
}

CandidatePages DealCandidates(const std::vector<int>& candidates) {
  CandidatePages pages;
  const int c = static_cast<int>(candidates.size());
  pages.PageSize = 4;
  pages.PageCount = CeilDiv(c, 4);
  if (pages.PageCount > kMaxPages) {
    pages.PageCount = kMaxPages;
    pages.PageSize = CeilDiv(c, kMaxPages);
  }
  pages.grid.assign(Index(pages.PageCount), std::vector<int>(Index(pages.PageSize), 0));
  for (int i = 1; i <= c; ++i) {
    const int page = (i - 1) % pages.PageCount;
    const int slot = (i - 1) / pages.PageCount;
    pages.grid[Index(page)][Index(slot)] = candidates[Index(i - 1)];
  }
  return pages;
}

void LimitPageSelection(std::vector<bool>& selected, int clicked, bool finalMode) {
  if (finalMode) {
    const bool on = clicked >= 0 && clicked < static_cast<int>(selected.size()) && selected[Index(clicked)];
    std::fill(selected.begin(), selected.end(), false);
    if (on) selected[Index(clicked)] = true;
    return;
  }
  if (std::count(selected.begin(), selected.end(), true) <= 2) return;
  for (std::size_t k = 1; k < selected.size(); ++k)
    if (selected[k]) {
      selected[k] = false;
      return;
    }
}

std::vector<int> BuildFinalList(const CandidatePages& pages, const std::vector<std::vector<bool>>& selections) {
  std::vector<int> final;
  for (int page = 1; page <= pages.PageCount; ++page) {
    const std::vector<int> shown = pages.statements(page);
    if (Index(page - 1) >= selections.size()) break;
    const std::vector<bool>& picked = selections[Index(page - 1)];
    for (std::size_t k = 0; k < shown.size() && k < picked.size(); ++k)
      if (picked[k] && static_cast<int>(final.size()) < kMaxFinalItems) final.push_back(shown[k]);
  }
  return final;
}

double ActivityTally::score() const {
  double score = 0;
  for (const ActivityContribution& part : parts) score += part.points;
  return score;
}

ActivityTally ActivityTallyOf(const ProfessionsTables& p, int activity, const std::vector<FinalItem>& items) {
  ActivityTally tally;
  if (activity < 1 || activity > Count(p.ActivityCount, p.Activities.size())) return tally;
  const std::string& code = p.Activities[Index(activity)].code;
  const int statements = Count(p.ShortStatementCount, p.ShortStatements.size());
  for (const FinalItem& item : items) {
    if (item.statement < 1 || item.statement > statements) continue;
    const ShortStatement& s = p.ShortStatements[Index(item.statement)];
    if (SameCode(code, s.codeA)) tally.parts.push_back({item.statement, item.selected, false, item.selected ? 2.5 : 1.0});
    if (SameCode(code, s.codeB)) tally.parts.push_back({item.statement, item.selected, true, item.selected ? 1.25 : 0.5});
  }
  return tally;
}

std::vector<ActivityScore> RankActivities(const ProfessionsTables& p, const std::vector<FinalItem>& items) {
  std::vector<ActivityScore> ranking;
  const int activities = Count(p.ActivityCount, p.Activities.size());
  for (int a = 1; a <= activities; ++a) {
    const double score = ActivityTallyOf(p, a, items).score();
    if (score > 0) ranking.push_back({a, score});
  }
  std::stable_sort(ranking.begin(), ranking.end(),
                   [](const ActivityScore& x, const ActivityScore& y) { return x.score > y.score; });
  return ranking;
}

int ChosenStatement(const std::vector<FinalItem>& items) {
  int chosen = 0;
  for (const FinalItem& item : items)
    if (item.selected) chosen = item.statement;
  return chosen;
}

std::vector<int> ProfessionsOfStatement(const ProfessionsTables& p, int statement) {
  std::vector<int> professions;
  std::vector<std::string> names;
  if (statement == 0) return professions;
  const int count = Count(p.ProfessionCount, p.Professions.size());
  for (int n = 1; n <= count; ++n) {
    const Profession& prof = p.Professions[Index(n)];
    if (prof.statement1 != statement && prof.statement2 != statement) continue;
    if (Contains(names, prof.name)) continue;
    names.push_back(prof.name);
    professions.push_back(n);
  }
  return professions;
}

std::vector<int> ProfessionsOfActivity(const ProfessionsTables& p, int activity) {
  std::vector<int> professions;
  if (activity < 1 || activity > Count(p.ActivityCount, p.Activities.size())) return professions;
  const std::string& code = p.Activities[Index(activity)].code;
  const int count = Count(p.ProfessionCount, p.Professions.size());
  for (int n = 1; n <= count; ++n) {
    const Profession& prof = p.Professions[Index(n)];
    if (SameCode(code, prof.codeA) || SameCode(code, prof.codeB)) professions.push_back(n);
  }
  return professions;
}

std::string ActivityName(const ProfessionsTables& p, int activity) {
  if (activity < 1 || activity > Count(p.ActivityCount, p.Activities.size())) return {};
  return TrimTrailingSpaces(p.Activities[Index(activity)].name);
}

std::string ShortStatementText(const ProfessionsTables& p, int statement) {
  if (statement < 1 || statement > Count(p.ShortStatementCount, p.ShortStatements.size())) return {};
  return TrimTrailingSpaces(p.ShortStatements[Index(statement)].text);
}

std::string LongStatementText(const ProfessionsTables& p, int statement) {
  if (statement < 1 || statement > Count(p.LongStatementCount, p.LongStatements.size())) return {};
  return TrimTrailingSpaces(p.LongStatements[Index(statement)].text);
}

std::string ProfessionName(const ProfessionsTables& p, int profession) {
  const Profession* prof = ProfessionAt(p, profession);
  return prof ? TrimTrailingSpaces(prof->name) : std::string();
}

std::vector<std::string> ActivityResultLines(const TextSlots& texts, const ProfessionsTables& p,
                                             const std::vector<ActivityScore>& ranking) {
  std::vector<std::string> lines{std::string(9, ' ') + texts(625)};
  for (std::size_t r = 0; r < ranking.size() && r < 2; ++r)
    lines.push_back(std::to_string(r + 1) + ". " + ActivityName(p, ranking[r].activity));
  return lines;
}

std::vector<std::string> StatementProfessionLines(const ProfessionsTables& p, const std::vector<int>& professions) {
  std::vector<std::string> lines{std::string()};
  for (int n : professions) lines.push_back("- " + ProfessionName(p, n));
  return lines;
}

std::vector<std::string> ActivityProfessionLines(const TextSlots& texts, const ProfessionsTables& p,
                                                 const std::vector<ActivityScore>& ranking, int rank) {
  std::vector<std::string> lines{std::string(5, ' ') + texts(624) + (rank == 1 ? " 1." : " 2.")};
  if (rank < 1 || rank > static_cast<int>(ranking.size())) return lines;
  for (int n : ProfessionsOfActivity(p, ranking[Index(rank - 1)].activity)) lines.push_back("- " + ProfessionName(p, n));
  return lines;
}

std::vector<std::string> StudiesLines(const TextSlots& texts, const ContentTables& c, int profession) {
  std::vector<std::string> lines;
  const ProfessionStudies studies = StudiesOfProfession(c.professions, profession);
  auto section = [&](int heading, const std::vector<int>& list, auto name) {
    if (list.empty()) return;
    lines.push_back(std::string(6, ' ') + texts(heading) + ":");
    for (int n : list) lines.push_back(TrimTrailingSpaces(name(n)));
  };
  section(627, studies.degrees, [&](int d) { return DegreeName(c.university, d); });
  section(47, studies.higherTitles, [&](int t) { return TitleName(c.fp.HigherTitles, t); });
  section(113, studies.middleTitles, [&](int t) { return TitleName(c.fp.MiddleTitles, t); });
  return lines;
}

ReportLines ProfessionsReport(const TextSlots& texts, const ContentTables& c, const std::string& studentName,
                              const std::vector<ActivityScore>& ranking, const std::vector<int>& professions) {
  ReportLines report;
  report.title = Utf8Left(studentName, 45);
  report.add(texts(648));
  report.add("");
  report.add(texts(124));
  report.add(texts(644));
  report.add("");
  for (int n : professions) {
    report.addBold("- " + ProfessionName(c.professions, n));
    for (const std::string& line : StudiesLines(texts, c, n)) report.add("    " + line);
  }
  report.add(texts(642));
  if (!ranking.empty()) {
    report.add("1. " + ActivityName(c.professions, ranking.front().activity));
    report.add(std::string(5, ' ') + texts(624) + " 1.:");
    for (int n : ProfessionsOfActivity(c.professions, ranking.front().activity))
      report.add(" - " + ProfessionName(c.professions, n));
  }
  return report;
}

}  // namespace brujula
