#include "gui/screens/guidance/guidance_assistant_screen.h"

#include <QBitmap>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "core/views/guidance/assistant_texts.h"
#include "gui/platform/colours.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/common/screen_window.h"
#include "gui/screens/guidance/assistant_widgets.h"
#include "gui/screens/common/app_context.h"

namespace brujula::gui {
namespace {

constexpr Colour kPanelColour = 0x00C0D9F1;
constexpr Colour kYellowColour = 0x009DFFFF;

// Layout of the start panel and the two path panels (window coordinates come from the centring).
constexpr QSize kStartPanel(560, 440);
constexpr QSize kPathPanel(940, 600);
constexpr QRect kExplanation(16, 40, kExplanationPanelWidth, 460);
constexpr int kYellowWidth = 300;
constexpr int kLabelLeft = 12;
constexpr std::array<int, 3> kLabelTops = {370, 201, 16};  // steps 1 to 3, bottom up beside their arrows
constexpr int kTextMargin = 8;
constexpr int kArrowLeft = 336;
constexpr QSize kArrowSize(70, 40);
constexpr int kButtonLeft = 630;
constexpr QSize kButtonSize(280, 30);
constexpr int kButtonStep = 36;
constexpr int kDiversifiWidth = 213;
constexpr int kFp2Width = 320;
constexpr int kListButtonRoom = 40;
constexpr int kBottomRow = 700;

// The slope an arrow is drawn with: the way its picture flies.
double ArrowSlope(int n) {
  return n == kArrowImage2 || n == kArrowImage3 || n == kArrowImage6 ? 0.0
                                                                     : static_cast<double>(kFlightDownDy) / kFlightDx;
}

// The helicopter flies over the panel: its picture's background colour (the top-left pixel) is left out.
QPixmap HeliPixmap(const QImage& picture) {
  QPixmap pixmap = QPixmap::fromImage(picture);
  if (picture.isNull()) return pixmap;
  pixmap.setMask(QBitmap::fromImage(picture.createMaskFromColor(picture.pixel(0, 0), Qt::MaskInColor)));
  return pixmap;
}

void SetHint(QWidget* control, const QString& hint) {
  control->setToolTip(hint);
  control->setAccessibleDescription(hint);
}

}  // namespace

GuidanceAssistantScreen::GuidanceAssistantScreen(AppContext& app) : ContentScreen(app, ScreenId::Form5) {
  setWindowFlag(Qt::FramelessWindowHint);
  FormCreate();
}

QFrame* GuidanceAssistantScreen::makePanel(QWidget* parent, const char* name, const QRect& geometry) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setGeometry(geometry);
  return panel;
}

QLabel* GuidanceAssistantScreen::makeLabel(QWidget* parent, const char* name, const QRect& geometry) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setFont(ScreenFont(10 + state().fontSizeAdjust));
  label->setWordWrap(true);
  SetTextColour(label, ColorNavy);
  return label;
}

QPushButton* GuidanceAssistantScreen::makeButton(QWidget* parent, const char* name, const QRect& geometry, void (GuidanceAssistantScreen::*click)()) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  button->setFont(ScreenFont(10 + state().fontSizeAdjust));
  button->setCursor(Qt::PointingHandCursor);
  button->setAutoDefault(true);  // Enter clicks the focused button, as Space does
  connect(button, &QPushButton::clicked, this, click);
  return button;
}

QListWidget* GuidanceAssistantScreen::makeList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setFont(ListFont(10 + state().fontSizeAdjust));
  // The panels are narrow: long lines wrap rather than hide behind a scroll bar.
  list->setWordWrap(true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setResizeMode(QListView::Adjust);
  return list;
}

AssistantArrow* GuidanceAssistantScreen::makeArrow(QWidget* parent, int n, const QRect& geometry) {
  auto* arrow = new AssistantArrow(parent, QString::fromStdString(ArrowName(n)), ArrowSlope(n));
  arrow->setGeometry(geometry);
  connect(arrow, &QAbstractButton::clicked, this, [this, n] { ArrowClick(n); });
  return arrow;
}

QLabel* GuidanceAssistantScreen::makeExplanationLabel(QFrame* explanation, const char* name, int top) {
  QLabel* label = makeLabel(explanation, name, QRect(kLabelLeft, top, kYellowWidth, kYellowPanelHeight));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setContentsMargins(kTextMargin, 4, kTextMargin, 0);
  SetBackground(label, kYellowColour);
  label->hide();
  return label;
}

