// The itineraries view of the questionnaires screen: the diagram built stage by stage beside the
// narrowed itineraries area, its fifty buttons and the list each one opens.
#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/guidance/itineraries_screen.h"
#include "gui/screens/guidance/guidance_common.h"
#include "gui/screens/common/app_context.h"

namespace brujula::gui {
namespace {

// Builds the itineraries diagram stage by stage and opens lists, reports or other screens from its
// buttons. BuildDiagram must run first, since it creates the widgets and timers the other methods
// use. A click or key goes through FormClick to ApplyAdvance, which repaints the canvas and, when
// told to, shows the buttons. A button then leads through b48Click to OpenList, whose timer grows
// the list until FinishListAnimation gives it its full size and its close button. diagramState is
// shared by all of this: it holds the stage reached, whether a list is open and which button
// opened it.
constexpr Colour kListColour = 0x00FFFF00;  // aqua
constexpr Colour kYellow = 0x0000FFFF;

// Paints the stages reached so far; a click on it is a click on the form.
class DiagramCanvas : public QWidget {
 public:
  DiagramCanvas(ItinerariesScreen& form, QWidget* parent) : QWidget(parent), form_(form) {
    setObjectName(QStringLiteral("diagrama"));
    setAccessibleName(QStringLiteral("diagrama"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const DiagramState& s = form_.diagramState;
    // A negative step means the diagram has not been started, so nothing is painted.
    if (s.step < 0) return;
    QPainter p(this);
    QFont font = ScreenFont(std::max(6, 9 + form_.state().fontSizeAdjust));
    p.setFont(font);
    // Before the last stage the drawing is stage 0 with stages 1 to step added in order: at step
    // 3, stages 0, 1, 2 and 3. From the last stage on, drawing 8 is used by itself and nothing is
    // added to it.
    const DiagramDrawing d = DiagramStep(form_.state().textSlots, s.step >= kLastDiagramStep ? 8 : 0);
    DiagramDrawing shown = d;
    if (s.step < kLastDiagramStep)
      for (int step = 1; step <= s.step; ++step) shown.append(DiagramStep(form_.state().textSlots, step));
    // A QRect made from two points includes both corners, so x1 = 10 and x2 = 12 fill three
    // pixels.
    for (const DiagramRect& r : shown.rects) p.fillRect(QRect(QPoint(r.x1, r.y1), QPoint(r.x2, r.y2)), ToQColor(r.colour));
    for (const DiagramLine& l : shown.lines) {
      p.setPen(QPen(ToQColor(l.colour), l.width));
      p.drawLine(l.x1, l.y1, l.x2, l.y2);
    }
    const QFontMetrics metrics(font);
    for (const DiagramText& t : shown.texts) {
      const QString text = Ui(t.text);
      // The box is filled before the text is drawn, which wipes out any line or rectangle behind
      // the label. Texts must therefore come after the other two loops.
      const QRect box(t.x, t.y, metrics.horizontalAdvance(text) + 2, metrics.height());
      p.fillRect(box, ToQColor(ColorSage));
      p.setPen(ToQColor(t.colour));
      p.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
    }
  }

 private:
  // The canvas keeps no copy of the stage. Each paint reads it from the form, so after a change of
  // diagramState an update() is enough.
  ItinerariesScreen& form_;
};

}  // namespace

// Creates the diagram's widgets hidden, each with a Qt parent that deletes it. PanelItiner must
// exist already, because the canvas is stacked under it.
void ItinerariesScreen::BuildDiagram() {
  const ProgramState& s = state();
  diagramCanvas = new DiagramCanvas(*this, client());
  diagramCanvas->setGeometry(0, 0, kClientWidth, kClientHeight);
  diagramCanvas->stackUnder(PanelItiner);
  diagramCanvas->hide();

  const QuestionnaireSources sources{s.content.guidance, s.content.university, s.content.fp, s.textSlots};
  // The buttons keep clear of the labels as the canvas writes them.
  const QFontMetrics labels(ScreenFont(std::max(6, 9 + s.fontSizeAdjust)));
  // The places are worked out from label sizes, so the font measured here has to be the one
  // paintEvent uses. With a different size or minimum the buttons could land on the labels.
  diagramPlaces = DiagramButtonPlaces(
      s.textSlots, [&labels](const std::string& text) { return labels.horizontalAdvance(Ui(text)); }, labels.height());
  // The vector is indexed by button number, so the entries below kFirstDiagramButton stay null.
  // Loops over it must test for that.
  diagramButtons.assign(kLastDiagramButton + 1, nullptr);
  for (int n = kFirstDiagramButton; n <= kLastDiagramButton; ++n) {
    auto* b = new QToolButton(diagramCanvas);
    b->setObjectName(QString::fromStdString(DiagramButtonName(n)));
    const DiagramPlace at = diagramPlaces[static_cast<std::size_t>(n)];
    b->setGeometry(at.x, at.y, kDiagramButtonSize, kDiagramButtonSize);
    const DiagramContentKind kind = DiagramButtonContent(sources, n).kind;
    b->setText(kind == DiagramContentKind::Report ? QStringLiteral("P")
               : kind == DiagramContentKind::Subjects ? QStringLiteral("\u2261")
                                                      : QStringLiteral("i"));
    const QString hint = Ui(DiagramButtonHint(sources, n));
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    b->setCursor(Qt::PointingHandCursor);
    b->hide();
    connect(b, &QToolButton::clicked, this, [this, n] { b48Click(n); });
    diagramButtons[static_cast<std::size_t>(n)] = b;
  }

  List_Sel = new QListWidget(client());
  List_Sel->setObjectName("List_Sel");
  List_Sel->setFont(ScreenFont(std::max(6, 9 + s.fontSizeAdjust), true));
  List_Sel->setItemDelegate(new ResultLineDelegate(ToQColor(kListColour), Qt::black, 16, 2, List_Sel));
  List_Sel->setUniformItemSizes(true);
  SetBackground(List_Sel, kListColour);
  List_Sel->hide();
  BotCerrarV = new QPushButton(Ui(s.text(13)), client());
  BotCerrarV->setObjectName("BotCerrarV");
  BotCerrarV->setFont(ScreenFont(8));
  BotCerrarV->resize(62, 20);
  BotCerrarV->hide();
  connect(BotCerrarV, &QPushButton::clicked, this, &ItinerariesScreen::BotCerrarVMouseUp);
  botContextual = new QPushButton(Ui(s.text(43)), client());
  botContextual->setObjectName("botContextual");
  botContextual->setAccessibleName(Ui(s.text(43)));
  botContextual->setFont(ScreenFont(9, true));
  botContextual->setCursor(Qt::PointingHandCursor);
  // This sets the style sheet of botContextual, so it has to follow the button's creation.
  SetContextualColour(ColorNavy);
  botContextual->installEventFilter(this);
  // Without mouse tracking, Qt sends the canvas move events only while a mouse button is held
  // down.
  diagramCanvas->setMouseTracking(true);
  diagramCanvas->installEventFilter(this);
  botContextual->hide();
  connect(botContextual, &QPushButton::clicked, this, &ItinerariesScreen::botContextualMouseUp);
  TimerParpadeo = new QTimer(this);
  TimerParpadeo->setObjectName("TimerParpadeo");
  TimerParpadeo->setInterval(200);
  connect(TimerParpadeo, &QTimer::timeout, this, &ItinerariesScreen::TimerParpadeoTimer);
  listAnimation = new QTimer(this);
  listAnimation->setInterval(4);
  connect(listAnimation, &QTimer::timeout, this, &ItinerariesScreen::ListAnimationTick);
}

// Gathers the texts from stage 0 up to the current one, joined by spaces. Before the start, at
// step -1, the loop does not run and the result is empty.
QString ItinerariesScreen::DiagramTexts() const {
  const int step = std::min(diagramState.step, kLastDiagramStep);
  QStringList texts;
  for (int s = 0; s <= step; ++s)
    for (const DiagramText& t : DiagramStep(state().textSlots, s).texts) texts << Ui(t.text);
  return texts.join(' ');
}

void ItinerariesScreen::BotItinerariosClick() {
  PanelMenu2->hide();
  botCuestio->hide();
  questionnaireActive = false;
  TilArr->hide();
  // QRect::right() is one less than the true edge, hence the + 1; the 3 is a margin. A help panel
  // at x = 0 and 200 wide has right() = 199, which makes this area 203 wide.
  PanelItiner->setGeometry(0, 0, help.panel->geometry().right() + 1 + 3, kClientHeight);
  diagramCanvas->show();
  ResetDiagram(diagramState);
  ApplyAdvance(StartDiagram(diagramState));
}

// Carries out what an advance asks for: a negative drawStep draws nothing and a help of 0 shows no
// message. The canvas paints from diagramState and not from drawStep, so the state must have moved
// on before this call.
void ItinerariesScreen::ApplyAdvance(const DiagramAdvance& advance) {
  if (advance.drawStep >= 0) {
    diagramCanvas->setAccessibleDescription(DiagramTexts());
    diagramCanvas->update();
  }
  if (advance.showButtons) ShowDiagramButtons();
  if (advance.help) ShowHelpMessage(advance.help);
}

void ItinerariesScreen::ShowDiagramButtons() {
  for (QToolButton* b : diagramButtons)
    if (b) b->show();
  botCuestio->hide();
  BotItinerarios->show();
  diagramCanvas->update();
}

// Moves the diagram on by one stage while it is running; at other times the click has no effect.
void ItinerariesScreen::FormClick() {
  if (diagramState.running) ApplyAdvance(AdvanceDiagram(diagramState));
}

void ItinerariesScreen::PanelMenuClick() { FormClick(); }

void ItinerariesScreen::payudaClick() { FormClick(); }

void ItinerariesScreen::FormKeyDown(int key) {
  // While the diagram is being built every key advances it, Escape included. Escape reaches
  // EscapePressed only when the diagram is not running.
  if (diagramState.running) {
    FormClick();
    return;
  }
  if (key == Qt::Key_Escape) EscapePressed();
}

void ItinerariesScreen::b48Click(int n) {
  if (!diagramState.complete) return;
  // A click with a list open just closes it, whichever button was pressed. With button 5's list
  // open, the first click on 9 closes that list and a second one opens 9's.
  if (diagramState.contentOpen) {
    CloseDiagramContent();
    return;
  }
  const ProgramState& s = state();
  const QuestionnaireSources sources{s.content.guidance, s.content.university, s.content.fp, s.textSlots};
  const DiagramContent content = DiagramButtonContent(sources, n);
  if (content.kind == DiagramContentKind::None) return;
  // A report is printed without opening a list, so contentOpen and lastButton keep their values.
  if (content.kind == DiagramContentKind::Report) {
    PrintReportLines(app(), this, DiagramReport(sources, content.report), false, 10);
    return;
  }
  ++diagramState.clicks;
  diagramState.contentOpen = true;
  // botContextualMouseUp later chooses its action by this number.
  diagramState.lastButton = n;
  OpenList(content.lines, DiagramListGeometry(content, n, diagramPlaces[static_cast<std::size_t>(n)],
                                              ListWidthFor(content.lines), kClientWidth, kClientHeight,
                                              navigation().openedFromAssistant(screenId())));
}

// Measures with the list's own font, so that must be set before. For a widest line of 200, a frame
// of 1 and a scroll bar of 16 it gives 200 + 2 + 6 + 2 + 16 = 226. The scroll bar's room is
// counted even when none appears.
int ItinerariesScreen::ListWidthFor(const std::vector<std::string>& lines) const {
  const QFontMetrics metrics(List_Sel->font());
  int widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, metrics.horizontalAdvance(Ui(line)));
  // The delegate's margin, the frame and room for the scroll bar.
  return widest + 2 + 6 + 2 * List_Sel->frameWidth() + List_Sel->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void ItinerariesScreen::OpenList(const std::vector<std::string>& lines, const ListGeometry& geometry) {
  listGeometry = geometry;
  List_Sel->clear();
  for (const std::string& line : lines) List_Sel->addItem(Ui(line));
  listAnimationStep = 0;
  // The list starts with no size. One that grows upward starts at its lower edge: with top 100 and
  // 25 steps, at 100 + 4 * 25 = 200.
  List_Sel->setGeometry(geometry.left, geometry.top + (geometry.growsUpward ? 4 * geometry.animationSteps : 0), 0, 0);
  List_Sel->show();
  List_Sel->raise();
  listAnimation->start();
}

void ItinerariesScreen::ListAnimationTick() {
  const ListGeometry& g = listGeometry;
  if (++listAnimationStep <= g.animationSteps) {
    const int size = 4 * listAnimationStep;
    // The top rises as fast as the size grows, which holds the lower edge still. With top 100 and
    // 25 steps, tick 1 gives top 196 and size 4, and tick 25 gives top 100 and size 100. The next
    // tick sets the final geometry.
    const int top = g.growsUpward ? g.top + 4 * (g.animationSteps - listAnimationStep) : g.top;
    List_Sel->setGeometry(g.left, top, size, size);
    return;
  }
  FinishListAnimation();
}

// Does not check that a list is open, so it belongs between OpenList and CloseDiagramContent.
// Stopping the timer first keeps a later tick from repeating the work.
void ItinerariesScreen::FinishListAnimation() {
  listAnimation->stop();
  const ListGeometry& g = listGeometry;
  List_Sel->setGeometry(g.left, g.top, g.width, g.height);
  BotCerrarV->move(g.closeLeft, g.closeTop);
  BotCerrarV->show();
  BotCerrarV->raise();
  if (g.contextual) {
    botContextual->setGeometry(g.contextualLeft, g.contextualTop, g.contextualWidth, 22);
    botContextual->show();
    botContextual->raise();
    blinkCount = 0;
    TimerParpadeo->start();
  }
  List_Sel->setFocus();
}

void ItinerariesScreen::TimerParpadeoTimer() {
  ++blinkCount;
  // Odd ticks show the caption and even ones blank it. The eighth tick, 1.6 seconds after the
  // start, is even, so the caption is put back before the timer stops.
  botContextual->setText(blinkCount % 2 == 1 ? Ui(state().text(43)) : QString());
  if (blinkCount >= 8) {
    botContextual->setText(Ui(state().text(43)));
    TimerParpadeo->stop();
    blinkCount = 0;
  }
}

void ItinerariesScreen::botContextualMouseUp() {
  const int n = diagramState.lastButton;
  switch (n) {
    case 3:
    case 7:
    case 8:
    case 13:
    case 14:
    case 20: {
      // Closing stops the timers and hides the buttons but leaves listGeometry alone, so the new
      // list can start from the old one's place.
      CloseDiagramContent();
      const ProgramState& s = state();
      const QuestionnaireSources sources{s.content.guidance, s.content.university, s.content.fp, s.textSlots};
      const std::vector<std::string> lines = DiagramBranchList(sources, n);
      ListGeometry g = listGeometry;
      g.height = 225;
      g.contextual = false;
      // The new list is never narrower than the old one and leaves 60 pixels of the client width
      // free. The next line keeps 30 of them on the right: in a client 800 wide, a list needing
      // 900 gets 740 and a left of at most 30.
      g.width = std::clamp(ListWidthFor(lines), g.width, kClientWidth - 60);
      g.left = std::min(g.left, kClientWidth - 30 - g.width);
      // The close button is 62 by 20, so these offsets leave it 4 pixels inside the right edge and
      // 3 above the bottom.
      g.closeLeft = g.left + g.width - 66;
      g.closeTop = g.top + g.height - 23;
      // CloseDiagramContent has just cleared this flag. Unless it is set again, the next diagram
      // button would open its list over this one instead of closing it.
      diagramState.contentOpen = true;
      OpenList(lines, g);
      break;
    }
    case 44: navigation().Open(ScreenId::Certifica, screenId(), true); break;
    case 46:
    case 48:
      // The basic-grade screen opens in its initial view, as from the menu.
      EnsureScreen(app(), ScreenId::FIniPro);
      // The service is looked up after EnsureScreen. If it is null, the initial view is skipped
      // but the screen is still opened.
      if (BasicGradeService* basic = app().services.basicGrade) basic->ShowInitialView();
      navigation().Open(ScreenId::FIniPro, screenId(), true);
      break;
    case 47: navigation().Open(ScreenId::Form3, screenId(), true); break;
    default: break;
  }
}

// The more-information button's caption turns maroon under the pointer and navy again over the form.
void ItinerariesScreen::SetContextualColour(Colour colour) {
  // setStyleSheet replaces the whole style, so the background and border are given again with each
  // colour.
  botContextual->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid black; }")
                                   .arg(ToQColor(kYellow).name(), ToQColor(colour).name()));
}

void ItinerariesScreen::botContextualMouseMove() { SetContextualColour(ColorMaroon); }

void ItinerariesScreen::FormMouseMove() {
  if (botContextual->isVisible()) SetContextualColour(ColorNavy);
}

void ItinerariesScreen::BotCerrarVMouseUp() { CloseDiagramContent(); }

// Both timers stop before anything is hidden: a late animation tick would bring the close button
// back with no list. It may be called with nothing open, as ResetDiagramView can do.
void ItinerariesScreen::CloseDiagramContent() {
  listAnimation->stop();
  TimerParpadeo->stop();
  List_Sel->hide();
  botContextual->hide();
  BotCerrarV->hide();
  diagramState.contentOpen = false;
}

void ItinerariesScreen::ResetDiagramView() {
  CloseDiagramContent();
  ResetDiagram(diagramState);
  // Hiding the canvas alone would not be enough, because its buttons would reappear with it on the
  // next visit, before the diagram is complete.
  for (QToolButton* b : diagramButtons)
    if (b) b->hide();
  diagramCanvas->hide();
  PanelMenu->show();
  botCuestio->setEnabled(true);
  BotItinerarios->setEnabled(true);
}

void ItinerariesScreen::BitAcabarLogseClick() {
  TilArr->show();
  // The next visit may come by the other door: the questionnaire choice and hints do not stay open.
  PanelMenu2->hide();
  PanelCar->hide();
  LabelAviso->hide();
  PanelItiner->setGeometry(0, 0, kClientWidth, kClientHeight);
  // A diagram left half built is reset as well: the next visit starts it afresh.
  if (diagramState.step >= 0) ResetDiagramView();
  navigation().Return(screenId());
}

}  // namespace brujula::gui
