#include "gui/platform/bitmap.h"

#include <QImageReader>

namespace brujula::gui {

QImage LoadBitmap(const QString& path) {
  QImageReader reader(path, "bmp");
  reader.setDecideFormatFromContent(false);
  QImage image = reader.read();
  if (image.isNull()) image = QImage(path);  // a picture saved in another format still shows
  return image;
}

}  // namespace brujula::gui
