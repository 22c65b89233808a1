// The sample content compiles without a problem, and the program's own loaders read the result back:
// counts, records and the links between files agree with the sources they came from.
#include <gtest/gtest.h>

#include <algorithm>

#include "compilation.h"
#include "core/base/messages.h"
#include "core/startup/program_state.h"
#include "core/tables/links.h"
#include "core/tables/loaders.h"
#include "core/text/text.h"
#include "fixtures/temp_folder.h"

namespace brujula::datac {
namespace {

class RoundTrip : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    compilation = new Compilation(BRUJULA_CONTENT_DIR);
    RunAllSteps(*compilation);
    folder = new fixtures::TempFolder();
    std::string error;
    ASSERT_TRUE(WriteOutputs(*compilation, folder->path() + "brujula15_16", error)) << error;
    sink = new RecordingSink();
    state = new ProgramState(*sink);
    state->ctx.dataFolder = folder->path() + "brujula15_16/";
    state->settings.languageFolder = "cas/";
    LoadLanguageLists(*state);
    LoadUniversityFiles(*state);
    LoadQuestionnaireScreenFiles(*state);
    LoadFpRegionScreenFiles(*state);
    LoadBasicScreenFiles(*state);
    LoadAdviceScreenFiles(*state);
    LoadProfessionsScreenFiles(*state);
    LoadCertificateScreenFiles(*state);
    LoadStatisticsScreenFiles(*state);
  }
  static void TearDownTestSuite() {
    delete state;
    delete sink;
    delete folder;
    delete compilation;
  }
  // A source table as the compiler reads it.
  static TsvTable Source(const std::string& file) {
    Compilation reader(BRUJULA_CONTENT_DIR);
    auto table = reader.readTsv(file);
    EXPECT_TRUE(table.has_value()) << file;
    return table ? *table : TsvTable{};
  }
  static std::string Cell(const TsvTable& t, const TsvRow& row, const char* column) {
    return TrimBlanks(row[static_cast<std::size_t>(t.column(column))]);
  }
  static int Number(const TsvTable& t, const TsvRow& row, const char* column) {
    int v = 0;
    ParseInt(Cell(t, row, column), v);
    return v;
  }

  static Compilation* compilation;
  static fixtures::TempFolder* folder;
  static RecordingSink* sink;
  static ProgramState* state;
};
Compilation* RoundTrip::compilation = nullptr;
fixtures::TempFolder* RoundTrip::folder = nullptr;
RecordingSink* RoundTrip::sink = nullptr;
ProgramState* RoundTrip::state = nullptr;

TEST_F(RoundTrip, CompilesAndLoadsWithoutAMessage) {
  std::vector<std::string> problems;
  // The interface texts are written separately and checked by their own tests.
  for (const auto& p : compilation->problems())
    if (p.rfind("content/texts/", 0) != 0) problems.push_back(p);
  EXPECT_EQ(problems, std::vector<std::string>{});
  EXPECT_EQ(sink->messages, std::vector<std::string>{});
  EXPECT_FALSE(state->startupFailed());
}

TEST_F(RoundTrip, RegionsAndTheirProvinces) {
  const auto& u = state->content.university;
  const auto provinces = Source("university/provinces.tsv");
  EXPECT_EQ(u.RegionCount, 19 + static_cast<int>(provinces.rows.size()));
  EXPECT_EQ(TrimTrailingSpaces(Utf8Mid(u.RegionTable[9], 3, 60)), "Cataluña");
  EXPECT_EQ(RegionProvinces(u, 9), (std::vector<std::string>{"1G", "1H", "45", "4A"}));
  EXPECT_EQ(RegionProvinces(u, 19), (std::vector<std::string>{"2G"}));
  EXPECT_EQ(RegionProvinces(u, 1).size(), 8u);
}

TEST_F(RoundTrip, DegreesPlacesAndMarksFollowTheSources) {
  const auto& u = state->content.university;
  const auto degrees = Source("university/degrees.tsv");
  ASSERT_EQ(u.DegreeCount, static_cast<int>(degrees.rows.size()));
  for (std::size_t d = 1; d <= degrees.rows.size(); ++d) {
    const auto& row = degrees.rows[d - 1];
    EXPECT_EQ(TrimTrailingSpaces(DegreeName(u, static_cast<int>(d))), Cell(degrees, row, "name"));
    EXPECT_EQ(DegreeFactsOf(u, static_cast<int>(d)).Code, Number(degrees, row, "code"));
    EXPECT_EQ(DegreeFactsOf(u, static_cast<int>(d)).Branch, Number(degrees, row, "branch"));
  }
  const auto offers = Source("university/offers.tsv");
  std::size_t checked = 0;
  for (const auto& row : offers.rows) {
    const int d = Number(offers, row, "degree"), p = Number(offers, row, "place");
    const auto at = DegreePlacesOf(u, d);
    auto it = std::find_if(at.begin(), at.end(), [&](const auto& e) { return e.place == p; });
    ASSERT_NE(it, at.end()) << "degree " << d << " place " << p;
    const std::string mark = Cell(offers, row, "mark");
    std::string shown = mark == "-" ? "  - " : mark;
    std::replace(shown.begin(), shown.end(), '.', ',');
    shown.insert(0, 4 - shown.size(), ' ');
    EXPECT_EQ(FormatMark(it->mark), shown) << "degree " << d << " place " << p;
    const int name = Number(offers, row, "name");
    EXPECT_EQ(TrimTrailingSpaces(it->name), TrimTrailingSpaces(name ? NewDegreeName(u, name) : DegreeName(u, d)));
    ++checked;
  }
  EXPECT_GT(checked, 5u);
  EXPECT_EQ(TrimTrailingSpaces(PlaceName(u, 5)), "Universidad Complutense de Madrid");
}

