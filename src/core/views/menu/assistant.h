#pragma once
// The talking help assistant: a girl on a small panel says a short message line by line, changing her
// picture with every line. The step counter is shared by every screen that carries the assistant; the
// numbered messages of the questionnaires and advice screens come from two tables.
#include <array>
#include <string>

#include "core/startup/text_slots.h"

namespace brujula {

// AssistantStep: shared by the whole program, 0 when no message is playing.
struct AssistantState {
  int AssistantStep = 0;
};

constexpr int kHelpLines = 8;
constexpr int kAssistantFrames = 8;
constexpr std::size_t kQuestionnaireLineChars = 26;
constexpr std::size_t kAdviceLineChars = 35;

// HelpMessageLines: lines 1 to 8 of the message being played (index 0 is line 1).
using HelpMessageLines = std::array<std::string, kHelpLines>;

enum class AssistantVariant { Questionnaires, Advice, InitialQualification, Certificates };

// Fills the lines of message n of the questionnaires (26 characters a line) or advice (35) screen.
// False, and the lines untouched, for a number the screen's table does not hold: the previous message
// then plays again.
bool FillQuestionnaireHelpMessage(int n, const TextSlots& texts, HelpMessageLines& lines);
bool FillAdviceHelpMessage(int n, const TextSlots& texts, HelpMessageLines& lines);

// What one tick of the assistant timer does on the screen.
struct AssistantTick {
  int label = 0;               // label LabelAyuN to set (1-based), 0 for none
  std::string caption;         // its new caption
  int frame = -1;              // frame of the talking picture to show, -1 for none
  bool showPanel = false;      // make the help panel visible
  bool finished = false;       // the message is over: the timer stops
  bool startSecondTimer = false;  // hand over to the screen's second timer
};

// Questionnaires screen (200 ms): labelChildren is the number of labels the help panel holds before its
// picture; assistantLine is AssistantLine, the lines already shown of the current message.
AssistantTick QuestionnairesAssistantTick(AssistantState& state, int& assistantLine, const HelpMessageLines& lines,
                                          int labelChildren = kHelpLines);
// Advice screen (200 ms).
AssistantTick AdviceAssistantTick(AssistantState& state, const HelpMessageLines& lines);
// Initial professional qualification screen (300 ms): the fixed message of interface texts 569 to 574.
AssistantTick InitialQualificationAssistantTick(AssistantState& state, const TextSlots& texts);
// Certificates screen (300 ms): the fixed message of interface texts 562 to 568, then a pause.
AssistantTick CertificatesAssistantTick(AssistantState& state, const TextSlots& texts);

// The tick of the given variant; `lines` and `assistantLine` are used by the numbered variants only.
AssistantTick AssistantTickFor(AssistantVariant variant, AssistantState& state, int& assistantLine,
                               const HelpMessageLines& lines, const TextSlots& texts, int labelChildren = kHelpLines);

// Timer interval of each variant in milliseconds.
int AssistantInterval(AssistantVariant variant);

}  // namespace brujula
