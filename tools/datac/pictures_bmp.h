#pragma once
// Pictures of the data folder are Windows bitmaps, 24 bits per pixel, whatever their file name.
#include <QImage>
#include <string>

namespace brujula::datac {

// The BMP bytes of the picture (alpha dropped onto white).
std::string EncodeBmp(const QImage& image);

}  // namespace brujula::datac
