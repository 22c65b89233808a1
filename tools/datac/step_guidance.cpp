// Questionnaire files: "itinerar", "cuestion", "cuesgm", "materias", "informa", "cualidad", "interes",
// and the group records "datgrub".
#include <map>

#include "content_common.h"

namespace brujula::datac {
namespace {

// Upper limit for the line-based tables here. The general questionnaire shares it with its
// options, which leaves 1100 - 11 = 1089 questions.
constexpr std::size_t kLineTable = 1100;
// Also the index at which "cuesgm" switches from options to questions. The error text for a wrong
// option count spells out 11, so change both together.
constexpr int kGmOptions = 11;

using Lines = std::vector<std::pair<std::string, Texts>>;  // fixed head, text from the text column

// Columns count from 1: a two-character head fills columns 1 and 2, so its text starts at column
// 3. Lists with an empty head pass 1 instead.
void OutputLines(Compilation& c, const std::string& name, const Lines& lines, std::size_t textColumn) {
  OutputPerLanguage(c, name, [&](std::size_t lang) {
    std::vector<std::string> out;
    for (const auto& [head, text] : lines) out.push_back(FixedLine().put(1, head).put(textColumn, text[lang]).str());
    return JoinLines(out);
  });
}

// A one-character code cell (level, group, digit ...).
std::string Char(Source& s, const TsvRow& row, std::string_view column, bool digit) {
  const std::string v = s.latin1(row, column, 1);
  if (v.size() != 1 || (digit && (v[0] < '0' || v[0] > '9'))) {
    s.problem(row.line, std::string(column) + " must be one " + (digit ? "digit" : "character"));
    // The replacement is also one character, so a two-cell head keeps its width and the remaining
    // rows can still be checked.
    return digit ? "0" : " ";
  }
  return v;
}

void CompileItineraries(Compilation& c, ContentFacts& facts) {
  Source s(c, "guidance/itineraries.tsv", {"line", "text"});
  if (!s.ok()) return;
  std::map<int, Texts> byLine;
  int last = 0;
  for (const auto& row : s.rows()) {
    const int n = s.number(row, "line", 1, static_cast<int>(kLineTable));
    // Numbers must rise strictly, which rejects duplicates as well as lines out of order. Gaps are
    // allowed.
    if (n <= last) {
      s.problem(row.line, "line " + std::to_string(n) + " must come after line " + std::to_string(last));
      continue;
    }
    last = n;
    byLine[n] = s.texts(row, "text", n >= 21 && n <= 27 ? 35 : 54);
  }
  // This is the highest line number, gaps included, and not the number of source rows.
  facts.itineraryLines = last;
  OutputPerLanguage(c, "itinerar", [&](std::size_t lang) {
    // Every line up to the last gets a slot, and numbers without a row stay empty. With rows 1 and
    // 4 the output has four lines, the second and third blank.
    std::vector<std::string> out(static_cast<std::size_t>(last));
    for (const auto& [n, text] : byLine) out[static_cast<std::size_t>(n - 1)] = text[lang];
    return JoinLines(out);
  });
}

void CompileQuestions(Compilation& c, ContentFacts& facts) {
  Source s(c, "guidance/questions.tsv", {"number", "weight", "answers", "text"});
  if (!s.ok()) return;
  s.checkNumbering();
  s.checkCapacity(kLineTable, "questions");
  Lines lines;
  for (const auto& row : s.rows())
    lines.emplace_back(Char(s, row, "weight", true) + Char(s, row, "answers", true), s.texts(row, "text", 48));
  // CompileGroups later uses this count as the bound for the items of "questions" groups.
  facts.questions = static_cast<int>(lines.size());
  OutputLines(c, "cuestion", lines, 3);
}

void CompileGmQuestionnaire(Compilation& c, ContentFacts& facts) {
  Source options(c, "guidance/gm_options.tsv", {"number", "text"});
  Source questions(c, "guidance/gm_questions.tsv", {"number", "primary", "secondary", "text"});
  if (!options.ok() || !questions.ok()) return;
  options.checkNumbering();
  if (options.rows().size() != kGmOptions) options.problem(0, "there must be exactly 11 options");
  questions.checkNumbering();
  questions.checkCapacity(kLineTable - kGmOptions, "questions");
  Lines lines;
  for (const auto& row : options.rows()) lines.emplace_back("", options.texts(row, "text", 75));
  for (const auto& row : questions.rows()) {
    std::string head = Char(questions, row, "primary", true) + Char(questions, row, "secondary", true);
    lines.emplace_back(head, questions.texts(row, "text", 70));
  }
  facts.gmQuestions = static_cast<int>(questions.rows().size());
  facts.gmQuestionLines.clear();
  // Entry i keeps the source line of question i + 1, so a later message can point at the row.
  // Clearing first stops a second run from appending to old entries.
  for (const auto& row : questions.rows()) facts.gmQuestionLines.push_back(row.line);
  OutputPerLanguage(c, "cuesgm", [&](std::size_t lang) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // The split goes by position: indexes 0 to 10 are options with text from column 1, and index
      // 11 is the first question, with two digits before its text. This holds only with exactly 11
      // options, as checked above.
      const bool option = i < kGmOptions;
      out.push_back(FixedLine().put(1, lines[i].first).put(option ? 1 : 3, lines[i].second[lang]).str());
    }
    return JoinLines(out);
  });
}

