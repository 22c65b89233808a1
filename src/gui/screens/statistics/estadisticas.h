#pragma once
#include "core/tables/loaders.h"
#include "gui/screens/common/shell_screen.h"

namespace brujula::gui {

class TEstadisticas : public ShellScreen {
  Q_OBJECT
 public:
  explicit TEstadisticas(AppContext& app) : ShellScreen(app, "Estadisticas", "Estudios y ofertas de empleo", &LoadStatisticsScreenFiles) {}
};

}  // namespace brujula::gui
