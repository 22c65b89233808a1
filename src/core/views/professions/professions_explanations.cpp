#include "core/views/professions/professions_explanations.h"

#include <algorithm>
#include <cstddef>

#include "core/text/text.h"
#include "core/views/guidance/result_explanations.h"

namespace brujula {
namespace {

constexpr std::size_t Index(int n) { return static_cast<std::size_t>(n); }

enum Text : int {
  kHeadingAll = 962,
  kActivityHeading = 980,
  kKeptStatements = 981,
  kPageChoices = 982,
  kChoiceLine = 983,
  kFinalChoiceLine = 984,
  kFromFinalChoice = 985,
  kStatementOnPage = 986,
};

bool Has(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

bool CarriesCode(const LongStatement& s, const std::string& code) {
  if (IsBlank(code)) return false;
  return std::find(s.codes.begin(), s.codes.end(), code) != s.codes.end();
}

void AppendWrapped(std::vector<std::string>& lines, const std::string& text, const std::string& indent = "") {
  const std::vector<std::string> wrapped = WrapText(indent + text, kExplanationBytes, indent + "  ");
  lines.insert(lines.end(), wrapped.begin(), wrapped.end());
}

std::string Quoted(const std::string& text) { return "\u00AB" + text + "\u00BB"; }

void KeptLines(std::vector<std::string>& lines, const TextSlots& t, const ProfessionsTables& p,
               const std::vector<int>& statements) {
  if (statements.empty()) return;
  lines.push_back(t(kKeptStatements));
  for (int s : statements) AppendWrapped(lines, "- " + Quoted(LongStatementText(p, s)), "  ");
}

}  // namespace

int PageOfStatement(const CandidatePages& pages, int statement) {
  for (int page = 1; page <= pages.PageCount; ++page)
    if (Has(pages.statements(page), statement)) return page;
  return 0;
}

std::vector<int> LeadingLongStatements(const ProfessionsTables& p, const std::vector<int>& kept, int statement) {
  std::vector<int> leading;
  const int longCount = std::clamp(p.LongStatementCount, 0, static_cast<int>(p.LongStatements.size()) - 1);
  const int professions = std::clamp(p.ProfessionCount, 0, static_cast<int>(p.Professions.size()) - 1);
  for (int k : kept) {
    if (k < 1 || k > longCount || Has(leading, k)) continue;
    const LongStatement& s = p.LongStatements[Index(k)];
    for (int n = 1; n <= professions; ++n) {
      const Profession& prof = p.Professions[Index(n)];
      if (statement == 0 || (prof.statement1 != statement && prof.statement2 != statement)) continue;
      if (CarriesCode(s, prof.codeA) || CarriesCode(s, prof.codeB)) {
        leading.push_back(k);
        break;
      }
    }
  }
  return leading;
}

std::vector<std::string> ActivityExplanation(const TextSlots& t, const ProfessionsTables& p,
                                             const ProfessionsAnswers& answers, int activity) {
  std::vector<std::string> lines;
  const ActivityTally tally = ActivityTallyOf(p, activity, answers.finalItems);
  AppendWrapped(lines, FillPattern(t(kActivityHeading), {ActivityName(p, activity), FormatPoints(tally.score())}));
  // One line per final item: its code-A and code-B shares added.
  std::vector<ActivityContribution> items;
  for (const ActivityContribution& part : tally.parts) {
    if (!items.empty() && items.back().statement == part.statement) {
      items.back().points += part.points;
      continue;
    }
    items.push_back(part);
  }
  std::vector<int> leading;
  for (const ActivityContribution& item : items)
    for (int k : LeadingLongStatements(p, answers.kept, item.statement))
      if (!Has(leading, k)) leading.push_back(k);
  std::vector<int> inKeptOrder;
  for (int k : answers.kept)
    if (Has(leading, k) && !Has(inKeptOrder, k)) inKeptOrder.push_back(k);
  KeptLines(lines, t, p, inKeptOrder);
  if (items.empty()) return lines;
  lines.push_back(t(kPageChoices));
  for (const ActivityContribution& item : items)
    AppendWrapped(lines,
                  FillPattern(t(item.selected ? kFinalChoiceLine : kChoiceLine),
                              {ShortStatementText(p, item.statement),
                               std::to_string(PageOfStatement(answers.pages, item.statement)),
                               FormatPoints(item.points)}),
                  "  ");
  return lines;
}

std::vector<std::string> ProfessionExplanation(const TextSlots& t, const ProfessionsTables& p,
                                               const ProfessionsAnswers& answers, int profession) {
  std::vector<std::string> lines;
  AppendWrapped(lines, ProfessionName(p, profession));
  const int chosen = ChosenStatement(answers.finalItems);
  if (chosen == 0) return lines;
  lines.push_back(t(kFromFinalChoice));
  AppendWrapped(lines,
                FillPattern(t(kStatementOnPage),
                            {ShortStatementText(p, chosen), std::to_string(PageOfStatement(answers.pages, chosen))}),
                "  ");
  KeptLines(lines, t, p, LeadingLongStatements(p, answers.kept, chosen));
  return lines;
}

std::vector<std::string> ProfessionsExplanations(const TextSlots& t, const ProfessionsTables& p,
                                                 const ProfessionsAnswers& answers,
                                                 const std::vector<ActivityScore>& ranking,
                                                 const std::vector<int>& professions) {
  std::vector<std::string> lines{"", t(kHeadingAll), ""};
  for (std::size_t r = 0; r < ranking.size() && r < 2; ++r) {
    for (std::string& line : ActivityExplanation(t, p, answers, ranking[r].activity)) lines.push_back(std::move(line));
    lines.emplace_back();
  }
  for (int n : professions) {
    for (std::string& line : ProfessionExplanation(t, p, answers, n)) lines.push_back(std::move(line));
    lines.emplace_back();
  }
  return lines;
}

}  // namespace brujula
