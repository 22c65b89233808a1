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

class Tform0;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TFormCat;
class TFormCon;
class TFormEstGra;
class TEstadisticas;
class TFIniPro;
class TCertifica;
class Tprofe;
class TFlomce;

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

  Tform0* form0 = nullptr;
  TForm6* Form6 = nullptr;
  TEstadisticas* Estadisticas = nullptr;
  TFormEstGra* FormEstGra = nullptr;
  TForm7* Form7 = nullptr;
  TForm1* Form1 = nullptr;
  TForm8* Form8 = nullptr;
  TFormCon* FormCon = nullptr;
  TForm2* Form2 = nullptr;
  TForm5* Form5 = nullptr;
  TForm3* Form3 = nullptr;
  TForm4* Form4 = nullptr;
  TFIniPro* FIniPro = nullptr;
  TCertifica* Certifica = nullptr;
  Tprofe* profe = nullptr;
  TFormCat* FormCat = nullptr;
  TFlomce* Flomce = nullptr;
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
