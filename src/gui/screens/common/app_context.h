#pragma once
// What every screen is handed: the program state, the shared pictures, the platform services and the
// other screens (each exists once for the whole run).
#include <QImage>
#include <QWidget>
#include <array>
#include <vector>

#include "core/startup/program_state.h"
#include "core/startup/screens.h"
#include "gui/platform/platform.h"
#include "gui/screens/common/navigator.h"
#include "gui/screens/common/screen_services.h"

namespace brujula::gui {

class ReportPrinter;

class MainMenu;
class UniversityScreen;
class ItinerariesScreen;
class FpTitlesScreen;
class QuestionDialog;
class GuidanceAssistantScreen;
class CutoffMarksScreen;
class StarsMapWindow;
class FpByRegionScreen;
class TitlesCatalogueScreen;
class AdviceScreen;
class EducationStatisticsScreen;
class FpStatisticsScreen;
class BasicFpScreen;
class CertificatesScreen;
class ProfessionsScreen;
class EducationChartScreen;
class SearchScreen;

// The ten pictures loaded at start-up, ImagenPicture (loaded by the main menu), three work pictures and
// the eight talking frames of the help assistant (the main menu's walking figure).
struct SharedPictures {
  std::array<QImage, static_cast<std::size_t>(SharedPicture::Count)> loaded;
  QImage imagen;
  std::array<QImage, 3> work;
  std::vector<QImage> assistantFrames;

  const QImage& operator[](SharedPicture p) const { return loaded[static_cast<std::size_t>(p)]; }
  QImage& operator[](SharedPicture p) { return loaded[static_cast<std::size_t>(p)]; }
};

struct AppContext;

// Each screen by its type, and every window by its ScreenId (filled by CreateScreens; a screen made on
// first use is null until EnsureScreen makes it).
struct Screens {
  std::array<QWidget*, kScreenCount> windows{};
  QWidget* window(ScreenId id) const { return windows[static_cast<std::size_t>(id)]; }
  std::vector<ScreenId> made;   // in the order they were made, for destroying them the other way round
  // Set by the start-up when screens are made on first use: makes the screen `id` (EnsureScreen calls it).
  void (*makeOnFirstUse)(AppContext& app, ScreenId id) = nullptr;

  MainMenu* form0 = nullptr;
  CutoffMarksScreen* Form6 = nullptr;
  FpStatisticsScreen* Estadisticas = nullptr;
  EducationStatisticsScreen* FormEstGra = nullptr;
  StarsMapWindow* Form7 = nullptr;
  UniversityScreen* Form1 = nullptr;
  FpByRegionScreen* Form8 = nullptr;
  AdviceScreen* FormCon = nullptr;
  ItinerariesScreen* Form2 = nullptr;
  GuidanceAssistantScreen* Form5 = nullptr;
  FpTitlesScreen* Form3 = nullptr;
  QuestionDialog* Form4 = nullptr;
  BasicFpScreen* FIniPro = nullptr;
  CertificatesScreen* Certifica = nullptr;
  ProfessionsScreen* profe = nullptr;
  TitlesCatalogueScreen* FormCat = nullptr;
  EducationChartScreen* Flomce = nullptr;
  SearchScreen* FormBuscar = nullptr;
};

struct AppContext {
  AppContext(ProgramState& s, SharedPictures& p, Dialogs& d, DesktopOpener& o, ReportPrinter& r)
      : state(s), pictures(p), dialogs(d), opener(o), printer(r) {}
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  ProgramState& state;
  SharedPictures& pictures;
  Dialogs& dialogs;
  DesktopOpener& opener;
  ReportPrinter& printer;
  Screens screens;
  QWidget* splash = nullptr;  // Bienvenida, closed when the main menu first shows
  Navigator navigation{*this};
  ScreenServices services;  // what one screen offers another, registered by the screen that offers it
};

// The screen `id`, made now if it is opened for the first time (when the start-up makes screens on first
// use); null only for a screen that was never created (tests of one screen).
inline QWidget* EnsureScreen(AppContext& app, ScreenId id) {
  if (!app.screens.window(id) && app.screens.makeOnFirstUse) app.screens.makeOnFirstUse(app, id);
  return app.screens.window(id);
}

}  // namespace brujula::gui
