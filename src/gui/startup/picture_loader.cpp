#include "gui/startup/picture_loader.h"

#include "gui/platform/bitmap.h"

namespace brujula::gui {

bool QtPictureLoader::load(SharedPicture which, const std::string& path) {
  QImage image = LoadBitmap(QString::fromStdString(path));
  if (image.isNull()) return false;
  pictures_[which] = image;
  return true;
}

}  // namespace brujula::gui
