// Checks of the compiled sample, read as the screens read it: every basic title and certificate under its
// own professional family in the titles catalogue, each family's own icon on every screen that lists
// families, the LOGSE titles kept against the sources' own table, and every statement of the intermediate
// questionnaire leading to a title.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "compiled_sample.h"
#include "core/tables/family_icons.h"
#include "core/tables/links.h"
#include "core/text/text.h"
#include "core/views/fp/fp_basic.h"
#include "core/views/fp/fp_questionnaire.h"
#include "core/views/fp/fp_titles.h"
#include "core/views/professions/certificate_views.h"
#include "core/views/professions/titles_catalogue.h"

namespace brujula::datac {
namespace {

std::size_t Index(int n) { return static_cast<std::size_t>(n); }

class SampleChecks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sample = new CompiledSample(); }
  static void TearDownTestSuite() {
    delete sample;
    sample = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(sample->written) << sample->writeError; }

  static const ProgramState& state() { return sample->state; }
  static const FpTables& fp() { return sample->state.content.fp; }
  // The family number 1-26 whose "familias" name is `name`; 0 for none.
  static int FamilyNamed(const std::string& name) {
    for (int k = 1; k <= kFamilyCount; ++k)
      if (TrimTrailingSpaces(Utf8Mid(fp().Families[Index(k)], 2, 59)) == name) return k;
    return 0;
  }
  // For every family code, the source lines the catalogue lists in group `group`.
  static std::map<int, std::vector<char>> CatalogueFamiliesOf(CatalogueGroup group) {
    std::map<int, std::vector<char>> where;
    for (int k = 1; k <= kFamilyCount; ++k) {
      const char code = FamilyCode(fp(), k);
      const Catalogue catalogue = BuildCatalogue(state(), code);
      for (const int line : catalogue.lists[Index(static_cast<int>(group))].sources) where[line].push_back(code);
    }
    return where;
  }

  static CompiledSample* sample;
};

CompiledSample* SampleChecks::sample = nullptr;

TEST_F(SampleChecks, EveryBasicTitleIsInTheCatalogueUnderItsOwnFamilyOnly) {
  const auto where = CatalogueFamiliesOf(CatalogueGroup::BasicTitles);
  // A title's professional family is the heading above it, named as in "familias".
  int family = 0, titles = 0;
  for (int t = 1; t <= fp().BasicTitleCount; ++t) {
    const std::string& line = fp().BasicTitles[Index(t)];
    const std::string text = TrimTrailingSpaces(Utf8Mid(line, 3, 58));
    if (line.size() > 1 && line[1] == '-') {
      family = FamilyNamed(text);
      ASSERT_NE(family, 0) << "heading " << text << " names no family of familias";
      continue;
    }
    ++titles;
    const auto found = where.find(t);
    ASSERT_NE(found, where.end()) << text << " is under no family";
    EXPECT_EQ(found->second, std::vector<char>{FamilyCode(fp(), family)}) << text;
  }
  EXPECT_EQ(titles, 28);
}

TEST_F(SampleChecks, EveryCertificateIsInTheCatalogueUnderItsOwnFamilyOnly) {
  const CertificateTables& c = state().content.certificates;
  const auto where = CatalogueFamiliesOf(CatalogueGroup::Certificates);
  int family = 0, certificates = 0;
  for (int n = 1; n <= c.CertificateCount; ++n) {
    const std::string& line = c.Certificates[Index(n)];
    if (line.size() > 1 && line[1] == '-') {
      // A group line names its professional family.
      family = FamilyNamed(TrimTrailingSpaces(Utf8Mid(line, 3, 58)));
      ASSERT_NE(family, 0) << line << " names no family of familias";
      continue;
    }
    ++certificates;
    const auto found = where.find(n);
    ASSERT_NE(found, where.end()) << line << " is under no family";
    EXPECT_EQ(found->second, std::vector<char>{FamilyCode(fp(), family)}) << line;
  }
  EXPECT_GE(certificates, 80);
  // Each of the nine entries of the certificates screen lists only groups of its own codes.
  for (int f = 1; f <= kCertificateFamilies; ++f)
    for (const int group : FamilyGroupLines(c, f))
      EXPECT_NE(c.Families[Index(f)].letters.find(c.Certificates[Index(group)][0]), std::string::npos);
}

