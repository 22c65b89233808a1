// The professions, certificates and statistics tables, and the missing file of every loading step.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>

#include "core/formats/record_writers.h"
#include "core/formats/text_writers.h"
#include "core/tables/links.h"
#include "core/tables/loaders.h"
#include "core/text/text.h"
#include "fixtures/full_capacity.h"
#include "fixtures/load_all.h"
#include "fixtures/temp_folder.h"

using namespace brujula;
using brujula::fixtures::FolderSize;
using brujula::fixtures::TempFolder;

namespace {

struct ContentFolder : ::testing::Test {
  TempFolder folder;
  RecordingSink sink;
  ProgramState state{sink};
  ContentTables& content = state.content;

  ContentFolder() {
    fixtures::WriteContentFolder(folder.path(), FolderSize::Small);
    state.ctx.dataFolder = folder.path();
  }
};

}  // namespace

TEST_F(ContentFolder, ProfessionLinesGiveCodesNamesAndStatementNumbers) {
  folder.write("cas/profesio", JoinLines({"SAN1 EDU2 " + FitColumns("Enfermero", 40) + " 12  7", "COM1      Vendedor",
                                          "X    " + std::string(45, ' ') + "abc 3 "}));
  LoadProfessionsScreenFiles(state);
  const auto& p = content.professions;
  ASSERT_EQ(p.ProfessionCount, 3);
  EXPECT_EQ(p.Professions[1].codeA, "SAN1");
  EXPECT_EQ(p.Professions[1].codeB, "EDU2");
  EXPECT_EQ(p.Professions[1].name, FitColumns("Enfermero", 40));
  EXPECT_EQ(p.Professions[1].statement1, 12);
  EXPECT_EQ(p.Professions[1].statement2, 7);
  // A short line is extended with blanks: codes of four blanks, numbers 0.
  EXPECT_EQ(p.Professions[2].codeB, "    ");
  EXPECT_EQ(p.Professions[2].statement1, 0);
  EXPECT_EQ(p.Professions[3].statement1, 0);
  EXPECT_EQ(p.Professions[3].statement2, 3);
}

TEST_F(ContentFolder, StatementsAndActivitiesKeepTheirColumns) {
  folder.write("cas/fracortas", JoinLines({"SAN1 EDU2 Cuidar a los dem\xE1s"}));
  folder.write("cas/fralargas", JoinLines({FitColumns("Me gusta ayudar", 115) + "SAN1 EDU2      COM1"}));
  folder.write("cas/activida", JoinLines({"SAN1 Sanidad"}));
  LoadProfessionsScreenFiles(state);
  const auto& p = content.professions;
  EXPECT_EQ(p.ShortStatements[1].codeB, "EDU2");
  // The text runs to the end of the line and its 22 extending blanks; it is not padded further.
  EXPECT_EQ(p.ShortStatements[1].text, "Cuidar a los demás" + std::string(22, ' '));
  EXPECT_EQ(p.LongStatements[1].codes, (std::array<std::string, 4>{"SAN1", "EDU2", "    ", "COM1"}));
  EXPECT_EQ(p.LongStatements[1].text, FitColumns("Me gusta ayudar", 115));
  EXPECT_EQ(p.Activities[1].code, "SAN1");
  EXPECT_EQ(p.Activities[1].name, "Sanidad" + std::string(22, ' '));
}

TEST_F(ContentFolder, StudiesPerProfessionFollowTheFactsAndKeepRepeats) {
  Int32Records degrees(350, 14);
  degrees.set(1, 5, 7);
  degrees.set(1, 6, 7);  // degree 1 names profession 7 twice
  degrees.set(3, 8, 7);
  degrees.set(2, 5, 251);  // beyond the lists
  folder.write("datgrados", degrees.bytes());
  Int32Records higher(200, 25);
  higher.set(2, 18, 7);
  higher.set(6, 23, 7);
  folder.write("datfps", higher.bytes());
  Int32Records middle(200, 7);
  middle.set(4, 3, 7);
  middle.set(5, 4, 7);  // field 4 is the family, not a profession
  folder.write("datfpm", middle.bytes());

  LoadLanguageLists(state);
  LoadUniversityFiles(state);
  LoadQuestionnaireScreenFiles(state);
  LoadProfessionsScreenFiles(state);
  ASSERT_EQ(sink.messages, std::vector<std::string>{});
  const ProfessionStudies studies = StudiesOfProfession(content.professions, 7);
  EXPECT_EQ(studies.degrees, (std::vector<int>{1, 1, 3}));
  EXPECT_EQ(studies.higherTitles, (std::vector<int>{2, 6}));
  EXPECT_EQ(studies.middleTitles, std::vector<int>{4});
  EXPECT_EQ(StudiesOfProfession(content.professions, 251).degrees, std::vector<int>{});
  EXPECT_EQ(StudiesOfProfession(content.professions, 0).degrees, std::vector<int>{});
}

