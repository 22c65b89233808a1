#pragma once
// A started program for GUI tests: a data folder (the smallest one by default, or any folder written by
// the caller), the data start-up, and every screen created in the start-up's order.
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "fixtures/temp_folder.h"
#include "gui/screens/menu/main_menu.h"
#include "gui/startup/screen_creation.h"
#include "helpers/test_context.h"

namespace brujula::gui::testing {

struct StartedProgram {
  // `writeFolder` writes the data folder inside the temporary folder and returns its path; by default
  // the smallest data folder ("Texto N" on line N of the texts).
  explicit StartedProgram(int screenHeight = 768,
                          const std::function<std::string(fixtures::TempFolder&)>& writeFolder = {});
  // A started program on the data folder inside `programDir` (for example the compiled sample beside the
  // built program), which it only reads.
  explicit StartedProgram(const std::string& programDir, int screenHeight = 768);
  // A started program on the smallest data folder whose screens are made as `how` says (the program
  // itself makes content screens when they are first opened).
  explicit StartedProgram(ScreenCreation how);
  ~StartedProgram();
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  MainMenu& menu() { return *t.ctx.screens.form0; }
  QWidget* window(ScreenId id) { return t.ctx.screens.window(id); }
  // Plays the whole door animation of the clicked door: 5 door frames, then the zoom until it opens.
  // Returns the zoom ticks.
  int finishDoor();
  // A top-level window by its name.
  QWidget* screen(const QString& name) const;
  // The screens shown now, by name.
  QStringList shownScreens() const;

  void start(const std::string& programDir, int screenHeight);

  ScreenCreation creation = ScreenCreation::AllAtStart;
  fixtures::TempFolder folder;
  std::string data;
  TestContext t;
};

}  // namespace brujula::gui::testing
