#include <gtest/gtest.h>

#include <vector>

#include "core/views/menu/assistant.h"

using namespace brujula;

namespace {

TextSlots NumberedTexts() {
  LineTable table = MakeLongTextTable();
  for (std::size_t n = 1; n < table.entries(); ++n) table.set(n, "T " + std::to_string(n));
  TextSlots slots;
  slots.fill(table);
  return slots;
}

// Ticks until the timer stops (at most 40), recording each tick.
template <typename Tick>
std::vector<AssistantTick> RunUntilFinished(Tick tick) {
  std::vector<AssistantTick> ticks;
  do ticks.push_back(tick());
  while (!ticks.back().finished && ticks.size() < 40);
  return ticks;
}

}  // namespace

TEST(Assistant, QuestionnaireMessageTwentyPlaysLineByLine) {
  const TextSlots texts = NumberedTexts();
  HelpMessageLines lines;
  ASSERT_TRUE(FillQuestionnaireHelpMessage(20, texts, lines));
  AssistantState state;
  int line = 0;
  const auto ticks = RunUntilFinished([&] { return QuestionnairesAssistantTick(state, line, lines); });
  ASSERT_EQ(ticks.size(), 9u);
  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(ticks[k - 1].label, k);
    EXPECT_EQ(ticks[k - 1].caption, "T " + std::to_string(21 + k));
    EXPECT_EQ(ticks[k - 1].frame, k - 1);
  }
  EXPECT_EQ(ticks[7].label, 8);  // the empty eighth line clears its label
  EXPECT_EQ(ticks[7].caption, "");
  EXPECT_EQ(ticks[7].frame, 7);
  EXPECT_TRUE(ticks[8].finished);
  EXPECT_EQ(ticks[8].label, 0);
  EXPECT_EQ(state.AssistantStep, 0);
  EXPECT_EQ(line, 0);
}

TEST(Assistant, AMessageMissingFromTheTableReplaysThePreviousOne) {
  const TextSlots texts = NumberedTexts();
  HelpMessageLines lines;
  ASSERT_TRUE(FillQuestionnaireHelpMessage(32, texts, lines));
  for (int n : {2, 8, 21, 23, 30}) EXPECT_FALSE(FillQuestionnaireHelpMessage(n, texts, lines)) << n;
  EXPECT_EQ(lines[0], "T 213");
  EXPECT_EQ(lines[7], "T 220");
  // Messages 0 and 18 are in the table and empty every line.
  ASSERT_TRUE(FillQuestionnaireHelpMessage(18, texts, lines));
  for (const auto& l : lines) EXPECT_EQ(l, "");
}

TEST(Assistant, QuestionnaireLinesHoldTwentySixCharacters) {
  LineTable table = MakeLongTextTable();
  table.set(22, "abcdefghijklmnopqrstuvwxñéyz");  // 28 characters, 30 bytes
  TextSlots texts;
  texts.fill(table);
  HelpMessageLines lines;
  ASSERT_TRUE(FillQuestionnaireHelpMessage(20, texts, lines));
  EXPECT_EQ(lines[0], "abcdefghijklmnopqrstuvwxñé");  // 26 characters, the accented ones whole
  ASSERT_TRUE(FillQuestionnaireHelpMessage(10, texts, lines));
  EXPECT_EQ(lines[0], "En 3o hay dos itinerarios:");
  EXPECT_EQ(lines[1], "El Científico-Humanístico");
  EXPECT_EQ(lines[7], "");
}

TEST(Assistant, AdviceMessagesFillTheirEightLines) {
  const TextSlots texts = NumberedTexts();
  HelpMessageLines lines;
  ASSERT_TRUE(FillAdviceHelpMessage(18, texts, lines));
  EXPECT_EQ(lines, (HelpMessageLines{"", "", "T 415", "T 416", "T 417", "", "", ""}));
  ASSERT_TRUE(FillAdviceHelpMessage(5, texts, lines));
  EXPECT_EQ(lines, (HelpMessageLines{"T 356", "T 357", "T 358", "T 359", "T 360", "T 361", "T 362", "T 363"}));
  EXPECT_FALSE(FillAdviceHelpMessage(20, texts, lines));
  EXPECT_EQ(lines[0], "T 356");

  AssistantState state;
  int unused = 0;
  const auto ticks = RunUntilFinished(
      [&] { return AssistantTickFor(AssistantVariant::Advice, state, unused, lines, texts); });
  ASSERT_EQ(ticks.size(), 9u);
  EXPECT_EQ(ticks[0].label, 1);
  EXPECT_EQ(ticks[0].caption, "T 356");
  EXPECT_EQ(ticks[7].label, 8);
  EXPECT_EQ(ticks[7].frame, 7);
  EXPECT_EQ(state.AssistantStep, 0);
}

