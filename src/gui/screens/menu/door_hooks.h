#pragma once
// What the main menu's doors ask of the screens they open. Each call shows its screen; the comment says
// what the screen prepares first once its own contents are built.
namespace brujula::gui {

class TForm1;
class TForm2;
class TForm3;
class TForm5;
class TForm8;
class TFIniPro;
class Tprofe;

// Door 1: the university screen runs its information-button handler, then shows.
void OpenUniversityFromMenu(TForm1& screen);
// Door 3: the FP-by-region screen makes PanelFP and LabelFP1 visible, then shows.
void OpenFpByRegionFromMenu(TForm8& screen);
// Doors 4 and 9: the itineraries screen shows BotItinerarios and BotLOMCE and hides botCuestio (door 4),
// or the reverse (door 9, questionnaires).
void OpenItinerariesFromMenu(TForm2& screen, bool questionnaires);
// Door 5: the FP browser clears the flag by which the guidance assistant marks that it opened it and
// stops its heli timer, then shows.
void OpenFpBrowserFromMenu(TForm3& screen);
// Door 6: the initial-qualification screen takes its start state and makes ListSelFp, BotLug and
// BotRetrocederFP visible, then shows.
void OpenInitialQualificationFromMenu(TFIniPro& screen);
// Door 7: the professions questionnaire is prepared by its BotCuestioClick, then shows.
void OpenProfessionsFromMenu(Tprofe& screen);
// Door 11: the guidance assistant sets its start flag, then shows.
void OpenGuidanceAssistantFromMenu(TForm5& screen);

}  // namespace brujula::gui
