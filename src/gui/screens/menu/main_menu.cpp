#include "gui/screens/menu/main_menu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <functional>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <optional>

#include "core/views/decoration/decoration.h"
#include "gui/platform/bitmap.h"
#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/platform/qt_translations.h"
#include "gui/platform/shadow_label.h"
#include "gui/screens/common/content_screen.h"
#include "gui/screens/common/decoration.h"
#include "gui/screens/dialogs/question_dialog.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/common/screen_window.h"
#include "gui/screens/menu/menu_pictures.h"
#include "gui/screens/common/app_context.h"

namespace brujula::gui {
namespace {

// One of the menu's own pictures; without it the program ends, silent on screen, with a line on standard
// error naming the picture.
QImage LoadMenuPicture(DataContext& ctx, const char* name) {
  const bool present = ctx.exists(name);
  QImage picture = present ? LoadBitmap(QString::fromStdString(ctx.resolve(name))) : QImage();
  if (picture.isNull()) {
    ctx.note(std::string(present ? "No se puede leer la imagen " : "Falta la imagen ") + name);
    ctx.startupFailed = true;
  }
  return picture;
}

}  // namespace

// The door wall: the door picture painted tiled from the small picture, on black.
class MenuWall : public QWidget {
 public:
  explicit MenuWall(QWidget* parent) : QWidget(parent) {
    setObjectName("mosaico");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
  }
  void tile(const QImage& picture) {
    tile_ = picture;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    if (!tile_.isNull()) painter.fillRect(event->rect(), QBrush(tile_));
  }

 private:
  QImage tile_;
};

// A door label or the sign: reached with Tab and the arrow keys, and ringed while it has the focus.
class DoorLabel : public QLabel {
 public:
  explicit DoorLabel(QWidget* parent) : QLabel(parent) { setFocusPolicy(Qt::StrongFocus); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setPen(QPen(ToQColor(ColorRed), 2, Qt::DotLine));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
};

// The zoom drawn over the whole menu: the door picture stretched around the opened door, with the open
// door in front. Only the area that grows is repainted. While a door opens it lies over the whole menu
// and takes every click and key, so that one finishes the opening at once.
class ZoomSurface : public QWidget {
 public:
  explicit ZoomSurface(QWidget* parent) : QWidget(parent) {
    setObjectName("ZoomSurface");
    hide();
  }
  // A door starts opening: nothing is drawn yet, but the clicks and keys come here.
  void arm() {
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
  }
  std::function<void(const QPoint*)> onInput;  // the point clicked, or none for a key
  void draw(const QRect& rect, const QImage& picture, const QPoint& doorAt, const QImage& door) {
    const QRect before = rect_.united(QRect(doorAt_, door_.size()));
    rect_ = rect;
    picture_ = picture;
    doorAt_ = doorAt;
    door_ = door;
    show();
    raise();
    update(before.united(rect_).united(QRect(doorAt_, door_.size())));
  }
  void clear() {
    rect_ = QRect();
    door_ = QImage();
    hide();
  }
  QRect rect() const { return rect_; }

 protected:
  bool event(QEvent* event) override {
    switch (event->type()) {
      case QEvent::ShortcutOverride:  // every key, Tab and Esc too, reaches the surface as a key press
        event->accept();
        return true;
      case QEvent::KeyPress:
        if (onInput) onInput(nullptr);
        return true;
      case QEvent::MouseButtonPress: {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (onInput) onInput(&at);
        return true;
      }
      default:
        return QWidget::event(event);
    }
  }
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.setClipRect(event->rect());
    if (!picture_.isNull() && rect_.isValid()) painter.drawImage(rect_, picture_);
    if (!door_.isNull()) painter.drawImage(doorAt_, door_);
  }

