// Professions questionnaire files: "activida", "profesio", "fracortas", "fralargas".
#include <algorithm>

#include "content_common.h"

namespace brujula::datac {
namespace {

// Turns the activity, statement and profession sources into four fixed-column files for each
// language. Activities are compiled first, because the codes they leave in the shared ContentFacts
// are what the later compilers look their own codes up in. Short statements come before
// professions, which refer to them by number. Codes and statement numbers are the same in each
// language; only the names and texts change.
constexpr std::size_t kLineTable = 1100;
constexpr std::size_t kProfessions = 250;

// A 4-character activity code, blank-padded; "" when the cell is empty.
std::string Code(Source& s, const TsvRow& row, std::string_view column, const ContentFacts& facts, bool required) {
  std::string code = s.latin1(row, column, 4);
  if (code.empty()) {
    if (required) s.problem(row.line, std::string(column) + " is missing");
    return "";
  }
  // The lookup below compares whole strings, so the code needs the same padding that
  // CompileActivities gives: "A1" is found only as "A1" followed by two blanks.
  code.resize(4, ' ');
  // If the activity source could not be used, the check is skipped; otherwise each code would be
  // reported as unknown.
  if (facts.activitiesKnown &&
      std::find(facts.activityCodes.begin(), facts.activityCodes.end(), code) == facts.activityCodes.end())
    s.problem(row.line, std::string(column) + " '" + s.cell(row, column) + "': there is no activity with that code");
  return code;
}

void CompileActivities(Compilation& c, ContentFacts& facts) {
  Source s(c, "professions/activities.tsv", {"number", "code", "name"});
  if (!s.ok()) return;
  s.checkNumbering();
  s.checkCapacity(kLineTable, "activities");
  std::vector<std::pair<std::string, Texts>> lines;
  for (const auto& row : s.rows()) {
    std::string code = s.latin1(row, "code", 4);
    if (code.empty()) s.problem(row.line, "code is missing");
    code.resize(4, ' ');
    // The search must come before the code is added, or each code would find itself and count as a
    // duplicate.
    if (std::find(facts.activityCodes.begin(), facts.activityCodes.end(), code) != facts.activityCodes.end())
      s.problem(row.line, "code '" + s.cell(row, "code") + "' is given twice");
    facts.activityCodes.push_back(code);
    lines.emplace_back(code, s.texts(row, "name", 55));
  }
  // Reached only when the source was usable; it switches on the code checks in the later
  // compilers.
  facts.activitiesKnown = true;
  OutputPerLanguage(c, "activida", [&](std::size_t lang) {
    std::vector<std::string> out;
    for (const auto& [code, name] : lines) out.push_back(FixedLine().put(1, code).put(6, name[lang]).str());
    return JoinLines(out);
  });
}

void CompileShortStatements(Compilation& c, ContentFacts& facts) {
  Source s(c, "professions/short_statements.tsv", {"number", "code a", "code b", "text"});
  if (!s.ok()) return;
  s.checkNumbering();
  s.checkCapacity(kLineTable, "statements");
  std::vector<std::pair<std::string, Texts>> lines;
  for (const auto& row : s.rows()) {
    FixedLine head;
    // The codes take columns 1-4 and 6-9, each followed by a blank, so the text can start at 11.
    // An empty second code does not move the text, which is placed by column.
    head.put(1, Code(s, row, "code a", facts, true)).put(6, Code(s, row, "code b", facts, false));
    lines.emplace_back(head.str(), s.texts(row, "text", 60));
  }
  facts.shortStatements = static_cast<int>(s.rows().size());
  OutputPerLanguage(c, "fracortas", [&](std::size_t lang) {
    std::vector<std::string> out;
    for (const auto& [head, text] : lines) out.push_back(FixedLine().put(1, head).put(11, text[lang]).str());
    return JoinLines(out);
  });
}

void CompileLongStatements(Compilation& c, const ContentFacts& facts) {
  Source s(c, "professions/long_statements.tsv", {"number", "text", "codes"});
  if (!s.ok()) return;
  s.checkNumbering();
  s.checkCapacity(kLineTable, "statements");
  std::vector<std::pair<Texts, std::vector<std::string>>> lines;
  for (const auto& row : s.rows()) {
    std::vector<std::string> codes;
    for (auto code : s.words(row, "codes", 4)) {
      if (code.size() > 4) s.problem(row.line, "code '" + code + "' is wider than its 4 columns");
      // This also cuts a code that is too wide, once it has been reported, so it cannot run into
      // the next one.
      code.resize(4, ' ');
      if (facts.activitiesKnown &&
          std::find(facts.activityCodes.begin(), facts.activityCodes.end(), code) == facts.activityCodes.end())
        s.problem(row.line, "codes: there is no activity with code '" + code + "'");
      codes.push_back(code);
    }
    lines.emplace_back(s.texts(row, "text", 115), codes);
  }
  OutputPerLanguage(c, "fralargas", [&](std::size_t lang) {
    std::vector<std::string> out;
    for (const auto& [text, codes] : lines) {
      FixedLine line;
      line.put(1, text[lang]);
      // The text has columns 1 to 115. Each code takes four columns and a gap, so the first starts
      // at 116, the second at 121 and the fourth at 131.
      for (std::size_t k = 0; k < codes.size(); ++k) line.put(116 + 5 * k, codes[k]);
      out.push_back(line.str());
    }
    return JoinLines(out);
  });
}

void CompileProfessionList(Compilation& c, ContentFacts& facts) {
  Source s(c, "professions/professions.tsv", {"number", "code a", "code b", "name", "statement1", "statement2"});
  if (!s.ok()) return;
  s.checkNumbering();
  s.checkCapacity(kProfessions, "professions");
  std::vector<std::pair<std::string, Texts>> lines;
  std::vector<std::string> tails;
  for (const auto& row : s.rows()) {
    FixedLine head;
    head.put(1, Code(s, row, "code a", facts, true)).put(6, Code(s, row, "code b", facts, false));
    FixedLine tail;
    for (const char* col : {"statement1", "statement2"}) {
      // 0 lies outside the permitted 1 to 999, so it can mark a missing statement, which is not
      // looked up and is written as three blanks.
      const int n = s.number(row, col, 1, 999, true, 0);
      if (n) s.refer(row, col, n, facts.shortStatements, "short statement");
      // col[9] is the digit that ends the column name. statement1 goes to column 1 of the tail and
      // statement2 to column 4; with the tail placed at 51, they land in 51-53 and 54-56.
      tail.put(col[9] == '1' ? 1 : 4, n ? RightAligned(n, 3) : "   ");
    }
    lines.emplace_back(head.str(), s.texts(row, "name", 40));
    tails.push_back(tail.str());
  }
  facts.professions = static_cast<int>(s.rows().size());
  OutputPerLanguage(c, "profesio", [&](std::size_t lang) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines.size(); ++i)
      out.push_back(FixedLine().put(1, lines[i].first).put(11, lines[i].second[lang]).put(51, tails[i]).str());
    return JoinLines(out);
  });
}

void CompileProfessions(Compilation& c) {
  ContentFacts& facts = FactsOf(c);
  CompileActivities(c, facts);
  CompileShortStatements(c, facts);
  CompileLongStatements(c, facts);
  CompileProfessionList(c, facts);
}

const StepRegistration kProfessionsStep(21, "professions", CompileProfessions);

}  // namespace
}  // namespace brujula::datac
