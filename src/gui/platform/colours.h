#pragma once
// Turning the program's colours and texts into what Qt shows.
#include <QColor>
#include <QString>
#include <string>

#include "core/tables/constants.h"

namespace brujula::gui {

// A palette value 0x00BBGGRR as an opaque QColor.
QColor ToQColor(brujula::Colour colour);

// A UTF-8 text cell for display; a character cut in half at the end of the cell is left out.
QString Ui(const std::string& utf8);

}  // namespace brujula::gui
