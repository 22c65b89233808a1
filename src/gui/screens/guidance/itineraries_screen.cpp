/*
 * Runs the itineraries screen: a menu, a questionnaire in a table, its results in a list, and a
 * panel for explanations and details, beside the diagram it also hosts. Starting a questionnaire
 * sets how many questions are in play and fills the table; clicks change the answers; showing the
 * results builds either a short or a full result, and the later explanations, printing and saving
 * read from that. The answers are indexed by question number from 1, with 1 as the starting value.
 * The flags for kept answers, filled questions and a pending second part decide what the next
 * start keeps, asks or clears, so they have to be set before it.
 */
#include "gui/screens/guidance/itineraries_screen.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "core/text/text.h"
#include "core/views/guidance/result_explanations.h"
#include "core/views/guidance/result_file.h"
#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/resources/icons.h"
#include "gui/screens/common/decoration.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/common/user_actions.h"
#include "gui/screens/common/why_button.h"
#include "gui/screens/dialogs/question_dialog.h"
#include "gui/screens/guidance/guidance_common.h"
#include "gui/screens/common/app_context.h"

namespace brujula::gui {
namespace {

constexpr Colour kTeal = 0x00808000;
constexpr int kResultTextLeft = 24;  // where a result line's text starts, after its area's picture
constexpr Colour kGridColour = 0x00F0FBFF;
constexpr int kMenuWidth = 250;

// Leaves a margin of 12 on both sides of the buttons placed at x 12: 250 - 24 = 226.
constexpr int kMenuButtonWidth = kMenuWidth - 24;

// A vertical shade over the itineraries area: teal to a darker teal.
class Shade : public QWidget {
 public:
  explicit Shade(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("degradeIti")); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    GradientFill(p, rect(), 0x00A0A040, 0x00404000);
  }
};

// The results list draws its maroon frame with rounded corners while it is scrolled to its top.
class ResultsList : public QListWidget {
 public:
  explicit ResultsList(QWidget* parent) : QListWidget(parent) {}

 protected:
  // The frame is painted after the rows, so it lies over them. It uses fixed viewport coordinates
  // that fit the first rows alone, hence nothing is drawn once the list is scrolled or while it is
  // empty.
  void paintEvent(QPaintEvent* event) override {
    QListWidget::paintEvent(event);
    if (verticalScrollBar()->value() != 0 || count() == 0) return;
    QPainter p(viewport());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ToQColor(ColorMaroon), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRect(QPoint(0, kFrameTop), QPoint(viewport()->width() - kFrameRightGap, kFrameBottom)), 15, 15);
  }

 public:
  static constexpr int kFrameTop = 20;
  static constexpr int kFrameBottom = 140;
  static constexpr int kFrameRightGap = 22;
  static constexpr int kRowHeight = 20;
};

}  // namespace

