#pragma once
// What the intermediate-grade and higher-grade screens have in common: the title search by group and
// family, the places view with its centres grid and the region choice of the title report, and the
// handlers that behave alike on both (a family list click, a title row of the grid, the region choice's
// list and accept button, the close question). Each screen builds its own controls and
// hands them here; what differs (the title chosen, the report of a title) it says in its overrides.
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QRect>
#include <QTimer>
#include <functional>
#include <initializer_list>
#include <optional>

#include "core/views/fp/fp_print.h"
#include "core/views/fp/fp_titles.h"
#include "gui/screens/common/content_screen.h"
#include "gui/screens/fp/fp_family_lists.h"
#include "gui/screens/fp/fp_places_view.h"

namespace brujula::gui {

class FpRegionChoicePanel;
class GradientButton;
class HiddenTimers;

class FpGradeScreen : public ContentScreen {
  Q_OBJECT
 public:
  FpGradeScreen(AppContext& app, ScreenId id, FpGrade grade);

  QLabel* PanelSelTit = nullptr;
  QLabel* PanelCarSel = nullptr;
  QListWidget* ListPreFam = nullptr;
  QLabel* Labeltitulo = nullptr;
  QListWidget* listSelFP = nullptr;
  GradientButton* BotRetrocederFP = nullptr;
  GradientButton* BotImprimir = nullptr;
  QFrame* PanelImp = nullptr;
  QListWidget* ListImp = nullptr;
  GradientButton* BotAceptar = nullptr;
  QLabel* LabelSelCom1 = nullptr;
  QLabel* LabelSelCom2 = nullptr;
  FpRegionChoicePanel* regionChoice = nullptr;  // PanelImp and its controls
  FpPlacesView* places = nullptr;  // mapa, mapac, mapam, PanelMapa, ListSelLugFP, listBarcelona, BotCerrar, reja

  void ListPreFamMouseUp(int position);
  void rejaDblClick(int row);
  void BotAceptarClick();
  void ListImpClick(int position);
  bool FormCloseQuery() override;

  int selectedTitle() const { return selectedTitle_; }

 protected:
  // The family and title lists (ListPreFam, the screen's title list, Labeltitulo and PanelSelTit made
  // first): a row of ListPreFam goes to ListPreFamMouseUp, a row of the title list to `titleRowChosen`.
  void attachTitleSearch(QListWidget* titles, int familiesHeight, int groupsHeight,
                         const std::function<void(int row)>& titleRowChosen);
  // The places view over `panel` (listSelFP made first), its grid rows to rejaDblClick, and the region
  // choice at `choiceGeometry`.
  void attachPlaces(const FpPlacesConfig& config, const FpPlacesGeometry& geometry, QWidget* panel,
                    const QRect& choiceGeometry);
  // The screen's timers and the places view's stop while the screen is hidden or asks whether to close.
  void stopTimersWhileHidden(std::initializer_list<QTimer*> screenTimers);
  // A row of the title list: the title it lists, if any, is chosen.
  void titleAt(int position);
  virtual void chooseTitle(int title) = 0;
  // What the screen hides when a title row of the centres grid takes it from the place to the title.
  virtual void leaveGridForTitle() {}
  // The title report with `regions` (every region when none), or the region choice when it needs one.
  void printTitleReport(const ReportRegions& regions);
  virtual TitleReport titleReport(const ReportRegions& regions) const = 0;
  // After a title report: whether it opened the region choice (true) or was shown for printing.
  virtual void regionChoiceShown(bool /*open*/) {}
  QString text(int n) const;

  const FpGrade grade_;
  bool byPlace_ = false;
  std::optional<FpTitleSearch> titleSearch_;  // ListPreFam, the title list and Labeltitulo
  int selectedTitle_ = 0;
  HiddenTimers* hiddenTimers_ = nullptr;
};

}  // namespace brujula::gui
