#pragma once
#include "core/tables/loaders.h"
#include "gui/screens/common/shell_screen.h"

namespace brujula::gui {

class Tprofe : public ShellScreen {
  Q_OBJECT
 public:
  explicit Tprofe(AppContext& app) : ShellScreen(app, "profe", "Cuestionario de profesiones", &LoadProfessionsScreenFiles) {}
};

}  // namespace brujula::gui
