#pragma once
// The higher-grade screen: titles by family group and family with a title menu (where it is taught, its
// requirements, subjects and information, its report, the statistics charts), or the centres of a place;
// the region's web page.
#include <optional>
#include <vector>

#include "core/views/fp/fp_print.h"
#include "core/views/fp/fp_titles.h"
#include "gui/screens/common/content_screen.h"
#include "gui/screens/fp/fp_family_lists.h"

class QFrame;
class QLabel;
class QListWidget;

namespace brujula::gui {

class FpPlacesView;
class FpRegionChoicePanel;
class GradientButton;
class HiddenTimers;
class ShadowLabel;

class FpByRegionScreen : public ContentScreen {
  Q_OBJECT
 public:
  explicit FpByRegionScreen(AppContext& app);

  ShadowLabel* LabelFP1 = nullptr;
  ShadowLabel* labelCentro = nullptr;
  QFrame* PanelFP = nullptr;
  GradientButton* MenuFP1 = nullptr;
  GradientButton* MenuFP2 = nullptr;
  GradientButton* MenuFP3 = nullptr;
  QLabel* PanelSelTit = nullptr;
  QLabel* PanelCarSel = nullptr;
  QFrame* PanelSel = nullptr;
  QListWidget* ListPreFam = nullptr;
  QListWidget* ListTitFP = nullptr;
  QLabel* Labeltitulo = nullptr;
  QListWidget* listSelFP = nullptr;
  GradientButton* BotRetrocederFP = nullptr;
  GradientButton* BotImprimir = nullptr;
  GradientButton* botTodaFP = nullptr;
  GradientButton* BotInternetC = nullptr;
  QFrame* PanelFpTit = nullptr;
  std::vector<GradientButton*> MenuFpTit;  // MenuFpTit1 … MenuFpTit6 at 1..6, MenuFPTitEst at 7
  QFrame* PanelEstadistica = nullptr;
  GradientButton* ButtonEstad1 = nullptr;
  GradientButton* ButtonEstad2 = nullptr;
  GradientButton* ButtonEstadTrabajo = nullptr;
  GradientButton* ButtonEstad3 = nullptr;
  QFrame* PanelImp = nullptr;
  QListWidget* ListImp = nullptr;
  GradientButton* BotAceptar = nullptr;
  QLabel* LabelSelCom1 = nullptr;
  QLabel* LabelSelCom2 = nullptr;
  FpRegionChoicePanel* regionChoice = nullptr;  // PanelImp and its controls
  FpPlacesView* places = nullptr;

  void MenuFP1Click();
  void MenuFP2Click();
  void menuFP3Click();
  void ListPreFamMouseUp(int position);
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
  void BotAceptarClick();
  void ListImpClick(int position);
  void BotRetrocederFPClick();
  void rejaDblClick(int row);
  bool FormCloseQuery() override;
  void EscapePressed() override;

  bool byPlace() const { return byPlace_; }
  int selectedTitle() const { return selectedTitle_; }
  // The family the statistics are about: the title's family, 5 when it has none.
  int statisticsFamily() const;
  // The main menu's door: the start menu and the title shown.
  void PrepareFromMenu();

 private:
  HiddenTimers* hiddenTimers_ = nullptr;
  void chooseTitle(int title);
  void markMenu(int button);
  void showDetails(const std::vector<DetailLine>& lines, int heading);
  void printTitleReport(const ReportRegions& regions);
  void openCharts();
  JobsChartsService* jobsCharts();
  QString text(int n) const;

  bool byPlace_ = false;
  std::optional<FpTitleSearch> titleSearch_;  // ListPreFam, ListTitFP and Labeltitulo
  int selectedTitle_ = 0;
};

}  // namespace brujula::gui
