// Interface texts: content/texts/LANG.tsv (number, text, used_by) -> LANG/textos, line N = text N.
#include <set>

#include "compilation.h"
#include "core/startup/text_slots.h"
#include "core/text/text.h"
#include "languages.h"

namespace brujula::datac {
namespace {

void CompileTexts(Compilation& c) {
  for (const auto& lang : kLanguages) {
    const std::string file = std::string("texts/") + lang.folder + ".tsv";
    auto table = c.readTsv(file, {"number", "text"});
    if (!table) continue;
    const int numberCol = table->column("number");
    const int textCol = table->column("text");
    std::vector<std::string> lines(kInterfaceTextEntries);
    std::set<int> seen;
    int last = 0;
    for (const auto& row : table->rows) {
      int n = 0;
      if (!ParseInt(row[static_cast<std::size_t>(numberCol)], n) || n < 1 || n >= static_cast<int>(kInterfaceTextEntries)) {
        c.problem(file, row.line, "text number must be 1 to 1100");
        continue;
      }
      if (!seen.insert(n).second) {
        c.problem(file, row.line, "text " + std::to_string(n) + " given twice");
        continue;
      }
      const std::string& text = row[static_cast<std::size_t>(textCol)];
      const std::size_t capacity = SlotCapacity(n) ? SlotCapacity(n) : kInterfaceTextChars;
      // Capacities count characters: one byte each in the texts file's Latin-1.
      if (Utf8Length(text) > capacity)
        c.problem(file, row.line,
                  "text " + std::to_string(n) + " has " + std::to_string(Utf8Length(text)) +
                      " characters; its place holds " + std::to_string(capacity));
      lines[static_cast<std::size_t>(n)] = c.latin1(text, file, row.line);
      last = std::max(last, n);
    }
    std::string out;
    for (int n = 1; n <= last; ++n) out += lines[static_cast<std::size_t>(n)] + "\n";
    c.output(std::string(lang.folder) + "/textos", out);
  }
}

const StepRegistration kTexts(10, "texts", CompileTexts);

}  // namespace
}  // namespace brujula::datac