TEST(Assistant, AMessageRequestedMidwayContinuesFromTheStepReached) {
  const TextSlots texts = NumberedTexts();
  HelpMessageLines lines;
  FillQuestionnaireHelpMessage(32, texts, lines);
  AssistantState state;
  int line = 0;
  for (int i = 0; i < 3; ++i) QuestionnairesAssistantTick(state, line, lines);
  FillQuestionnaireHelpMessage(20, texts, lines);
  const AssistantTick tick = QuestionnairesAssistantTick(state, line, lines);
  EXPECT_EQ(tick.label, 4);
  EXPECT_EQ(tick.caption, "T 25");
}

TEST(Assistant, ACounterResetElsewhereNeverRunsPastTheLinesOrFrames) {
  // The menu's "Dejar de estudiar" resets the shared step while a questionnaire message is half played.
  const TextSlots texts = NumberedTexts();
  HelpMessageLines lines;
  FillQuestionnaireHelpMessage(32, texts, lines);
  AssistantState state;
  int line = 0;
  for (int i = 0; i < 5; ++i) QuestionnairesAssistantTick(state, line, lines);
  state.AssistantStep = 0;
  const auto ticks = RunUntilFinished([&] { return QuestionnairesAssistantTick(state, line, lines); });
  ASSERT_EQ(ticks.size(), 9u);
  for (const auto& t : ticks) {
    EXPECT_LT(t.frame, kAssistantFrames);
  }
  EXPECT_EQ(ticks[3].caption, "");  // line 9 does not exist
}

TEST(Assistant, InitialQualificationMessageThenItsSecondTimer) {
  const TextSlots texts = NumberedTexts();
  AssistantState state;
  const auto ticks = RunUntilFinished([&] { return InitialQualificationAssistantTick(state, texts); });
  ASSERT_EQ(ticks.size(), 9u);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(ticks[k - 1].label, k);
    EXPECT_EQ(ticks[k - 1].caption, "T " + std::to_string(568 + k));
  }
  EXPECT_EQ(ticks[6].label, 7);
  EXPECT_EQ(ticks[6].caption, "");
  EXPECT_EQ(ticks[7].label, 0);
  EXPECT_EQ(ticks[7].frame, 7);
  for (const auto& t : ticks) EXPECT_TRUE(t.showPanel);
  EXPECT_TRUE(ticks[8].finished);
  EXPECT_TRUE(ticks[8].startSecondTimer);
  EXPECT_EQ(state.AssistantStep, 0);
}

TEST(Assistant, CertificatesShowSevenLinesPauseAndHandOverAtTheFifteenthTick) {
  const TextSlots texts = NumberedTexts();
  AssistantState state;
  const auto ticks = RunUntilFinished([&] { return CertificatesAssistantTick(state, texts); });
  ASSERT_EQ(ticks.size(), 15u);
  const int interval = AssistantInterval(AssistantVariant::Certificates);
  EXPECT_EQ(interval, 300);
  int lastLineAt = 0;
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    if (ticks[i].label) lastLineAt = static_cast<int>(i + 1) * interval;
  }
  EXPECT_EQ(lastLineAt, 2100);
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(ticks[k - 1].caption, "T " + std::to_string(561 + k));
  EXPECT_EQ(ticks[7].frame, 7);
  for (int i = 8; i < 14; ++i) {
    EXPECT_EQ(ticks[i].label, 0);
    EXPECT_EQ(ticks[i].frame, -1);
    EXPECT_FALSE(ticks[i].finished);
  }
  EXPECT_TRUE(ticks[14].startSecondTimer);
  EXPECT_EQ(15 * interval, 4500);
}

TEST(Assistant, AFixedMessageStartedFromAHighCountStillEnds) {
  // Another screen's timer may leave the shared count above the end of this screen's message.
  const TextSlots texts = NumberedTexts();
  AssistantState state{12};
  EXPECT_TRUE(InitialQualificationAssistantTick(state, texts).finished);
  EXPECT_EQ(state.AssistantStep, 0);
  state.AssistantStep = 20;
  EXPECT_TRUE(CertificatesAssistantTick(state, texts).finished);
}
