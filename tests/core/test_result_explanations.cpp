// Why the questionnaires' results came out as they did: the answers behind every mark add up to exactly
// that mark, the answers named first are the ones that weighed most, and the lines say it plainly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/views/guidance/result_explanations.h"
#include "core/views/professions/professions_explanations.h"
#include "guidance_fixture.h"

using namespace brujula;
using brujula::testing::GuidanceFixture;

namespace {

using Lines = std::vector<std::string>;

// 10 x S / M summed here from the listed answers, apart from the scoring's own sums.
double MarkFromAnswers(const MarkTally& tally) {
  double points = 0;
  double max = tally.maxBase;
  for (const AnswerContribution& a : tally.answers) {
    points += a.points;
    max += a.max;
  }
  return 10.0 * points / max;
}

// Questions 1 to 50 of weight class 4 with four options (fixture); a few other classes and types.
struct ExplainFixture : GuidanceFixture {
  ExplainFixture() {
    setQuestion(3, "93Me gusta arreglar aparatos");
    setQuestion(36, "25Me gusta dibujar");
    setQuestion(40, "82Me gusta cantar");
    BuildQuestionCodes(g);
    setGroup(1, {1, 2, 3, 36, 37});
    setGroup(2, {36, 38, 39, 40});  // question 36 counted in areas 1 and 2
    setGroup(3, {4, 4, 41});        // question 4 listed twice
    setGroup(4, {5, 42});
    setGroup(5, {42, 5});  // the same questions as area 4: always the same mark
    setGroup(14, {6, 7});
    setGroup(15, {43});  // beyond the first part only
  }
  void setQuestion(int q, const std::string& line) {
    g.QuestionTable.set(static_cast<std::size_t>(q), PadToWidth(line, 50));
  }
  void setText(int n, const std::string& text) {
    state.interfaceTexts.set(static_cast<std::size_t>(n), text);
    state.textSlots.fill(state.interfaceTexts);
  }
};

Answers Mixed(const ExplainFixture& f) {
  Answers a = f.allAt(1);
  for (int q = 1; q <= GuidanceFixture::kQuestions; ++q) a[static_cast<std::size_t>(q)] = 1 + (q * 7) % 5;
  return a;
}

}  // namespace