void GuidanceAssistantScreen::FormCreate() {
  // The window: client 1024 x 768 (maximised with scrolling on low displays), the floor tiled over it.
  for (QWidget* strip : {static_cast<QWidget*>(degradeMapa2), static_cast<QWidget*>(TilArr),
                         static_cast<QWidget*>(TilIzq), static_cast<QWidget*>(TilDer)})
    strip->hide();
  SetBackground(client(), 0x00FFFF00);  // aqua
  Fondo = new TiledPicture(client(), "Fondo");
  Fondo->setGeometry(0, 0, kClientWidth, kClientHeight);
  Fondo->setTile(app().pictures[SharedPicture::Suelo]);
  setWindowTitle(Ui(state().text(338)));
  PlaceScreenWindow(*this, *scrollArea(), state().screenHeight);

  buildEsoPanel();
  buildBachilleratoPanel();
  buildStartPanel();
  BotEso = makeButton(client(), "BotEso", QRect(200, kBottomRow, 150, 30), &GuidanceAssistantScreen::TiledBitmap2Click);
  BotBachi = makeButton(client(), "BotBachi", QRect(437, kBottomRow, 150, 30), &GuidanceAssistantScreen::TiledBitmap1Click);
  BotRetroAsis = makeButton(client(), "BotRetroAsis", QRect(674, kBottomRow, 150, 30), &GuidanceAssistantScreen::BotRetroAsisClick);
  buildTimers();

  for (const ControlText& caption : AssistantCaptions(state().textSlots)) {
    if (auto* button = findChild<QAbstractButton*>(QString::fromStdString(caption.control)))
      button->setText(Display(caption.text));
    else if (auto* label = findChild<QLabel*>(QString::fromStdString(caption.control)))
      label->setText(Display(caption.text));
  }

  ResetAssistant(animation, Panel1->x(), Panel1->height());
}

void GuidanceAssistantScreen::buildStartPanel() {
  PInicio = makePanel(client(), "PInicio",
                      QRect(QPoint(CentredOffset(kClientWidth, kStartPanel.width()),
                                   CentredOffset(kClientHeight, kStartPanel.height())),
                            kStartPanel));
  SetBackground(PInicio, kPanelColour);
  TiledBitmap8 = new TiledPicture(PInicio, "TiledBitmap8");
  TiledBitmap8->setGeometry(0, 0, kStartPanel.width(), kStartPanel.height());
  TiledBitmap8->setTile(app().pictures[SharedPicture::Parte]);
  Panel9 = makePanel(PInicio, "Panel9", QRect(30, 24, 500, 260));
  SetBackground(Panel9, kYellowColour);
  Panel9->setFrameShape(QFrame::Box);
  Textoinicio = makeLabel(Panel9, "Textoinicio", QRect(10, kYellowPanelHeight, 480, 200));
  Textoinicio->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Panel2 = new ChoicePanel(PInicio, "Panel2", ToQColor(kYellowColour), ToQColor(ColorNavy));
  Panel2->setGeometry(60, 316, 190, 80);
  Panel3 = new ChoicePanel(PInicio, "Panel3", ToQColor(kYellowColour), ToQColor(ColorNavy));
  Panel3->setGeometry(310, 316, 190, 80);
  for (ChoicePanel* choice : {Panel2, Panel3}) choice->setFont(ScreenFont(16 + state().fontSizeAdjust, true));
  connect(Panel2, &QAbstractButton::clicked, this, &GuidanceAssistantScreen::TiledBitmap2Click);
  connect(Panel3, &QAbstractButton::clicked, this, &GuidanceAssistantScreen::TiledBitmap1Click);
  PInicio->hide();
}

// The controls both paths have, by their names on each path.
struct GuidanceAssistantScreen::PathLayout {
  const char* panel;
  const char* title;
  const char* explanation;
  const char* tile;
  std::array<const char*, 3> labels;  // steps 1 to 3
  const char* centre;
  const char* yellow;
  const char* text;
  std::array<int, 3> arrows;  // top first
  std::array<int, 3> arrowTops;
  const char* heli;
  const char* listPanel;
  QRect listGeometry;
  const char* list;
  const char* close;
  void (GuidanceAssistantScreen::*closeClick)();
  std::vector<std::pair<const char*, void (GuidanceAssistantScreen::*)()>> buttons;  // in their groups' order
  std::vector<int> buttonTops;
};

