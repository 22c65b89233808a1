#pragma once
// The sample data folder the build compiles beside the program, copied into a test's temporary folder
// so that a started program walks the screens on the real sample content; and small helpers of the
// tests that run on it.
#include <QListWidget>
#include <QPoint>
#include <string>
#include <utility>

#include "core/startup/program_state.h"
#include "core/tables/point_masks.h"
#include "core/views/fp/fp_titles.h"
#include "fixtures/temp_folder.h"
#include "helpers/pdf_text.h"

namespace brujula::gui {
class FpPlacesView;
}

namespace brujula::gui::testing {

// The compiled sample's folder, or an empty text when the build has not written it.
std::string BuiltSampleFolder();
// Copies it as "brujula15_16" into `program` and returns that path with a trailing separator.
std::string CopySampleFolder(fixtures::TempFolder& program);

// A pixel (1-based) of the mask with the value, or (0, 0) when there is none.
template <int Height>
QPoint MaskPixel(const PointMask<Height>& mask, int value) {
  for (int x = 1; x <= kMaskWidth; ++x)
    for (int y = 1; y <= Height; ++y)
      if (mask.at(x, y) == value) return {x, y};
  return {0, 0};
}

// Points the mouse at a pixel of the region on the places machinery's regions map and clicks.
void ClickMapRegion(FpPlacesView& places, const PointMasks& masks, int region);

// The first title of the grade with centres in a region other than 9 and 13 (Catalonia and Madrid open maps
// of their own), and that region; {0, 0} when the content has none.
std::pair<int, int> TitleWithCentres(const ProgramState& state, FpGrade grade);

// With BRUJULA_SHOTS set, the widget is saved there as "<name>.png" to look at.
void SaveShot(QWidget* widget, const QString& name);

// The row of the list item with this text, -1 when there is none.
int ItemRow(const QListWidget* list, const QString& text);

}  // namespace brujula::gui::testing
