#pragma once
// The itineraries and questionnaires screen: from its menu the student answers the interests
// questionnaire (the first part only, or whole) and reads, saves and prints the results, goes to the
// intermediate-grade questionnaire or to the education system chart, or builds the itineraries diagram.
// The scoring and every line shown come from core (views/guidance).
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/views/guidance/itineraries_diagram.h"
#include "core/views/guidance/questionnaire_scoring.h"
#include "core/views/guidance/result_file.h"
#include "gui/screens/common/content_screen.h"
#include "gui/screens/common/help_assistant.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTimer;
class QToolButton;

namespace brujula::gui {

class GradientButton;
class TiledPicture;
class WhyColumn;

class ItinerariesScreen : public ContentScreen {
  Q_OBJECT
 public:
  explicit ItinerariesScreen(AppContext& app);
  ~ItinerariesScreen() override;

  // Menu.
  QFrame* PanelMenu = nullptr;
  GradientButton* botCuestio = nullptr;
  GradientButton* BotItinerarios = nullptr;
  GradientButton* BotLOMCE = nullptr;
  GradientButton* BitAcabarLogse = nullptr;
  QFrame* PanelMenu2 = nullptr;
  GradientButton* BotCuestio1 = nullptr;
  GradientButton* BotCuestio2 = nullptr;
  GradientButton* BotCuestio3 = nullptr;

  // Itineraries area with the help assistant.
  QFrame* PanelItiner = nullptr;
  QWidget* degradeIti = nullptr;
  QLabel* LabelAno = nullptr;
  QLabel* LabelAviso = nullptr;
  HelpAssistantParts help;
  std::unique_ptr<HelpAssistant> assistant;

  // Questionnaire area.
  QFrame* PanelCuestio = nullptr;
  QTableWidget* Gcuestio = nullptr;
  QPushButton* BotResCues = nullptr;
  QPushButton* AcabarCues = nullptr;
  QPushButton* ImpResul = nullptr;
  QPushButton* grabar = nullptr;
  QPushButton* BotContinuar = nullptr;
  QListWidget* ListresCues = nullptr;
  QFrame* PanelCar = nullptr;
  QListWidget* ListCar = nullptr;
  QPushButton* BotCerrar = nullptr;
  QPushButton* BotImpTit = nullptr;

  // Itineraries diagram.
  QWidget* diagramCanvas = nullptr;         // the diagram drawn beside the narrowed itineraries area
  std::vector<QToolButton*> diagramButtons;  // entry n is button n (2 to 51)
  std::vector<DiagramPlace> diagramPlaces;   // where each sits
  QListWidget* List_Sel = nullptr;
  QPushButton* BotCerrarV = nullptr;
  QPushButton* botContextual = nullptr;
  QTimer* TimerParpadeo = nullptr;
  QTimer* listAnimation = nullptr;
  DiagramState diagramState;
  ListGeometry listGeometry;
  int listAnimationStep = 0;
  int blinkCount = 0;

  void b48Click(int n);
  void BotCerrarVMouseUp();
  void botContextualMouseUp();
  void TimerParpadeoTimer();
  void botContextualMouseMove();
  void FormMouseMove();
  void ListAnimationTick();
  // Ends the opening animation of List_Sel at once.
  void FinishListAnimation();
  void FormKeyDown(int key);
  // Every text the diagram shows, for its accessible description.
  QString DiagramTexts() const;

  // Handlers.
  void botCuestioClick();
  void BotItinerariosClick();
  void BotLOMCEClick();
  void BitAcabarLogseClick();
  void BotCuestio1Click();
  void BotCuestio2Click();
  void BotCuestio3Click();
  void GcuestioClick();
  void GcuestioKeyPress(int key);
  void BotResCuesClick();
  void acabarCuesClick();
  void BotContinuarClick();
  void ImpResulClick();
  void grabarClick();
  void ListresCuesMouseMove(const QPoint& pos);
  void ListresCuesClick(int row);
  void ListCarClick();
  void BotCerrarMouseUp();
  void BotImpTitMouseUp();
  // The "¿Por qué?" button of result line `line` (1-based): its explanation in the detail panel.
  void BotPorQueClick(int line);
  void TimerAyudaTimer();
  void FormClick();
  void PanelMenuClick();
  void payudaClick();
  void ShowHelpMessage(int n);

  // The main menu's door 4 shows the itineraries buttons, door 9 the questionnaires button.
  void ShowMenuFor(bool questionnaires);
  // The help panel's hint for the menu on show, until the first help message.
  void ShowMenuHint();
  // Opens the FP browser on its intermediate-grade questionnaire.
  void OpenIntermediateQuestionnaire();

  // Screen state.
  bool questionsFilled = false;
  bool answersKept = false;
  bool shortMode = false;
  bool secondPartPending = false;
  int questionsInPlay = 0;
  bool resultsShown = false;
  bool questionnaireActive = false;
  bool RetryAllowed = true;
  QString StudentName;
  Answers answers;
  std::optional<FullResult> fullResult;
  std::vector<std::string> resultLines;  // ResultLines shown now
  std::vector<std::string> detailLines;  // the area detail shown in PanelCar
  std::vector<std::string> detailWhy;    // why the area has its mark, shown and printed after its detail
  std::optional<MarkTally> shortFirstPart;     // what made the first-part verdict shown now
  WhyColumn* whyButtons = nullptr;             // beside the result lines that have an explanation
  std::vector<std::string> explanationLines;  // the explanation shown in PanelCar
  int explainedLine = 0;                       // its result line; 0 when PanelCar shows a detail

  bool FormCloseQuery() override;
  void EscapePressed() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QuestionnaireSources sources() const;
  void BeginQuestionnaire(bool firstPartOnly);
  void StartQuestionnaire();
  void FillRow(int question);
  void ShowAnswer(int question);
  void CloseQuestionArea();
  void ShowResults();
  void AddWhyButtons();
  std::vector<std::string> ExplanationOf(int line) const;
  // The results with their explanations after them, as printed and saved.
  PrintLines ResultsReport() const;
  int QuestionCount() const;
  bool AskReportName();
  void BuildDiagram();
  void ApplyAdvance(const DiagramAdvance& advance);
  void ShowDiagramButtons();
  void OpenList(const std::vector<std::string>& lines, const ListGeometry& geometry);
  // The width List_Sel needs for its longest line.
  int ListWidthFor(const std::vector<std::string>& lines) const;
  void CloseDiagramContent();
  void ResetDiagramView();
  void SetContextualColour(Colour colour);
};

}  // namespace brujula::gui
