#include <gtest/gtest.h>

#include "core/formats/text_writers.h"
#include "core/tables/links.h"
#include "core/tables/loaders.h"
#include "core/text/text.h"
#include "fixtures/full_capacity.h"
#include "fixtures/temp_folder.h"

using namespace brujula;
using brujula::fixtures::FolderSize;
using brujula::fixtures::TempFolder;

namespace {

struct GuidanceFolder : ::testing::Test {
  TempFolder folder;
  RecordingSink sink;
  ProgramState state{sink};
  GuidanceTables& g = state.content.guidance;

  GuidanceFolder() {
    fixtures::WriteContentFolder(folder.path(), FolderSize::Small);
    state.ctx.dataFolder = folder.path();
  }
};

}  // namespace

TEST_F(GuidanceFolder, QuestionDigitsGiveWeightClassAndAnswerType) {
  folder.write("cas/cuestion", JoinLines({"53Te gusta leer", "73Te gusta correr", "x2Otra", "", "9"}));
  LoadQuestionnaireFiles(state);
  EXPECT_EQ(g.QuestionCount, 5);
  const std::vector<std::pair<int, int>> expected = {{5, 3}, {7, 3}, {0, 2}, {0, 0}, {9, 0}};
  for (std::size_t n = 1; n <= expected.size(); ++n) {
    EXPECT_EQ(g.WeightClass[n], expected[n - 1].first) << n;
    EXPECT_EQ(g.AnswerType[n], expected[n - 1].second) << n;
  }
  EXPECT_EQ(g.QuestionTable[1], FitColumns("53Te gusta leer", 50));
}

TEST_F(GuidanceFolder, ElevenLinesOfTheGradeQuestionnaireAreOnlyOptions) {
  std::vector<std::string> lines;
  for (int k = 1; k <= 11; ++k) lines.push_back("Opci\xF3n " + std::to_string(k));
  folder.write("cas/cuesgm", JoinLines(lines));
  LoadQuestionnaireFiles(state);
  EXPECT_EQ(g.GmQuestionCount, 0);
  EXPECT_EQ(g.GmOptionTable[11], FitColumns("Opción 11", 75));  // the cell holds 75 characters
  EXPECT_EQ(g.GmQuestionTable[1], "");
}

TEST_F(GuidanceFolder, GradeQuestionsMoveDownWithTheirCategoryCodes) {
  std::vector<std::string> lines(11, "Opcion");
  lines.insert(lines.end(), {"47Pregunta uno", "x0Pregunta rota"});
  folder.write("cas/cuesgm", JoinLines(lines));
  LoadQuestionnaireFiles(state);
  EXPECT_EQ(sink.messages, std::vector<std::string>{"cuesgm: línea 13: código de categoría no válido"});
  EXPECT_FALSE(state.startupFailed());
  EXPECT_EQ(g.GmQuestionCount, 2);
  EXPECT_EQ(g.GmQuestionTable[1], FitColumns("47Pregunta uno", 75));
  EXPECT_EQ(g.GmPrimaryCode[1], 4);
  EXPECT_EQ(g.GmSecondaryCode[1], 7);
  EXPECT_EQ(g.GmPrimaryCode[2], 0);
}

TEST_F(GuidanceFolder, InformationBlocksTwentyToTwentyNineBringBlockTwenty) {
  g.InfoTable.set(1, " 5uno");
  g.InfoTable.set(2, "20general");
  g.InfoTable.set(3, "24propio");
  g.InfoTable.set(4, "25otro");
  g.InfoTable.set(5, " 5dos");
  g.InfoTable.set(6, "20mas general");
  g.InfoTable.set(7, "5 no es el cinco");
  g.InfoCount = 7;
  EXPECT_EQ(InformationBlock(g, 24), (std::vector<int>{2, 3, 6}));
  EXPECT_EQ(InformationBlock(g, 5), (std::vector<int>{1, 5}));
  EXPECT_EQ(InformationBlock(g, 20), (std::vector<int>{2, 6}));
  EXPECT_EQ(InformationBlock(g, 30), std::vector<int>{});
  EXPECT_EQ(InformationBlock(g, 100), std::vector<int>{});
}

TEST_F(GuidanceFolder, SubjectSelectionsTakeTheLevelAndAnyOfTheGroups) {
  folder.write("cas/materias", JoinLines({"1AMatematicas", "1BHistoria", "2ALatin", "1CQuimica", "1"}));
  LoadQuestionnaireFiles(state);
  EXPECT_EQ(SubjectSelection(g, '1', "AC"), (std::vector<int>{1, 4}));
  EXPECT_EQ(SubjectSelection(g, '2', "A"), std::vector<int>{2 + 1});
  EXPECT_EQ(SubjectSelection(g, '3', "A"), std::vector<int>{});
}

TEST_F(GuidanceFolder, ItineraryLinesAreCutAt54OnceTheQuestionnairesAreLoaded) {
  std::vector<std::string> lines;
  for (int n = 1; n <= 33; ++n) lines.push_back("Linea " + std::to_string(n) + " " + std::string(70, 'x'));
  folder.write("cas/itinerar", JoinLines(lines));
  LoadLanguageLists(state);
  EXPECT_EQ(Utf8Length(g.ItineraryTable[1]), 60u);
  LoadQuestionnaireFiles(state);
  EXPECT_EQ(g.ItineraryTable[1], Utf8Left(lines[0], 54));
  EXPECT_EQ(AreaName(g, 13), Utf8Left(lines[12], 54));
  EXPECT_EQ(AreaName(g, 14), "");
  EXPECT_EQ(g.ItineraryLabels[1], Utf8Left(lines[20], 35));
  EXPECT_EQ(g.ItineraryLabels[7], Utf8Left(lines[26], 35));
  EXPECT_EQ(g.ResultTextCount, 4);
  EXPECT_EQ(g.ResultTexts[1], Utf8Left(lines[29], 54));
  EXPECT_EQ(g.ResultTexts[4], Utf8Left(lines[32], 54));
  EXPECT_EQ(g.ResultTexts[5], "");
}

TEST_F(GuidanceFolder, AccentedItineraryLabelsKeepTheirLastLetters) {
  std::vector<std::string> lines(33, "Linea");
  // 35 characters, three of them accented: 38 bytes.
  const std::string label = "Itinerario científico-tecnológico ñ";
  ASSERT_EQ(Utf8Length(label), 35u);
  lines[20] = Utf8ToLatin1(label).bytes;
  folder.write("cas/itinerar", JoinLines(lines));
  LoadLanguageLists(state);
  LoadQuestionnaireFiles(state);
  EXPECT_EQ(TrimTrailingSpaces(g.ItineraryLabels[1]), label);
}

TEST_F(GuidanceFolder, AdviceScreenReadsQualitiesAndInterests) {
  LoadAdviceScreenFiles(state);
  EXPECT_EQ(g.QualityCount, 8);
  EXPECT_EQ(g.InterestTable[2], FitColumns("Interés 2", 60));
  folder.remove("cas/cualidad");
  LoadAdviceScreenFiles(state);
  EXPECT_EQ(sink.messages, std::vector<std::string>{"Faltan ficheros (cas/cualidad). Vuelva a instalar el programa"});
  EXPECT_TRUE(state.startupFailed());
}