void GuidanceAssistantScreen::buildPath(Path& p, const PathLayout& layout) {
  const QRect geometry(QPoint(CentredOffset(kClientWidth, kPathPanel.width()),
                              PathPanelTop(kClientHeight, kPathPanel.height())),
                       kPathPanel);
  p.panel = makePanel(client(), layout.panel, geometry);
  SetBackground(p.panel, kPanelColour);
  p.panel->setFrameShape(QFrame::Box);
  p.title = makeLabel(p.panel, layout.title, QRect(16, 10, 600, 24));
  p.title->setCursor(Qt::PointingHandCursor);
  p.title->installEventFilter(this);
  p.explanation = makePanel(p.panel, layout.explanation, kExplanation);
  p.tile = new TiledPicture(p.explanation, layout.tile);
  p.tile->setGeometry(0, 0, kExplanation.width(), kExplanation.height());
  p.tile->setTile(app().pictures[SharedPicture::Parte]);
  p.tile->setCursor(Qt::PointingHandCursor);
  p.tile->installEventFilter(this);
  for (std::size_t step = 0; step < 3; ++step)
    p.labels[step] = makeExplanationLabel(p.explanation, layout.labels[step], kLabelTops[step]);
  p.centre = makeLabel(p.explanation, layout.centre, QRect(kLabelLeft, 434, kYellowWidth, 20));
  p.centre->setAlignment(Qt::AlignCenter);
  SetBackground(p.centre, kYellowColour);
  p.yellow = makePanel(p.explanation, layout.yellow, QRect(kLabelLeft, kLabelTops[0], kYellowWidth, kYellowPanelHeight));
  SetBackground(p.yellow, kYellowColour);
  // Each explanation label takes the yellow panel's size: the panel covers it exactly.
  for (QLabel* label : p.labels) label->resize(p.yellow->size());
  p.text = makeLabel(p.yellow, layout.text,
                     QRect(kTextMargin, kYellowPanelHeight, p.yellow->width() - 2 * kTextMargin, 40));
  p.text->hide();

  for (std::size_t i = 0; i < 3; ++i)
    p.arrows[i] = makeArrow(p.panel, layout.arrows[i], QRect(QPoint(kArrowLeft, layout.arrowTops[i]), kArrowSize));
  for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
    const auto& [name, click] = layout.buttons[i];
    QPushButton* b = makeButton(p.panel, name, QRect(QPoint(kButtonLeft, layout.buttonTops[i]), kButtonSize), click);
    b->hide();
    p.buttons.push_back(b);
  }

  p.heli = new QLabel(p.panel);
  p.heli->setObjectName(layout.heli);
  p.heli->setPixmap(HeliPixmap(app().pictures[SharedPicture::Heli]));
  p.heli->adjustSize();
  p.heli->hide();

  p.listPanel = makePanel(p.panel, layout.listPanel, layout.listGeometry);
  SetBackground(p.listPanel, ColorWhite);
  p.listPanel->setFrameShape(QFrame::Box);
  p.list = makeList(p.listPanel, layout.list);
  p.close = makeButton(p.listPanel, layout.close, QRect(0, 0, 90, 26), layout.closeClick);
  p.listPanel->hide();
  p.panel->hide();
}

QPushButton* GuidanceAssistantScreen::Path::button(const char* name) const {
  for (QPushButton* b : buttons)
    if (b->objectName() == QLatin1String(name)) return b;
  return nullptr;
}