TEST_F(ContentFolder, StudiesListsHoldAtMostFifty) {
  Int32Records higher(200, 25);
  for (int t = 1; t <= 30; ++t)
    for (int f = 18; f <= 19; ++f) higher.set(t, f, 9);
  folder.write("datfps", higher.bytes());
  std::vector<std::string> fp;
  for (int t = 1; t <= 30; ++t) fp.push_back("Titulo " + std::to_string(t));
  folder.write("cas/fp", JoinLines(fp));
  LoadLanguageLists(state);
  LoadUniversityFiles(state);
  LoadProfessionsScreenFiles(state);
  const auto titles = StudiesOfProfession(content.professions, 9).higherTitles;
  EXPECT_EQ(titles.size(), 50u);
  EXPECT_EQ(titles.back(), 25);
}

TEST_F(ContentFolder, CertificatesMoveTheirFamiliesAndRequirementsAside) {
  folder.write("cas/certifica", JoinLines({"ab      Sanidad", "c       Comercio", "", "", "", "", "", "", "",
                                           "a-Grupo A", "a Certificado A1", "b-Grupo B", "b Certificado B1",
                                           "a Certificado A2"}));
  folder.write("cas/certificah", JoinLines({"1ESO", "2Bachillerato", "3", "4", "5", "6", "7", "8", "9Grado",
                                            "", "12 300 Cuida", "", "   090 Vende", "9 1 120 Atiende"}));
  LoadCertificateScreenFiles(state);
  const auto& c = content.certificates;
  ASSERT_EQ(sink.messages, std::vector<std::string>{});
  EXPECT_EQ(c.CertificateCount, 5);
  EXPECT_EQ(c.CertificateHoursCount, 5);
  EXPECT_EQ(c.Families[1].letters, "ab      ");
  EXPECT_EQ(c.Families[1].name, FitColumns("Sanidad", 52));
  EXPECT_EQ(c.Requirements[2].code, "2");
  EXPECT_EQ(c.Requirements[2].text, "Bachillerato");
  EXPECT_EQ(c.GroupLines, (std::vector<int>{1, 3}));
  EXPECT_EQ(FamilyGroupLines(c, 1), (std::vector<int>{1, 3}));
  EXPECT_EQ(FamilyGroupLines(c, 2), std::vector<int>{});
  EXPECT_EQ(FamilyGroupLines(c, 10), std::vector<int>{});
  EXPECT_EQ(GroupCertificates(c, 1), (std::vector<int>{2, 5}));
  EXPECT_EQ(CertificateRequirementTexts(c, 2), (std::vector<std::string>{"ESO", "Bachillerato"}));
  EXPECT_EQ(CertificateRequirementTexts(c, 4), std::vector<std::string>{});  // three blank codes
  EXPECT_EQ(CertificateRequirementTexts(c, 5), (std::vector<std::string>{"Grado", "ESO"}));
}

TEST_F(ContentFolder, StatisticsFiguresReportEveryBadDecimalAndKeepThePreviousValue) {
  folder.write("fami_estad.txt",
               JoinLines({"12.5 3.2  12345", "1,5  x    7.9", "  2.0  4.0  100  ", "3.0  1.0  5", "", "9.9  9.9  999"}));
  content.statistics.figures[2].studentsShare = 4.5;
  LoadStatisticsScreenFiles(state);
  const auto& s = content.statistics;
  EXPECT_EQ(sink.messages, (std::vector<std::string>{"problema decimales", "problema decimales"}));
  EXPECT_EQ(s.figures[1].percentText, "12.5");
  EXPECT_DOUBLE_EQ(s.figures[1].studentsShare, 12.5);
  EXPECT_DOUBLE_EQ(s.figures[1].jobsShare, 3.2);
  EXPECT_EQ(s.figures[1].jobOffers, 12345);
  EXPECT_EQ(s.figures[2].percentText, "1,5");
  EXPECT_DOUBLE_EQ(s.figures[2].studentsShare, 4.5);
  EXPECT_EQ(s.figures[2].jobOffers, 7);
  EXPECT_DOUBLE_EQ(s.figures[3].studentsShare, 2.0);
  // Columns count on the trimmed line; reading ends at the empty line.
  EXPECT_DOUBLE_EQ(s.figures[3].jobsShare, 4.0);
  EXPECT_EQ(s.figures[4].jobOffers, 5);
  EXPECT_EQ(s.figures[5].jobOffers, 0);
  EXPECT_EQ(s.note, "");
}

TEST(ParseDecimal, AcceptsOnlyAPointAsSeparator) {
  const std::vector<std::pair<std::string, bool>> cases = {{"12.5", true}, {"-3", true}, {"7.", true}, {".5", true},
                                                           {"1,5", false}, {"", false},  {".", false}, {"1e3", false}};
  for (const auto& [text, ok] : cases) {
    double v = 0;
    EXPECT_EQ(ParseDecimal(text, v), ok) << text;
  }
}