// Creates every control once and leaves the questionnaire, results and detail panels hidden; the
// click handlers only show, hide and refill them. Captions that depend on the questionnaire's
// stage are left empty here and set when it starts.
ItinerariesScreen::ItinerariesScreen(AppContext& app) : ContentScreen(app, ScreenId::Form2) {
  DecorateScreen(*this);
  const ProgramState& s = state();
  auto T = [&s](int n) { return Ui(s.text(n)); };
  const int adjust = s.fontSizeAdjust;
  SetBackground(client(), kTeal);

  PanelItiner = new QFrame(client());
  PanelItiner->setObjectName("PanelItiner");
  PanelItiner->setGeometry(0, 0, kClientWidth, kClientHeight);
  degradeIti = new Shade(PanelItiner);
  degradeIti->setGeometry(0, 0, kClientWidth, kClientHeight);
  // The frame strips stay above the itineraries area.
  TilArr->raise();
  TilIzq->raise();
  TilDer->raise();

  LabelAno = new QLabel(PanelItiner);
  LabelAno->setObjectName("LabelAno");
  LabelAno->setGeometry(30, 640, 290, 110);
  // The user's size adjustment may be negative, so this and the other adjusted fonts have a lower
  // limit.
  LabelAno->setFont(ScreenFont(std::max(8, 33 + adjust)));
  LabelAno->setText(T(175) + "\n2015/16");
  SetTextColour(LabelAno, ColorPaleYellow);

  help = BuildHelpPanel(PanelItiner, "payuda", QRect(30, 420, 270, 200), kHelpLines, this);
  assistant = std::make_unique<HelpAssistant>(AssistantVariant::Questionnaires, help, state().assistant, state(),
                                              app.pictures.assistantFrames);
  connect(help.TimerAyuda, &QTimer::timeout, this, &ItinerariesScreen::TimerAyudaTimer);

  PanelMenu = new QFrame(PanelItiner);
  PanelMenu->setObjectName("PanelMenu");
  PanelMenu->setGeometry(30, 72, kMenuWidth, 280);
  PanelMenu->setFrameShape(QFrame::Panel);
  PanelMenu->setFrameShadow(QFrame::Raised);
  SetBackground(PanelMenu, ColorPaleYellow);
  botCuestio = MenuButton(PanelMenu, "botCuestio", T(52), QRect(12, 14, kMenuButtonWidth, 44), true);
  BotItinerarios =
      MenuButton(PanelMenu, "BotItinerarios", T(21) + " " + T(436), QRect(12, 70, kMenuButtonWidth, 44), true);
  BotLOMCE = MenuButton(PanelMenu, "BotLOMCE", T(437) + " " + T(438), QRect(12, 126, kMenuButtonWidth, 44), true);
  BitAcabarLogse = MenuButton(PanelMenu, "BitAcabarLogse", T(82), QRect(12, 222, kMenuButtonWidth, 44), true);
  connect(botCuestio, &QAbstractButton::clicked, this, &ItinerariesScreen::botCuestioClick);
  connect(BotItinerarios, &QAbstractButton::clicked, this, &ItinerariesScreen::BotItinerariosClick);
  connect(BotLOMCE, &QAbstractButton::clicked, this, &ItinerariesScreen::BotLOMCEClick);
  connect(BitAcabarLogse, &QAbstractButton::clicked, this, &ItinerariesScreen::BitAcabarLogseClick);

  PanelMenu2 = new QFrame(PanelItiner);
  PanelMenu2->setObjectName("PanelMenu2");
  // Starts at x 260 (30 + 250 - 20), so the submenu overlaps the right edge of the menu it opens
  // from by 20 pixels.
  PanelMenu2->setGeometry(PanelMenu->geometry().right() + 1 - 20, 86, kMenuWidth, 178);
  PanelMenu2->setFrameShape(QFrame::Panel);
  PanelMenu2->setFrameShadow(QFrame::Raised);
  SetBackground(PanelMenu2, ColorCream);
  BotCuestio1 = MenuButton(PanelMenu2, "BotCuestio1", T(76), QRect(12, 12, kMenuButtonWidth, 44), true);
  BotCuestio2 = MenuButton(PanelMenu2, "BotCuestio2", T(77), QRect(12, 66, kMenuButtonWidth, 44), true);
  BotCuestio3 = MenuButton(PanelMenu2, "BotCuestio3", T(91), QRect(12, 120, kMenuButtonWidth, 44), true);
  BotCuestio1->setToolTip(T(3));
  BotCuestio2->setToolTip(T(4));
  BotCuestio3->setToolTip(T(75));
  connect(BotCuestio1, &QAbstractButton::clicked, this, &ItinerariesScreen::BotCuestio1Click);
  connect(BotCuestio2, &QAbstractButton::clicked, this, &ItinerariesScreen::BotCuestio2Click);
  connect(BotCuestio3, &QAbstractButton::clicked, this, &ItinerariesScreen::BotCuestio3Click);
  PanelMenu2->hide();

  // The questionnaire area is as wide as a whole result line (60 characters) with its "why" button
  // beside it, within the screen.
  const int resultsWidth = std::clamp(
      kResultTextLeft + QFontMetrics(NamedFont("Courier New", std::max(6, 11 + adjust), true))
                            .horizontalAdvance(QString(60, QChar('M'))) +
          4 + WhyButtonWidth(T(kWhyCaptionText)) + 1 + 2 * 2 + style()->pixelMetric(QStyle::PM_ScrollBarExtent),
      561, kClientWidth - 325 - 40 - 16);
  // The panel adds 8 pixels on both sides of the table. At the smallest width, 561, it is 577 wide
  // and ends at 902; at the largest it ends 40 pixels before the client's right edge.
  PanelCuestio = new QFrame(PanelItiner);
  PanelCuestio->setObjectName("PanelCuestio");
  PanelCuestio->setGeometry(325, 72, resultsWidth + 16, 593);
  PanelCuestio->setFrameShape(QFrame::Panel);
  PanelCuestio->setFrameShadow(QFrame::Raised);
  SetBackground(PanelCuestio, ColorDarkGreen);

  Gcuestio = new QTableWidget(PanelCuestio);
  Gcuestio->setObjectName("Gcuestio");
  Gcuestio->setGeometry(8, 8, resultsWidth, 527);
  Gcuestio->setColumnCount(3);
  Gcuestio->setColumnWidth(0, 335);
  Gcuestio->setColumnWidth(1, 95);
  Gcuestio->setColumnWidth(2, 35);
  Gcuestio->horizontalHeader()->setStretchLastSection(true);
  Gcuestio->verticalHeader()->hide();
  Gcuestio->verticalHeader()->setDefaultSectionSize(22);
  Gcuestio->setSelectionBehavior(QAbstractItemView::SelectRows);
  Gcuestio->setSelectionMode(QAbstractItemView::SingleSelection);
  Gcuestio->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Gcuestio->setWordWrap(false);
  Gcuestio->setFont(ScreenFont(std::max(6, 9 + adjust)));
  SetBackground(Gcuestio, kGridColour);
  // Lets Return and Enter change the answer of the current row from the keyboard, as a click does.
  Gcuestio->installEventFilter(this);
  connect(Gcuestio, &QTableWidget::cellClicked, this, [this](int row, int) {
    // GcuestioClick works on the current row, so the clicked row has to become current first.
    Gcuestio->setCurrentCell(row, 1);
    GcuestioClick();
  });

  ListresCues = new ResultsList(PanelCuestio);
  ListresCues->setObjectName("ListresCues");
  // Takes the same place as the question table: one of the two is shown at a time.
  ListresCues->setGeometry(8, 8, resultsWidth, 527);
  // The height 20 has to equal ResultsList::kRowHeight, since the frame and the "why" buttons are
  // placed by row number times that height.
  ListresCues->setItemDelegate(new ResultLineDelegate(ToQColor(kAqua), Qt::black, 20, kResultTextLeft, ListresCues));
  ListresCues->setUniformItemSizes(true);
  // Without tracking, mouse moves arrive only while a button is held, and the hint over the ranked
  // lines would not follow the pointer. Moves go to the viewport and keys to the list itself, so
  // both get the event filter.
  ListresCues->setMouseTracking(true);
  ListresCues->viewport()->installEventFilter(this);
  ListresCues->installEventFilter(this);
  SetBackground(ListresCues, kAqua);
  connect(ListresCues, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ListresCuesClick(ListresCues->row(item)); });
  ListresCues->hide();
  whyButtons = new WhyColumn(ListresCues, 0);

  BotResCues = PushButton(PanelCuestio, "BotResCues", QString(), QRect(8, 548, 120, 32));
  AcabarCues = PushButton(PanelCuestio, "AcabarCues", QString(), QRect(136, 548, 110, 32));
  // Placed from the right: grabar ends flush with the table, and this button ends 5 pixels before
  // grabar begins.
  ImpResul = PushButton(PanelCuestio, "ImpResul", QString(), QRect(8 + resultsWidth - 269, 548, 132, 32));
  grabar = PushButton(PanelCuestio, "grabar", QString(), QRect(8 + resultsWidth - 132, 548, 132, 32));
  BotContinuar = PushButton(PanelCuestio, "BotContinuar", QString(),
                            QRect(AcabarCues->geometry().right() + 1 + 10, AcabarCues->y() - 4, 130, 40));
  BotContinuar->setText(QStringLiteral("\u25BA\u25BA"));
  BotContinuar->setAccessibleName(QStringLiteral("Continuar"));
  connect(BotResCues, &QPushButton::clicked, this, &ItinerariesScreen::BotResCuesClick);
  connect(AcabarCues, &QPushButton::clicked, this, &ItinerariesScreen::acabarCuesClick);
  connect(ImpResul, &QPushButton::clicked, this, &ItinerariesScreen::ImpResulClick);
  connect(grabar, &QPushButton::clicked, this, &ItinerariesScreen::grabarClick);
  connect(BotContinuar, &QPushButton::clicked, this, &ItinerariesScreen::BotContinuarClick);
  for (QWidget* w : std::initializer_list<QWidget*>{BotResCues, AcabarCues, ImpResul, grabar, BotContinuar}) w->hide();
  PanelCuestio->hide();

  PanelCar = new QFrame(PanelItiner);
  PanelCar->setObjectName("PanelCar");
  PanelCar->setGeometry(345, 150, 540, 440);
  PanelCar->setFrameShape(QFrame::Panel);
  PanelCar->setFrameShadow(QFrame::Raised);
  SetBackground(PanelCar, ColorGreen);
  ListCar = new QListWidget(PanelCar);
  ListCar->setObjectName("ListCar");
  ListCar->setGeometry(8, 8, 524, 380);
  ListCar->setFont(ScreenFont(std::max(6, 10 + adjust)));
  SetBackground(ListCar, ColorCream);
  connect(ListCar, &QListWidget::itemClicked, this, [this] { ListCarClick(); });
  BotCerrar = PushButton(PanelCar, "BotCerrar", QString(), QRect(420, 398, 110, 32));
  BotImpTit = PushButton(PanelCar, "BotImpTit", QString(), QRect(8, 398, 240, 32));
  connect(BotCerrar, &QPushButton::clicked, this, &ItinerariesScreen::BotCerrarMouseUp);
  connect(BotImpTit, &QPushButton::clicked, this, &ItinerariesScreen::BotImpTitMouseUp);
  PanelCar->hide();

  LabelAviso = HintLabel(PanelItiner, T(283));

  BuildDiagram();
  // Opens with the questionnaires menu; the hint shown later depends on this choice.
  ShowMenuFor(true);
  // While the diagram is built, a click anywhere the controls leave free (the diagram, the menu panel,
  // the help panel) adds a stage: one click, whichever of them it falls on, adds one.
  OnWidgetClick(this, [this](const QPoint&) { FormClick(); });
}

