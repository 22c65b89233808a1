// The interface texts of the four languages: every text a screen shows is there and fits its place.
#include <gtest/gtest.h>

#include "compilation.h"
#include "core/base/data_context.h"
#include "core/startup/text_slots.h"
#include "fixtures/temp_folder.h"
#include "languages.h"

namespace brujula::datac {
namespace {

std::vector<std::string> CompiledTexts(const Compilation& c, const std::string& folder) {
  return SplitLines(c.outputs().at(folder + "/textos"));
}

TEST(InterfaceTextSources, EveryShownTextIsFilledInEveryLanguage) {
  Compilation c(BRUJULA_CONTENT_DIR);
  RunAllSteps(c);
  for (const auto& p : c.problems()) ADD_FAILURE() << p;
  for (const auto& lang : kLanguages) {
    SCOPED_TRACE(lang.folder);
    ASSERT_TRUE(c.outputs().count(std::string(lang.folder) + "/textos"));
    const auto lines = CompiledTexts(c, lang.folder);
    for (int n = 1; n < static_cast<int>(kInterfaceTextEntries); ++n) {
      if (SlotCapacity(n) == 0) continue;
      ASSERT_LT(static_cast<std::size_t>(n - 1), lines.size()) << "text " << n;
      EXPECT_FALSE(lines[static_cast<std::size_t>(n - 1)].empty()) << "text " << n << " is empty";
    }
  }
}

TEST(InterfaceTextSources, TheTranslationsAreNotCopies) {
  Compilation c(BRUJULA_CONTENT_DIR);
  RunAllSteps(c);
  const auto cas = CompiledTexts(c, "cas");
  for (const char* other : {"catVal", "galego", "euskera"}) {
    const auto lines = CompiledTexts(c, other);
    std::size_t same = 0, shown = 0;
    for (std::size_t i = 0; i < std::min(cas.size(), lines.size()); ++i) {
      if (cas[i].empty()) continue;
      ++shown;
      same += cas[i] == lines[i];
    }
    // Short words (ESO, Nota, Imprimir …) may stay the same; most texts may not.
    EXPECT_LT(same * 4, shown) << other << ": " << same << " of " << shown << " texts as in Castilian";
  }
}

// A text over its slot, a repeated number and a character Latin-1 cannot hold are refused with their line.
TEST(InterfaceTextSources, BadTextsAreRefusedWithTheirLine) {
  fixtures::TempFolder content;
  const std::string header = "number\ttext\tused_by\n";
  content.write("texts/cas.tsv", header + "13\tCerrar esta ventana\tclose buttons\n82\tVolver\tback\n82\tOtra\tx\n");
  content.write("texts/catVal.tsv", header + "82\tTornar \xE2\x80\x94 enrere\tback\n");
  content.write("texts/galego.tsv", header + "1101\tFóra\tx\n");
  content.write("texts/euskera.tsv", header + "82\tItzuli\tback\n");
  Compilation c(content.path());
  RunAllSteps(c);
  const auto& p = c.problems();
  auto has = [&](const std::string& start) {
    return std::any_of(p.begin(), p.end(), [&](const std::string& s) { return s.rfind(start, 0) == 0; });
  };
  EXPECT_TRUE(has("content/texts/cas.tsv:2: text 13 has 19 characters; its place holds 11"));
  EXPECT_TRUE(has("content/texts/cas.tsv:4: text 82 given twice"));
  EXPECT_TRUE(has("content/texts/catVal.tsv:2: character that Latin-1 cannot hold"));
  EXPECT_TRUE(has("content/texts/galego.tsv:2: text number must be 1 to 1100"));
}

}  // namespace
}  // namespace brujula::datac
