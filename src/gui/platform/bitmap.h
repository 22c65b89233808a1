#pragma once
// The pictures of the data folder are Windows bitmaps, whatever their names.
#include <QImage>
#include <QString>

namespace brujula::gui {

// Reads a BMP file whether or not its name ends in ".bmp"; a null image when it cannot be decoded.
QImage LoadBitmap(const QString& path);

}  // namespace brujula::gui