ItinerariesScreen::~ItinerariesScreen() = default;

QuestionnaireSources ItinerariesScreen::sources() const {
  const ContentTables& c = state().content;
  return {c.guidance, c.university, c.fp, state().textSlots};
}

// Keeps the count within the tables, whose entry 0 is not a question: a table of 101 entries
// allows at most 100 questions. Loops and answer indexes rely on this limit.
int ItinerariesScreen::QuestionCount() const {
  const GuidanceTables& g = state().content.guidance;
  return std::clamp(g.QuestionCount, 0, static_cast<int>(g.WeightClass.size()) - 1);
}

// The two menus share PanelMenu and exclude each other. Whether botCuestio is shown also serves as
// the record of which one is active, which ShowMenuHint reads.
void ItinerariesScreen::ShowMenuFor(bool questionnaires) {
  BotItinerarios->setVisible(!questionnaires);
  BotLOMCE->setVisible(!questionnaires);
  botCuestio->setVisible(questionnaires);
}

void ItinerariesScreen::ShowMenuHint() {
  // isVisibleTo asks whether the button would show inside the menu panel, so the answer holds even
  // while the panel or the whole screen is hidden; isVisible would then say no.
  ShowHelpHint(help, Ui(state().text(botCuestio->isVisibleTo(PanelMenu) ? 840 : 841)));
}

