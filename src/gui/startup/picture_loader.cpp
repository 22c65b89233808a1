#include "gui/startup/picture_loader.h"

#include <QImageReader>

namespace brujula::gui {

QImage LoadBitmap(const QString& path) {
  QImageReader reader(path, "bmp");
  reader.setDecideFormatFromContent(false);
  QImage image = reader.read();
  if (image.isNull()) image = QImage(path);  // a picture saved in another format still shows
  return image;
}

bool QtPictureLoader::load(SharedPicture which, const std::string& path) {
  QImage image = LoadBitmap(QString::fromStdString(path));
  if (image.isNull()) return false;
  pictures_[which] = image;
  return true;
}

}  // namespace brujula::gui