TEST(ResultExplanations, AnswersPlusTheBaseGiveExactlyEveryMark) {
  ExplainFixture f;
  std::vector<std::pair<std::string, Answers>> cases = {
      {"all at 1", f.allAt(1)}, {"all at 2", f.allAt(2)}, {"all at 3", f.allAt(3)},
      {"all at 4", f.allAt(4)}, {"all at 5", f.allAt(5)}, {"mixed", Mixed(f)}};
  Answers firstOnly = f.allAt(1);
  for (int q = 1; q <= kFirstPartLength; ++q) firstOnly[static_cast<std::size_t>(q)] = 2 + q % 3;
  cases.emplace_back("first part alone", firstOnly);
  for (const auto& [name, answers] : cases) {
    SCOPED_TRACE(name);
    const FullResult r = BuildFullResult(f.sources(), answers);
    EXPECT_EQ(MarkFromAnswers(r.firstPart), r.firstPartMark);
    EXPECT_EQ(r.firstPart.maxBase, kFirstPartMaxBase);
    EXPECT_EQ(r.firstPart.answers.size(), static_cast<std::size_t>(kFirstPartLength));
    for (int g = 1; g <= kQuestionGroups; ++g) {
      const GroupTally& t = r.tallies[static_cast<std::size_t>(g)];
      EXPECT_EQ(MarkFromAnswers(t.area), r.marks[static_cast<std::size_t>(g)].area) << "group " << g;
      EXPECT_EQ(MarkFromAnswers(t.secondPart), r.marks[static_cast<std::size_t>(g)].secondPart) << "group " << g;
      EXPECT_EQ(t.area.maxBase, kAreaMaxBase);
      // Each listed answer is the option chosen and what the points table gives for it.
      for (const AnswerContribution& a : t.area.answers) {
        const auto q = static_cast<std::size_t>(a.question);
        EXPECT_EQ(a.option, answers[q]);
        EXPECT_EQ(a.points, Points(f.g.WeightClass[q], f.g.AnswerType[q], answers[q]));
        EXPECT_EQ(a.max, MaxPoints(f.g.WeightClass[q]));
      }
      // The answers as the explanation names them (merged by question) add up to the same sums.
      int points = 0, max = 0;
      for (const WeighedAnswer& w : WeighedAnswers(t.area)) {
        points += w.points;
        max += w.max;
      }
      EXPECT_EQ(points, t.area.pointsSum());
      EXPECT_EQ(max + kAreaMaxBase, t.area.maxSum());
    }
    // The ranked lines show the marks the answers make.
    for (int rank = 1; rank <= 6; ++rank) {
      const int area = r.ranking[static_cast<std::size_t>(rank - 1)];
      const std::string shown = r.lines[static_cast<std::size_t>(kFirstRankedLine + rank - 2)];
      EXPECT_EQ(shown.substr(shown.size() - 4), FormatMarkW41(MarkFromAnswers(r.tallies[static_cast<std::size_t>(area)].area)));
    }
    for (int rank = 1; rank <= 2; ++rank) {
      const int area = r.secondRanking[static_cast<std::size_t>(rank - 1)];
      const std::string shown = r.lines[static_cast<std::size_t>(24 + rank - 1)];
      EXPECT_EQ(shown.substr(shown.size() - 4),
                FormatMarkW41(MarkFromAnswers(r.tallies[static_cast<std::size_t>(area)].secondPart)));
    }
    EXPECT_EQ(r.lines[5].substr(r.lines[5].size() - 4), FormatMarkW41(MarkFromAnswers(r.firstPart)));
    // The first part alone: the verdict's mark is its answers' mark too.
    bool retry = true;
    const ShortResult s = BuildShortResult(f.sources(), answers, retry);
    EXPECT_EQ(MarkFromAnswers(s.firstPart), s.firstPartMark);
    EXPECT_EQ(s.firstPartMark, r.firstPartMark);
    // The advice groups of the first part alone (no base): their answers give their marks.
    for (int g = kFirstAdviceGroup; g <= kLastAdviceGroup; ++g) {
      const AdviceMark m = AdviceGroupMark(f.sources(), answers, g, kFirstPartLength);
      if (!m.defined) continue;
      EXPECT_EQ(MarkFromAnswers(AdviceGroupTally(f.sources(), answers, g, kFirstPartLength)), m.mark) << g;
    }
  }
}

TEST(ResultExplanations, QuestionsInTwoAreasAndListedTwiceAndEqualMarks) {
  ExplainFixture f;
  const FullResult r = BuildFullResult(f.sources(), Mixed(f));
  auto questions = [](const MarkTally& t) {
    std::vector<int> q;
    for (const AnswerContribution& a : t.answers) q.push_back(a.question);
    return q;
  };
  EXPECT_EQ(questions(r.tallies[1].area), (std::vector<int>{1, 2, 3, 36, 37}));
  EXPECT_EQ(questions(r.tallies[1].secondPart), (std::vector<int>{36, 37}));
  EXPECT_EQ(questions(r.tallies[2].area), (std::vector<int>{36, 38, 39, 40}));
  EXPECT_EQ(questions(r.tallies[3].area), (std::vector<int>{4, 4, 41}));
  const std::vector<WeighedAnswer> merged = WeighedAnswers(r.tallies[3].area);
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[0].question, 4);
  EXPECT_EQ(merged[0].max, 14);
  // Areas 4 and 5 count the same answers in another order: the same mark, the lower area ranked first.
  EXPECT_EQ(r.marks[4].area, r.marks[5].area);
  const auto at4 = std::find(r.ranking.begin(), r.ranking.end(), 4);
  const auto at5 = std::find(r.ranking.begin(), r.ranking.end(), 5);
  EXPECT_LT(at4, at5);
  // An advice group with no first-part question has no short-mode mark, and no answers behind it.
  EXPECT_TRUE(AdviceGroupTally(f.sources(), Mixed(f), 15, kFirstPartLength).answers.empty());
  EXPECT_FALSE(AdviceGroupMark(f.sources(), Mixed(f), 15, kFirstPartLength).defined);
}