void GuidanceAssistantScreen::buildEsoPanel() {
  const PathLayout layout{
      "PanelEso", "L41", "p4", "TiledBitmap2", {"LabelT1", "LabelT2", "LabelT3"}, "LabelCentro", "Panel1", "texto4",
      {kArrowImage2, kArrowImage3, kArrowImage4}, {64, 250, 418}, "he",
      "PanelDiversifi", QRect(480, 0, kDiversifiWidth, 170), "ListBox1", "BotCerrar", &GuidanceAssistantScreen::BotCerrarClick,
      {{"BGarantia", &GuidanceAssistantScreen::BGarantiaClick}, {"BDejar", &GuidanceAssistantScreen::BDejarClick},
       {"BotDiversi", &GuidanceAssistantScreen::BotDiversiClick}, {"BtGM", &GuidanceAssistantScreen::BtGMClick}, {"Biti", &GuidanceAssistantScreen::BitiClick},
       {"CatTit", &GuidanceAssistantScreen::CatTitClick}, {"BcBachi", &GuidanceAssistantScreen::BcBachiClick}, {"BotProfe", &GuidanceAssistantScreen::BotProfeClick}},
      {40, 40 + kButtonStep, 40 + 2 * kButtonStep, 240, 240 + kButtonStep, 240 + 2 * kButtonStep, 500,
       500 + kButtonStep}};
  Path& p = eso_;
  buildPath(p, layout);
  PanelEso = p.panel;
  L41 = p.title;
  p4 = p.explanation;
  TiledBitmap2 = p.tile;
  LabelT1 = p.labels[0];
  LabelT2 = p.labels[1];
  LabelT3 = p.labels[2];
  LabelCentro = p.centre;
  Panel1 = p.yellow;
  texto4 = p.text;
  Image2 = p.arrows[0];
  Image3 = p.arrows[1];
  Image4 = p.arrows[2];
  he = p.heli;
  PanelDiversifi = p.listPanel;
  ListBox1 = p.list;
  BotCerrar = p.close;
  BGarantia = p.button("BGarantia");
  BDejar = p.button("BDejar");
  BotDiversi = p.button("BotDiversi");
  BtGM = p.button("BtGM");
  Biti = p.button("Biti");
  CatTit = p.button("CatTit");
  BcBachi = p.button("BcBachi");
  BotProfe = p.button("BotProfe");
}

void GuidanceAssistantScreen::buildBachilleratoPanel() {
  const PathLayout layout{
      "PanelBachi", "Lb1", "Pb", "TiledBitmap1", {"LabelT5", "LabelT6", "LabelT7"}, "LabelCentroB", "Panel5", "TextoBa",
      {kArrowImage6, kArrowImage7, kArrowImage8}, {54, 250, 418}, "HeB",
      "PanelFP2", QRect(360, 0, kFp2Width, 190), "ListFP2", "BotCerrar2", &GuidanceAssistantScreen::BotCerrar2Click,
      {{"BotFP", &GuidanceAssistantScreen::BotFPClick}, {"BotFP2", &GuidanceAssistantScreen::BotFP2Click},
       {"BFpTitGsAsis", &GuidanceAssistantScreen::BFpTitGsAsisClick}, {"BiCar", &GuidanceAssistantScreen::BiCarClick},
       {"CatTitB", &GuidanceAssistantScreen::CatTitBClick}, {"BitiB", &GuidanceAssistantScreen::BitiBClick},
       {"BConsejoAsis", &GuidanceAssistantScreen::BConsejoAsisClick}, {"BotProfeB", &GuidanceAssistantScreen::BotProfeBClick}},
      {50, 50 + kButtonStep, 220, 220 + kButtonStep, 220 + 2 * kButtonStep, 220 + 3 * kButtonStep, 470,
       470 + kButtonStep}};
  Path& p = bachillerato_;
  buildPath(p, layout);
  PanelBachi = p.panel;
  Lb1 = p.title;
  Pb = p.explanation;
  TiledBitmap1 = p.tile;
  LabelT5 = p.labels[0];
  LabelT6 = p.labels[1];
  LabelT7 = p.labels[2];
  LabelCentroB = p.centre;
  Panel5 = p.yellow;
  TextoBa = p.text;
  Image6 = p.arrows[0];
  Image7 = p.arrows[1];
  Image8 = p.arrows[2];
  HeB = p.heli;
  PanelFP2 = p.listPanel;
  ListFP2 = p.list;
  BotCerrar2 = p.close;
  BotFP = p.button("BotFP");
  BotFP2 = p.button("BotFP2");
  BFpTitGsAsis = p.button("BFpTitGsAsis");
  BiCar = p.button("BiCar");
  CatTitB = p.button("CatTitB");
  BitiB = p.button("BitiB");
  BConsejoAsis = p.button("BConsejoAsis");
  BotProfeB = p.button("BotProfeB");
}

