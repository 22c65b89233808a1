#pragma once
#include "core/tables/loaders.h"
#include "gui/screens/common/shell_screen.h"

namespace brujula::gui {

class TForm8 : public ShellScreen {
  Q_OBJECT
 public:
  explicit TForm8(AppContext& app) : ShellScreen(app, "Form8", "FP por comunidades", &LoadFpRegionScreenFiles) {}
};

}  // namespace brujula::gui