 private:
  QRect rect_;
  QImage picture_;
  QPoint doorAt_;
  QImage door_;
};

namespace {

constexpr int kHintMilliseconds = 30000;
constexpr int kLabelFontSize = 10;
// The configuration panel's texts.
constexpr int kTextLanguage = 860;
constexpr int kTextSaveChanges = 861;
constexpr int kTextGoBack = 862;
constexpr int kTextRestartNeeded = 863;
constexpr int kTextRestartReminder = 864;

}  // namespace

MainMenu::MainMenu(AppContext& app)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      app_(app) {
  setObjectName("form0");
  FormCreate();
}

void MainMenu::buildControls() {
  setWindowTitle(QString::fromUtf8("Travesía Rivodiv"));
  const ScrollingClient area = MakeScrollingClient(*this, "MenuScroll");
  scroll_ = area.scroll;
  client_ = area.client;
  setCentralWidget(scroll_);
  // The arrow keys move between the doors, not the scroll area's view.
  scroll_->setFocusPolicy(Qt::NoFocus);
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(scroll_), scroll_->viewport(), client_}) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::black);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
  }

  wall_ = new MenuWall(client_);
  mosaico = wall_;
  mosaico->setGeometry(0, 0, ContentScreen::kClientWidth, ContentScreen::kClientHeight);
  mosaico->installEventFilter(this);

  Imagefaraon = new QLabel(client_);
  Imagefaraon->setObjectName("Imagefaraon");
  Imagefaraon->move(40, 464);

  for (int door = 1; door <= 11; ++door) doors_[static_cast<std::size_t>(door - 1)] = makeDoorLabel(door);
  LabelCarreras = doors_[0];
  LabelCat = doors_[1];
  LabelFpS = doors_[2];
  LabelIti = doors_[3];
  LabelFPM = doors_[4];
  LabelFPip = doors_[5];
  LabelProfe = doors_[6];
  LabelCuesB = doors_[7];
  LabelCuesE = doors_[8];
  LabelConfig = doors_[9];
  LabelAsistente = doors_[10];

  ImageDejar = new QLabel(client_);
  ImageDejar->setObjectName("ImageDejar");
  ImageDejar->setGeometry(894, 312, 97, 42);
  ImageDejar->setScaledContents(true);
  ImageDejar->setCursor(Qt::PointingHandCursor);
  ImageDejar->installEventFilter(this);
  LabelDejar = new DoorLabel(client_);
  LabelDejar->setObjectName("LabelDejar");
  LabelDejar->setGeometry(910, 316, 73, 34);
  LabelDejar->setAlignment(Qt::AlignCenter);
  LabelDejar->setWordWrap(true);
  LabelDejar->setCursor(Qt::PointingHandCursor);
  LabelDejar->setMouseTracking(true);
  LabelDejar->installEventFilter(this);

  // The search sign hangs on the wall between two lamps, above the doors.
  LabelBuscar = new QLabel(client_);
  LabelBuscar->setObjectName("LabelBuscar");
  LabelBuscar->setGeometry(479, 44, 97, 42);
  LabelBuscar->setAlignment(Qt::AlignCenter);
  LabelBuscar->setCursor(Qt::PointingHandCursor);
  LabelBuscar->setStyleSheet("background: #FFF3C4; color: #000080; border: 3px solid #8B4513; border-radius: 6px;");
  LabelBuscar->installEventFilter(this);
  auto* find = new QShortcut(QKeySequence::Find, this);
  connect(find, &QShortcut::activated, this, &MainMenu::LabelBuscarClick);

  BotRetroce = new GradientButton(client_);
  BotRetroce->setObjectName("BotRetroce");
  BotRetroce->setGeometry(544, 312, 145, 33);
  connect(BotRetroce, &QAbstractButton::clicked, this, &MainMenu::BotRetroceClick);

  LabelAno = new ShadowLabel(client_);
  LabelAno->setObjectName("LabelAno");
  LabelAno->move(440, 648);

  Bocadillo1 = new QLabel(client_);
  Bocadillo1->setObjectName("Bocadillo1");
  Bocadillo1->setGeometry(240, 176, 195, 140);
  Bocadillo1->setPixmap(QPixmap::fromImage(DrawSpeechBubble()));
  Bocadillo1->hide();
  LabelBocadillo1 = new QLabel(client_);
  LabelBocadillo1->setObjectName("LabelBocadillo1");
  LabelBocadillo1->setGeometry(248, 200, 177, 65);
  labelBocadillo2 = new QLabel(client_);
  labelBocadillo2->setObjectName("labelBocadillo2");
  labelBocadillo2->setGeometry(248, 200, 177, 75);
  for (QLabel* l : {LabelBocadillo1, labelBocadillo2}) {
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->hide();
  }

  anda = new QLabel(client_);
  anda->setObjectName("anda");
  // The figure, the bubble and the year are drawn over the wall: a click on them reaches the door beneath.
  for (QWidget* w : std::initializer_list<QWidget*>{anda, Bocadillo1, LabelBocadillo1, labelBocadillo2, LabelAno})
    w->setAttribute(Qt::WA_TransparentForMouseEvents);

  PanelConfig = new QFrame(client_);
  PanelConfig->setObjectName("PanelConfig");
  PanelConfig->setGeometry(448, 184, 344, 296);
  PanelConfig->setFrameShape(QFrame::Panel);
  PanelConfig->setFrameShadow(QFrame::Raised);
  PanelConfig->setLineWidth(2);
  PanelCofiIdioma = new QFrame(PanelConfig);
  PanelCofiIdioma->setObjectName("PanelCofiIdioma");
  PanelCofiIdioma->setGeometry(40, 32, 162, 145);
  PanelCofiIdioma->setFrameShape(QFrame::Panel);
  PanelCofiIdioma->setFrameShadow(QFrame::Sunken);
  auto* title = new QLabel(PanelCofiIdioma);
  title->setObjectName("LabelIdioma");
  title->setGeometry(8, 8, 146, 24);
  const char* const languages[] = {"cas", "cat", "gal", "eus"};
  const char* const languageCaptions[] = {"Castellano", "Catal./Valenc.", "Galego", "Euskera"};
  std::array<QRadioButton*, 4> options{};
  for (int i = 0; i < 4; ++i) {
    auto* option = new QRadioButton(QString::fromUtf8(languageCaptions[i]), PanelCofiIdioma);
    option->setObjectName(languages[i]);
    option->setGeometry(8, 40 + 24 * i, 146, 22);
    option->setCursor(Qt::PointingHandCursor);
    options[static_cast<std::size_t>(i)] = option;
  }
  cas = options[0];
  cat = options[1];
  gal = options[2];
  eus = options[3];
  cas->setChecked(true);
  ButtonGrabar = new QPushButton(PanelConfig);
  ButtonGrabar->setObjectName("ButtonGrabar");
  ButtonGrabar->setGeometry(40, 208, 128, 25);
  ButtonRetroConf = new QPushButton(PanelConfig);
  ButtonRetroConf->setObjectName("ButtonRetroConf");
  ButtonRetroConf->setGeometry(224, 208, 88, 25);
  for (QPushButton* b : {ButtonGrabar, ButtonRetroConf}) b->setCursor(Qt::PointingHandCursor);
  connect(ButtonGrabar, &QPushButton::clicked, this, &MainMenu::ButtonGrabarClick);
  connect(ButtonRetroConf, &QPushButton::clicked, this, &MainMenu::ButtonRetroConfClick);
  Label12 = new QLabel(PanelConfig);
  Label12->setObjectName("Label12");
  Label12->setGeometry(8, 248, 322, 40);
  Label12->setWordWrap(true);
  PanelConfig->hide();

  zoom_ = new ZoomSurface(client_);
  zoom_->setGeometry(0, 0, ContentScreen::kClientWidth, ContentScreen::kClientHeight);
  zoom_->onInput = [this](const QPoint* at) { AnimationInput(at); };

  // Tab goes along the upper row of doors, the sign, the leave button, then the lower row.
  QWidget* previous = nullptr;
  for (QWidget* w : std::initializer_list<QWidget*>{doors_[0], doors_[1], doors_[2], doors_[3], doors_[4], doors_[5],
                                                    LabelDejar, BotRetroce, doors_[6], doors_[7], doors_[8],
                                                    doors_[9], doors_[10]}) {
    if (previous) setTabOrder(previous, w);
    previous = w;
  }

  auto makeTimer = [this](const char* name, int interval, void (MainMenu::*handler)()) {
    auto* timer = new QTimer(this);
    timer->setObjectName(name);
    timer->setInterval(interval);
    connect(timer, &QTimer::timeout, this, handler);
    return timer;
  };
  piloto = makeTimer("piloto", 200, &MainMenu::pilotoTimer);
  TimerPuerta = makeTimer("TimerPuerta", 200, &MainMenu::TimerPuertaTimer);
  TimerZoom = makeTimer("TimerZoom", 100, &MainMenu::TimerZoomTimer);
  TimerTexto = makeTimer("TimerTexto", 3000, &MainMenu::TimerTextoTimer);
}

