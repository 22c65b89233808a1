#include "helpers/fp_walks.h"

#include <QDebug>
#include <QTableWidget>
#include <algorithm>

#include "core/views/fp/fp_titles.h"
#include "gui/platform/gradient_button.h"
#include "gui/screens/fp/fp_grade_screen.h"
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
