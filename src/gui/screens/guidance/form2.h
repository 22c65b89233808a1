#pragma once
#include "core/tables/loaders.h"
#include "gui/screens/common/shell_screen.h"

namespace brujula::gui {

class TForm2 : public ShellScreen {
  Q_OBJECT
 public:
  explicit TForm2(AppContext& app) : ShellScreen(app, "Form2", "Itinerarios y cuestionarios", &LoadQuestionnaireScreenFiles) {}
};

}  // namespace brujula::gui