void GuidanceAssistantScreen::buildTimers() {
  auto timer = [this](const char* name, int ms, void (GuidanceAssistantScreen::*tick)()) {
    auto* t = new QTimer(this);
    t->setObjectName(name);
    t->setInterval(ms);
    connect(t, &QTimer::timeout, this, tick);
    return t;
  };
  TimerComienzo = timer("TimerComienzo", 50, &GuidanceAssistantScreen::TimerComienzoTimer);
  TimerMueTexFleESO = timer("TimerMueTexFleESO", 100, &GuidanceAssistantScreen::TimerMueTexFleESOTimer);
  TimerMueTexFleBACHI = timer("TimerMueTexFleBACHI", 100, &GuidanceAssistantScreen::TimerMueTexFleBACHITimer);
  TimerMueTexBotBACHI = timer("TimerMueTexBotBACHI", 70, &GuidanceAssistantScreen::TimerMueTexBotBACHITimer);
  TimerVuela = timer("TimerVuela", 100, &GuidanceAssistantScreen::TimerVuelaTimer);
  TimerVuela2 = timer("TimerVuela2", 100, &GuidanceAssistantScreen::TimerVuela2Timer);
  eso_.explanationTimer = TimerMueTexFleESO;
  eso_.flightTimer = TimerVuela;
  bachillerato_.explanationTimer = TimerMueTexFleBACHI;
  bachillerato_.flightTimer = TimerVuela2;
}

AssistantArrow* GuidanceAssistantScreen::arrow(int n) const {
  switch (n) {
    case kArrowImage2: return Image2;
    case kArrowImage3: return Image3;
    case kArrowImage4: return Image4;
    case kArrowImage6: return Image6;
    case kArrowImage7: return Image7;
    case kArrowImage8: return Image8;
    default: return nullptr;
  }
}

GuidanceAssistantScreen::Path& GuidanceAssistantScreen::pathControls(AssistantPath path) {
  return path == AssistantPath::Bachillerato ? bachillerato_ : eso_;
}

void GuidanceAssistantScreen::StopTimers() {
  for (QTimer* t : {TimerComienzo, TimerMueTexFleESO, TimerMueTexFleBACHI, TimerMueTexBotBACHI, TimerVuela, TimerVuela2})
    t->stop();
}

void GuidanceAssistantScreen::FormActivate() {
  const TextSlots& texts = state().textSlots;
  for (const ControlText& t : AssistantLabelTexts(texts))
    if (auto* label = findChild<QLabel*>(QString::fromStdString(t.control))) label->setText(Display(t.text));
  for (const ControlText& t : AssistantHints(texts)) {
    QWidget* control = findChild<QWidget*>(QString::fromStdString(t.control));
    if (!control) continue;
    const QString hint = Display(t.text);
    SetHint(control, hint);
    if (qobject_cast<AssistantArrow*>(control)) control->setAccessibleName(hint);
  }
  Textoinicio->setText(Display(AssistantStartText(texts)));
  Textoinicio->resize(Textoinicio->width(), Textoinicio->heightForWidth(Textoinicio->width()));
  PanelFP2->hide();
  PanelDiversifi->hide();
  if (!animation.startPending) return;
  PanelEso->hide();
  PanelBachi->hide();
  PInicio->show();
  PInicio->raise();
  StartStartText(animation);
  Textoinicio->move(Textoinicio->x(), animation.textTop);
  TimerMueTexBotBACHI->start();
}

void GuidanceAssistantScreen::TimerMueTexBotBACHITimer() {
  Textoinicio->move(Textoinicio->x(), StepStartText(animation, Textoinicio->height()));
}

void GuidanceAssistantScreen::TiledBitmap2Click() { ChoosePathClick(AssistantPath::Eso); }

void GuidanceAssistantScreen::TiledBitmap1Click() { ChoosePathClick(AssistantPath::Bachillerato); }

void GuidanceAssistantScreen::ChoosePathClick(AssistantPath path) {
  Path& p = pathControls(path);
  Path& other = pathControls(path == AssistantPath::Eso ? AssistantPath::Bachillerato : AssistantPath::Eso);
  StopTimers();
  p.panel->show();
  other.panel->hide();
  PInicio->hide();
  ChoosePath(animation, path);
  // The explanation starts over: its labels, the buttons and the helicopter hide, every arrow shows.
  for (QLabel* label : p.labels) label->hide();
  for (QPushButton* button : p.buttons) button->hide();
  for (int n : PathArrows(path)) arrow(n)->show();
  p.heli->hide();
  p.text->hide();
  PanelDiversifi->hide();
  PanelFP2->hide();
  p.yellow->move(animation.yellowLeft, p.labels[0]->y());
  p.yellow->show();
  p.yellow->raise();
  TimerComienzo->start();
}

