#pragma once
// The higher-grade screen: titles by family group and family with a title menu (where it is taught, its
// requirements, subjects and information, its report, the statistics charts), or the centres of a place;
// the region's web page.
#include <optional>
#include <vector>

#include "core/views/fp/fp_print.h"
#include "core/views/fp/fp_titles.h"
#include "gui/screens/fp/fp_family_lists.h"
#include "gui/screens/fp/fp_grade_screen.h"

class QFrame;
class QLabel;
class QListWidget;

namespace brujula::gui {

class GradientButton;
class ShadowLabel;

class FpByRegionScreen : public FpGradeScreen, public FpTitleResultService {
  Q_OBJECT
 public:
  explicit FpByRegionScreen(AppContext& app);
  ~FpByRegionScreen() override;
  // The search's results: a title's menu with the regions that teach it on the map. Back from it leads
  // to the results.
  void ShowTitle(int line) override;
  void ReturnToSearch() override;

  ShadowLabel* LabelFP1 = nullptr;
  ShadowLabel* labelCentro = nullptr;
  QFrame* PanelFP = nullptr;
  GradientButton* MenuFP1 = nullptr;
  GradientButton* MenuFP2 = nullptr;
  GradientButton* MenuFP3 = nullptr;
  QFrame* PanelSel = nullptr;
  QListWidget* ListTitFP = nullptr;
  GradientButton* botTodaFP = nullptr;
  GradientButton* BotInternetC = nullptr;
  QFrame* PanelFpTit = nullptr;
  std::vector<GradientButton*> MenuFpTit;  // MenuFpTit1 … MenuFpTit6 at 1..6, MenuFPTitEst at 7
  QFrame* PanelEstadistica = nullptr;
  GradientButton* ButtonEstad1 = nullptr;
  GradientButton* ButtonEstad2 = nullptr;
  GradientButton* ButtonEstadTrabajo = nullptr;
  GradientButton* ButtonEstad3 = nullptr;

  void MenuFP1Click();
  void MenuFP2Click();
  void menuFP3Click();
  void ListTitFPMouseUp(int position);
  void MenuFpTit1Click();
  void MenuFpTit2Click();
  void MenuFpTit3Click();
  void MenuFpTit4Click();
  void MenuFpTit5Click();
  void MenuFpTit6Click();
  void MenuFPTitEstClick();
  void ButtonEstad1Click();
  void ButtonEstad2Click();
  void ButtonEstadTrabajoClick();
  void ButtonEstad3Click();
  void botTodaFPMouseUp();
  void BotInternetCMouseUp();
  void BotImprimirClick();
  void BotRetrocederFPClick();
  void EscapePressed() override;

  bool byPlace() const { return byPlace_; }
  // The family the statistics are about: the title's family, 5 when it has none.
  int statisticsFamily() const;
  // The main menu's door: the start menu and the title shown.
  void PrepareFromMenu();

 private:
  void chooseTitle(int title) override;
  void leaveGridForTitle() override;
  TitleReport titleReport(const ReportRegions& regions) const override;
  void regionChoiceShown(bool open) override;
  // Every view closed, the start menu shown.
  void resetToStart();
  void markMenu(int button);
  void showDetails(const std::vector<DetailLine>& lines, int heading);
  void openCharts();
  JobsChartsService* jobsCharts();
};

}  // namespace brujula::gui
