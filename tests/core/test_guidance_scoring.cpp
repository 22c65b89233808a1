// Scoring of the interests questionnaire: points, marks, rankings, recommendations, the two result
// lists and the area detail, on small tables built in memory.
#include <gtest/gtest.h>

#include <map>

#include "core/base/data_context.h"
#include "core/text/text.h"
#include "core/views/guidance/questionnaire_scoring.h"
#include "guidance_fixture.h"

using namespace brujula;
using brujula::testing::GuidanceFixture;

TEST(QuestionPoints, FollowTheTableOfWeightClassesAndAnswerTypes) {
  struct Case {
    int w, t, option, points;
  };
  const std::vector<Case> cases = {
      {2, 4, 1, 0},  {2, 4, 2, 1},   {2, 4, 4, 3},  {2, 2, 2, 3},   {3, 4, 3, 3},   {4, 3, 4, 7},
      {5, 5, 2, 4},  {5, 5, 5, 0},   {8, 5, 5, 20}, {8, 2, 2, 20},  {9, 4, 4, 23},  {9, 5, 5, 30},
      {9, 2, 3, 0},  {7, 4, 4, 0},   {0, 4, 4, 0},  {4, 4, 9, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Points(c.w, c.t, c.option), c.points) << c.w << "/" << c.t << "/" << c.option;
  const std::map<int, int> maxima = {{2, 3}, {3, 5}, {4, 7}, {5, 10}, {8, 20}, {9, 30}, {7, 7}, {0, 7}, {1, 7}};
  for (const auto& [w, max] : maxima) EXPECT_EQ(MaxPoints(w), max) << w;
}

TEST(QuestionPoints, OptionsCycleByAnswerTypeAndUnanswerableTypesStay) {
  const std::vector<std::pair<int, std::vector<int>>> cycles = {
      {2, {2, 1}}, {3, {2, 3, 4, 1}}, {4, {2, 3, 4, 1}}, {5, {2, 3, 4, 5, 1}}, {6, {1}}, {0, {1}}, {9, {1}}};
  for (const auto& [type, expected] : cycles) {
    int option = 1;
    for (int next : expected) {
      option = NextOption(type, option);
      EXPECT_EQ(option, next) << "type " << type;
    }
  }
}

TEST(QuestionPoints, AnswerCellsShowTheOptionLabelAndItsStars) {
  GuidanceFixture f;
  EXPECT_EQ(AnswerCellsOf(f.texts(), 2, 2).answer, "T141");
  EXPECT_EQ(AnswerCellsOf(f.texts(), 2, 2).mark, "***");
  EXPECT_EQ(AnswerCellsOf(f.texts(), 3, 3).answer, "T138");
  EXPECT_EQ(AnswerCellsOf(f.texts(), 4, 4).mark, "***");
  EXPECT_EQ(AnswerCellsOf(f.texts(), 5, 3).mark, "*");
  EXPECT_EQ(AnswerCellsOf(f.texts(), 5, 4).mark, "**");
  EXPECT_EQ(AnswerCellsOf(f.texts(), 6, 1).answer, "T127");
  EXPECT_EQ(AnswerCellsOf(f.texts(), 0, 1).answer, "");
}

TEST(MarkFormat, OneDecimalRightAlignedInFourCharacters) {
  EXPECT_EQ(FormatMarkW41(6.666), " 6,7");
  EXPECT_EQ(FormatMarkW41(10), "10,0");
  EXPECT_EQ(FormatMarkW41(0), " 0,0");
}

TEST(ShortVerdict, MarksAroundFiveAndSixAndTheNearMissBand) {
  GuidanceFixture f;
  struct Case {
    double mark;
    bool adviceBelow6, retry;
    std::string a, b, c, e, last;
    bool retryAfter, next;
  };
  const std::string e = "   T125";
  const std::vector<Case> cases = {
      {6.01, false, true, "T142", "T143", "", e, "T201", true, true},
      {6.0, true, true, "T144", "T145", "", e, "T201", true, true},
      {6.0, false, true, "T144", "", "", e, "T201", true, true},
      {5.0, false, true, "T144", "", "", e, "T201", true, true},
      {4.7, false, true, "T146", "T147", "T148", "", "", false, false},
      {4.7, false, false, "T150", "T151", "", e, "T202", false, false},
      {4.4, false, true, "T146", "T147", "T148", "", "", false, false},
      {4.39, false, true, "T150", "T151", "", e, "T202", true, false},
  };
  for (const Case& c : cases) {
    bool retry = c.retry;
    const ShortResult r = ShortVerdictLines(f.texts(), f.g, c.mark, c.adviceBelow6, retry);
    ASSERT_EQ(r.lines.size(), 13u);
    EXPECT_EQ(r.lines[0], "       " + TrimTrailingSpaces(f.g.ItineraryLabels[1]) + std::string(23, ' '));
    EXPECT_EQ(r.lines[2], "T124");
    EXPECT_EQ(r.lines[3], c.a) << c.mark;
    EXPECT_EQ(r.lines[4], c.b) << c.mark;
    EXPECT_EQ(r.lines[5], c.c) << c.mark;
    EXPECT_EQ(r.lines[11], c.e) << c.mark;
    EXPECT_EQ(r.lines[12], c.last) << c.mark;
    EXPECT_EQ(retry, c.retryAfter) << c.mark;
    EXPECT_EQ(r.continueToSecondPart, c.next) << c.mark;
  }
}

TEST(ShortVerdict, TheSecondNearMissWithoutStartingAfreshFails) {
  GuidanceFixture f;
  // 35 first-part questions of class 4 (7 points each at option 4, 5 at option 3); a mark near 4.7.
  Answers answers = f.allAt(1);
  for (int q = 1; q <= 16; ++q) answers[static_cast<std::size_t>(q)] = 4;
  answers[17] = 3;
  const double mark = FirstPartMark(f.g, answers);
  ASSERT_GT(mark, 4.4);
  ASSERT_LT(mark, 5.0);
  bool retry = true;
  EXPECT_EQ(BuildShortResult(f.sources(), answers, retry).lines[3], "T146");
  EXPECT_EQ(BuildShortResult(f.sources(), answers, retry).lines[3], "T150");
}

TEST(FullResult, AllQuestionsAtTheFirstOption) {
  GuidanceFixture f;
  bool retry = true;
  const ShortResult s = BuildShortResult(f.sources(), f.allAt(1), retry);
  EXPECT_EQ(s.firstPartMark, 0.0);
  EXPECT_EQ(s.lines[3], "T150");
  EXPECT_EQ(s.lines[4], "T151");
  EXPECT_EQ(s.lines[12], "T202");
  EXPECT_FALSE(s.continueToSecondPart);

  const FullResult r = BuildFullResult(f.sources(), f.allAt(1));
  ASSERT_EQ(r.lines.size(), 48u);  // every advice group below 6
  EXPECT_EQ(r.lines[3], "T146");
  EXPECT_EQ(r.lines[4], "T147");
  EXPECT_EQ(r.lines[5], "T152  0,0");
  EXPECT_EQ(r.ranking, std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  for (int line = 17; line <= 22; ++line)
    EXPECT_EQ(r.lines[static_cast<std::size_t>(line - 1)],
              PadToWidth(f.areaLine(line - 16), 45) + " 0,0");
  EXPECT_EQ(r.lines[9], Utf8Left("      Itinerario 7 o " + f.label(6), 60));
  EXPECT_EQ(r.lines[10], "      ");
  EXPECT_EQ(r.firstRecommendationArea, 1);
  EXPECT_EQ(r.secondRecommendationArea, 0);
  EXPECT_EQ(ResultLineArea(r, 25), 1);
  // The fixed texts and every advice group's lines, in group order.
  EXPECT_EQ(r.lines[13], Utf8Left("        " + f.resultLine(30), 60));
  EXPECT_EQ(r.lines[14], "L33         L32");
  EXPECT_EQ(r.lines[15], "  T240");
  EXPECT_EQ(r.lines[23], "  T394");
  EXPECT_EQ(r.lines[26], std::string(56, '_'));
  EXPECT_EQ(r.lines[28], f.resultLine(34));
  for (int k = 0; k < 13; ++k) EXPECT_EQ(r.lines[static_cast<std::size_t>(30 + k)], f.resultLine(35 + k)) << k;
  EXPECT_EQ(r.lines[43], "");
  EXPECT_EQ(r.lines[44], f.resultLine(50));
  EXPECT_EQ(r.lines[47], f.resultLine(52));
}

TEST(FullResult, AreasFiveAndSixShareTheirTextSoTheSecondRecommendationIsEmpty) {
  GuidanceFixture f;
  f.setGroup(5, {36, 2});
  f.setGroup(6, {37, 1});
  Answers answers = f.allAt(1);
  answers[2] = 4;   // 7 points
  answers[36] = 3;  // 5 points
  answers[37] = 4;  // 7 points
  const FullResult r = BuildFullResult(f.sources(), answers);
  EXPECT_EQ(r.ranking.front(), 5);
  EXPECT_EQ(r.secondRanking.front(), 6);
  EXPECT_NEAR(r.marks[5].area, 10.0 * 12 / 14.05, 1e-9);
  EXPECT_NEAR(r.marks[6].secondPart, 10.0 * 7 / 7.05, 1e-9);
  EXPECT_EQ(r.lines[9], Utf8Left("      " + f.label(4), 60));
  EXPECT_EQ(r.lines[10], "      ");
  EXPECT_EQ(r.secondRecommendationArea, 0);
  EXPECT_EQ(r.lines[24], PadToWidth(f.areaLine(6), 45) + " 9,9");
}

TEST(FullResult, ADifferentSecondAreaIsRecommendedAndEqualMarksKeepAreaOrder) {
  GuidanceFixture f;
  f.setGroup(8, {36});
  f.setGroup(3, {37});
  f.setGroup(11, {38});
  Answers answers = f.allAt(1);
  answers[36] = 3;
  answers[37] = 3;
  answers[38] = 4;
  const FullResult r = BuildFullResult(f.sources(), answers);
  EXPECT_EQ(r.ranking, std::vector<int>({11, 3, 8, 1, 2, 4, 5, 6, 7, 9, 10, 12, 13}));
  EXPECT_EQ(r.secondRanking.front(), 11);
  EXPECT_EQ(r.firstRecommendationArea, 11);
  // The second sort's best line is area 11 as well: its text is the first one, so nothing more.
  EXPECT_EQ(r.lines[10], "      ");

  answers[37] = 4;
  answers[38] = 3;
  answers[3] = 4;
  f.setGroup(3, {37, 5});
  f.setGroup(11, {38, 3});
  const FullResult r2 = BuildFullResult(f.sources(), answers);
  EXPECT_EQ(r2.ranking.front(), 11);       // 12 points of 14.05 against 7 of 14.05
  EXPECT_EQ(r2.secondRanking.front(), 3);  // 7 of 7.05 against 5 of 7.05
  EXPECT_EQ(r2.secondRecommendationArea, 3);
  EXPECT_EQ(r2.lines[10], Utf8Left("      T123 " + f.label(6), 60));
  EXPECT_EQ(ResultLineArea(r2, 25), 3);
  EXPECT_EQ(ResultLineArea(r2, 17), 11);
  EXPECT_EQ(ResultLineArea(r2, 16), 0);
}

TEST(FullResult, EveryAdviceGroupAtSixOrAboveGivesTheClosingAdvice) {
  GuidanceFixture f;
  for (int g = 14; g <= 19; ++g) f.setGroup(g, {4});
  Answers answers = f.allAt(1);
  answers[4] = 4;
  const FullResult r = BuildFullResult(f.sources(), answers);
  ASSERT_EQ(r.lines.size(), 37u);
  EXPECT_EQ(r.lines[30], f.resultLine(48));
  EXPECT_EQ(r.lines[31], f.resultLine(49));
}

TEST(FullResult, GroupsNamingQuestionsOutsideTheFileCountNothing) {
  GuidanceFixture f;
  f.setGroup(2, {0, 200, 36});
  Answers answers = f.allAt(1);
  answers[36] = 4;
  EXPECT_NEAR(AreaMarkOf(f.sources(), answers, 2).area, 10.0 * 7 / 7.05, 1e-9);
  EXPECT_EQ(AreaMarkOf(f.sources(), answers, 21).area, 0.0);
  EXPECT_EQ(RecommendationText(f.g, 0), "");
  EXPECT_EQ(RecommendationText(f.g, 14), "");
  // Fewer answers than questions: the missing ones are at the first option.
  EXPECT_EQ(BuildFullResult(f.sources(), Answers{}).lines.size(), 48u);
}

TEST(FullResult, AnAdviceGroupWithoutFirstPartQuestionsHasNoShortModeMark) {
  GuidanceFixture f;
  f.setGroup(14, {36, 37});
  EXPECT_FALSE(AdviceGroupMark(f.sources(), f.allAt(4), 14, 35).defined);
  f.setGroup(14, {1, 36});
  const AdviceMark m = AdviceGroupMark(f.sources(), f.allAt(4), 14, 35);
  EXPECT_TRUE(m.defined);
  EXPECT_DOUBLE_EQ(m.mark, 10.0);
}

TEST(AreaDetail, TitlesThenDegreesAndTheArtsNoteOfArea11) {
  GuidanceFixture f;
  f.addTitle("Titulo A", {3, 3, 0, 0});
  f.addTitle("Titulo B", {11, 0, 0, 3});
  f.addTitle("Titulo C", {12, 13, 0, 0});
  f.addDegree("Grado X", 3, 11);
  f.addDegree("Grado Y", 12, 13);
  const std::vector<std::string> three = AreaDetailLines(f.sources(), 3);
  EXPECT_EQ(three, std::vector<std::string>({"   " + f.areaLine(3), "", "- T80", f.title(1), f.title(1), f.title(2),
                                             "", "- T84 T46", f.degree(1)}));
  const std::vector<std::string> eleven = AreaDetailLines(f.sources(), 11);
  EXPECT_EQ(eleven, std::vector<std::string>({"   " + f.areaLine(11), "", "- T84 T46", f.degree(1), "T386", "",
                                              "T387", "T388", "T389"}));
  const std::vector<std::string> twelve = AreaDetailLines(f.sources(), 12);
  EXPECT_EQ(twelve, std::vector<std::string>({"   " + f.areaLine(12), "", "- T84 T46", f.degree(2)}));
  const std::vector<std::string> thirteen = AreaDetailLines(f.sources(), 13);
  EXPECT_EQ(thirteen, std::vector<std::string>({"   " + f.areaLine(13), "", "- T80", f.title(3)}));
  EXPECT_TRUE(AreaDetailLines(f.sources(), 0).empty());
  EXPECT_TRUE(AreaDetailLines(f.sources(), 14).empty());
  const FullResult r = BuildFullResult(f.sources(), f.allAt(1));
  EXPECT_EQ(RankDetailLines(f.sources(), r, 3), three);
  EXPECT_TRUE(RankDetailLines(f.sources(), r, 7).empty());
}