TEST(ResultExplanations, TheFiveAnswersThatAddedMostAndThoseThatHeldBack) {
  MarkTally t;
  t.maxBase = kAreaMaxBase;
  // question, option, points, max
  t.answers = {{1, 2, 2, 7}, {2, 4, 7, 7}, {3, 3, 5, 7}, {4, 1, 0, 7}, {5, 4, 7, 7},
               {6, 2, 2, 7}, {7, 3, 5, 7}, {8, 2, 2, 7}, {2, 4, 7, 7}};
  auto questions = [](const std::vector<WeighedAnswer>& list) {
    std::vector<int> q;
    for (const WeighedAnswer& w : list) q.push_back(w.question);
    return q;
  };
  // Question 2 is counted twice (14 points); equal points keep the order of counting; 0 points never.
  EXPECT_EQ(questions(MostAdded(t)), (std::vector<int>{2, 5, 3, 7, 1}));
  EXPECT_EQ(MostAdded(t)[0].points, 14);
  EXPECT_EQ(questions(MostAdded(t, 9)), (std::vector<int>{2, 5, 3, 7, 1, 6, 8}));
  // Most points lost first: question 4 lost 7, then the 5 lost of 1, 6 and 8, then 3 and 7.
  EXPECT_EQ(questions(MostHeldBack(t)), (std::vector<int>{4, 1, 6, 8, 3}));
  // What is said to have added most is not said again to have held back: the next ones take its place.
  EXPECT_EQ(questions(MostHeldBack(t, 5, MostAdded(t, 2))), (std::vector<int>{4, 1, 6, 8, 3}));
  EXPECT_EQ(questions(MostHeldBack(t, 5, MostAdded(t))), (std::vector<int>{4, 6, 8}));
  MarkTally none;
  EXPECT_TRUE(MostAdded(none).empty());
  EXPECT_TRUE(MostHeldBack(none).empty());
}

TEST(ResultExplanations, LinesSayWhichAnswerBroughtWhatInPlainWords) {
  ExplainFixture f;
  f.setText(967, "Respondiste \u00AB%1\u00BB a \u00AB%2\u00BB: +%3 de %4");
  f.setText(963, "%1: nota %2");
  f.setText(139, "Mucho");
  Answers a = f.allAt(1);
  a[3] = 4;  // "Mucho", 23 of 30
  const FullResult r = BuildFullResult(f.sources(), a);
  ASSERT_EQ(r.ranking.front(), 1);
  const Lines why = FullResultExplanation(f.sources(), r, kFirstRankedLine);
  ASSERT_GE(why.size(), 4u);
  EXPECT_EQ(why[0], "Area 01 nombre: nota " + TrimBlanks(FormatMarkW41(r.marks[1].area)));
  EXPECT_EQ(why[1], "T964");
  EXPECT_EQ(why[2], "T965");
  EXPECT_EQ(why[3], "  Respondiste \u00ABMucho\u00BB a \u00ABMe gusta arreglar aparatos\u00BB: +23");
  EXPECT_EQ(why[4], "    de 30");
  // The first rank says nothing of what held it back; the next ranks do.
  EXPECT_EQ(std::count(why.begin(), why.end(), "T966"), 0);
  const Lines second = FullResultExplanation(f.sources(), r, kFirstRankedLine + 1);
  EXPECT_EQ(second[2], "T965");
  EXPECT_EQ(second[3], "  T968");
  EXPECT_EQ(std::count(second.begin(), second.end(), "T966"), 1);
  for (const Lines& lines : {why, second, FullResultExplanations(f.sources(), r)})
    for (const std::string& line : lines) EXPECT_LE(line.size(), kExplanationBytes) << line;
}

