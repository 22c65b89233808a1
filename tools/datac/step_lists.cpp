// The report lists "informa_l" and "materias_l": lines of a two-character block number and a text.
#include "content_common.h"

namespace brujula::datac {
namespace {

constexpr std::size_t kReportListLines = 600;

void CompileReportList(Compilation& c, const std::string& source, const std::string& output) {
  Source s(c, source, {"block", "text"});
  if (!s.ok()) return;
  s.checkCapacity(kReportListLines, "lines");
  std::vector<std::pair<std::string, Texts>> lines;
  for (const auto& row : s.rows()) {
    const std::string block = s.cell(row, "block").empty() ? "  " : RightAligned(s.number(row, "block", 0, 99), 2);
    lines.emplace_back(block, s.texts(row, "text", 58));
  }
  OutputPerLanguage(c, output, [&](std::size_t lang) {
    std::vector<std::string> out;
    for (const auto& [block, text] : lines) out.push_back(FixedLine().put(1, block).put(3, text[lang]).str());
    return JoinLines(out);
  });
}

void CompileLists(Compilation& c) {
  CompileReportList(c, "lists/informa_l.tsv", "informa_l");
  CompileReportList(c, "lists/materias_l.tsv", "materias_l");
}

// The content steps share what they learn about each source; this runs before all of them.
const StepRegistration kFacts(19, "content facts", [](Compilation& c) { ResetFacts(c); });
const StepRegistration kLists(20, "report lists", CompileLists);

}  // namespace
}  // namespace brujula::datac