void GuidanceAssistantScreen::TimerComienzoTimer() {
  Path& p = pathControls(animation.path);
  p.explanation->show();
  const SlideTick tick = StepSlide(animation);
  p.yellow->move(tick.left, p.yellow->y());
  if (!tick.finished) return;
  TimerComienzo->stop();
  p.text->setText(p.labels[0]->text());
  p.text->resize(p.text->width(), p.text->heightForWidth(p.text->width()));
  p.text->move(p.text->x(), animation.textTop);
  p.text->show();
  p.explanationTimer->start();
}

void GuidanceAssistantScreen::TimerMueTexFleESOTimer() { ExplanationTimer(AssistantPath::Eso); }

void GuidanceAssistantScreen::TimerMueTexFleBACHITimer() { ExplanationTimer(AssistantPath::Bachillerato); }

void GuidanceAssistantScreen::ExplanationTimer(AssistantPath path) {
  Path& p = pathControls(path);
  const ExplanationTick tick = StepExplanation(animation);
  if (tick.step >= 1 && tick.step <= kExplanationSteps) {
    AssistantArrow* stepArrow = arrow(StepArrow(path, tick.step));
    p.text->setText(p.labels[static_cast<std::size_t>(tick.step - 1)]->text());
    if (tick.toggleArrow) stepArrow->setVisible(stepArrow->isHidden());
    if (tick.stepFinished) {
      stepArrow->show();
      p.text->setText(tick.nextStep <= kExplanationSteps
                          ? p.labels[static_cast<std::size_t>(tick.nextStep - 1)]->text()
                          : QString());
    }
  }
  p.text->resize(p.text->width(), p.text->heightForWidth(p.text->width()));
  p.text->move(p.text->x(), tick.textTop);
  if (tick.finished) {
    p.explanationTimer->stop();
    p.yellow->hide();
    return;
  }
  QLabel* label = p.labels[static_cast<std::size_t>(tick.nextStep - 1)];
  p.yellow->move(label->pos());
  label->show();
  p.yellow->raise();
}

void GuidanceAssistantScreen::ArrowClick(int n) {
  const AssistantPath path = ArrowPath(n);
  if (path == AssistantPath::None) return;
  Path& p = pathControls(path);
  StopTimers();
  FlightLevels levels;
  levels.explanationWidth = p.explanation->width();
  levels.explanationTop = p.explanation->y();
  levels.explanationHeight = p.explanation->height();
  levels.arrowTop = arrow(n)->y();
  // Clicked before the yellow panel arrived, it would stay empty half way in.
  if (animation.step == 0) p.yellow->hide();
  StartFlight(animation, n, levels);
  p.heli->move(animation.flightX, animation.flightY);
  p.heli->raise();
  for (int a : PathArrows(path)) arrow(a)->show();
  p.flightTimer->start();
}

void GuidanceAssistantScreen::TimerVuelaTimer() { FlightTimer(AssistantPath::Eso); }

void GuidanceAssistantScreen::TimerVuela2Timer() { FlightTimer(AssistantPath::Bachillerato); }

void GuidanceAssistantScreen::FlightTimer(AssistantPath path) {
  Path& p = pathControls(path);
  const FlightTick tick = StepFlight(animation);
  p.heli->show();
  p.heli->move(tick.x, tick.y);
  if (!tick.finished) return;
  p.flightTimer->stop();
  QPushButton* first = nullptr;
  for (const std::string& name : ArrowButtons(animation.arrow)) {
    auto* button = p.panel->findChild<QPushButton*>(QString::fromStdString(name));
    if (!button) continue;
    button->show();
    if (!first) first = button;
  }
  // From the keyboard the student goes on at the first button revealed.
  if (first && isActiveWindow()) first->setFocus(Qt::OtherFocusReason);
}

void GuidanceAssistantScreen::OpenFromAssistant(ScreenId target, Preparation preparation) {
  StopTimers();
  if (EnsureScreen(app(), target) && app().services.preparations) app().services.preparations->Prepare(preparation);
  navigation().Open(target, screenId());
}

void GuidanceAssistantScreen::BGarantiaClick() {
  OpenFromAssistant(ScreenId::FIniPro, Preparation::InitialQualificationFromAssistant);
}

void GuidanceAssistantScreen::BDejarClick() {
  OpenFromAssistant(ScreenId::Certifica, Preparation::CertificatesFromAssistant);
}