void CompileSubjects(Compilation& c) {
  Source s(c, "guidance/subjects.tsv", {"level", "group", "name"});
  if (!s.ok()) return;
  s.checkCapacity(kLineTable, "subjects");
  Lines lines;
  for (const auto& row : s.rows())
    lines.emplace_back(Char(s, row, "level", false) + Char(s, row, "group", false), s.texts(row, "name", 58));
  OutputLines(c, "materias", lines, 3);
}

void CompileInformation(Compilation& c) {
  Source s(c, "guidance/information.tsv", {"block", "text"});
  if (!s.ok()) return;
  s.checkCapacity(kLineTable, "lines");
  Lines lines;
  for (const auto& row : s.rows()) lines.emplace_back(RightAligned(s.number(row, "block", 0, 99), 2), s.texts(row, "text", 58, 58));
  OutputLines(c, "informa", lines, 3);
}

// Returns the number of lines, which bounds the item numbers in "datgrub", or -1 if the source
// could not be used. An empty but usable source gives 0.
int CompileItemList(Compilation& c, const std::string& source, const std::string& output) {
  Source s(c, source, {"number", "text"});
  if (!s.ok()) return -1;
  s.checkNumbering();
  s.checkCapacity(kLineTable, "lines");
  Lines lines;
  for (const auto& row : s.rows()) lines.emplace_back("", s.texts(row, "text", 60));
  OutputLines(c, output, lines, 1);
  return static_cast<int>(lines.size());
}

// "datgrub": three blocks (qualities, interests, questions) of 20 records: a count byte and 50 item bytes.
void CompileGroups(Compilation& c, const ContentFacts& facts) {
  Source s(c, "guidance/groups.tsv", {"kind", "group", "items"});
  if (!s.ok()) return;
  // The position in this array is the block number in the output, so reordering it changes the
  // file layout. The counts are copied here and must already be set.
  const std::array<std::pair<const char*, int>, 3> kinds = {
      {{"qualities", facts.qualities}, {"interests", facts.interests}, {"questions", facts.questions}}};
  constexpr std::size_t kRecord = 51, kGroups = 20;
  // 3 * 20 * 51 = 3060 bytes. A group without a row stays all zero, which reads as a count of 0.
  std::string bytes(3 * kGroups * kRecord, '\0');
  std::map<std::pair<int, int>, int> seen;
  for (const auto& row : s.rows()) {
    const std::string kind = s.cell(row, "kind");
    int block = -1;
    for (int b = 0; b < 3; ++b)
      if (kind == kinds[static_cast<std::size_t>(b)].first) block = b;
    if (block < 0) {
      s.problem(row.line, "kind must be qualities, interests or questions (found '" + kind + "')");
      continue;
    }
    const int group = s.number(row, "group", 1, static_cast<int>(kGroups));
    // Checked before anything is written, so the first row for a group keeps its record.
    if (!seen.emplace(std::make_pair(block, group), row.line).second) {
      s.problem(row.line, kind + " group " + std::to_string(group) + " is given twice");
      continue;
    }
    // The limit of 50 matches kRecord less the count byte. Each item is stored in one byte, so
    // only the first 255 lines of a list can be named, even if the list is longer.
    const auto items = s.numbers(row, "items", 50, 1, 255);
    // Interests group 3 is block 1, so its record starts at (1 * 20 + 2) * 51 = 1122.
    const std::size_t at = (static_cast<std::size_t>(block) * kGroups + static_cast<std::size_t>(group - 1)) * kRecord;
    bytes[at] = static_cast<char>(items.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
      s.refer(row, "items", items[k], kinds[static_cast<std::size_t>(block)].second, "line in the " + kind);
      bytes[at + 1 + k] = static_cast<char>(items[k]);
    }
  }
  c.output("datgrub", bytes);
}

void CompileGuidance(Compilation& c) {
  ContentFacts& facts = FactsOf(c);
  // The order matters at the end: CompileGroups needs the counts of questions, qualities and
  // interests from the calls before it.
  CompileItineraries(c, facts);
  CompileQuestions(c, facts);
  CompileGmQuestionnaire(c, facts);
  CompileSubjects(c);
  CompileInformation(c);
  facts.qualities = CompileItemList(c, "guidance/qualities.tsv", "cualidad");
  facts.interests = CompileItemList(c, "guidance/interests.tsv", "interes");
  CompileGroups(c, facts);
}

// Must stay above 19, the step that resets the shared facts, or the counts gathered here would be
// wiped.
const StepRegistration kGuidanceStep(22, "guidance", CompileGuidance);

}  // namespace
}  // namespace brujula::datac
