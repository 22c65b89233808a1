#pragma once
#include "core/tables/loaders.h"
#include "gui/screens/common/shell_screen.h"

namespace brujula::gui {

class TCertifica : public ShellScreen {
  Q_OBJECT
 public:
  explicit TCertifica(AppContext& app) : ShellScreen(app, "Certifica", "Certificados de profesionalidad", &LoadCertificateScreenFiles) {}
};

}  // namespace brujula::gui