TEST_F(RoundTrip, DoubleDegreesNameDegreesByCode) {
  const auto& u = state->content.university;
  const auto doubles = DoubleDegreesOfPlace(u, 5);
  ASSERT_EQ(doubles.items.size(), 2u);
  EXPECT_EQ(doubles.region, 13);
  EXPECT_EQ(DegreeFactsOf(u, doubles.items[0].degree1).Code, 45);
  EXPECT_EQ(DegreeFactsOf(u, doubles.items[0].degree2).Code, 4);
  EXPECT_EQ(doubles.items[1].note, " -  ");
  EXPECT_EQ(DegreeProfileLines(ReadDegreeProfileFile(*state), 45).size(), 4u);
}

TEST_F(RoundTrip, CentresOfferTheTitlesOfTheirRows) {
  const auto& fp = state->content.fp;
  const auto centres = Source("fp/centres.tsv");
  const auto higher = Source("fp/higher_titles.tsv");
  std::array<int, 4> line{};
  for (const auto& row : centres.rows) {
    const int list = Cell(centres, row, "province")[0] - '0';
    const int m = ++line[static_cast<std::size_t>(list - 1)];
    std::vector<std::string> expected, got;
    std::string codes = Cell(centres, row, "higher");
    for (std::size_t i = 0; i < codes.size();) {
      const std::size_t e = std::min(codes.find(' ', i), codes.size());
      expected.push_back(codes.substr(i, e - i));
      i = e + 1;
    }
    for (int t : PlaceTitleList(fp, FpGrade::Higher, list, m)) got.push_back(Cell(higher, higher.rows[static_cast<std::size_t>(t - 1)], "code"));
    EXPECT_EQ(got, expected) << "centre at line " << row.line;
  }
  EXPECT_EQ(fp.HigherTitles.Count, static_cast<int>(higher.rows.size()));
  EXPECT_EQ(fp.HigherTitles.HeadCount, 4);
  EXPECT_EQ(fp.HigherTitles.FirstBarHead, 3);
  EXPECT_EQ(fp.BasicTitleCount, 5);
  // Catalan centres are listed under their comarca, Madrid ones under their zone.
  EXPECT_EQ(fp.CentreCodeLu4[1], "5K");
  EXPECT_EQ(TrimTrailingSpaces(fp.comarcas.names[37]), "Barcelona ciudad");
  EXPECT_EQ(fp.CentreCodeLu2[1], "8a");
  EXPECT_EQ(ZoneMembersOf(fp, 1), (std::vector<int>{1, 2}));
  EXPECT_EQ(fp.HigherFamilyGroups[6].heads, (std::array<int, 3>{1, 2, 3}));
}

TEST_F(RoundTrip, ProfessionsLeadToDegreesAndTitles) {
  const auto& p = state->content.professions;
  EXPECT_EQ(p.ProfessionCount, 10);
  EXPECT_EQ(p.ActivityCount, 25);
  const auto studies = StudiesOfProfession(p, 4);
  EXPECT_EQ(studies.degrees, (std::vector<int>{3}));
  EXPECT_EQ(studies.higherTitles, (std::vector<int>{5, 6}));
  EXPECT_EQ(studies.middleTitles, (std::vector<int>{4}));
  EXPECT_EQ(TrimTrailingSpaces(p.Professions[3].name), "Ingeniero informático");
  EXPECT_EQ(p.Professions[3].statement2, 2);
}

TEST_F(RoundTrip, CertificatesGuidanceAndStatistics) {
  const auto& cert = state->content.certificates;
  EXPECT_EQ(cert.CertificateCount, 7);
  EXPECT_EQ(GroupCertificates(cert, 1), (std::vector<int>{2, 3}));
  EXPECT_EQ(CertificateRequirementTexts(cert, 2).size(), 2u);
  const auto& g = state->content.guidance;
  EXPECT_EQ(g.QuestionCount, 40);
  EXPECT_EQ(InformationBlock(g, 24).size(), 2u);
  EXPECT_EQ(TrimTrailingSpaces(AreaName(g, 4)), "Informática");
  const auto figures = Source("statistics/families.tsv");
  const auto& s = state->content.statistics;
  EXPECT_EQ(s.figures[26].jobOffers, Number(figures, figures.rows[25], "offers"));
  EXPECT_EQ(s.figures[1].percentText, Cell(figures, figures.rows[0], "students"));
}

}  // namespace
}  // namespace brujula::datac