// Spontaneous events, such as restoring a minimised window, are not a new visit and leave the
// current message alone.
void ItinerariesScreen::showEvent(QShowEvent* event) {
  ContentScreen::showEvent(event);
  // What an earlier visit said (the itineraries' last message over the questionnaires menu) gives way
  // to the hint, unless the diagram or a questionnaire goes on.
  if (!event->spontaneous() && diagramState.step < 0 && !questionnaireActive) ShowMenuHint();
}

void ItinerariesScreen::ShowHelpMessage(int n) { assistant->ShowHelpMessage(n); }

void ItinerariesScreen::TimerAyudaTimer() { assistant->Tick(); }

void ItinerariesScreen::botCuestioClick() { PanelMenu2->show(); }

void ItinerariesScreen::BotLOMCEClick() { navigation().Open(ScreenId::Flomce, screenId()); }


void ItinerariesScreen::BotCuestio1Click() { BeginQuestionnaire(false); }

void ItinerariesScreen::BotCuestio3Click() { BeginQuestionnaire(true); }

// Prepares a round and starts it. The question limit, the mode and the pending flag must be set
// before StartQuestionnaire, which reads them to choose the help message and the first row to
// fill. The minimum covers a question table shorter than the first part.
void ItinerariesScreen::BeginQuestionnaire(bool firstPartOnly) {
  questionnaireActive = true;
  botCuestio->setEnabled(false);
  BotItinerarios->hide();
  BotLOMCE->hide();
  BitAcabarLogse->hide();
  PanelMenu2->hide();
  PanelItiner->show();
  PanelCuestio->show();
  questionsInPlay = firstPartOnly ? std::min(kFirstPartLength, QuestionCount()) : QuestionCount();
  shortMode = firstPartOnly;
  secondPartPending = false;
  StartQuestionnaire();
}

// The intermediate questionnaire starts without the name typed for an earlier report here, so the
// next report of this screen asks again.
void ItinerariesScreen::BotCuestio2Click() {
  StudentName.clear();
  OpenIntermediateQuestionnaire();
}

