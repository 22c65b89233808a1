#include "gui/platform/shadow_label.h"

#include <QPainter>
#include <algorithm>

namespace brujula::gui {

ShadowLabel::ShadowLabel(QWidget* parent) : ShadowLabel(QString(), parent) {}

ShadowLabel::ShadowLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ShadowLabel::setShadowColour(const QColor& colour) {
  shadowColour_ = colour;
  update();
}

void ShadowLabel::setShadowSize(int pixels) {
  shadowSize_ = std::max(0, pixels);
  updateGeometry();
  update();
}

void ShadowLabel::setCaptionColour(const QColor& colour) {
  captionColour_ = colour;
  update();
}

void ShadowLabel::setBackgroundColour(const QColor& colour) {
  background_ = colour;
  update();
}

QSize ShadowLabel::sizeHint() const { return QLabel::sizeHint() + QSize(shadowSize_, shadowSize_); }

QSize ShadowLabel::minimumSizeHint() const {
  return QLabel::minimumSizeHint() + QSize(shadowSize_, shadowSize_);
}

void ShadowLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (background_.isValid()) p.fillRect(rect(), background_);
  drawFrame(&p);

  QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  area.adjust(0, 0, -shadowSize_, -shadowSize_);
  int flags = static_cast<int>(alignment());
  if (wordWrap()) flags |= Qt::TextWordWrap;
  const QString caption = text();
  p.setFont(font());
  if (shadowSize_ > 0) {
    p.setPen(shadowColour_);
    p.drawText(area.translated(shadowSize_, shadowSize_), flags, caption);
  }
  p.setPen(isEnabled() ? captionColour_ : palette().color(QPalette::Disabled, QPalette::WindowText));
  p.drawText(area, flags, caption);
}

}  // namespace brujula::gui
