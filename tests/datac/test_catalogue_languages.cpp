// The catalogue files of each language folder as compiled from the sample: the same lines in the same
// places as the Castilian files, the columns the program reads as codes unchanged, every text within
// its columns, and the catalogue really in that language (most lines differ from the Castilian ones).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "compilation.h"
#include "core/base/data_context.h"
#include "core/text/text.h"

namespace brujula::datac {
namespace {

struct CatalogueFile {
  const char* name;
  std::vector<std::pair<std::size_t, std::size_t>> fixed;  // 1-based column ranges read as codes (0: to the end)
  std::size_t width;                                         // the longest line the program reads
  std::size_t head = 0;  // leading lines of another layout: only their first column is a code
};

// The catalogue files whose sources are translated, with their fixed columns.
const std::vector<CatalogueFile> kFiles = {
    {"fp", {}, 61},                           // "-" + family head, or a title
    {"fp2", {}, 61},
    {"fpba", {{1, 2}}, 60},                   // family letter and heading mark (lines 1-9: their code)
    {"asignafp", {}, 60},                     // "-- n" block lines and modules
    {"asignagm", {}, 60},
    {"asignaba", {}, 60},
    {"activida", {{1, 5}}, 60},               // activity code, then the name
    {"profesio", {{1, 10}, {51, 0}}, 56},     // activity codes, name, statement numbers
    {"fracortas", {{1, 10}}, 70},
    {"fralargas", {{116, 0}}, 150},           // statement, then activity codes from column 116
    {"certifica", {{1, 1}}, 60},              // group letter, then "-" + family or the name
    {"certificah", {{1, 7}}, 90, 9},          // lines 1-9: a code and its requirement; then codes, hours, description
    {"carreran", {}, 60},
    {"carreranb", {}, 60},
    {"materiasp", {}, 70},
    {"reqfp", {}, 55},
    {"materias", {{1, 2}}, 60},               // level and group, then the subject
    {"informa", {{1, 2}}, 60},                // block number, then the text
    {"otros", {}, 55},                        // other studies ("- 1" lines open pages)
    {"asignaot", {}, 60},                     // their subject blocks
};

class CatalogueLanguages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    c = new Compilation(BRUJULA_CONTENT_DIR);
    RunAllSteps(*c);
  }
  static void TearDownTestSuite() {
    delete c;
    c = nullptr;
  }
  static std::vector<std::string> Lines(const std::string& folder, const char* file) {
    const auto& out = c->outputs();
    const auto at = out.find(folder + "/" + file);
    return at == out.end() ? std::vector<std::string>{} : SplitLines(at->second);
  }
  static bool Marker(const std::string& line) { return line.rfind("--", 0) == 0; }
  static Compilation* c;
};
Compilation* CatalogueLanguages::c = nullptr;

std::string Columns(const std::string& line, std::pair<std::size_t, std::size_t> range) {
  const std::size_t from = range.first - 1;
  if (from >= line.size()) return {};
  return range.second == 0 ? line.substr(from) : line.substr(from, range.second - from);
}

TEST_F(CatalogueLanguages, EveryLanguageHasTheCastilianLinesInPlaceWithinTheirColumns) {
  ASSERT_TRUE(c->ok()) << ::testing::PrintToString(c->problems());
  for (const char* lang : {"catVal", "galego", "euskera"}) {
    for (const auto& f : kFiles) {
      SCOPED_TRACE(std::string(lang) + "/" + f.name);
      const auto cas = Lines("cas", f.name), own = Lines(lang, f.name);
      ASSERT_FALSE(cas.empty());
      ASSERT_EQ(own.size(), cas.size());
      for (std::size_t n = 0; n < cas.size(); ++n) {
        EXPECT_LE(own[n].size(), f.width) << "line " << n + 1 << ": " << Latin1ToUtf8(own[n]);
        EXPECT_EQ(own[n].empty(), cas[n].empty()) << "line " << n + 1;
        if (Marker(cas[n]) || Marker(own[n])) {
          EXPECT_EQ(own[n], cas[n]) << "line " << n + 1;
        }
        for (const auto& range : n < f.head ? decltype(f.fixed){{1, 1}} : f.fixed)
          EXPECT_EQ(Columns(own[n], range), Columns(cas[n], range)) << "line " << n + 1;
        if (!cas[n].empty() && cas[n][0] == '-') {
          EXPECT_EQ(own[n].substr(0, 1), "-") << "line " << n + 1;
        }
      }
    }
  }
}

TEST_F(CatalogueLanguages, TheCatalogueReadsInEachLanguage) {
  // The share of text lines that differ from the Castilian line. Galician names many modules, titles and
  // professions exactly as Castilian does ("Empresa e iniciativa emprendedora", "Educación Infantil",
  // "Química"), so its share is lower; what it writes alike is Galician all the same.
  const std::vector<std::pair<const char*, double>> least = {{"catVal", 0.95}, {"galego", 0.75}, {"euskera", 0.95}};
  for (const auto& [lang, share] : least) {
    std::size_t lines = 0, differ = 0;
    for (const auto& f : kFiles) {
      const auto cas = Lines("cas", f.name), own = Lines(lang, f.name);
      for (std::size_t n = 0; n < cas.size() && n < own.size(); ++n) {
        if (IsBlank(cas[n]) || Marker(cas[n])) continue;
        ++lines;
        differ += own[n] != cas[n];
      }
    }
    ASSERT_GT(lines, 3000u) << lang;
    EXPECT_GE(static_cast<double>(differ) / static_cast<double>(lines), share)
        << lang << ": " << differ << " of " << lines << " lines differ from Castilian";
  }
}

}  // namespace
}  // namespace brujula::datac
