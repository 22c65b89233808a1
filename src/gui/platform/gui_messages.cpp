#include "gui/platform/gui_messages.h"

#include <QMessageBox>
#include <iostream>

#include "gui/platform/colours.h"

namespace brujula::gui {

std::string OneLine(const std::string& message) {
  std::string line;
  line.reserve(message.size());
  for (char c : message) {
    if (c == '\r') continue;
    line.push_back(c == '\n' ? ' ' : c);
  }
  return line;
}

void GuiMessageSink::show(const std::string& message) {
  std::cerr << "Brujula: " << OneLine(message) << std::endl;
  if (!boxesShown_) return;
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Brujula"), Ui(message), QMessageBox::Ok, parent_);
  box.exec();
}

}  // namespace brujula::gui