TEST_F(SampleChecks, TheArtsFamilyIsFamilyFive) {
  // The catalogue ends the FP lists of family "5" with the arts and design cycles.
  EXPECT_EQ(FamilyNamed("Artes y Artesanías"), 5);
  EXPECT_EQ(FamilyCode(fp(), 5), '5');
}

TEST_F(SampleChecks, EveryFamilyOnEveryScreenGetsItsFamilysIcon) {
  // The picture of each family by its name (the main menu's icon list): whatever the order of familias.
  const std::map<std::string, int> pictures = {
      {"Actividades Físicas y Deportivas", 1}, {"Administración y Gestión", 31}, {"Agraria", 39},
      {"Artes Gráficas", 2}, {"Artes y Artesanías", 26}, {"Comercio y Marketing", 32},
      {"Edificación y Obra Civil", 3}, {"Electricidad y Electrónica", 36}, {"Energía y Agua", 34},
      {"Fabricación Mecánica", 4}, {"Hostelería y Turismo", 33}, {"Imagen Personal", 0}, {"Imagen y Sonido", 18},
      {"Industrias Alimentarias", 37}, {"Industrias Extractivas", 14}, {"Informática y Comunicaciones", 19},
      {"Instalación y Mantenimiento", 7}, {"Madera, Mueble y Corcho", 12}, {"Marítimo-Pesquera", 38},
      {"Química", 41}, {"Sanidad", 8}, {"Seguridad y Medio Ambiente", 35},
      {"Servicios Socioculturales y a la Comunidad", 21}, {"Textil, Confección y Piel", 16},
      {"Transporte y Mantenimiento de Vehículos", 40}, {"Vidrio y Cerámica", 42}};
  // The catalogue finds each family's picture by its code.
  for (int k = 1; k <= kFamilyCount; ++k) {
    const std::string name = TrimTrailingSpaces(Utf8Mid(fp().Families[Index(k)], 2, 59));
    ASSERT_TRUE(pictures.contains(name)) << name;
    EXPECT_EQ(FamilyCodeIcon(FamilyCode(fp(), k)), pictures.at(name)) << name;
    EXPECT_EQ(FamilyIcon(k), pictures.at(name)) << name;
  }
  // The FP lists: each head (named as its family) and each group (by its first family).
  for (const FpGrade grade : {FpGrade::Middle, FpGrade::Higher}) {
    const TitleList& list = TitleListOf(fp(), grade);
    for (int head = 1; head <= list.HeadCount; ++head) {
      std::string name = TrimTrailingSpaces(list.FamilyHeads[Index(head)]);
      if (!name.empty() && name[0] == '|') name.erase(0, 1);
      ASSERT_NE(FamilyNamed(name), 0) << name;
      EXPECT_EQ(HeadIcon(fp(), grade, head, -1), FamilyIcon(FamilyNamed(name))) << name;
    }
    const auto& groups = FamilyGroupsOf(fp(), grade);
    for (int g = 0; g < kFamilyGroupCount; ++g)
      EXPECT_EQ(GroupIcon(fp(), grade, g), HeadIcon(fp(), grade, groups[Index(g + 1)].heads[0], -1));
  }
  // FP Básica: each entry takes the icon of the first family it lists; the search by place the map pin.
  for (int f = 1; f <= kBasicFamilies; ++f) {
    if (BasicFamilyIsPlaceSearch(fp(), f)) {
      EXPECT_EQ(BasicFamilyIcon(fp(), f), kPlaceSearchIcon);
      continue;
    }
    const std::vector<BasicTitleItem> items = BasicFamilyTitles(fp(), f);
    ASSERT_FALSE(items.empty());
    ASSERT_TRUE(items.front().subheading) << f;
    const int family = FamilyNamed(TrimTrailingSpaces(Utf8Mid(items.front().text, 2, 58)));
    ASSERT_NE(family, 0) << items.front().text;
    EXPECT_EQ(BasicFamilyIcon(fp(), f), FamilyIcon(family)) << items.front().text;
  }
  // The certificates screen: each entry the icon of the family of its first group.
  const CertificateTables& c = state().content.certificates;
  for (int f = 1; f <= kCertificateFamilies; ++f) {
    const std::vector<CertificateLine> groups = CertificateGroups(c, f);
    ASSERT_FALSE(groups.empty()) << f;
    const int family = FamilyNamed(groups.front().text.substr(1));
    ASSERT_NE(family, 0) << groups.front().text;
    EXPECT_EQ(CertificateFamilyIcon(c, f), FamilyIcon(family)) << groups.front().text;
  }
  // The intermediate questionnaire: each area the icon of the family that leads it.
  const std::vector<std::string> leading = {"Administración y Gestión", "Informática y Comunicaciones", "Sanidad",
                                            "Fabricación Mecánica", "Electricidad y Electrónica",
                                            "Hostelería y Turismo", "Imagen Personal", "Agraria",
                                            "Edificación y Obra Civil", "Actividades Físicas y Deportivas"};
  for (std::size_t k = 0; k < leading.size(); ++k)
    EXPECT_EQ(GmAreaIcon(static_cast<int>(k)), FamilyIcon(FamilyNamed(leading[k]))) << leading[k];
  EXPECT_EQ(GmAreaIcon(10), kPlaceSearchIcon);
  // The questionnaires' results: thirteen interest areas, thirteen pictures.
  std::set<int> areas;
  for (int a = 1; a <= 13; ++a) areas.insert(InterestAreaIcon(a));
  EXPECT_EQ(areas.size(), 13u);
}