QLabel* MainMenu::makeDoorLabel(int door) {
  const MenuDoor& d = *FindMenuDoor(door);
  auto* label = new DoorLabel(client_);
  label->setObjectName(d.name);
  label->setGeometry(d.left, d.top, d.width, d.height);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setCursor(Qt::PointingHandCursor);
  label->setMouseTracking(true);
  label->installEventFilter(this);
  return label;
}

void MainMenu::FormCreate() {
  ProgramState& state = app_.state;
  buildControls();

  // 1. Window: maximised with scrolling on a low display, else a fixed 1024 x 768 centred.
  state.ctx.startupFailed = false;
  PlaceScreenWindow(*this, *scroll_, state.screenHeight);

  // 2. The menu's own pictures. Without them the program ends, without a message.
  rotulon_ = LoadMenuPicture(state.ctx, kRotulonFile);
  app_.pictures.imagen = LoadMenuPicture(state.ctx, kImagenFile);
  ImageList1 = DrawWalkingFrames();
  app_.pictures.assistantFrames = ImageList1;
  for (std::size_t i = 0; i < 2; ++i) {
    app_.pictures.work[i] = QImage(kFrameWidth, kFrameHeight, QImage::Format_ARGB32_Premultiplied);
    app_.pictures.work[i].fill(Qt::transparent);
  }
  ImageDejar->setPixmap(QPixmap::fromImage(rotulon_));
  Imagefaraon->setPixmap(QPixmap::fromImage(app_.pictures.imagen));
  Imagefaraon->adjustSize();

  // 3. Animation state and the door wall.
  ResetMenuAnimation(animation);
  wall_->tile(app_.pictures[SharedPicture::Parte]);

  // 4 to 7. Texts, colours and fonts.
  applyTexts();
  state.fontSizeAdjust = logicalDpiX() > 100 ? -2 : 0;

  // 8. The girl walks in (unless the program is about to end).
  anda->setGeometry(animation.figureX, animation.figureY, kFrameWidth, kFrameHeight);
  anda->setPixmap(QPixmap::fromImage(ImageList1.front()));
  anda->raise();
  if (state.ctx.startupFailed) {
    QCoreApplication::quit();
    return;
  }
  piloto->start();
}

