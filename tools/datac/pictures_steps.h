#pragma once
// The drawn pictures and the sample documents of the data folder.
#include <array>

#include "compilation.h"

namespace brujula::datac {

struct PictureSize {
  const char* file;
  int width;
  int height;
};
// Every picture the pictures step writes, with its size in pixels.
extern const std::array<PictureSize, 9> kPictureSizes;
void CompilePictures(Compilation& c);

// The statistics documents opened from the university and statistics screens.
extern const std::array<const char*, 7> kDocumentFiles;
void CompileDocuments(Compilation& c);

}  // namespace brujula::datac