struct LogseRow {
  std::string grade, name, successor;
};

std::vector<LogseRow> ReadLogseTable() {
  std::ifstream in(std::string(BRUJULA_CONTENT_DIR) + "/fp/logse_titles.tsv");
  std::vector<LogseRow> rows;
  std::string line;
  std::vector<std::string> header;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::stringstream cellStream(line);
    for (std::string cell; std::getline(cellStream, cell, '\t');) cells.push_back(cell);
    if (header.empty()) {
      header = cells;
      continue;
    }
    std::map<std::string, std::string> row;
    for (std::size_t k = 0; k < header.size() && k < cells.size(); ++k) row[header[k]] = cells[k];
    rows.push_back({row["grade"], row["name"], row["replaced by"]});
  }
  return rows;
}

TEST_F(SampleChecks, EveryLogseTitleKeptIsMarkedAndHadNoLoeSuccessor) {
  const std::vector<LogseRow> table = ReadLogseTable();
  ASSERT_GE(table.size(), 3u);
  for (const FpGrade grade : {FpGrade::Middle, FpGrade::Higher}) {
    const std::string gradeName = grade == FpGrade::Higher ? "higher" : "middle";
    const TitleList& list = TitleListOf(fp(), grade);
    const BlockTable& blocks = grade == FpGrade::Higher ? fp().HigherBlocks : fp().MiddleBlocks;
    std::set<std::string> names;
    int kept = 0;
    for (int line = 1; line <= list.Count; ++line) {
      if (TitleName(list, line).starts_with("-")) continue;
      const std::string name = TrimTrailingSpaces(TitleName(list, line));
      names.insert(name);
      bool marked = false;
      for (int e = 1; e <= 25; ++e) marked |= blocks.at(Index(line), Index(e)).starts_with("Título LOGSE");
      if (!marked) continue;
      ++kept;
      bool stillOffered = false;
      for (const LogseRow& row : table)
        stillOffered |= row.grade == gradeName && row.name == name && row.successor == "-";
      EXPECT_TRUE(stillOffered) << name << " is marked LOGSE but the table gives it a successor or lacks it";
    }
    EXPECT_GE(kept, 1) << gradeName;
    for (const LogseRow& row : table) {
      if (row.grade != gradeName) continue;
      if (row.successor == "-") {
        EXPECT_TRUE(names.contains(row.name)) << row.name << " is still offered";
      } else if (row.successor != row.name) {
        EXPECT_FALSE(names.contains(row.name)) << row.name << " was replaced";
      }
    }
  }
}

TEST_F(SampleChecks, EveryStatementOfTheIntermediateQuestionnaireReachesATitle) {
  const GuidanceTables& g = state().content.guidance;
  ASSERT_GE(g.GmQuestionCount, 40);
  for (int item = 1; item <= g.GmQuestionCount; ++item)
    EXPECT_FALSE(RecommendedMiddleTitles(fp(), {item}).empty()) << "statement " << item;
  // Through the screen's own path: the statements of every area lead to titles.
  for (int area = 0; area <= 9; ++area) {
    std::vector<int> items;
    for (const GmItem& i : GmItemsOfAreas(g, {area})) items.push_back(i.item);
    EXPECT_FALSE(RecommendedMiddleTitles(fp(), items).empty()) << "area " << area;
  }
}

}  // namespace
}  // namespace brujula::datac