void MainMenu::applyTexts() {
  const ProgramState& state = app_.state;
  for (const ControlTexts& t : MenuControlTexts(state.textSlots)) {
    auto* w = client_->findChild<QWidget*>(QString::fromStdString(t.control));
    if (!w) continue;
    if (auto* label = qobject_cast<QLabel*>(w); label && !t.caption.empty()) label->setText(Display(t.caption));
    if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(Display(t.caption));
    hints_[w] = Display(t.hint);
    w->setToolTipDuration(kHintMilliseconds);
    setHint(w, true);
  }
  // Every label: the screen font at 10; door labels white with navy text.
  for (QLabel* label : client_->findChildren<QLabel*>()) label->setFont(ScreenFont(kLabelFontSize));
  for (QLabel* door : doors_) SetColours(door, ToQColor(ColorNavy), ToQColor(ColorWhite));
  SetTextColour(LabelDejar, ColorBlue);
  LabelBuscar->setText(Ui(state.text(920)));
  LabelBuscar->setFont(ScreenFont(12, true));
  LabelProfe->setFont(ScreenFont(9));
  LabelBocadillo1->setFont(ScreenFont(9));
  labelBocadillo2->setFont(ScreenFont(9));
  SetTextColour(LabelBocadillo1, ColorNavy);
  SetTextColour(labelBocadillo2, ColorNavy);

  LabelAno->setFont(ScreenFont(kLabelFontSize));
  LabelAno->setCaptionColour(ToQColor(ColorNavy));
  LabelAno->setBackgroundColour(ToQColor(ColorRed));
  LabelAno->setShadowColour(Qt::white);
  LabelAno->adjustSize();

  BotRetroce->setFont(ScreenFont(8, true));
  BotRetroce->setRoundness(4);
  BotRetroce->setVisible(true);
  for (QWidget* w : std::initializer_list<QWidget*>{cas, cat, gal, eus, ButtonGrabar, ButtonRetroConf})
    w->setFont(ScreenFont(9));
  Label12->setFont(ScreenFont(9));
  auto* languageTitle = PanelCofiIdioma->findChild<QLabel*>("LabelIdioma");
  languageTitle->setFont(ScreenFont(kLabelFontSize, true));
  // The panel speaks the language in use; each language keeps its own name.
  languageTitle->setText(Display(state.text(kTextLanguage)));
  ButtonGrabar->setText(Display(state.text(kTextSaveChanges)));
  ButtonRetroConf->setText(Display(state.text(kTextGoBack)));
  Label12->setText(Display(state.text(kTextRestartNeeded)));

  SetColours(PanelConfig, Qt::black, ToQColor(ColorPaleYellow));
  SetColours(PanelCofiIdioma, Qt::black, ToQColor(ColorWhite));
}

