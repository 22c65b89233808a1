#include "gui/startup/opening_preparations.h"

#include "gui/screens/fp/basic_fp_screen.h"
#include "gui/screens/fp/fp_titles_screen.h"
#include "gui/screens/fp/fp_by_region_screen.h"
#include "gui/screens/guidance/itineraries_screen.h"
#include "gui/screens/guidance/guidance_assistant_screen.h"
#include "gui/screens/professions/professions_screen.h"
#include "gui/screens/university/university_screen.h"

namespace brujula::gui {
namespace {

class ScreenPreparations : public OpeningPreparations {
 public:
  explicit ScreenPreparations(AppContext& app) : app_(app) {}

  void Prepare(Preparation preparation) override {
    Screens& s = app_.screens;
    switch (preparation) {
      // The university screen runs its information-button handler, from a door or from the assistant.
      case Preparation::UniversityFromMenu:
      case Preparation::UniversityFromAssistant:
        if (s.Form1) s.Form1->botinformacionClick();
        break;
      // The FP-by-region screen shows its higher-grade titles (PanelFP and LabelFP1).
      case Preparation::FpByRegionFromMenu:
      case Preparation::FpByRegionFromAssistant:
        if (s.Form8) s.Form8->PrepareFromMenu();
        break;
      // The itineraries screen shows BotItinerarios and BotLOMCE and hides botCuestio (door 4), or the
      // reverse (door 9 and the assistant's questionnaires button).
      case Preparation::ItinerariesFromMenu:
        if (s.Form2) s.Form2->ShowMenuFor(false);
        break;
      case Preparation::QuestionnairesFromMenu:
      case Preparation::QuestionnairesFromAssistant:
        if (s.Form2) s.Form2->ShowMenuFor(true);
        break;
      // The assistant's itineraries buttons start the itineraries diagram as the screen opens.
      case Preparation::ItinerariesDiagramFromAssistant:
        if (s.Form2) {
          s.Form2->ShowMenuFor(false);
          s.Form2->BotItinerariosClick();
        }
        break;
      // Door 5: the FP browser clears the mark by which the assistant opened it and stops its heli timer.
      // From the assistant nothing: shown from there, the screen starts its heli timer itself, which
      // brings the intermediate-grade view's start buttons.
      case Preparation::FpBrowserFromMenu:
        if (s.Form3) s.Form3->PrepareFromMenu();
        break;
      // The initial-qualification screen takes its start state (its initial view).
      case Preparation::InitialQualificationFromMenu:
      case Preparation::InitialQualificationFromAssistant:
        if (s.FIniPro) s.FIniPro->PrepareFromMenu();
        break;
      // The professions questionnaire is prepared for a new run by its BotCuestioClick.
      case Preparation::ProfessionsFromMenu:
      case Preparation::ProfessionsFromAssistant:
        if (s.profe) s.profe->BotCuestioClick();
        break;
      // Door 11: the guidance assistant opens on its start panel again.
      case Preparation::GuidanceAssistantFromMenu:
        if (s.Form5) s.Form5->animation.startPending = true;
        break;
      // Nothing beyond what these screens do when they are shown.
      case Preparation::FpBrowserFromAssistant:
      case Preparation::CertificatesFromAssistant:
      case Preparation::CatalogueFromAssistant:
      case Preparation::AdviceFromAssistant:
        break;
    }
  }

 private:
  AppContext& app_;
};

}  // namespace

std::unique_ptr<OpeningPreparations> MakeOpeningPreparations(AppContext& app) {
  return std::make_unique<ScreenPreparations>(app);
}

}  // namespace brujula::gui
