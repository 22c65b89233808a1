#pragma once
// A content screen whose own controls are still to come: decorated, with its name and a back button to
// the main menu, so that every path through the program can be followed.
#include "gui/screens/common/content_screen.h"

namespace brujula::gui {

class GradientButton;

class ShellScreen : public ContentScreen {
  Q_OBJECT
 public:
  // `loadFiles` reads the screen's own data files during its creation (may be empty).
  using LoadStep = void (*)(ProgramState&);
  ShellScreen(AppContext& app, const QString& name, const QString& title, LoadStep loadFiles = nullptr);

  GradientButton* BotRetroceder = nullptr;
  void BotRetrocederClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Closing the window goes back to the menu: the program is left from the menu, with its question.
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace brujula::gui
