#include "gui/startup/screen_creation.h"

#include <memory>

#include "gui/platform/accessible_names.h"

#include "gui/screens/chart/education_chart_screen.h"
#include "gui/screens/dialogs/question_dialog.h"
#include "gui/screens/dialogs/stars_map_window.h"
#include "gui/screens/fp/basic_fp_screen.h"
#include "gui/screens/fp/fp_titles_screen.h"
#include "gui/screens/fp/fp_by_region_screen.h"
#include "gui/screens/guidance/itineraries_screen.h"
#include "gui/screens/guidance/guidance_assistant_screen.h"
#include "gui/screens/guidance/advice_screen.h"
#include "gui/screens/menu/main_menu.h"
#include "gui/screens/professions/certificates_screen.h"
#include "gui/screens/professions/titles_catalogue_screen.h"
#include "gui/screens/professions/professions_screen.h"
#include "gui/screens/search/search_screen.h"
#include "gui/screens/statistics/fp_statistics_screen.h"
#include "gui/screens/statistics/education_statistics_screen.h"
#include "gui/screens/university/university_screen.h"
#include "gui/screens/university/cutoff_marks_screen.h"
#include "gui/startup/opening_preparations.h"

namespace brujula::gui {
namespace {

template <typename T>
QWidget* Make(AppContext& app, T*& slot) {
  slot = new T(app);
  return slot;
}

QWidget* CreateScreen(AppContext& app, ScreenId id) {
  Screens& s = app.screens;
  switch (id) {
    case ScreenId::form0: return Make(app, s.form0);
    case ScreenId::Form6: return Make(app, s.Form6);
    case ScreenId::Estadisticas: return Make(app, s.Estadisticas);
    case ScreenId::FormEstGra: return Make(app, s.FormEstGra);
    case ScreenId::Form7: return Make(app, s.Form7);
    case ScreenId::Form1: return Make(app, s.Form1);
    case ScreenId::Form8: return Make(app, s.Form8);
    case ScreenId::FormCon: return Make(app, s.FormCon);
    case ScreenId::Form2: return Make(app, s.Form2);
    case ScreenId::Form5: return Make(app, s.Form5);
    case ScreenId::Form3: return Make(app, s.Form3);
    case ScreenId::Form4: return Make(app, s.Form4);
    case ScreenId::FIniPro: return Make(app, s.FIniPro);
    case ScreenId::Certifica: return Make(app, s.Certifica);
    case ScreenId::profe: return Make(app, s.profe);
    case ScreenId::FormCat: return Make(app, s.FormCat);
    case ScreenId::Flomce: return Make(app, s.Flomce);
    case ScreenId::FormBuscar: return Make(app, s.FormBuscar);
  }
  return nullptr;
}

// The main menu and the question dialog every screen asks through exist from the start.
bool MadeAtStart(ScreenId id) { return id == ScreenId::form0 || id == ScreenId::Form4; }

void Create(AppContext& app, ScreenId id) {
  app.screens.windows[static_cast<std::size_t>(id)] = CreateScreen(app, id);
  app.screens.made.push_back(id);
}

}  // namespace

void CreateScreens(AppContext& app, const std::function<void(int)>& progress, ScreenCreation how) {
  InstallAccessibleReadings();
  app.services.preparations = MakeOpeningPreparations(app);
  // Each screen's own files are read just before it would be created, in the one order of the start-up.
  for (const ScreenCreationStep& step : ScreenCreationOrder()) {
    if (step.loadFiles) step.loadFiles(app.state);
    if (how == ScreenCreation::AllAtStart || MadeAtStart(step.screen)) Create(app, step.screen);
    if (step.progressAfter > 0) progress(step.progressAfter);
  }
  app.screens.makeOnFirstUse = how == ScreenCreation::OnFirstUse ? Create : nullptr;
}

void DestroyScreens(AppContext& app) {
  // The reverse of the order they were made in: a screen may point at one made before it.
  Screens& s = app.screens;
  s.makeOnFirstUse = nullptr;  // nothing is made anew while the screens go
  for (auto it = s.made.rbegin(); it != s.made.rend(); ++it) delete s.window(*it);
  s = Screens{};
}

void ReleaseTables(AppContext& app) {
  DestroyScreens(app);
  app.pictures = SharedPictures{};
  // The old tables are freed before empty ones take their place, so leaving never holds them twice.
  std::destroy_at(&app.state.content);
  std::construct_at(&app.state.content);
  app.state.masks.reset();
}

}  // namespace brujula::gui
