// "fami_estad.txt": per professional family the share of students, the share of job offers and the
// number of offers (lines 1-26), then the note on the source of the figures (line 27).
#include "content_common.h"
#include "core/base/data_context.h"
#include "core/text/text.h"

namespace brujula::datac {
namespace {

constexpr std::size_t kFamilies = 26;

bool IsDecimal(const std::string& t) {
  bool digit = false, point = false;
  for (char ch : t) {
    if (ch >= '0' && ch <= '9') digit = true;
    else if (ch == '.' && !point) point = true;
    else return false;
  }
  // At least one digit is needed, so "" and "." fail. "12.5", ".5" and "5." pass; "1,5" and "-3"
  // do not.
  return digit;
}

void CompileStatistics(Compilation& c) {
  Source s(c, "statistics/families.tsv", {"family", "students", "jobs", "offers"});
  auto note = c.readText("statistics/note.txt");
  if (!s.ok() || !note) return;
  s.checkNumbering("family");
  if (s.rows().size() != kFamilies) s.problem(0, "there must be exactly 26 families");
  std::vector<std::string> lines;
  for (const auto& row : s.rows()) {
    const std::string students = s.latin1(row, "students", 4), jobs = s.latin1(row, "jobs", 5);
    for (const auto& [col, v] : {std::pair{"students", students}, std::pair{"jobs", jobs}})
      if (!IsDecimal(v)) s.problem(row.line, std::string(col) + " must be a decimal number with a point (found '" + v + "')");
    const int offers = s.number(row, "offers", 0, 9999999);
    // Jobs can fill columns 6 to 10, in which case offers follows at 11 without a gap.
    lines.push_back(FixedLine().put(1, students).put(6, jobs).put(11, std::to_string(offers)).str());
  }
  const auto noteLines = SplitLines(*note);
  // Only the first line of the note is used; any further lines are ignored.
  const std::string text = noteLines.empty() ? "" : TrimBlanks(noteLines[0]);
  if (text.empty()) c.problem("statistics/note.txt", 1, "the note is empty");
  lines.push_back(c.latin1(text, "statistics/note.txt", 1));
  c.output("fami_estad.txt", JoinLines(lines));
}

const StepRegistration kStatisticsStep(26, "statistics", CompileStatistics);

}  // namespace
}  // namespace brujula::datac