void MainMenu::setHint(QWidget* control, bool shown) {
  if (!control) return;
  control->setToolTip(shown ? hints_.value(control) : QString());
  if (!shown && QToolTip::isVisible()) QToolTip::hideText();
}

bool MainMenu::hintShown(const QWidget* control) const {
  return control && !control->toolTip().isEmpty();
}

QLabel* MainMenu::doorLabel(int door) const {
  if (door < 1 || door > 11) return nullptr;
  return doors_[static_cast<std::size_t>(door - 1)];
}

QRect MainMenu::zoomRect() const { return zoom_->isVisible() ? zoom_->rect() : QRect(); }

bool MainMenu::doorOpening() const { return TimerPuerta->isActive() || TimerZoom->isActive(); }

int MainMenu::doorAt(const QPoint& at) const {
  const QImage& parte = app_.pictures[SharedPicture::Parte];
  return DoorAt(at.x(), at.y(), parte.width(), parte.height());
}

void MainMenu::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    FormShow();
  } else if (!event->spontaneous()) {
    ComeBack();
  }
}

void MainMenu::ComeBack() {
  stopDoor();
  for (QLabel* door : doors_) SetColours(door, ToQColor(ColorNavy), ToQColor(ColorWhite));
  SetTextColour(LabelDejar, ColorBlue);
  PanelConfig->hide();
  if (lastOpened_) lastOpened_->setFocus(Qt::OtherFocusReason);
}

void MainMenu::FormShow() {
  if (app_.splash) app_.splash->close();
  // A screen that failed to read its files leaves the flag set: the program ends instead of running.
  if (app_.state.startupFailed()) QTimer::singleShot(0, this, &QWidget::close);
}

bool MainMenu::FormCloseQuery() {
  // A failed start ends without a question: there is nothing to leave.
  if (app_.state.startupFailed() || app_.state.navigation.quitRequested) {
    QCoreApplication::quit();
    return true;
  }
  stopAnimations();
  // The shared tables are released with the program state once the event loop has ended.
  return app_.navigation.ConfirmLeave(this);
}

void MainMenu::closeEvent(QCloseEvent* event) {
  if (FormCloseQuery())
    event->accept();
  else
    event->ignore();
}

void MainMenu::FormKeyDown(int key) {
  if (key == Qt::Key_Escape) close();
}

