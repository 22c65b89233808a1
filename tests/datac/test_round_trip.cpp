// The sample content compiles without a problem, and the program's own loaders read the result back:
// counts, records and the links between files agree with the sources they came from.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "compilation.h"
#include "compiled_sample.h"
#include "core/base/messages.h"
#include "core/startup/program_state.h"
#include "core/tables/links.h"
#include "core/tables/loaders.h"
#include "core/text/text.h"
#include "fixtures/temp_folder.h"
#include "fixtures/load_all.h"

namespace brujula::datac {
namespace {

class RoundTrip : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sample = std::make_unique<CompiledSample>();
    ASSERT_TRUE(sample->written) << sample->writeError;
    compilation = &sample->compilation;
    sink = &sample->sink;
    state = &sample->state;
  }
  static void TearDownTestSuite() { sample.reset(); }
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

  static std::unique_ptr<CompiledSample> sample;
  static Compilation* compilation;
  static RecordingSink* sink;
  static ProgramState* state;
};
std::unique_ptr<CompiledSample> RoundTrip::sample;
Compilation* RoundTrip::compilation = nullptr;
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
  const auto regions = Source("university/regions.tsv");
  const auto provinces = Source("university/provinces.tsv");
  EXPECT_EQ(u.RegionCount, 19 + static_cast<int>(provinces.rows.size()));
  for (const auto& row : regions.rows) {
    const int r = Number(regions, row, "number");
    EXPECT_EQ(TrimTrailingSpaces(Utf8Mid(u.RegionTable[static_cast<std::size_t>(r)], 3, 60)), Cell(regions, row, "name"));
    std::vector<std::string> expected;
    for (const auto& p : provinces.rows)
      if (Number(provinces, p, "region") == r) expected.push_back(Cell(provinces, p, "code"));
    auto got = RegionProvinces(u, r);
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected) << "region " << r;
  }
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
    // Every degree has its profile.
    EXPECT_FALSE(DegreeProfileLines(ReadDegreeProfileFile(*state), Number(degrees, row, "code")).empty()) << d;
  }
  const auto places = Source("university/places.tsv");
  for (const auto& row : places.rows)
    EXPECT_EQ(TrimTrailingSpaces(PlaceName(u, Number(places, row, "number"))), Cell(places, row, "name"));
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
  EXPECT_EQ(checked, offers.rows.size());
}

TEST_F(RoundTrip, DoubleDegreesNameDegreesByCode) {
  const auto& u = state->content.university;
  const auto doubles = Source("university/double_degrees.tsv");
  for (const auto& row : doubles.rows) {
    const int place = Number(doubles, row, "place");
    const auto ofPlace = DoubleDegreesOfPlace(u, place);
    const int first = Number(doubles, row, "first"), second = Number(doubles, row, "second");
    const bool found = std::any_of(ofPlace.items.begin(), ofPlace.items.end(), [&](const auto& item) {
      return DegreeFactsOf(u, item.degree1).Code == first && DegreeFactsOf(u, item.degree2).Code == second;
    });
    EXPECT_TRUE(found) << "double degree at line " << row.line;
  }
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
      if (e > i) expected.push_back(codes.substr(i, e - i));
      i = e + 1;
    }
    for (int t : PlaceTitleList(fp, FpGrade::Higher, list, m)) got.push_back(Cell(higher, higher.rows[static_cast<std::size_t>(t - 1)], "code"));
    EXPECT_EQ(got, expected) << "centre at line " << row.line;
  }
  EXPECT_EQ(fp.HigherTitles.Count, static_cast<int>(higher.rows.size()));
  int heads = 0, firstBar = 0;
  for (const auto& row : higher.rows) {
    if (Cell(higher, row, "kind") != "family") continue;
    ++heads;
    if (!firstBar && Cell(higher, row, "name").rfind("|", 0) == 0) firstBar = heads;
  }
  EXPECT_EQ(fp.HigherTitles.HeadCount, heads);
  // The heads before the first "|" one form the first series.
  EXPECT_EQ(fp.HigherTitles.FirstBarHead, firstBar ? firstBar - 1 : 0);
  EXPECT_EQ(fp.BasicTitleCount, static_cast<int>(Source("fp/basic_titles.tsv").rows.size()));
  // Catalan centres are listed under their comarca, Madrid ones under their zone.
  const auto comarcas = Source("fp/comarcas.tsv");
  for (const auto& row : comarcas.rows) {
    const auto n = static_cast<std::size_t>(Number(comarcas, row, "number"));
    EXPECT_EQ(TrimTrailingSpaces(fp.comarcas.names[n]), Cell(comarcas, row, "name")) << n;
  }
  const auto zones = Source("fp/zones.tsv");
  for (int z = 1; z <= 28; ++z) {
    std::vector<int> expected;
    for (std::size_t i = 0; i < zones.rows.size(); ++i)
      if (Number(zones, zones.rows[i], "zone") == z && expected.size() < 3) expected.push_back(static_cast<int>(i + 1));
    EXPECT_EQ(ZoneMembersOf(fp, z), expected) << "zone " << z;
  }
}