void ItinerariesScreen::OpenIntermediateQuestionnaire() {
  EnsureScreen(app(), ScreenId::Form3);  // made the first time it is opened
  // The service is looked up after EnsureScreen and started before the screen is opened; without a
  // service the screen opens all the same.
  if (FpQuestionnaireService* questionnaire = app().services.fpQuestionnaire)
    questionnaire->StartIntermediateQuestionnaire();
  navigation().Open(ScreenId::Form3, screenId());
}

// Serves three cases: a first start, a start over kept answers, and the move to the second part.
// Kept answers lead to a question to the user; the second part skips it, because BotContinuarClick
// clears both flags first. Afterwards all rows in play have their items and `answers` covers the
// whole questionnaire.
void ItinerariesScreen::StartQuestionnaire() {
  const ProgramState& s = state();
  ListresCues->hide();
  PanelCuestio->show();
  Gcuestio->show();
  BotResCues->show();
  AcabarCues->show();
  BotContinuar->hide();
  BotResCues->setText(Ui(s.text(45)));
  grabar->setText(Ui(s.text(20)));
  BotCerrar->setText(Ui(s.text(13)));
  BotImpTit->setText(Ui(s.text(274)));
  AcabarCues->setText(Ui(s.text(222)));
  resultsShown = false;

  // Yes clears everything and plays the round as requested. No keeps the answers and widens the
  // round to all questions, even if only the first part was asked for.
  if (answersKept && questionsFilled) {
    QuestionDialog* form4 = app().screens.Form4;
    // Without the dialog the answer counts as No, so that nothing the student entered is lost
    // unasked.
    const int answer = form4 ? form4->AskYesNo(Ui(s.text(329))) : QuestionDialog::kNo;
    if (answer == QuestionDialog::kYes) {
      answersKept = false;
      questionsFilled = false;
      StudentName.clear();
      RetryAllowed = true;
      // Starting afresh forgets every answer, also those of questions this round leaves out.
      answers.assign(answers.size(), 1);
    } else {
      questionsInPlay = QuestionCount();
      shortMode = false;
    }
  }
  // Message 30 goes with the second part, 31 with a round from the beginning.
  ShowHelpMessage(secondPartPending ? 30 : 31);
  // Shrinking the table deletes the items of the removed rows, and growing it adds rows without
  // items; the last loop below fills those gaps.
  Gcuestio->setRowCount(questionsInPlay);
  if (questionsInPlay > 0) Gcuestio->setCurrentCell(0, 1);
  if (!questionsFilled) {
    questionsFilled = true;
    // When the assistant opened the screen, the focus stays where it is.
    if (!navigation().openedFromAssistant(screenId())) Gcuestio->setFocus();
    Gcuestio->setHorizontalHeaderLabels({Ui(s.text(52)), Ui(s.text(37)), QStringLiteral("Not")});
    // One entry more than there are questions, because index 0 is unused. New entries start at 1,
    // and existing ones keep their value.
    answers.resize(static_cast<std::size_t>(QuestionCount()) + 1, 1);
    // The second part begins after the first one's last question, so the earlier rows and answers
    // stay. If the first part had 20 questions, filling would start at question 21, which is row
    // 20.
    const int first = secondPartPending ? kFirstPartLength + 1 : 1;
    for (int q = first; q <= questionsInPlay; ++q) {
      answers[static_cast<std::size_t>(q)] = 1;
      FillRow(q);
    }
    if (first <= questionsInPlay) Gcuestio->setCurrentCell(first - 1, 1);
  }
  // Answers kept from the first part alone meet the whole questionnaire: the rows it adds get their
  // question and answer as well.
  answers.resize(static_cast<std::size_t>(QuestionCount()) + 1, 1);
  for (int q = 1; q <= questionsInPlay; ++q)
    if (!Gcuestio->item(q - 1, 0)) {
      FillRow(q);
      if (answers[static_cast<std::size_t>(q)] != 1) ShowAnswer(q);
    }
}

// Gives the row new items with blank answer and mark. The table owns them and deletes those they
// replace, so a pointer to an old item must not be kept.
void ItinerariesScreen::FillRow(int question) {
  const int row = question - 1;
  auto* text = new QTableWidgetItem(Ui(QuestionText(state().content.guidance, question)));
  Gcuestio->setItem(row, 0, text);
  Gcuestio->setItem(row, 1, new QTableWidgetItem());
  Gcuestio->setItem(row, 2, new QTableWidgetItem());
}

// Writes the stored answer into the row's answer and mark cells, with texts that depend on the
// question's answer type. A row without items is filled first, as item() would return null.
void ItinerariesScreen::ShowAnswer(int question) {
  const GuidanceTables& g = state().content.guidance;
  const auto q = static_cast<std::size_t>(question);
  const AnswerCells cells = AnswerCellsOf(state().textSlots, g.AnswerType[q], answers[q]);
  const int row = question - 1;
  if (!Gcuestio->item(row, 1)) FillRow(question);
  Gcuestio->item(row, 1)->setText(Ui(cells.answer));
  Gcuestio->item(row, 2)->setText(Ui(cells.mark));
}