TEST(ResultExplanations, WhichResultLinesHaveAnExplanation) {
  ExplainFixture f;
  const FullResult r = BuildFullResult(f.sources(), Mixed(f));
  std::vector<int> explained;
  for (int line = 1; line <= static_cast<int>(r.lines.size()); ++line)
    if (FullResultLineMark(r, line).kind != ExplainedMark::None) explained.push_back(line);
  std::vector<int> expected{6, 10};
  if (r.secondRecommendationArea != 0) expected.push_back(11);
  for (int line = 17; line <= 22; ++line) expected.push_back(line);
  expected.push_back(25);
  expected.push_back(26);
  expected.push_back(29);  // the advice heading explains every advice given
  EXPECT_EQ(explained, expected);
  EXPECT_EQ(FullResultLineMark(r, 18).group, r.ranking[1]);
  EXPECT_TRUE(FullResultLineMark(r, 18).heldBack);
  EXPECT_EQ(FullResultLineMark(r, 26).group, r.secondRanking[1]);
  // The area detail of each rank ends with the explanation of its ranked line.
  for (int rank = 1; rank <= 6; ++rank) {
    Lines detail = FullResultExplanation(f.sources(), r, kFirstRankedLine + rank - 1);
    detail.insert(detail.begin(), "");
    EXPECT_EQ(RankDetailExplanation(f.sources(), r, rank), detail) << rank;
  }
  EXPECT_TRUE(RankDetailExplanation(f.sources(), r, 0).empty());
  EXPECT_TRUE(RankDetailExplanation(f.sources(), r, 7).empty());
  // Everything explained also follows the results in print, each under its line.
  const Lines all = FullResultExplanations(f.sources(), r);
  EXPECT_NE(std::find(all.begin(), all.end(), "T962"), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(), TrimBlanks(r.lines[16])), all.end());
}

TEST(ResultExplanations, TextHelpers) {
  EXPECT_EQ(FillPattern("%2 de %1%", {"a", "b"}), "b de a%");
  EXPECT_EQ(FillPattern("%3", {"a"}), "");
  EXPECT_EQ(FormatPoints(3), "3");
  EXPECT_EQ(FormatPoints(2.5), "2,5");
  EXPECT_EQ(FormatPoints(1.25), "1,25");
  EXPECT_EQ(WrapText("  uno dos tres", 9, "    "), (Lines{"  uno dos", "    tres"}));
  EXPECT_EQ(WrapText("uno dos tres cuatro", 12, " "), (Lines{"uno dos", " tres cuatro"}));
  EXPECT_EQ(WrapText("abcdefghijkl", 8, " "), (Lines{"abcdefgh", " ijkl"}));
  EXPECT_EQ(WrapText("   ", 4, " "), Lines{});
  // Widths count bytes: the printer's cells do.
  EXPECT_EQ(WrapText("\u00E1\u00E9 \u00ED\u00F3", 5, ""), (Lines{"\u00E1\u00E9", "\u00ED\u00F3"}));
}

