#include "helpers/sample_folder.h"

#include <QCoreApplication>
#include <QWidget>
#include <filesystem>

#include "core/views/fp/fp_places.h"
#include "gui/screens/fp/fp_places_view.h"
#include "gui/screens/fp/fp_widgets.h"
#include "helpers/user_input.h"

namespace brujula::gui::testing {

std::string BuiltSampleFolder() {
  // The tests run from <build>/tests; the data folder lies beside the program in <build>.
  const std::filesystem::path folder =
      std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() / "brujula15_16";
  std::error_code error;
  return std::filesystem::is_directory(folder / "cas", error) ? folder.string() : std::string();
}

std::string CopySampleFolder(fixtures::TempFolder& program) {
  const std::string target = program.path() + "brujula15_16";
  std::error_code error;
  std::filesystem::copy(BuiltSampleFolder(), target,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                        error);
  return target + "/";
}

void ClickMapRegion(FpPlacesView& places, const PointMasks& masks, int region) {
  // The mouse moves over the region's pixel and clicks there, as a user does.
  const QPoint at = MaskPixel(masks.mapa, region);
  ClickAt(places.mapa, at - QPoint(1, 1));
}

std::pair<int, int> TitleWithCentres(const ProgramState& state, FpGrade grade) {
  const FpPlaces places{state.content.university, state.content.fp, grade};
  const TitleList& titles = TitleListOf(state.content.fp, grade);
  for (int t = 1; t <= titles.Count; ++t) {
    const auto offers = RegionsOfferingTitle(places, t);
    for (int r = 1; r <= kRegionCount; ++r)
      if (offers[static_cast<std::size_t>(r)] && r != 9 && r != 13) return {t, r};
  }
  return {0, 0};
}

void SaveShot(QWidget* widget, const QString& name) {
  const QByteArray dir = qgetenv("BRUJULA_SHOTS");
  if (!dir.isEmpty()) widget->grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

int ItemRow(const QListWidget* list, const QString& text) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text() == text) return i;
  return -1;
}

}  // namespace brujula::gui::testing
