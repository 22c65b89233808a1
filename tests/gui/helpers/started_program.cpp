#include "helpers/started_program.h"

#include <QTimer>

#include "core/startup/data_startup.h"
#include "fixtures/minimal_folder.h"
#include "gui/startup/picture_loader.h"
#include "gui/startup/screen_creation.h"

namespace brujula::gui::testing {

StartedProgram::StartedProgram(int screenHeight, const std::function<std::string(fixtures::TempFolder&)>& writeFolder) {
  data = writeFolder ? writeFolder(folder) : fixtures::WriteMinimalDataFolder(folder);
  start(folder.path(), screenHeight);
}

StartedProgram::StartedProgram(const std::string& programDir, int screenHeight) {
  data = programDir + "/brujula15_16/";
  start(programDir, screenHeight);
}

StartedProgram::StartedProgram(ScreenCreation how) : creation(how) {
  data = fixtures::WriteMinimalDataFolder(folder);
  start(folder.path(), 768);
}

void StartedProgram::start(const std::string& programDir, int screenHeight) {
  QtPictureLoader loader(t.pictures);
  StartupOptions options;
  options.programDir = programDir;
  options.screenHeight = screenHeight;
  RunDataStartup(t.state, options, loader);
  CreateScreens(t.ctx, [](int) {}, creation);
}

StartedProgram::~StartedProgram() { DestroyScreens(t.ctx); }

int StartedProgram::finishDoor() {
  MainMenu& m = menu();
  int zoomTicks = 0;
  while (m.TimerPuerta->isActive()) m.TimerPuertaTimer();
  while (m.TimerZoom->isActive() && zoomTicks < 50) {
    m.TimerZoomTimer();
    ++zoomTicks;
  }
  return zoomTicks;
}

QWidget* StartedProgram::screen(const QString& name) const {
  for (QWidget* w : t.ctx.screens.windows)
    if (w && w->objectName() == name) return w;
  return nullptr;
}

QStringList StartedProgram::shownScreens() const {
  QStringList shown;
  for (QWidget* w : t.ctx.screens.windows)
    if (w && w->isVisible()) shown << w->objectName();
  return shown;
}

}  // namespace brujula::gui::testing