TEST_F(ContentFolder, StatisticsTitlesTakeTheFamilyOfTheirHeading) {
  folder.write("cas/fp", JoinLines({"  -Sanidad", "Cuidados", "-|Imagen", "Foto", "", "Despues"}));
  LoadStatisticsScreenFiles(state);
  const auto& s = content.statistics;
  EXPECT_EQ(s.titleLines, (std::vector<std::string>{"", "-Sanidad", "Cuidados", "-Imagen", "Foto"}));
  EXPECT_EQ(s.titleFamily, (std::vector<int>{0, 1, 1, 2, 2}));
  EXPECT_EQ(s.note, "Fuente: observatorio, 2015");
  EXPECT_EQ(s.familyLines[26], "QFamilia 26");
}

struct MissingFileCase {
  const char* step;
  const char* file;
};

// Each file is taken away twice: removed, and emptied to 0 bytes. Both give the same message.
class MissingFilePerStep : public ContentFolder,
                           public ::testing::WithParamInterface<std::tuple<MissingFileCase, bool>> {};

TEST_P(MissingFilePerStep, ReportsTheFileAndFailsTheStartup) {
  const std::map<std::string, std::function<void(ProgramState&)>> steps = {
      {"language", LoadLanguageLists},
      {"university", [](ProgramState& s) { LoadUniversityFiles(s); }},
      {"questionnaires", LoadQuestionnaireScreenFiles},
      {"fpregion", LoadFpRegionScreenFiles},
      {"basic", LoadBasicScreenFiles},
      {"advice", LoadAdviceScreenFiles},
      {"professions", LoadProfessionsScreenFiles},
      {"certificates", LoadCertificateScreenFiles},
      {"statistics", LoadStatisticsScreenFiles},
  };
  const auto& [c, emptied] = GetParam();
  if (emptied)
    folder.write(c.file, "");
  else
    folder.remove(c.file);
  steps.at(c.step)(state);
  EXPECT_EQ(sink.messages,
            std::vector<std::string>{"Faltan ficheros (" + std::string(c.file) + "). Vuelva a instalar el programa"});
  EXPECT_TRUE(state.startupFailed());
}

INSTANTIATE_TEST_SUITE_P(
    EveryStep, MissingFilePerStep,
    ::testing::Combine(
        ::testing::Values(MissingFileCase{"language", "cas/materiasp"}, MissingFileCase{"language", "cas/carreran"},
                          MissingFileCase{"language", "cas/carrenue"}, MissingFileCase{"language", "cas/fp"},
                          MissingFileCase{"language", "cas/familias"}, MissingFileCase{"university", "lugar"},
                          MissingFileCase{"university", "comuint"}, MissingFileCase{"university", "datcarnue"},
                          MissingFileCase{"university", "datgrados"}, MissingFileCase{"university", "dobles"},
                          MissingFileCase{"university", "ponderaciones"},
                          MissingFileCase{"questionnaires", "cas/cuestion"},
                          MissingFileCase{"questionnaires", "datfpm"}, MissingFileCase{"fpregion", "comarcas"},
                          MissingFileCase{"fpregion", "comarcasm"}, MissingFileCase{"basic", "datlugbas"},
                          MissingFileCase{"basic", "cas/asignaba"}, MissingFileCase{"advice", "cas/interes"},
                          MissingFileCase{"professions", "cas/fralargas"},
                          MissingFileCase{"certificates", "cas/certificah"},
                          MissingFileCase{"statistics", "fami_estad.txt"}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<MissingFileCase, bool>>& param) {
      const MissingFileCase& c = std::get<0>(param.param);
      std::string name = std::string(std::get<1>(param.param) ? "emptied_" : "removed_") + c.step + "_" + c.file;
      for (auto& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(FullCapacityFolder, LoadsEveryStepWithoutAMessage) {
  TempFolder folder;
  fixtures::WriteContentFolder(folder.path(), FolderSize::FullCapacity);
  RecordingSink sink;
  ProgramState state(sink);
  state.ctx.dataFolder = folder.path();
  fixtures::LoadAllContent(state);
  EXPECT_FALSE(state.startupFailed());
  EXPECT_EQ(sink.messages, std::vector<std::string>{});
  const auto& c = state.content;
  EXPECT_EQ(c.university.DegreeCount, 350);
  EXPECT_EQ(c.university.PlaceCount, 255);
  EXPECT_EQ(c.university.PlaceListCounts[3], 1100);
  EXPECT_EQ(c.university.NewDegreeCount, 200);
  EXPECT_EQ(c.weightings.Count, kMaxWeightingRows);
  EXPECT_EQ(c.university.DoubleGroupCount, 350);
  EXPECT_EQ(c.fp.HigherTitles.Count, 170);
  EXPECT_EQ(c.fp.BasicTitleCount, 161);
  EXPECT_EQ(DegreePlacesOf(c.university, 350).size(), 100u);
  EXPECT_EQ(PlaceTitleList(c.fp, FpGrade::Basic, 4, 1100).size(), 25u);
  EXPECT_EQ(c.professions.ProfessionCount, 250);
  EXPECT_EQ(c.guidance.InfoCount, 1100);
}