TEST_F(RoundTrip, ProfessionsLeadToDegreesAndTitles) {
  const auto& p = state->content.professions;
  const auto professions = Source("professions/professions.tsv");
  const auto activities = Source("professions/activities.tsv");
  EXPECT_EQ(p.ProfessionCount, static_cast<int>(professions.rows.size()));
  EXPECT_EQ(p.ActivityCount, static_cast<int>(activities.rows.size()));
  // A degree that names a profession is among that profession's studies.
  const auto degrees = Source("university/degrees.tsv");
  for (std::size_t d = 1; d <= degrees.rows.size(); ++d) {
    std::string list = Cell(degrees, degrees.rows[d - 1], "professions");
    std::replace(list.begin(), list.end(), ',', ' ');
    std::istringstream in(list);
    for (int k = 0; in >> k;) {
      const auto studies = StudiesOfProfession(p, k).degrees;
      if (studies.size() < 50) {
        EXPECT_NE(std::find(studies.begin(), studies.end(), static_cast<int>(d)), studies.end())
            << "degree " << d << " profession " << k;
      }
    }
  }
}

TEST_F(RoundTrip, CertificatesGuidanceAndStatistics) {
  const auto& cert = state->content.certificates;
  EXPECT_EQ(cert.CertificateCount, static_cast<int>(Source("certificates/certificates.tsv").rows.size()));
  const auto& g = state->content.guidance;
  EXPECT_EQ(g.QuestionCount, static_cast<int>(Source("guidance/questions.tsv").rows.size()));
  const auto itineraries = Source("guidance/itineraries.tsv");
  for (const auto& row : itineraries.rows) {
    const int line = Number(itineraries, row, "line");
    if (line <= 13) {
      EXPECT_EQ(TrimTrailingSpaces(AreaName(g, line)), Cell(itineraries, row, "text"));
    }
  }
  const auto information = Source("guidance/information.tsv");
  std::map<int, std::size_t> blockLines;
  for (const auto& row : information.rows) ++blockLines[Number(information, row, "block")];
  for (const auto& [block, lines] : blockLines) {
    const std::size_t withBlock20 = block > 20 && block <= 29 ? blockLines[20] : 0;
    EXPECT_EQ(InformationBlock(g, block).size(), lines + withBlock20) << "block " << block;
  }
  const auto figures = Source("statistics/families.tsv");
  const auto& s = state->content.statistics;
  EXPECT_EQ(s.figures[26].jobOffers, Number(figures, figures.rows[25], "offers"));
  EXPECT_EQ(s.figures[1].percentText, Cell(figures, figures.rows[0], "students"));
}

}  // namespace
}  // namespace brujula::datac
