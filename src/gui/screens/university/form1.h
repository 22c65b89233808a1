#pragma once
#include "core/tables/loaders.h"
#include "gui/screens/common/shell_screen.h"

namespace brujula::gui {

class TForm1 : public ShellScreen {
  Q_OBJECT
 public:
  explicit TForm1(AppContext& app) : ShellScreen(app, "Form1", "Estudios universitarios", &LoadUniversityScreenFiles) {}
};

}  // namespace brujula::gui
