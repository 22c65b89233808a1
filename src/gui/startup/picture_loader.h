#pragma once
// Loads the shared pictures of the data folder: every one is a Windows bitmap, whatever its name.
#include "core/startup/data_startup.h"
#include "gui/startup/app_context.h"

namespace brujula::gui {

// Reads a BMP file whether or not its name ends in ".bmp"; a null image when it cannot be decoded.
QImage LoadBitmap(const QString& path);

class QtPictureLoader : public PictureLoader {
 public:
  explicit QtPictureLoader(SharedPictures& pictures) : pictures_(pictures) {}
  bool load(SharedPicture which, const std::string& path) override;

 private:
  SharedPictures& pictures_;
};

}  // namespace brujula::gui
