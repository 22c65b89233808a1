#include "gui/screens/fp/fp_grade_screen.h"

#include <QListWidget>
#include <QTableWidget>

#include "core/text/text.h"
#include "gui/screens/common/hidden_timers.h"
#include "gui/screens/common/navigator.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/fp/fp_region_choice.h"
#include "gui/screens/fp/fp_widgets.h"

namespace brujula::gui {

FpGradeScreen::FpGradeScreen(AppContext& app, ScreenId id, FpGrade grade) : ContentScreen(app, id), grade_(grade) {}

QString FpGradeScreen::text(int n) const { return Display(state().text(n)); }

void FpGradeScreen::attachTitleSearch(QListWidget* titles, int familiesHeight, int groupsHeight,
                                      const std::function<void(int row)>& titleRowChosen) {
  OnRowChosen(ListPreFam, [this](int row) { ListPreFamMouseUp(row); });
  OnRowChosen(titles, titleRowChosen);
  titleSearch_.emplace(state(), grade_, FpTitleSearch::Controls{ListPreFam, titles, Labeltitulo, PanelSelTit},
                       familiesHeight, groupsHeight);
}

void FpGradeScreen::attachPlaces(const FpPlacesConfig& config, const FpPlacesGeometry& geometry, QWidget* panel,
                                 const QRect& choiceGeometry) {
  places = new FpPlacesView(*this, config, geometry, panel, PanelSelTit, PanelCarSel, listSelFP);
  OnGridRowChosen(places->reja, [this](int row) { rejaDblClick(row); });
  AttachRegionChoice(*this, choiceGeometry);
}

void FpGradeScreen::stopTimersWhileHidden(std::initializer_list<QTimer*> screenTimers) {
  QList<QTimer*> timers(screenTimers);
  timers << places->TimerEstrellas << places->TimerParpadeo;
  hiddenTimers_ = new HiddenTimers(this, timers);
}

void FpGradeScreen::ListPreFamMouseUp(int position) { titleSearch_->Click(position); }

void FpGradeScreen::titleAt(int position) {
  if (const std::optional<int> title = titleSearch_->TitleAt(position)) chooseTitle(*title);
}

void FpGradeScreen::rejaDblClick(int row) {
  if (!byPlace_ || !places->gridTitlesEnabled()) return;
  const int title = places->GridRowTitle(row);
  if (title == 0) return;
  places->ListSelLugFP->hide();
  places->HideDetailMaps();
  leaveGridForTitle();
  places->ClearGrid();
  byPlace_ = false;
  titleSearch_->ListTitle(title);
  chooseTitle(title);
}

void FpGradeScreen::printTitleReport(const ReportRegions& regions) {
  TitleReport report = titleReport(regions);
  ShowTitleReport(*this, report, *regionChoice, *places, listSelFP);
  regionChoiceShown(report.needsRegionChoice);
}

void FpGradeScreen::BotAceptarClick() { printTitleReport(regionChoice->Accept()); }

void FpGradeScreen::ListImpClick(int position) { regionChoice->RemoveAt(position); }

bool FpGradeScreen::FormCloseQuery() {
  // Every timer stops while the question is asked; a screen that stays open goes on where it was.
  return hiddenTimers_->PausedWhile([this] { return navigation().ConfirmLeave(this); });
}

}  // namespace brujula::gui