TEST(AdviceExplanations, TheChosenItemsGiveTheMarkAndImpliedOnesAreMarked) {
  GuidanceFixture f;
  for (int area = 1; area <= 12; ++area) {
    GuidanceFixture::SetGroup(f.u.QualityGroups, area, {1, 2, 3, area + 3, area + 3});
    GuidanceFixture::SetGroup(f.u.InterestGroups, area, {area});
  }
  for (int q = 1; q <= 20; ++q) f.g.QualityTable.set(static_cast<std::size_t>(q), PadToWidth("Cualidad " + std::to_string(q), 60));
  for (int i = 1; i <= 20; ++i) f.g.InterestTable.set(static_cast<std::size_t>(i), PadToWidth("Interes " + std::to_string(i), 60));
  AdviceSelections chosen;
  chosen.qualities.assign(21, false);
  chosen.interests.assign(21, false);
  chosen.qualities[1] = chosen.qualities[2] = chosen.qualities[3] = true;  // 3 clicked, 1 and 2 with it
  chosen.qualities[7] = true;
  chosen.interests[4] = true;
  // The items counted, with the base the mark starts from, give every area's mark, whatever was chosen.
  AdviceSelections all;
  all.qualities.assign(21, true);
  all.interests.assign(21, true);
  AdviceSelections nothing;
  nothing.qualities.assign(21, false);
  nothing.interests.assign(21, false);
  for (AdviceSelections* set : {&nothing, &all, &chosen}) {
    set->qualityMarks = AdviceAreaMarks(f.u.QualityGroups, set->qualities);
    set->interestMarks = AdviceAreaMarks(f.u.InterestGroups, set->interests);
    for (int area = 1; area <= 12; ++area) {
      for (bool qualities : {true, false}) {
        const AdviceTally t = AdviceAreaTally(qualities ? f.u.QualityGroups : f.u.InterestGroups,
                                              qualities ? set->qualities : set->interests, area);
        const double mark =
            10.0 * (t.countBase + static_cast<int>(t.counted.size())) / static_cast<double>(t.items.size());
        EXPECT_EQ(mark, (qualities ? set->qualityMarks : set->interestMarks)[static_cast<std::size_t>(area)])
            << area;
      }
    }
  }
  // Area 4 lists quality 7 twice: it counts twice.
  EXPECT_EQ(AdviceAreaTally(f.u.QualityGroups, chosen.qualities, 4).counted, (std::vector<int>{1, 2, 3, 7, 7}));
  EXPECT_TRUE(IsImpliedQuality(chosen.qualities, 1));
  EXPECT_TRUE(IsImpliedQuality(chosen.qualities, 2));
  EXPECT_FALSE(IsImpliedQuality(chosen.qualities, 3));
  EXPECT_FALSE(IsImpliedQuality(chosen.qualities, 7));
  const Lines q = AdviceExplanation(f.sources(), chosen, AdviceMode::Qualities, 4);
  EXPECT_EQ(q[0], "T963");
  EXPECT_EQ(q[1], "T974");
  EXPECT_EQ(q[2], "  T978");
  EXPECT_EQ(q[3], "  - Cualidad 1 T976");
  EXPECT_EQ(q[5], "  - Cualidad 3");
  const Lines avg = AdviceExplanation(f.sources(), chosen, AdviceMode::Average, 4);
  EXPECT_EQ(avg[1], "T979");
  EXPECT_NE(std::find(avg.begin(), avg.end(), "T975"), avg.end());
  EXPECT_NE(std::find(avg.begin(), avg.end(), "  - Interes 4"), avg.end());
  const Lines none = AdviceExplanation(f.sources(), chosen, AdviceMode::Interests, 5);
  EXPECT_EQ(none, (Lines{"T963", "T975", "  T978", "  T977"}));
  const Lines report = AdviceReportExplanations(f.sources(), chosen);
  EXPECT_EQ(std::count(report.begin(), report.end(), "T963"), 36);
}

