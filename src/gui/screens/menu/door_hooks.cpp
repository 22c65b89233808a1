#include "gui/screens/menu/door_hooks.h"

#include "gui/screens/common/content_screen.h"
#include "gui/screens/fp/fini_pro.h"
#include "gui/screens/fp/form3.h"
#include "gui/screens/fp/form8.h"
#include "gui/screens/guidance/form2.h"
#include "gui/screens/guidance/form5.h"
#include "gui/screens/professions/profe.h"
#include "gui/screens/university/form1.h"

namespace brujula::gui {

// The screens do not have the controls these calls prepare yet: for now each one only shows.
void OpenUniversityFromMenu(TForm1& screen) { ShowScreen(&screen); }

void OpenFpByRegionFromMenu(TForm8& screen) { ShowScreen(&screen); }

void OpenItinerariesFromMenu(TForm2& screen, bool questionnaires) {
  (void)questionnaires;
  ShowScreen(&screen);
}

void OpenFpBrowserFromMenu(TForm3& screen) { ShowScreen(&screen); }

void OpenInitialQualificationFromMenu(TFIniPro& screen) { ShowScreen(&screen); }

void OpenProfessionsFromMenu(Tprofe& screen) { ShowScreen(&screen); }

void OpenGuidanceAssistantFromMenu(TForm5& screen) { ShowScreen(&screen); }

}  // namespace brujula::gui