void MainMenu::keyPressEvent(QKeyEvent* event) {
  if (doorOpening()) {
    AnimationInput(nullptr);
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    FormKeyDown(event->key());
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void MainMenu::BotRetroceClick() { close(); }

void MainMenu::stopAnimations() {
  stopDoor();
  piloto->stop();
  TimerZoom->stop();
  TimerTexto->stop();
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  auto* widget = static_cast<QWidget*>(watched);
  if (type == QEvent::KeyPress && (watched == LabelDejar || std::find(doors_.begin(), doors_.end(), watched) != doors_.end()))
    return DoorKey(widget, static_cast<QKeyEvent*>(event)->key()) || QMainWindow::eventFilter(watched, event);
  if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) return QMainWindow::eventFilter(watched, event);
  bool click = false;
  if (type == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    click = mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint());
    if (!click) return QMainWindow::eventFilter(watched, event);
  }
  if (watched == mosaico) {
    // The whole door answers as its label does.
    const int door = doorAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (click) {
      if (door == kConfigDoor)
        LabelConfigClick();
      else if (door != 0)
        DoorClick(door);
      return door != 0;
    }
    mosaicoMouseMove();
    if (door != 0) {
      DoorMouseMove(door);
      mosaico->setCursor(Qt::PointingHandCursor);
    } else {
      mosaico->unsetCursor();
    }
    return false;
  }
  if (watched == LabelDejar) {
    if (click)
      LabelDejarClick();
    else
      LabelDejarMouseMove();
    return click;
  }
  if (watched == ImageDejar) {
    if (click) ImageDejarMouseUp();
    return click;
  }
  if (watched == LabelBuscar) {
    if (click) LabelBuscarClick();
    return click;
  }
  for (int door = 1; door <= 11; ++door) {
    if (watched != doorLabel(door)) continue;
    if (!click) {
      DoorMouseMove(door);
      return false;
    }
    if (door == kConfigDoor)
      LabelConfigClick();
    else
      DoorClick(door);
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainMenu::DoorMouseMove(int door) { SetTextColour(doorLabel(door), ColorRed); }

bool MainMenu::DoorKey(QWidget* control, int key) {
  const auto at = std::find(doors_.begin(), doors_.end(), control);
  const int door = at == doors_.end() ? 0 : static_cast<int>(at - doors_.begin()) + 1;
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
    if (control == LabelDejar)
      LabelDejarClick();
    else if (door == kConfigDoor)
      LabelConfigClick();
    else if (door != 0)
      DoorClick(door);
    return true;
  }
  if (door == 0) return false;
  DoorMove move;
  switch (key) {
    case Qt::Key_Left: move = DoorMove::Left; break;
    case Qt::Key_Right: move = DoorMove::Right; break;
    case Qt::Key_Up: move = DoorMove::Up; break;
    case Qt::Key_Down: move = DoorMove::Down; break;
    default: return false;
  }
  doorLabel(NeighbourDoor(door, move))->setFocus(Qt::TabFocusReason);
  return true;
}

void MainMenu::LabelCarrerasMouseMove() { DoorMouseMove(1); }
void MainMenu::LabelCatMouseMove() { DoorMouseMove(2); }
void MainMenu::LabelFpSMouseMove() { DoorMouseMove(3); }
void MainMenu::LabelItiMouseMove() { DoorMouseMove(4); }
void MainMenu::LabelFPMMouseMove() { DoorMouseMove(5); }
void MainMenu::LabelFPipMouseMove() { DoorMouseMove(6); }
void MainMenu::LabelProfeMouseMove() { DoorMouseMove(7); }
void MainMenu::LabelCuesBMouseMove() { DoorMouseMove(8); }
void MainMenu::LabelCuesEMouseMove() { DoorMouseMove(9); }
void MainMenu::LabelConfigMouseMove() { DoorMouseMove(10); }
void MainMenu::LabelAsistenteMouseMove() { DoorMouseMove(11); }
void MainMenu::LabelDejarMouseMove() { SetTextColour(LabelDejar, ColorMaroon); }

void MainMenu::mosaicoMouseMove() {
  for (QLabel* door : doors_) SetTextColour(door, ColorNavy);
  SetTextColour(LabelDejar, ColorMaroon);
}

void MainMenu::LabelCarrerasClick() { DoorClick(1); }
void MainMenu::LabelCatClick() { DoorClick(2); }
void MainMenu::LabelFpSClick() { DoorClick(3); }
void MainMenu::LabelItiClick() { DoorClick(4); }
void MainMenu::LabelFPMClick() { DoorClick(5); }
void MainMenu::LabelFPipClick() { DoorClick(6); }
void MainMenu::LabelProfeClick() { DoorClick(7); }
void MainMenu::LabelCuesBClick() { DoorClick(8); }
void MainMenu::LabelCuesEClick() { DoorClick(9); }
void MainMenu::LabelAsistenteClick() { DoorClick(11); }

void MainMenu::hideBubble() {
  Bocadillo1->hide();
  LabelBocadillo1->hide();
  labelBocadillo2->hide();
}

void MainMenu::DoorClick(int door) {
  QLabel* label = doorLabel(door);
  if (!label || door == kConfigDoor) return;
  // A click while a door opens does not wait for the animation: the door clicked opens at once.
  if (doorOpening()) {
    OpenAtOnce(door);
    return;
  }
  if (door == 1 || door == 2) {
    setHint(LabelCarreras, true);
    setHint(LabelCat, true);
  }
  piloto->stop();
  TimerTexto->stop();
  hideBubble();
  SetColours(label, label->palette().color(QPalette::WindowText), ToQColor(ColorPaleYellow));
  setHint(label, false);
  StartDoor(animation, door, label->x());
  TimerPuerta->start();
  zoom_->arm();
}

void MainMenu::AnimationInput(const QPoint* at) {
  if (!doorOpening()) return;
  if (at) {
    if (LabelDejar->geometry().contains(*at) || ImageDejar->geometry().contains(*at)) {
      LabelDejarClick();
      return;
    }
    const int door = doorAt(*at);
    if (door == kConfigDoor) {
      stopDoor();
      LabelConfigClick();
      return;
    }
    if (door != 0) {
      OpenAtOnce(door);
      return;
    }
  }
  OpenAtOnce(animation.SelectedDoor);
}

void MainMenu::OpenAtOnce(int door) {
  const int opening = animation.SelectedDoor;
  TimerPuerta->stop();
  TimerZoom->stop();
  zoom_->clear();
  anda->hide();
  if (opening != door) setHint(doorLabel(opening), true);
  animation.SelectedDoor = door;
  OpenDoorScreen(door);
}

void MainMenu::pilotoTimer() {
  const WalkTick tick = StepWalk(animation);
  anda->setPixmap(QPixmap::fromImage(ImageList1[static_cast<std::size_t>(tick.frame)]));
  anda->move(tick.x, animation.figureY);
  if (!tick.finished) return;
  piloto->stop();
  TimerTexto->start();
  Bocadillo1->show();
  LabelBocadillo1->show();
  LabelBocadillo1->raise();
  labelBocadillo2->hide();
}

void MainMenu::TimerTextoTimer() {
  labelBocadillo2->show();
  labelBocadillo2->raise();
  LabelBocadillo1->hide();
  TimerTexto->stop();
}

const std::vector<QImage>& MainMenu::doorFrames() {
  // Drawn when a door first opens: the menu shows sooner and holds them only once they are used.
  if (ImageListPuerta.empty()) ImageListPuerta = DrawDoorFrames();
  return ImageListPuerta;
}

void MainMenu::TimerPuertaTimer() {
  LabelBocadillo1->hide();
  labelBocadillo2->hide();
  const DoorTick tick = StepDoor(animation);
  anda->setPixmap(QPixmap::fromImage(doorFrames()[static_cast<std::size_t>(tick.frame)]));
  anda->move(tick.x, tick.y);
  anda->show();
  anda->raise();
  if (!tick.finished) return;
  TimerPuerta->stop();
  TimerZoom->start();
  anda->hide();
}

void MainMenu::TimerZoomTimer() {
  const QImage& parte = app_.pictures[SharedPicture::Parte];
  const ZoomTick tick = StepZoom(animation, parte.width(), parte.height());
  if (tick.open) {
    TimerZoom->stop();
    zoom_->clear();
    OpenDoorScreen(animation.SelectedDoor);
    return;
  }
  const QRect rect(QPoint(tick.rect.left, tick.rect.top),
                   QSize(tick.rect.right - tick.rect.left, tick.rect.bottom - tick.rect.top));
  zoom_->draw(rect, parte, QPoint(animation.DoorX, animation.DoorY),
              doorFrames()[static_cast<std::size_t>(kZoomDoorFrame)]);
}

void MainMenu::OpenDoorScreen(int door) {
  setHint(doorLabel(door), true);
  lastOpened_ = doorLabel(door);
  Navigator& nav = app_.navigation;
  // Each door prepares its screen (made now if this is its first opening), then the menu hides and the
  // screen shows.
  auto open = [&](ScreenId id, std::optional<Preparation> preparation = std::nullopt) {
    if (!EnsureScreen(app_, id)) return;
    if (preparation && app_.services.preparations) app_.services.preparations->Prepare(*preparation);
    nav.Open(id, ScreenId::form0);
  };
  switch (door) {
    case 1: open(ScreenId::Form1, Preparation::UniversityFromMenu); break;
    case 2: open(ScreenId::FormCat); break;
    case 3: open(ScreenId::Form8, Preparation::FpByRegionFromMenu); break;
    case 4: open(ScreenId::Form2, Preparation::ItinerariesFromMenu); break;
    case 5: open(ScreenId::Form3, Preparation::FpBrowserFromMenu); break;
    case 6: open(ScreenId::FIniPro, Preparation::InitialQualificationFromMenu); break;
    case 7: open(ScreenId::profe, Preparation::ProfessionsFromMenu); break;
    case 8: open(ScreenId::FormCon); break;
    case 9: open(ScreenId::Form2, Preparation::QuestionnairesFromMenu); break;
    case 11:
      if (!EnsureScreen(app_, ScreenId::Form5)) break;
      nav.setGuidedMode(true);
      open(ScreenId::Form5, Preparation::GuidanceAssistantFromMenu);
      break;
    default: break;
  }
}

void MainMenu::stopDoor() {
  // A door left half open is put back, so the menu stays usable if the user does not leave.
  if (TimerPuerta->isActive() || TimerZoom->isActive()) {
    zoom_->clear();
    anda->hide();
    setHint(doorLabel(animation.SelectedDoor), true);
  }
  TimerPuerta->stop();
  TimerZoom->stop();
}

void MainMenu::LabelDejarClick() {
  app_.state.assistant.AssistantStep = 0;
  if (!EnsureScreen(app_, ScreenId::Certifica)) return;
  // A door still opening would show its screen over the certificates later.
  stopDoor();
  lastOpened_ = LabelDejar;
  app_.navigation.Open(ScreenId::Certifica, ScreenId::form0);
}

void MainMenu::ImageDejarMouseUp() { LabelDejarClick(); }

void MainMenu::LabelBuscarClick() {
  if (!EnsureScreen(app_, ScreenId::FormBuscar)) return;
  stopDoor();
  app_.navigation.Open(ScreenId::FormBuscar, ScreenId::form0);
}

void MainMenu::ShowLanguageChoice() {
  const std::array<QRadioButton*, 4> options = {cas, cat, gal, eus};
  const std::size_t current = app_.state.settings.languageIndex;
  options[current < options.size() ? current : 0]->setChecked(true);
}

void MainMenu::LabelConfigClick() {
  // The options show the language in use (or the one saved for the next start).
  ShowLanguageChoice();
  PanelConfig->show();
  PanelConfig->raise();
  for (QRadioButton* option : {cas, cat, gal, eus})
    if (option->isChecked()) option->setFocus(Qt::OtherFocusReason);
}

void MainMenu::ButtonRetroConfClick() {
  PanelConfig->hide();
  LabelConfig->setFocus(Qt::OtherFocusReason);
}

void MainMenu::ButtonGrabarClick() {
  ProgramState& state = app_.state;
  const std::uint8_t before = state.settings.languageIndex;
  std::uint8_t chosen = before;
  const std::array<QRadioButton*, 4> options = {cas, cat, gal, eus};
  for (std::size_t i = 0; i < options.size(); ++i)
    if (options[i]->isChecked()) chosen = static_cast<std::uint8_t>(i);
  state.settings.languageIndex = chosen;
  if (!SaveSettings(state.ctx, kSettingsFile, state.settings)) {
    state.ctx.show("Lo siento. No puedo grabar.");
  } else if (chosen != before) {
    // Qt's own dialogs change at once; the program's texts at the next start.
    InstallQtTranslations(chosen);
    state.ctx.show(state.text(kTextRestartReminder));
  }
  PanelConfig->hide();
  LabelConfig->setFocus(Qt::OtherFocusReason);
}

}  // namespace brujula::gui
