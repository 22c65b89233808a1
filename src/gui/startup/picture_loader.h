#pragma once
// Loads the shared pictures of the data folder: every one is a Windows bitmap, whatever its name.
#include "core/startup/data_startup.h"
#include "gui/platform/bitmap.h"
#include "gui/screens/common/app_context.h"

namespace brujula::gui {

class QtPictureLoader : public PictureLoader {
 public:
  explicit QtPictureLoader(SharedPictures& pictures) : pictures_(pictures) {}
  bool load(SharedPicture which, const std::string& path) override;

 private:
  SharedPictures& pictures_;
};

}  // namespace brujula::gui
