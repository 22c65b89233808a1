#include "gui/startup/program.h"

#include <QApplication>
#include <QLabel>

namespace brujula::gui {

int RunProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel l("Brujula");
  l.show();
  return app.exec();
}

}  // namespace brujula::gui
