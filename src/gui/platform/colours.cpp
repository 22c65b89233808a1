#include "gui/platform/colours.h"

#include "core/text/text.h"

namespace brujula::gui {

QColor ToQColor(brujula::Colour colour) {
  return QColor(ColourRed(colour), ColourGreen(colour), ColourBlue(colour));
}

QString Ui(const std::string& utf8) { return QString::fromStdString(DropIncompleteTail(utf8)); }

}  // namespace brujula::gui