void GuidanceAssistantScreen::BotProfeClick() { OpenFromAssistant(ScreenId::profe, Preparation::ProfessionsFromAssistant); }

void GuidanceAssistantScreen::BotProfeBClick() { BotProfeClick(); }

void GuidanceAssistantScreen::CatTitClick() { OpenFromAssistant(ScreenId::FormCat, Preparation::CatalogueFromAssistant); }

void GuidanceAssistantScreen::CatTitBClick() { CatTitClick(); }

void GuidanceAssistantScreen::BtGMClick() { OpenFromAssistant(ScreenId::Form3, Preparation::FpBrowserFromAssistant); }

void GuidanceAssistantScreen::BcBachiClick() {
  OpenFromAssistant(ScreenId::Form2, Preparation::QuestionnairesFromAssistant);
}

void GuidanceAssistantScreen::BitiClick() {
  OpenFromAssistant(ScreenId::Form2, Preparation::ItinerariesDiagramFromAssistant);
}

void GuidanceAssistantScreen::BitiBClick() { BitiClick(); }

void GuidanceAssistantScreen::BiCarClick() { OpenFromAssistant(ScreenId::Form1, Preparation::UniversityFromAssistant); }

void GuidanceAssistantScreen::BFpTitGsAsisClick() {
  OpenFromAssistant(ScreenId::Form8, Preparation::FpByRegionFromAssistant);
}

void GuidanceAssistantScreen::BConsejoAsisClick() {
  OpenFromAssistant(ScreenId::FormCon, Preparation::AdviceFromAssistant);
}

void GuidanceAssistantScreen::BotRetroAsisClick() {
  StopTimers();
  navigation().setGuidedMode(false);
  navigation().ReturnToMenu(screenId());
}

void GuidanceAssistantScreen::showList(Path& p, const std::vector<std::string>& lines, const QPoint& at, int height) {
  p.list->clear();
  for (const std::string& line : lines) p.list->addItem(Ui(line));
  // The panel keeps its width; the list fills it above the close button.
  p.listPanel->setGeometry(QRect(at, QSize(p.listPanel->width(), height)));
  p.list->setGeometry(4, 4, p.listPanel->width() - 8, height - kListButtonRoom);
  p.close->move((p.listPanel->width() - p.close->width()) / 2, height - kListButtonRoom + 8);
  p.listPanel->show();
  p.listPanel->raise();
  p.list->setFocus(Qt::OtherFocusReason);
}

void GuidanceAssistantScreen::BotDiversiClick() {
  showList(eso_, DiversificationLines(state().content.guidance), QPoint(480, 0), 170);
}

void GuidanceAssistantScreen::BotCerrarClick() {
  PanelDiversifi->hide();
  BotDiversi->setFocus(Qt::OtherFocusReason);
}

void GuidanceAssistantScreen::BotFPClick() { showList(bachillerato_, FpToUniversityLines(state().textSlots), QPoint(360, 0), 190); }

void GuidanceAssistantScreen::BotFP2Click() {
  showList(bachillerato_, FpMiddleToHigherLines(state().textSlots, state().content.guidance), QPoint(400, 0), 240);
}

void GuidanceAssistantScreen::BotCerrar2Click() { PanelFP2->hide(); }

bool GuidanceAssistantScreen::FormCloseQuery() {
  BotRetroAsisClick();
  return false;
}

void GuidanceAssistantScreen::EscapePressed() {
  if (PanelDiversifi->isVisible()) {
    BotCerrarClick();
  } else if (PanelFP2->isVisible()) {
    BotCerrar2Click();
  } else {
    BotRetroAsisClick();
  }
}

void GuidanceAssistantScreen::showEvent(QShowEvent* event) {
  ContentScreen::showEvent(event);
  if (!event->spontaneous()) FormActivate();
}

void GuidanceAssistantScreen::hideEvent(QHideEvent* event) {
  // Nothing animates on a hidden screen; showing it again starts what it needs.
  if (!event->spontaneous()) StopTimers();
  ContentScreen::hideEvent(event);
}

bool GuidanceAssistantScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == TiledBitmap2 || watched == L41) {
      TiledBitmap2Click();
      return true;
    }
    if (watched == TiledBitmap1 || watched == Lb1) {
      TiledBitmap1Click();
      return true;
    }
  }
  return ContentScreen::eventFilter(watched, event);
}

}  // namespace brujula::gui