TEST(ProfessionsExplanations, ThePagesChoicesGiveTheScoreWithTheirPoints) {
  RecordingSink sink;
  ProgramState state{sink};
  for (int n = 1; n <= 1000; ++n) state.interfaceTexts.set(static_cast<std::size_t>(n), "T" + std::to_string(n));
  state.interfaceTexts.set(983, "\u00AB%1\u00BB (p\u00E1gina %2): +%3");
  state.interfaceTexts.set(984, "\u00AB%1\u00BB (p\u00E1gina %2, final): +%3");
  state.interfaceTexts.set(980, "%1: %2 puntos");
  state.textSlots.fill(state.interfaceTexts);
  ProfessionsTables& p = state.content.professions;
  auto shortStatement = [&](std::string a, std::string b) {
    p.ShortStatements.push_back({a, b, "Frase " + std::to_string(++p.ShortStatementCount)});
  };
  shortStatement("SANI", "CIEN");  // 1
  shortStatement("INFO", "    ");  // 2
  shortStatement("INFO", "SANI");  // 3
  p.LongStatements.push_back({"Cuidar", {"SANI", "    ", "    ", "    "}});
  p.LongStatements.push_back({"Programar", {"INFO", "    ", "    ", "    "}});
  p.LongStatementCount = 2;
  p.Activities.push_back({"SANI", "Salud"});
  p.Activities.push_back({"INFO", "Inform\u00E1tica"});
  p.Activities.push_back({"CIEN", "Ciencia"});
  p.ActivityCount = 3;
  p.Professions.push_back({"SANI", "    ", "Enfermero", 1, 0});
  p.Professions.push_back({"INFO", "    ", "Programador", 2, 3});
  p.ProfessionCount = 2;

  ProfessionsAnswers answers;
  answers.kept = {1, 2};
  answers.pages = DealCandidates(CandidateStatements(p, KeptCodes(p, answers.kept)));
  // For every final choice the points listed for an activity add up to its score, and its explanation
  // heading says that score; an activity the choices never named is not ranked and lists nothing.
  const std::vector<std::pair<std::string, std::vector<FinalItem>>> choices = {
      {"none chosen", {{1, false}, {2, false}, {3, false}}},
      {"first chosen", {{1, true}, {2, false}, {3, false}}},
      {"all chosen", {{1, true}, {2, true}, {3, true}}},
      {"code B only", {{3, true}}},
      {"equal scores", {{2, false}, {1, false}}},
      {"empty list", {}}};
  for (const auto& [name, items] : choices) {
    SCOPED_TRACE(name);
    answers.finalItems = items;
    const auto ranked = RankActivities(p, items);
    for (int activity = 1; activity <= p.ActivityCount; ++activity) {
      double sum = 0;
      for (const ActivityContribution& part : ActivityTallyOf(p, activity, items).parts) sum += part.points;
      const auto at = std::find_if(ranked.begin(), ranked.end(), [&](const ActivityScore& a) { return a.activity == activity; });
      EXPECT_EQ(at != ranked.end() ? at->score : 0.0, sum) << activity;
      EXPECT_EQ(ActivityExplanation(state.textSlots, p, answers, activity)[0],
                ActivityName(p, activity) + ": " + FormatPoints(sum) + " puntos");
    }
  }
  // Equal scores: Salud (1.0 by code A of item 1) and Informática (1.0 by item 2) in file order, Ciencia
  // (0.5 by code B of item 1) after them.
  const auto tied = RankActivities(p, {{2, false}, {1, false}});
  ASSERT_EQ(tied.size(), 3u);
  EXPECT_EQ(tied[0].activity, 1);
  EXPECT_EQ(tied[1].activity, 2);
  EXPECT_EQ(tied[2].activity, 3);

  answers.finalItems = {{1, true}, {2, false}, {3, false}};
  const auto ranking = RankActivities(p, answers.finalItems);
  EXPECT_EQ(PageOfStatement(answers.pages, 1), 1);
  EXPECT_EQ(PageOfStatement(answers.pages, 9), 0);
  EXPECT_EQ(LeadingLongStatements(p, answers.kept, 1), std::vector<int>{1});
  EXPECT_EQ(LeadingLongStatements(p, answers.kept, 3), std::vector<int>{2});

  // Salud: item 1 chosen at the end (code A, 2.5) and item 3 by code B (0.5).
  const Lines salud = ActivityExplanation(state.textSlots, p, answers, 1);
  const int page3 = PageOfStatement(answers.pages, 3);
  EXPECT_EQ(salud, (Lines{"Salud: 3 puntos", "T981", "  - \u00ABCuidar\u00BB", "  - \u00ABProgramar\u00BB", "T982",
                          "  \u00ABFrase 1\u00BB (p\u00E1gina 1, final): +2,5",
                          "  \u00ABFrase 3\u00BB (p\u00E1gina " + std::to_string(page3) + "): +0,5"}));
  const Lines enfermero = ProfessionExplanation(state.textSlots, p, answers, 1);
  EXPECT_EQ(enfermero, (Lines{"Enfermero", "T985", "  T986", "T981", "  - \u00ABCuidar\u00BB"}));
  const Lines all = ProfessionsExplanations(state.textSlots, p, answers, ranking, {1});
  EXPECT_EQ(all[1], "T962");
  EXPECT_EQ(all[3], salud[0]);
}
