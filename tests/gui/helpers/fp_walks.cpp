#include "helpers/fp_walks.h"

#include <QDebug>
#include <QTableWidget>
#include <algorithm>

#include "core/tables/constants.h"
#include "core/text/text.h"
#include "core/views/fp/fp_places.h"
#include "core/views/fp/fp_titles.h"
#include "gui/platform/gradient_button.h"
#include "gui/screens/fp/fp_grade_screen.h"
#include "gui/screens/fp/fp_places_view.h"
#include "helpers/sample_folder.h"
#include "helpers/user_input.h"

namespace brujula::gui::testing {

#define FP_WALK_CHECK(condition)                      \
  do {                                                \
    if (!(condition)) {                               \
      qWarning("walk stopped at: %s", #condition);    \
      return false;                                   \
    }                                                 \
  } while (false)

bool OpenFpTitleByLists(const ProgramState& state, FpGradeScreen& screen, FpGrade grade,
                        QAbstractButton* searchByTitle, QListWidget* titles, int title) {
  const FpTables& fp = state.content.fp;
  const TitleList& list = grade == FpGrade::Higher ? fp.HigherTitles : fp.MiddleTitles;
  FP_WALK_CHECK(Click(searchByTitle));
  for (int g = 1; g <= 8; ++g) {
    const auto items = GroupFamilies(fp, grade, g, "");
    for (std::size_t k = 1; k < items.size(); ++k) {
      const auto lines = HeadTitleLines(list, items[k].head);
      const auto at = std::find(lines.begin(), lines.end(), title);
      if (at == lines.end()) continue;
      FP_WALK_CHECK(ClickRow(screen.ListPreFam, g - 1));
      FP_WALK_CHECK(ClickRow(screen.ListPreFam, static_cast<int>(k)));
      FP_WALK_CHECK(ClickRow(titles, static_cast<int>(at - lines.begin())));
      return true;
    }
  }
  FP_WALK_CHECK(!"title not found");
  return false;
}

bool CentresOfAPlaceByClicks(FpGradeScreen& screen, QAbstractButton* searchByPlace, const PointMasks& masks,
                             int region) {
  FpPlacesView& places = *screen.places;
  FP_WALK_CHECK(Click(searchByPlace));
  ClickMapRegion(places, masks, region);
  FP_WALK_CHECK(places.ListSelLugFP->isVisible());
  // A region of one province may list its towns at once.
  for (int q = 0; !places.townsShown() || places.ListSelLugFP->count() == 0; ++q) {
    FP_WALK_CHECK(q < places.provinceCount());
    if (places.townsShown()) FP_WALK_CHECK(Click(screen.BotRetrocederFP));
    FP_WALK_CHECK(ClickRow(places.ListSelLugFP, q));
  }
  // A province alone has nothing to print: the button waits for the centres.
  FP_WALK_CHECK(!screen.BotImprimir->isVisible());
  FP_WALK_CHECK(ClickRow(places.ListSelLugFP, 0));
  FP_WALK_CHECK(places.placeChosen());
  FP_WALK_CHECK(screen.BotImprimir->isVisible());
  return true;
}

bool BackFromTheTownsOfAProvince(FpGradeScreen& screen, QAbstractButton* searchByPlace, const PointMasks& masks,
                                 const QString& province, bool byEsc) {
  FpPlacesView& places = *screen.places;
  const UniversityTables& u = screen.state().content.university;
  int region = 0;
  int position = -1;
  for (int r = 1; r <= kRegionCount && region == 0; ++r) {
    const RegionProvinceSet set = ProvincesOf(u, r);
    for (int q = 0; q < set.count() && set.count() > 1; ++q)
      if (QString::fromUtf8(TrimTrailingSpaces(set.names[static_cast<std::size_t>(q)])) == province) {
        region = r;
        position = q;
      }
  }
  FP_WALK_CHECK(region != 0);
  const auto stepBack = [&] {
    if (byEsc)
      PressKey(&screen, Qt::Key_Escape);
    else
      return Click(screen.BotRetrocederFP);
    return true;
  };
  const auto headingShows = [&](const QString& text) {
    return screen.PanelCarSel->isVisible() && screen.PanelCarSel->text().trimmed() == text;
  };
  FP_WALK_CHECK(Click(searchByPlace));
  ClickMapRegion(places, masks, region);
  FP_WALK_CHECK(places.ListSelLugFP->isVisible());
  FP_WALK_CHECK(!places.townsShown());
  FP_WALK_CHECK(places.ListSelLugFP->item(position)->text().trimmed() == province);
  FP_WALK_CHECK(ClickRow(places.ListSelLugFP, position));
  FP_WALK_CHECK(places.townsShown());
  FP_WALK_CHECK(headingShows(province));
  FP_WALK_CHECK(stepBack());
  FP_WALK_CHECK(!places.townsShown());
  FP_WALK_CHECK(places.ListSelLugFP->isVisible());
  FP_WALK_CHECK(places.ListSelLugFP->item(position)->text().trimmed() == province);
  FP_WALK_CHECK(!headingShows(province));
  FP_WALK_CHECK(stepBack());
  FP_WALK_CHECK(!headingShows(province));
  return true;
}

bool LeaveStepByStep(QWidget* screen, bool byEsc, QAbstractButton* back, QAbstractButton* exit, int steps) {
  for (int step = 0; step < steps && screen->isVisible(); ++step) {
    if (byEsc)
      PressKey(screen, Qt::Key_Escape);
    else if (!exit || back->isVisible())
      FP_WALK_CHECK(Click(back));
    else
      FP_WALK_CHECK(Click(exit));
  }
  return true;
}

}  // namespace brujula::gui::testing
