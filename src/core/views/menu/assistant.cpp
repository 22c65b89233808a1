#include "core/views/menu/assistant.h"


#include "core/text/text.h"

namespace brujula {
namespace {

// A line of a message table: nothing, an interface text, or a text of the program's own.
struct Line {
  int text = 0;                  // interface text number, 0 for none
  const char* literal = nullptr;
};

constexpr Line T(int n) { return {n, nullptr}; }
constexpr Line L(const char* s) { return {0, s}; }
constexpr Line E{};

struct Message {
  int number;
  std::array<Line, kHelpLines> lines;
};

const Message kQuestionnaireMessages[] = {
    {0, {E, E, E, E, E, E, E, E}},
    {18, {E, E, E, E, E, E, E, E}},
    {1, {E, T(185), T(186), T(187), E, E, E, E}},
    {9, {T(192), T(193), T(194), T(195), T(196), E, T(197), T(198)}},
    {10,
     {L("En 3o hay dos itinerarios:"), L("El Científico-Humanístico"), L("y el Tecnológico"),
      L("Se puede empezar tambien"), L("El 1er curso de"), L("Iniciación"), L("Profesional."), E}},
    {11, {L("En 4o hay 3 Itinerarios"), L("- El Humnístico"), L("- El Científico"), L("- El Tecnológico"), E, E,
          T(197), T(198)}},
    {12, {T(245), T(246), E, E, E, E, T(197), T(198)}},
    {13, {T(247), E, E, E, E, E, E, E}},
    {14, {E, T(248), E, E, E, E, E, E}},
    {15, {E, T(249), T(250), E, E, E, T(197), T(198)}},
    {16, {E, T(251), E, E, E, E, E, E}},
    {17, {T(255), E, E, E, E, E, T(197), T(198)}},
    {19, {T(258), T(259), E, E, E, E, E, E}},
    {20, {T(22), T(23), T(24), T(25), T(26), T(27), T(28), E}},
    {22, {T(260), T(261), T(262), E, E, E, E, E}},
    {31, {T(207), T(208), T(209), T(210), T(211), T(212), E, E}},
    {32, {T(213), T(214), T(215), T(216), T(217), T(218), T(219), T(220)}},
};

const Message kAdviceMessages[] = {
    {3, {E, T(349), T(350), T(351), T(352), T(353), T(354), E}},
    {4, {T(355), T(357), T(358), T(359), T(360), T(361), T(362), T(363)}},
    {5, {T(356), T(357), T(358), T(359), T(360), T(361), T(362), T(363)}},
    {6, {T(364), T(365), T(366), T(367), T(368), T(369), T(370), T(371)}},
    {8, {T(378), T(379), T(380), T(381), T(382), T(383), T(384), E}},
    {17, {E, T(410), T(411), T(412), T(413), E, E, E}},
    {18, {E, E, T(415), T(416), T(417), E, E, E}},
    {19, {T(22), T(23), T(24), T(25), T(26), T(27), T(28), E}},
};

template <std::size_t N>
bool FillFrom(const Message (&table)[N], int n, std::size_t chars, const TextSlots& texts,
              HelpMessageLines& lines) {
  for (const Message& m : table) {
    if (m.number != n) continue;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const Line& line = m.lines[i];
      const std::string text = line.literal ? std::string(line.literal) : line.text ? texts(line.text) : std::string();
      // The cells hold characters, so an accented letter never loses its second byte.
      lines[i] = Utf8Left(text, chars);
    }
    return true;
  }
  return false;
}

// The line shown at 1-based position k; empty beyond the eight lines.
const std::string& LineAt(const HelpMessageLines& lines, int k) {
  static const std::string kNone;
  if (k < 1 || k > kHelpLines) return kNone;
  return lines[static_cast<std::size_t>(k - 1)];
}

// A frame of the eight; a counter left running by another screen never reaches past the last one.
int FrameFor(int k) { return k < 1 ? 0 : (k - 1) % kAssistantFrames; }

}  // namespace

bool FillQuestionnaireHelpMessage(int n, const TextSlots& texts, HelpMessageLines& lines) {
  return FillFrom(kQuestionnaireMessages, n, kQuestionnaireLineChars, texts, lines);
}

bool FillAdviceHelpMessage(int n, const TextSlots& texts, HelpMessageLines& lines) {
  return FillFrom(kAdviceMessages, n, kAdviceLineChars, texts, lines);
}

AssistantTick QuestionnairesAssistantTick(AssistantState& state, int& assistantLine, const HelpMessageLines& lines,
                                          int labelChildren) {
  AssistantTick tick;
  const int step = ++state.AssistantStep;
  if (step > kHelpLines) {
    tick.finished = true;
    state.AssistantStep = 0;
    assistantLine = 0;
    return tick;
  }
  if (step <= labelChildren) {
    ++assistantLine;
    tick.frame = FrameFor(assistantLine);
    tick.label = step;
    tick.caption = LineAt(lines, assistantLine);
  }
  return tick;
}

AssistantTick AdviceAssistantTick(AssistantState& state, const HelpMessageLines& lines) {
  AssistantTick tick;
  const int step = ++state.AssistantStep;
  if (step >= 1 && step < 9) {
    tick.label = step;
    tick.caption = LineAt(lines, step);
    tick.frame = step - 1;
  } else {
    tick.finished = true;
    state.AssistantStep = 0;
  }
  return tick;
}

AssistantTick InitialQualificationAssistantTick(AssistantState& state, const TextSlots& texts) {
  AssistantTick tick;
  tick.showPanel = true;
  const int step = ++state.AssistantStep;
  // A count left higher by another screen ends the message instead of running on forever.
  if (step >= 9 || step < 1) {
    tick.finished = true;
    tick.startSecondTimer = true;
    state.AssistantStep = 0;
    return tick;
  }
  if (step <= 6) {
    tick.label = step;
    tick.caption = texts(568 + step);
  } else if (step == 7) {
    tick.label = 7;
  }
  tick.frame = step - 1;
  return tick;
}

AssistantTick CertificatesAssistantTick(AssistantState& state, const TextSlots& texts) {
  AssistantTick tick;
  const int step = ++state.AssistantStep;
  if (step >= 15 || step < 1) {
    tick.finished = true;
    tick.startSecondTimer = true;
    state.AssistantStep = 0;
    return tick;
  }
  if (step <= 7) {
    tick.label = step;
    tick.caption = texts(561 + step);
  }
  if (step <= 8) tick.frame = step - 1;
  return tick;
}

AssistantTick AssistantTickFor(AssistantVariant variant, AssistantState& state, int& assistantLine,
                               const HelpMessageLines& lines, const TextSlots& texts, int labelChildren) {
  switch (variant) {
    case AssistantVariant::Questionnaires:
      return QuestionnairesAssistantTick(state, assistantLine, lines, labelChildren);
    case AssistantVariant::Advice: return AdviceAssistantTick(state, lines);
    case AssistantVariant::InitialQualification: return InitialQualificationAssistantTick(state, texts);
    case AssistantVariant::Certificates: return CertificatesAssistantTick(state, texts);
  }
  return {};
}

int AssistantInterval(AssistantVariant variant) {
  switch (variant) {
    case AssistantVariant::Questionnaires:
    case AssistantVariant::Advice: return 200;
    case AssistantVariant::InitialQualification:
    case AssistantVariant::Certificates: return 300;
  }
  return 200;
}

}  // namespace brujula
