#include "gui/platform/gradient_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace brujula::gui {

GradientButton::GradientButton(QWidget* parent) : GradientButton(QString(), parent) {}

GradientButton::GradientButton(const QString& text, QWidget* parent)
    : QAbstractButton(parent),
      top_(0xF4, 0xF9, 0xFF),
      bottom_(0xB8, 0xD4, 0xF0),
      fontColour_(0x10, 0x24, 0x4A),
      border_(0x6F, 0x93, 0xBD) {
  setText(text);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover);
  setCursor(Qt::PointingHandCursor);
}

void GradientButton::setBodyColours(const QColor& top, const QColor& bottom) {
  top_ = top;
  bottom_ = bottom;
  update();
}

void GradientButton::setRoundness(int radius) {
  radius_ = std::max(0, radius);
  update();
}

void GradientButton::setFontColour(const QColor& colour) {
  fontColour_ = colour;
  update();
}

void GradientButton::setBorderColour(const QColor& colour) {
  border_ = colour;
  update();
}

QColor GradientButton::stateColour(const QColor& colour) const {
  if (!isEnabled()) {
    const int grey = qGray(colour.rgb());
    return QColor(grey, grey, grey);
  }
  if (isDown()) return colour.darker(118);
  if (hovered_) return colour.lighter(112);
  return colour;
}

QColor GradientButton::paintedTop() const { return stateColour(top_); }
QColor GradientButton::paintedBottom() const { return stateColour(bottom_); }

QSize GradientButton::sizeHint() const {
  const QFontMetrics fm(font());
  const QSize textSize = fm.size(Qt::TextShowMnemonic, text());
  return QSize(std::max(75, textSize.width() + 24), std::max(28, textSize.height() + 12));
}

QSize GradientButton::minimumSizeHint() const { return QSize(16, 16); }

void GradientButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal radius = std::min<qreal>(radius_, std::min(body.width(), body.height()) / 2);

  QPainterPath path;
  path.addRoundedRect(body, radius, radius);
  QLinearGradient gradient(body.topLeft(), body.bottomLeft());
  gradient.setColorAt(0, paintedTop());
  gradient.setColorAt(1, paintedBottom());
  p.fillPath(path, gradient);

  // A soft light edge along the top makes the body read as raised; it goes away while pressed.
  if (!isDown() && body.height() > 6) {
    QPainterPath shine;
    shine.addRoundedRect(body.adjusted(1, 1, -1, -body.height() / 2), std::max<qreal>(0, radius - 1),
                         std::max<qreal>(0, radius - 1));
    p.fillPath(shine, QColor(255, 255, 255, 45));
  }
  p.setPen(QPen(isEnabled() ? stateColour(border_) : QColor(160, 160, 160), 1));
  p.drawPath(path);

  if (hasFocus()) {
    QPen focusPen(fontColour_, 1, Qt::DotLine);
    p.setPen(focusPen);
    p.setBrush(Qt::NoBrush);
    const qreal inner = std::max<qreal>(0, radius - 2);
    p.drawRoundedRect(body.adjusted(3, 3, -3, -3), inner, inner);
  }

  p.setRenderHint(QPainter::Antialiasing, false);
  p.setFont(font());
  p.setPen(isEnabled() ? fontColour_ : QColor(120, 120, 120));
  QRect textRect = rect().adjusted(4, 2, -4, -2);
  if (isDown()) textRect.translate(0, 1);
  p.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
}

void GradientButton::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
    click();
    event->accept();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

void GradientButton::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void GradientButton::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}

}  // namespace brujula::gui
