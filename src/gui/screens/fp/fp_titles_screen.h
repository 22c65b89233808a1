#pragma once
// The intermediate-grade screen: titles by family group and family with their requirements, jobs and
// subjects and the regions that teach them, or the centres of a place with their titles; the title and
// place reports.
#include <optional>
#include <vector>

#include "core/views/fp/fp_animation.h"
#include "core/views/fp/fp_print.h"
#include "core/views/fp/fp_titles.h"
#include "gui/screens/fp/fp_family_lists.h"
#include "gui/screens/fp/fp_grade_screen.h"

class QFrame;
class QLabel;
class QListWidget;
class QTimer;

namespace brujula::gui {

class GradientButton;

class FpTitlesScreen : public FpGradeScreen,
                       public FpQuestionnaireService,
                       public FpTitleResultService,
                       public TownCentresService {
  Q_OBJECT
 public:
  explicit FpTitlesScreen(AppContext& app);
  ~FpTitlesScreen() override;
  // The questionnaires screen's way in: the next showing starts the intermediate-grade questionnaire.
  void StartIntermediateQuestionnaire() override { setQuestionnaireMode(true); }
  // The search's results: a title's detail with the regions that teach it; a town's centres of every
  // grade. Back from them leads to the results.
  void ShowTitle(int line) override;
  void ShowTownCentres(int province, int firstLine) override;
  void ReturnToSearch() override;

  QLabel* LabelFP1 = nullptr;
  QLabel* LabelAno = nullptr;
  GradientButton* botTit2 = nullptr;
  GradientButton* botLug2 = nullptr;
  GradientButton* botSalir = nullptr;
  QFrame* PanelSelec = nullptr;
  QListWidget* ListTit = nullptr;
  GradientButton* botRequisitos = nullptr;
  GradientButton* BotPuesto = nullptr;
  GradientButton* botAsig = nullptr;
  GradientButton* BotTelefono = nullptr;
  // Questionnaire mode.
  QListWidget* ListGM = nullptr;
  QListWidget* ListGM2 = nullptr;
  QListWidget* ListPeque = nullptr;
  QLabel* LabelPeque = nullptr;
  GradientButton* BitFleGMde = nullptr;
  GradientButton* BitFleGMiz = nullptr;
  GradientButton* BotSalirCues = nullptr;
  GradientButton* BotImprimirCuesGM = nullptr;
  QLabel* LabAyuGM = nullptr;
  QLabel* HeliPeque = nullptr;
  QTimer* TimerAyu = nullptr;
  QTimer* TimerReduce = nullptr;
  // Opening animation when the guidance assistant opens the screen.
  QLabel* heliPicture = nullptr;  // the helicopter
  QLabel* LabelBocadillo = nullptr;  // the pilot's speech bubble
  QTimer* heli = nullptr;
  QTimer* piloto = nullptr;

  void FormActivate();
  void botTit2Click();
  void botLug2Click();
  void botSalirClick();
  void BotRetroFamiClick();
  void ListTitMouseUp(int position);
  void BotRequisitosClick();
  void BotPuestoClick();
  void botAsigClick();
  void BotRetrocederFPClick();
  void BotTelefonoClick();
  void BotImprimirClick();
  void EscapePressed() override;

  // The questionnaires screen sets questionnaire mode before it shows this screen.
  void setQuestionnaireMode(bool on) { questionnaireMode_ = on; }
  bool questionnaireMode() const { return questionnaireMode_; }
  int questionnaireStep() const { return questionnaireStep_; }
  void ListGMClick(int position);
  void ListGM2Click(int position);
  void ListPequeClick(int position);
  void BitFleGMdeClick();
  void BitFleGMizClick();
  void BotSalirCuesClick();
  void BotImprimirCuesGMClick();
  void heliTimer();
  void TimerAyuTimer();
  void TimerReduceTimer();
  void pilotoTimer();
  const PrintBuffer& questionnaireBuffer() const { return questionnaireBuffer_; }

  bool byTitleMode() const { return byTitle_; }
  bool byPlaceMode() const { return byPlace_; }
  bool groupLevel() const { return titleSearch_->groupLevel(); }
  // The main menu's door: the start state at once.
  void PrepareFromMenu();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void chooseTitle(int title) override;
  void leaveGridForTitle() override;
  TitleReport titleReport(const ReportRegions& regions) const override;
  void regionChoiceShown(bool open) override;
  // Out of the questionnaire and every view, the start buttons shown.
  void resetToStart();
  void showStart();
  // The helicopter and its pilot stop and hide.
  void stopFlight();
  void hideStartButtons();
  void hideDetailButtons();
  void hideTitleButtons();
  void startQuestionnaire();
  void showAreas();
  void hideQuestionnaire();

  bool byTitle_ = false;
  bool questionnaireMode_ = false;
  int questionnaireStep_ = 0;
  std::vector<int> chosenAreas_;
  std::vector<int> itemNumbers_;  // ListGM2 position -> item
  std::vector<int> recommended_;  // step 3 titles
  PrintBuffer questionnaireBuffer_;
  HeliFlight flight_;
  int reduceStep_ = 0;
  void slideHelp(const QString& caption);
};

}  // namespace brujula::gui
