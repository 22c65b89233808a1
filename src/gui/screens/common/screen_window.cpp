#include "gui/screens/common/screen_window.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "core/views/decoration/decoration.h"

namespace brujula::gui {

ScrollingClient MakeScrollingClient(QWidget& window, const QString& scrollName) {
  ScrollingClient out;
  out.scroll = new QScrollArea(&window);
  out.scroll->setObjectName(scrollName);
  out.scroll->setFrameShape(QFrame::NoFrame);
  out.scroll->setWidgetResizable(false);
  out.client = new QWidget;
  out.client->setObjectName("ClientArea");
  out.client->setFixedSize(kClientWidth, kClientHeight);
  out.scroll->setWidget(out.client);
  if (!window.layout()) {
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(out.scroll);
  }
  return out;
}

void PlaceScreenWindow(QWidget& window, QScrollArea& scroll, int screenHeight, LowDisplay low) {
  if (NeedsScrolling(screenHeight)) {
    scroll.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (low == LowDisplay::Maximise) {
      window.setWindowState(Qt::WindowMaximized);
      return;
    }
    QRect area(0, 0, kClientWidth, kClientHeight);
    if (const QScreen* display = QGuiApplication::primaryScreen()) area = display->availableGeometry();
    window.resize(std::min(kClientWidth, area.width()), std::min(kClientHeight, area.height()));
    window.move(area.topLeft());
    return;
  }
  scroll.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  window.setFixedSize(kClientWidth, kClientHeight);
  if (const QScreen* display = QGuiApplication::primaryScreen()) {
    const QRect area = display->availableGeometry();
    window.move(area.x() + std::max(0, (area.width() - kClientWidth) / 2),
                area.y() + std::max(0, (area.height() - kClientHeight) / 2));
  }
}

TiledPicture::TiledPicture(QWidget* parent, const QString& name) : QWidget(parent) {
  setObjectName(name);
}

void TiledPicture::setTile(const QImage& tile) {
  tile_ = tile;
  update();
}

void TiledPicture::paintEvent(QPaintEvent* event) {
  if (tile_.isNull()) return;
  QPainter painter(this);
  // The brush repeats the small picture from the control's top-left corner.
  painter.fillRect(event->rect(), QBrush(tile_));
}

}  // namespace brujula::gui
