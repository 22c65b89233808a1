#pragma once
// The advice questionnaire: the student selects the personal qualities and the interests that fit, and
// gets the 12 interest areas ranked for each list and for their average, the degrees and FP titles of a
// ranked area, and a report to print or save. Marks, rankings and report come from core.
#include <QString>
#include <memory>

#include "core/views/guidance/advice.h"
#include "core/views/guidance/result_explanations.h"
#include "gui/screens/common/content_screen.h"
#include "gui/screens/common/help_assistant.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace brujula::gui {

class GradientButton;
class ShadowLabel;
class WhyColumn;

class AdviceScreen : public ContentScreen {
  Q_OBJECT
 public:
  enum class Mode { Qualities, Interests, Average };

  explicit AdviceScreen(AppContext& app);
  ~AdviceScreen() override;

  QFrame* PanelMenuCon = nullptr;
  GradientButton* Menucua = nullptr;
  GradientButton* MenuGus = nullptr;
  GradientButton* MenuMedia = nullptr;
  GradientButton* MenuRetroCon = nullptr;
  QFrame* PanelListCon = nullptr;
  QListWidget* ListCua = nullptr;
  QListWidget* Listint = nullptr;
  QTableWidget* ListResul = nullptr;
  QLabel* PanelResCon = nullptr;
  QListWidget* ListCarreras = nullptr;
  QPushButton* VerResul = nullptr;
  QPushButton* revisa = nullptr;
  QPushButton* acabarCua = nullptr;
  QPushButton* ImpResul = nullptr;
  QPushButton* grabar = nullptr;
  ShadowLabel* labelCentro = nullptr;
  QLabel* LabelAviso = nullptr;
  HelpAssistantParts help;
  std::unique_ptr<HelpAssistant> assistant;

  void FormShow();
  // Asks whether to start afresh; yes forgets both lists and shows the whole menu.
  void AskStartAfresh();
  void MenucuaClick();
  void MenuGusClick();
  void MenuMediaClick();
  void MenuRetroConClick();
  void ListCuaClick(int row);
  void ListCuaKeyPress(int key);
  void VerResulClick();
  void revisaClick();
  void acabarCuaClick();
  void ListResulClick(int row);
  void ListResulMouseMove(const QPoint& pos);
  void ListCarrerasClick();
  // The "¿Por qué?" button of ranking row `row` (0-based): what counted for that area, in ListCarreras.
  void BotPorQueClick(int row);
  void ImpResulClick();
  void grabarClick();
  void TimerAyudaTimer();
  void ShowHelpMessage(int n);

  Mode mode = Mode::Qualities;
  bool qualitiesFilled = false;
  bool interestsFilled = false;
  AdviceMarks qualityMarks{};
  AdviceMarks interestMarks{};
  AdviceRanking lastRanking;
  std::vector<bool> qualitySelection;  // what the marks were computed from
  std::vector<bool> interestSelection;
  WhyColumn* whyButtons = nullptr;     // one beside each ranking row
  int explainedRow = -1;               // the row whose explanation ListCarreras shows
  QString StudentName;

  bool FormCloseQuery() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QuestionnaireSources sources() const;
  void OpenList(Mode listMode);
  QListWidget* modeList() const;
  void ShowRanking(const AdviceMarks& marks, const QString& title);
  void MarkMenuButton(GradientButton* button, bool marked);
  bool BuildReport(AdviceReport& report);
  AdviceSelections Selections() const;
};

}  // namespace brujula::gui
