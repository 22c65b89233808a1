// The advice questionnaire's marks, rankings, detail and report, and the safe saving of results.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/views/guidance/advice.h"
#include "core/views/guidance/result_file.h"
#include "fixtures/temp_folder.h"
#include "guidance_fixture.h"

using namespace brujula;
using brujula::testing::GuidanceFixture;

namespace {

struct AdviceFixture : GuidanceFixture {
  AdviceFixture() {
    // Area g lists g + 1 qualities (items g .. 2g) and interests 1 .. 3.
    for (int area = 1; area <= 12; ++area) {
      std::vector<int> items;
      for (int i = area; i <= 2 * area; ++i) items.push_back(i);
      SetGroup(u.QualityGroups, area, items);
      SetGroup(u.InterestGroups, area, {1, 2, 3});
    }
  }
};

}  // namespace

TEST(AdviceMarks, NoSelectionRanksTheAreasWithFewerItemsFirst) {
  AdviceFixture f;
  const AdviceMarks marks = AdviceAreaMarks(f.u.QualityGroups, {});
  EXPECT_DOUBLE_EQ(marks[1], 10 * 0.01 / 2);
  EXPECT_DOUBLE_EQ(marks[12], 10 * 0.01 / 13);
  const AdviceRanking ranking = RankAdviceAreas(f.g, marks);
  EXPECT_EQ(ranking.areas, std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  // Equal marks keep area order.
  const AdviceRanking interests = RankAdviceAreas(f.g, AdviceAreaMarks(f.u.InterestGroups, {}));
  EXPECT_EQ(interests.areas.front(), 1);
  EXPECT_EQ(interests.names[0], PadToWidth(f.areaLine(1), 55));
  EXPECT_EQ(interests.marks[0], " 0,0");
}

TEST(AdviceMarks, SelectedItemsCountPerRecordAndTheAverageHalvesTheSum) {
  AdviceFixture f;
  std::vector<bool> selected(40, false);
  selected[23] = selected[24] = true;  // only area 12 lists them (12..24): two of 13
  const AdviceMarks q = AdviceAreaMarks(f.u.QualityGroups, selected);
  EXPECT_DOUBLE_EQ(q[12], 10 * 2.01 / 13);
  const AdviceRanking ranking = RankAdviceAreas(f.g, q);
  EXPECT_EQ(ranking.areas.front(), 12);
  EXPECT_EQ(ranking.marks.front(), " 1,5");
  const AdviceMarks none{};
  EXPECT_DOUBLE_EQ(AverageMarks(q, none)[12], q[12] / 2);
  // A record without items marks 0 and an item number past the list is not selected.
  AdviceFixture empty;
  GuidanceFixture::SetGroup(empty.u.QualityGroups, 4, {});
  GuidanceFixture::SetGroup(empty.u.QualityGroups, 5, {99});
  EXPECT_EQ(AdviceAreaMarks(empty.u.QualityGroups, selected)[4], 0.0);
  EXPECT_DOUBLE_EQ(AdviceAreaMarks(empty.u.QualityGroups, selected)[5], 0.1);
}

TEST(AdviceMarks, GradedQualitiesBringTheLowerOnes) {
  EXPECT_EQ(ImpliedQualities(3), std::vector<int>({1, 2}));
  EXPECT_EQ(ImpliedQualities(2), std::vector<int>({1}));
  EXPECT_EQ(ImpliedQualities(6), std::vector<int>({4, 5}));
  EXPECT_EQ(ImpliedQualities(5), std::vector<int>({4}));
  EXPECT_TRUE(ImpliedQualities(1).empty());
  EXPECT_TRUE(ImpliedQualities(7).empty());
}

TEST(AdviceDetail, DegreesThenTitlesAndTheArtsNoteForArea11) {
  AdviceFixture f;
  f.addDegree("Grado X", 4, 11);
  f.addTitle("Titulo A", {4, 0, 0, 4});
  f.addTitle("Titulo B", {11, 0, 0, 0});
  const std::string blank(60, ' ');
  EXPECT_EQ(AdviceDetailLines(f.sources(), 4),
            std::vector<std::string>({f.areaLine(4), blank, PadToWidth("T327", 60), f.degree(1), blank,
                                      PadToWidth("T326", 60), f.title(1), f.title(1)}));
  EXPECT_EQ(AdviceDetailLines(f.sources(), 11),
            std::vector<std::string>({f.areaLine(11), blank, PadToWidth("T327", 60), f.degree(1), "T386", "", "T387",
                                      "T388", "T389", f.title(2)}));
  EXPECT_TRUE(AdviceDetailLines(f.sources(), 13).empty());
}

TEST(AdviceReport, ThreeRankingsThenTheFirstThreeAreasInDetail) {
  AdviceFixture f;
  f.addDegree("Grado X", 2, 0);
  std::vector<bool> selected(40, false);
  selected[2] = selected[3] = true;
  const AdviceMarks q = AdviceAreaMarks(f.u.QualityGroups, selected);
  const AdviceMarks i = AdviceAreaMarks(f.u.InterestGroups, selected);
  const AdviceRanking last = RankAdviceAreas(f.g, AverageMarks(q, i));
  const AdviceReport report = BuildAdviceReport(f.sources(), "Ana", q, i, last);
  const std::vector<std::string>& e = report.first.entries;
  ASSERT_EQ(e.size(), 51u);
  EXPECT_EQ(e[0], "T284Ana");
  EXPECT_EQ(e[1], "T596 T597");
  EXPECT_EQ(e[3], std::string(26, ' ') + "T279");
  EXPECT_EQ(e[5], "        " + Utf8Left(RankAdviceAreas(f.g, q).names[0], 53) + RankAdviceAreas(f.g, q).marks[0]);
  EXPECT_EQ(e[19], std::string(26, ' ') + "T280");
  EXPECT_EQ(e[35], std::string(11, ' ') + "T285");
  EXPECT_EQ(e[48], "        " + Utf8Left(last.names[11], 53) + last.marks[11]);
  EXPECT_EQ(e[50], std::string(44, ' ') + "T598");
  EXPECT_EQ(report.first.bold, std::vector<int>({3, 19, 35}));

  const std::vector<std::string>& s = report.second.entries;
  EXPECT_EQ(s[0], "T340");
  EXPECT_EQ(s[2], f.areaLine(last.areas[0]));
  EXPECT_EQ(report.second.bold.size(), 3u);
  const std::vector<std::string> file = AdviceReportFileLines(report);
  EXPECT_EQ(file.front(), "T284Ana");  // the file says whose report it is, as the printed page does
  EXPECT_EQ(file[1], "T596 T597");
  EXPECT_EQ(file.size(), 51u + s.size());
}

// The report says what the screen said: a heading too long for one line goes on two, and each ranking
// line ends with its mark and its decimal.
TEST(AdviceReport, LongHeadingAndMarksAreWrittenWhole) {
  AdviceFixture f;
  f.state.interfaceTexts.set(596, "Informe del cuestionario de cualidades");
  f.state.interfaceTexts.set(597, "e intereses - Br\xc3\xbajula 2015/16");
  f.state.textSlots.fill(f.state.interfaceTexts);
  for (int area = 1; area <= 12; ++area)
    f.g.ItineraryTable.set(static_cast<std::size_t>(area), PadToWidth("Area de nombre largo " + std::to_string(area), 54));
  std::vector<bool> selected(40, false);
  selected[2] = true;
  const AdviceMarks q = AdviceAreaMarks(f.u.QualityGroups, selected);
  const AdviceRanking last = RankAdviceAreas(f.g, q);
  const AdviceReport report = BuildAdviceReport(f.sources(), "Ana", q, q, last);
  const std::vector<std::string>& e = report.first.entries;
  ASSERT_EQ(e.size(), 51u);
  EXPECT_EQ(e[1], "Informe del cuestionario de cualidades");
  EXPECT_EQ(e[2], "e intereses - Br\xc3\xbajula 2015/16");
  for (int entry : {5, 21, 37}) {
    const std::string& line = e[static_cast<std::size_t>(entry)];
    EXPECT_LE(Utf8Length(line), kAdviceReportChars);
    EXPECT_EQ(line.substr(line.size() - 4), last.marks[0]) << line;
  }
}

TEST(ResultFile, QuestionnaireReportAndDetailReport) {
  GuidanceFixture f;
  const PrintLines report = QuestionnaireReport("Ana", BuildFullResult(f.sources(), f.allAt(1)).lines);
  EXPECT_EQ(report.entries[0], "Ana");
  EXPECT_EQ(report.entries[1], "");
  EXPECT_EQ(report.entries.size(), 50u);
  EXPECT_EQ(report.bold, std::vector<int>({2, 11, 15, 30}));
  const PrintLines detail = AreaDetailReport(f.texts(), {"uno", "dos", "tres"});
  EXPECT_EQ(detail.entries, std::vector<std::string>({"uno", std::string(13, ' ') + "T190", "dos", "tres"}));
}

TEST(ResultFile, NamesAreMadeSafeForTheFileSystem) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Ana", "Ana"},           {"../../etc/passwd", "etcpasswd"}, {"a\\b/c", "abc"},
      {"..hidden", "hidden"},   {"line\nbreak\t", "linebreak"},      {"///", ""},
      {"José Núñez", "José Núñez"}, {"nota.v2", "nota.v2"}};
  for (const auto& [typed, safe] : cases) EXPECT_EQ(SafeFileName(typed), safe) << typed;
  EXPECT_LE(SafeFileName(std::string(300, 'n')).size(), 100u);
  EXPECT_EQ(WithDefaultExtension("/tmp/Ana"), "/tmp/Ana.TXT");
  EXPECT_EQ(WithDefaultExtension("/tmp/Ana.txt"), "/tmp/Ana.txt");
}

TEST(ResultFile, SavedLinesEndWithCrLfAndAFailedSaveKeepsTheEarlierFile) {
  fixtures::TempFolder folder;
  const std::string path = folder.path() + "Ana.TXT";
  ASSERT_TRUE(SaveResultLines(path, {"Ana", "", "Línea"}));
  EXPECT_EQ(folder.read("Ana.TXT"), "Ana\r\n\r\nLínea\r\n");
  // A save that cannot write its temporary file fails and leaves the earlier file whole.
  std::filesystem::create_directory(path + ".tmp");
  EXPECT_FALSE(SaveResultLines(path, {"Otro"}));
  EXPECT_EQ(folder.read("Ana.TXT"), "Ana\r\n\r\nLínea\r\n");
  // A target inside a folder that does not exist fails.
  EXPECT_FALSE(SaveResultLines(folder.path() + "no/such/folder/x.TXT", {"x"}));
}