void ItinerariesScreen::GcuestioClick() {
  const int question = Gcuestio->currentRow() + 1;
  // With no current row, currentRow is -1 and the question 0, which is rejected here along with
  // rows beyond the round or the stored answers.
  if (question < 1 || question > questionsInPlay || static_cast<std::size_t>(question) >= answers.size()) return;
  const auto q = static_cast<std::size_t>(question);
  // The next value depends on the question's answer type, so repeated clicks step through the
  // options of that type.
  answers[q] = NextOption(state().content.guidance.AnswerType[q], answers[q]);
  ShowAnswer(question);
}

void ItinerariesScreen::GcuestioKeyPress(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) GcuestioClick();
}

// Switches between questions and results with one button, whose caption changes along. Going back
// keeps the answers, and showing the results again rebuilds them, so changed answers count.
void ItinerariesScreen::BotResCuesClick() {
  const ProgramState& s = state();
  if (resultsShown) {
    PanelCar->hide();
    Gcuestio->show();
    ListresCues->hide();
    BotResCues->setText(Ui(s.text(45)));
    grabar->hide();
    ImpResul->hide();
    resultsShown = false;
    return;
  }
  if (!shortMode) ShowHelpMessage(32);
  resultsShown = true;
  PanelCar->hide();
  // Stays hidden when the user goes back to the questions; CloseQuestionArea brings it back.
  PanelMenu->hide();
  Gcuestio->hide();
  ListresCues->show();
  BotResCues->setText(Ui(s.text(328)));
  ImpResul->setText(Ui(s.text(273)));
  ShowResults();
}

// Builds the result for the current mode and fills the list from it. Afterwards at most one of
// fullResult and shortFirstPart is set, and the other methods use that to tell which lines can be
// explained, opened, printed or saved.
void ItinerariesScreen::ShowResults() {
  const int adjust = state().fontSizeAdjust;
  // Both are cleared first, so a result of the other mode cannot answer for the new lines.
  fullResult.reset();
  shortFirstPart.reset();
  if (shortMode) {
    const ShortResult result = BuildShortResult(sources(), answers, RetryAllowed);
    // Decides what BotContinuar does next: go on with the second part here, or open the
    // intermediate questionnaire.
    secondPartPending = result.continueToSecondPart;
    resultLines = result.lines;
    shortFirstPart = result.firstPart;
    BotContinuar->show();
    ListresCues->setFont(NamedFont("Courier New", std::max(6, 13 + adjust), true));
    grabar->hide();
    ImpResul->hide();
  } else {
    fullResult = BuildFullResult(sources(), answers);
    resultLines = fullResult->lines;
    grabar->show();
    ImpResul->show();
    ListresCues->setFont(NamedFont("Courier New", std::max(6, 11 + adjust), true));
  }
  ListresCues->clear();
  for (std::size_t i = 0; i < resultLines.size(); ++i) {
    auto* item = new QListWidgetItem(Ui(resultLines[i]), ListresCues);
    // Pictures belong to the full result; short lines are added as plain text.
    if (!fullResult) continue;
    const int line = static_cast<int>(i) + 1;
    const int area = ResultLineArea(*fullResult, line);
    if (area == 0) continue;
    item->setData(ResultLineDelegate::IconRole, AreaIcon(area));
    item->setData(ResultLineDelegate::IconLeftRole, line == 10 ? 50 : 0);
    item->setData(ResultLineDelegate::IconRightRole, line == 10 ? 75 : 20);
  }
  AddWhyButtons();
  ListresCues->scrollToTop();
}

// Gives an empty list for a line without explanation, which BotPorQueClick takes as nothing to
// show. In a short result the verdict line alone can have one.
std::vector<std::string> ItinerariesScreen::ExplanationOf(int line) const {
  if (fullResult) return FullResultExplanation(sources(), *fullResult, line);
  if (shortFirstPart && line == kShortVerdictLine) return FirstPartExplanation(sources(), *shortFirstPart);
  return {};
}

