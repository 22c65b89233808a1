#pragma once
#include "core/tables/loaders.h"
#include "gui/screens/common/shell_screen.h"

namespace brujula::gui {

class TFIniPro : public ShellScreen {
  Q_OBJECT
 public:
  explicit TFIniPro(AppContext& app) : ShellScreen(app, "FIniPro", "Formación profesional básica", &LoadBasicScreenFiles) {}
};

}  // namespace brujula::gui
