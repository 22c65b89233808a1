#pragma once
#include "core/tables/loaders.h"
#include "gui/screens/common/shell_screen.h"

namespace brujula::gui {

class TFormCon : public ShellScreen {
  Q_OBJECT
 public:
  explicit TFormCon(AppContext& app) : ShellScreen(app, "FormCon", "Cuestionario de consejo", &LoadAdviceScreenFiles) {}
};

}  // namespace brujula::gui