// Rebuilds the buttons for the current resultLines, so it has to run after the list is filled.
// Lines count from 1 and list rows from 0, hence line - 1 when a button is added.
void ItinerariesScreen::AddWhyButtons() {
  whyButtons->clear();
  const ProgramState& s = state();
  for (int line = 1; line <= static_cast<int>(resultLines.size()); ++line) {
    const bool explained = fullResult ? FullResultLineMark(*fullResult, line).kind != ExplainedMark::None
                                      : shortFirstPart && line == kShortVerdictLine;
    if (!explained) continue;
    // The button's name contains the trimmed result line, which tells apart buttons that share the
    // same caption.
    const std::string name = FillPattern(s.text(kWhyNameText), {TrimBlanks(resultLines[static_cast<std::size_t>(line - 1)])});
    auto* button = new WhyButton(QStringLiteral("BotPorQue%1").arg(line), Ui(s.text(kWhyCaptionText)), Ui(name),
                                 [this, line] { BotPorQueClick(line); });
    // Inside the frame round the first lines, the button stands clear of the frame's right side.
    const int top = (line - 1) * ResultsList::kRowHeight;
    if (top >= ResultsList::kFrameTop && top + ResultsList::kRowHeight <= ResultsList::kFrameBottom)
      button->setRightInset(ResultsList::kFrameRightGap + 4);
    whyButtons->add(line - 1, button);
  }
}

void ItinerariesScreen::BotPorQueClick(int line) {
  explanationLines = ExplanationOf(line);
  if (explanationLines.empty()) return;
  // Remembered so that closing the panel can return the focus to this line's button.
  explainedLine = line;
  ListCar->clear();
  for (const std::string& text : explanationLines) ListCar->addItem(Ui(text));
  // That button prints the details of a ranked line, not the explanation now in the panel.
  BotImpTit->hide();
  PanelCar->show();
  PanelCar->raise();
  ListCar->setCurrentRow(0);
  ListCar->setFocus();
}

// Appends the explanations of a full result after the report's own entries. Bold lines are
// recorded by entry number, so adding at the end leaves them right, while inserting earlier would
// shift them.
PrintLines ItinerariesScreen::ResultsReport() const {
  PrintLines report = QuestionnaireReport(StudentName.toStdString(), resultLines);
  if (fullResult)
    for (std::string& line : FullResultExplanations(sources(), *fullResult)) report.entries.push_back(std::move(line));
  return report;
}

void ItinerariesScreen::BotContinuarClick() {
  if (secondPartPending) {
    // With both flags cleared, StartQuestionnaire does not ask about kept answers and fills the
    // rows of the second part. secondPartPending stays set, because it tells StartQuestionnaire to
    // begin after the first part.
    answersKept = false;
    questionsFilled = false;
    shortMode = false;
    questionsInPlay = QuestionCount();
    StartQuestionnaire();
  } else {
    CloseQuestionArea();
    OpenIntermediateQuestionnaire();
  }
  BotContinuar->hide();
}

void ItinerariesScreen::acabarCuesClick() {
  CloseQuestionArea();
  if (navigation().openedFromAssistant(screenId())) navigation().Return(screenId());
}

// Puts the menus back and hides the questionnaire. The answers are not erased: answersKept makes
// the next start ask whether to begin afresh. Clearing questionnaireActive also disables printing
// and saving and lets showEvent give the menu hint again.
void ItinerariesScreen::CloseQuestionArea() {
  botCuestio->show();
  botCuestio->setEnabled(true);
  BitAcabarLogse->show();
  BotContinuar->hide();
  PanelCar->hide();
  PanelMenu2->show();
  PanelMenu->show();
  for (QWidget* w : std::initializer_list<QWidget*>{PanelCuestio, ListresCues, BotResCues, AcabarCues, ImpResul, grabar})
    w->hide();
  LabelAviso->hide();
  questionnaireActive = false;
  answersKept = true;
  if (navigation().openedFromAssistant(screenId()) && secondPartPending) navigation().Return(screenId());
}

void ItinerariesScreen::ListresCuesMouseMove(const QPoint& pos) {
  // Below the last line or on empty space indexAt gives row -1, so the line is 0 and the hint is
  // hidden.
  const int line = ListresCues->indexAt(pos).row() + 1;
  if (fullResult && line >= kFirstRankedLine && line <= kLastRankedLine) {
    // The hint is a child of PanelItiner, so the viewport position has to be translated. It is
    // placed 17 pixels below the pointer and held back from the right edge by 4.
    const QPoint at = ListresCues->viewport()->mapTo(PanelItiner, pos);
    LabelAviso->move(std::min(at.x(), kClientWidth - LabelAviso->width() - 4), at.y() + 17);
    LabelAviso->show();
    LabelAviso->raise();
  } else {
    LabelAviso->hide();
  }
}

