#pragma once
// The basic-grade screen (initial professional qualification): the nine families, their titles with the
// jobs shown while the mouse is over one, a title's requirements, jobs and subjects and the centres of a
// region that teach it, the centres of a place, and the title and place reports.
#include <memory>
#include <vector>

#include "core/views/fp/fp_basic.h"
#include "gui/screens/common/content_screen.h"

class QFrame;
class QLabel;
class QListWidget;
class QTimer;

namespace brujula::gui {

class FpPlacesView;
class GradientButton;
class HiddenTimers;
class HelpAssistant;

class BasicFpScreen : public ContentScreen, public BasicGradeService, public BasicTitleResultService {
  Q_OBJECT
 public:
  explicit BasicFpScreen(AppContext& app);
  ~BasicFpScreen() override;
  void ShowInitialView() override { PrepareFromMenu(); }
  // The search's results: a title's detail with the regions that teach it. Back from it leads to the
  // results.
  void ShowBasicTitle(int title) override;
  void ReturnToSearch() override;

  QLabel* LabelFPIp1 = nullptr;
  QLabel* LabelAno = nullptr;
  QLabel* PanelSelTit0 = nullptr;
  QListWidget* ListSelFp = nullptr;
  QListWidget* ListTitFP = nullptr;
  QLabel* Labeltitulo = nullptr;
  QListWidget* ListFPExpli = nullptr;
  QListWidget* Listsel = nullptr;
  GradientButton* BotLug = nullptr;
  GradientButton* BotRetrocederFP = nullptr;
  GradientButton* BotRequisitos = nullptr;
  GradientButton* BotAsig = nullptr;
  GradientButton* BotTra = nullptr;
  GradientButton* BotImprimir = nullptr;
  QLabel* PanelCarSel = nullptr;
  QLabel* PanelSelTit = nullptr;
  QWidget* PanelAyuda = nullptr;
  QTimer* TimerAyuda = nullptr;
  QTimer* TimerAyu = nullptr;
  FpPlacesView* places = nullptr;  // mapa, PanelMapa, ListSelLugFP, reja, TimerParpadeo

  void ListSelFpMouseMove(int position);
  void ListSelFpMouseUp(int position);
  void ListTitFPMouseMove(int position);
  void ListTitFPMouseUp(int position);
  void BotRequisitosClick();
  void BotTraClick();
  void botAsigClick();
  void BotLugClick();
  void BotRetrocederFPClick();
  void BotImprimirClick();
  void TimerAyudaTimer();
  void TimerAyuTimer();
  bool FormCloseQuery() override;
  void EscapePressed() override { BotRetrocederFPClick(); }

  int selectedTitle() const { return selectedTitle_; }
  bool byTitle() const { return byTitle_; }
  bool byPlace() const { return byPlace_; }
  // The main menu's door: the start state with the families, the place search and the back button.
  void PrepareFromMenu();

 private:
  HiddenTimers* hiddenTimers_ = nullptr;
  void showDetails(const std::vector<std::string>& lines, int heading);
  void returnToCaller();
  // Every view closed, the families shown as the menu's door shows them.
  void resetToStart();
  QString text(int n) const;

  std::unique_ptr<HelpAssistant> assistant_;
  int family_ = 0;
  std::vector<BasicTitleItem> titleItems_;
  int hoverRow_ = -1;
  int selectedTitle_ = 0;
  bool byTitle_ = false;
  bool byPlace_ = false;
  int headingBlink_ = 0;
};

}  // namespace brujula::gui
