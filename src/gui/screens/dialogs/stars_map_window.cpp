#include "gui/screens/dialogs/stars_map_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "core/views/university/degree_views.h"
#include "gui/platform/colours.h"
#include "gui/screens/common/content_screen.h"
#include "gui/screens/common/user_actions.h"

namespace brujula::gui {

namespace {

constexpr int kStarsInterval = 200;
constexpr int kRightEdge = 1004;
constexpr Colour kStarYellow = 0x0000FFFF;
constexpr Colour kStarNavy = 0x00800000;
constexpr Colour kStarMaroon = 0x00000080;
constexpr Colour kPanelYellow = 0x0000FFFF;

bool IsRegion(int r) { return r >= 1 && r <= kRegionCount; }

}  // namespace

StarsMapWindow::StarsMapWindow(AppContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), ctx_(ctx), fill_(ToQColor(kStarMaroon)) {
  setObjectName(QStringLiteral("Form7"));
  setWindowTitle(QString());

  MapaEstrellas = new QLabel(this);
  MapaEstrellas->setObjectName(QStringLiteral("MapaEstrellas"));
  MapaEstrellas->setCursor(Qt::PointingHandCursor);
  MapaEstrellas->setMouseTracking(true);
  MapaEstrellas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  MapaEstrellas->installEventFilter(this);
  OnWidgetClick(MapaEstrellas, [this](const QPoint&) { MapaEstrellasClick(); });

  PanelMapa = new QLabel(this);
  PanelMapa->setObjectName(QStringLiteral("PanelMapa"));
  QFont panelFont(QString::fromLatin1(ScreenFontName), 10);
  panelFont.setBold(true);
  PanelMapa->setFont(panelFont);
  PanelMapa->setAutoFillBackground(true);
  QPalette pal = PanelMapa->palette();
  pal.setColor(QPalette::Window, ToQColor(kPanelYellow));
  pal.setColor(QPalette::WindowText, Qt::black);
  PanelMapa->setPalette(pal);
  PanelMapa->setFrameStyle(QFrame::Box | QFrame::Plain);
  PanelMapa->setAlignment(Qt::AlignCenter);
  // The label sits under the pointer: the map below must keep receiving the moves and clicks.
  PanelMapa->setAttribute(Qt::WA_TransparentForMouseEvents);
  PanelMapa->hide();

  TimerEstrellas = new QTimer(this);
  TimerEstrellas->setObjectName(QStringLiteral("TimerEstrellas"));
  TimerEstrellas->setInterval(kStarsInterval);
  connect(TimerEstrellas, &QTimer::timeout, this, &StarsMapWindow::TimerEstrellasTimer);

  regionName = [this](int r) { return RegionName(ctx_.state.content.university, r, true); };
  onRegionChosen = [this](int r) {
    if (ctx_.services.starsMapClient) ctx_.services.starsMapClient->StarsMapRegionChosen(r);
  };
  ctx_.services.starsMap = this;
  FormCreate();
}

StarsMapWindow::~StarsMapWindow() {
  if (ctx_.services.starsMap == this) ctx_.services.starsMap = nullptr;
}

void StarsMapWindow::ShowStars() {
  TimerEstrellas->start();
  show();
  // Placed once shown, when the window's frame is known.
  placeOverUniversityScreen();
  raise();
}

void StarsMapWindow::HideStars() {
  TimerEstrellas->stop();
  PanelMapa->hide();
  hide();
}

void StarsMapWindow::placeOverUniversityScreen() {
  // At the top right of the university screen's 1024 x 768 area, wherever its window is, and never
  // past the edges of the screen that window is on.
  QPoint at(kRightEdge - ctx_.pictures[SharedPicture::Mapa].width(), 0);
  QScreen* screen = this->screen();
  if (QWidget* university = ctx_.screens.window(ScreenId::Form1)) {
    const auto* content = qobject_cast<ContentScreen*>(university);
    at = (content ? content->client() : university)->mapToGlobal(at);
    screen = university->screen();
  }
  if (screen) {
    const QRect area = screen->availableGeometry();
    const QSize whole = frameGeometry().size().expandedTo(size());
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - whole.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - whole.height())));
  }
  move(at);
}

void StarsMapWindow::closeEvent(QCloseEvent* event) {
  // Closed by its own button: gone with its timer, until the next study shows it.
  HideStars();
  event->accept();
}

void StarsMapWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    HideStars();
    return;
  }
  QWidget::keyPressEvent(event);
}

void StarsMapWindow::FormCreate() {
  const QImage& map = ctx_.pictures[SharedPicture::Mapa];
  restoreMap();
  MapaEstrellas->setGeometry(0, 0, map.width(), map.height());
  move(kRightEdge - map.width(), 0);
  resize(std::max(0, map.width() - 10), std::max(0, map.height() - 20));
}

void StarsMapWindow::restoreMap() {
  // convertToFormat may share the picture's data; copy() makes sure drawing never reaches it.
  stars_ = ctx_.pictures[SharedPicture::Mapa].convertToFormat(QImage::Format_RGB32).copy();
  drawnFor_ = ctx_.state.map.regionHasPlaces;
  MapaEstrellas->setPixmap(QPixmap::fromImage(stars_));
}

void StarsMapWindow::TimerEstrellasTimer() {
  // Marks of a previous study would stay on the map forever: start again from the clean map.
  if (drawnFor_ != ctx_.state.map.regionHasPlaces) restoreMap();
  starSize_ = starSize_ + 1;
  const auto& marked = ctx_.state.map.regionHasPlaces;
  const bool any = std::any_of(marked.begin() + 1, marked.end(), [](bool b) { return b; });
  if (any && !stars_.isNull()) {
    QPainter p(&stars_);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(fill_);
    for (int r = 1; r <= kRegionCount; ++r)
      if (marked[static_cast<std::size_t>(r)])
        p.drawEllipse(QPoint(RegionPointX[static_cast<std::size_t>(r)], RegionPointY[static_cast<std::size_t>(r)]),
                      starSize_, starSize_);
    p.end();
    MapaEstrellas->setPixmap(QPixmap::fromImage(stars_));
  }
  if (starSize_ == 1) fill_ = ToQColor(kStarYellow);
  if (starSize_ == 2) fill_ = ToQColor(kStarNavy);
  if (starSize_ == 3) {
    fill_ = ToQColor(kStarMaroon);
    starSize_ = 0;
  }
}

void StarsMapWindow::MapaEstrellasMouseMove(int x, int y) {
  if (x < 1 || x > kMaskWidth || y < 1 || y > kMapaHeight) return;
  PanelMapa->setGeometry(x, y, MapLabelWidth, PanelMapa->sizeHint().height());
  const int region = ctx_.state.masks->mapa.at(x, y);
  ctx_.state.map.currentRegion = region;
  PanelMapa->setText(IsRegion(region) && regionName ? Ui(regionName(region)) : QString());
  PanelMapa->show();
  PanelMapa->raise();
}

void StarsMapWindow::MapaEstrellasClick() {
  const int region = ctx_.state.map.currentRegion;
  if (IsRegion(region) && onRegionChosen) onRegionChosen(region);
}

bool StarsMapWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == MapaEstrellas) {
    if (event->type() == QEvent::MouseMove) {
      const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
      MapaEstrellasMouseMove(pos.x(), pos.y());
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace brujula::gui