// Opens the details of a ranked line, by mouse or by Enter; other lines and short results are
// ignored. The rank counts from 1, so kFirstRankedLine gives rank 1 and the line after it rank 2.
// The lines are kept for BotImpTit to print.
void ItinerariesScreen::ListresCuesClick(int row) {
  const int line = row + 1;
  if (!fullResult || line < kFirstRankedLine || line > kLastRankedLine) return;
  const int rank = line - kFirstRankedLine + 1;
  detailLines = RankDetailLines(sources(), *fullResult, rank);
  detailWhy = RankDetailExplanation(sources(), *fullResult, rank);
  // These details were not opened from a "why" button, so closing them must not move the focus to
  // one.
  explainedLine = 0;
  ListCar->clear();
  for (const std::string& text : detailLines) ListCar->addItem(Ui(text));
  for (const std::string& text : detailWhy) ListCar->addItem(Ui(text));
  BotImpTit->show();
  PanelCar->show();
  PanelCar->raise();
}

void ItinerariesScreen::ListCarClick() { BotCerrarMouseUp(); }

void ItinerariesScreen::BotCerrarMouseUp() {
  PanelCar->hide();
  // Back to the "¿Por qué?" button the explanation was opened from.
  if (WhyButton* button = explainedLine != 0 ? whyButtons->button(explainedLine - 1) : nullptr)
    if (button->isVisible()) button->setFocus();
  // Cleared after use, so that a later close does not move the focus again.
  explainedLine = 0;
}

void ItinerariesScreen::BotImpTitMouseUp() {
  if (detailLines.empty()) return;
  PrintLines report = AreaDetailReport(state().textSlots, detailLines);
  // The reasons go after the report's own entries, in the order in which the panel shows them.
  report.entries.insert(report.entries.end(), detailWhy.begin(), detailWhy.end());
  PrintReportLines(app(), this, report, false, 10);
}

// Asks once and keeps the name, cut to 45 characters, for later printing and saving until a fresh
// start clears it. After a cancelled prompt the name stays empty, so the next attempt asks again.
bool ItinerariesScreen::AskReportName() {
  if (!StudentName.isEmpty()) return true;
  QString name;
  if (!AskStudentName(app(), this, Ui(state().text(339)), name)) return false;
  StudentName = name.left(45);
  return true;
}

void ItinerariesScreen::ImpResulClick() {
  // The name is tested last, so the prompt does not appear when there is no full result to print.
  if (!questionnaireActive || !fullResult || !AskReportName()) return;
  PrintReportLines(app(), this, ResultsReport(), true, 12);
}

void ItinerariesScreen::grabarClick() {
  if (!questionnaireActive || !fullResult || !AskReportName()) return;
  const PrintLines report = ResultsReport();
  // Message 20 follows a real save alone; a cancelled dialog stays silent, and a failure has
  // already been shown by SaveReportLines.
  if (SaveReportLines(app(), this, StudentName, report.entries) == SaveOutcome::Saved) ShowHelpMessage(20);
}


bool ItinerariesScreen::FormCloseQuery() {
  TimerParpadeo->stop();
  return navigation().ConfirmLeave(this);
}

// Closes what lies on top, the detail panel or the diagram's list; with neither open, Esc leaves
// the questionnaire as it is.
void ItinerariesScreen::EscapePressed() {
  if (PanelCar->isVisible()) BotCerrarMouseUp();
  if (List_Sel->isVisible()) CloseDiagramContent();
}

// Adds keyboard and hover handling to the controls. The null tests matter because filters are
// installed while the constructor is still creating controls, so an event may come before the
// later ones exist. Return and Enter are consumed, so the table and list do not handle them again;
// mouse events are passed on.
bool ItinerariesScreen::eventFilter(QObject* watched, QEvent* event) {
  if (botContextual && watched == botContextual && event->type() == QEvent::Enter) botContextualMouseMove();
  if (diagramCanvas && watched == diagramCanvas && event->type() == QEvent::MouseMove) FormMouseMove();
  if (Gcuestio && watched == Gcuestio && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      GcuestioKeyPress(key);
      return true;
    }
  } else if (ListresCues && watched == ListresCues && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ListresCuesClick(ListresCues->currentRow());
      return true;
    }
  } else if (ListresCues && watched == ListresCues->viewport() && event->type() == QEvent::MouseMove) {
    ListresCuesMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
  }
  return ContentScreen::eventFilter(watched, event);
}

void ItinerariesScreen::keyPressEvent(QKeyEvent* event) {
  // While the diagram runs, keys go to its own handler and the base class does not see them.
  if (diagramState.running) {
    FormKeyDown(event->key());
    return;
  }
  ContentScreen::keyPressEvent(event);
}

}  // namespace brujula::gui
