#pragma once
// A label whose caption is painted over a copy of itself offset down and to the right: the shadow.
#include <QColor>
#include <QLabel>

namespace brujula::gui {

class ShadowLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ShadowLabel(QWidget* parent = nullptr);
  ShadowLabel(const QString& text, QWidget* parent = nullptr);

  void setShadowColour(const QColor& colour);
  // Offset of the shadow in pixels; 0 paints no shadow.
  void setShadowSize(int pixels);
  void setCaptionColour(const QColor& colour);
  // Fills the label's rectangle with the colour before painting the caption.
  void setBackgroundColour(const QColor& colour);

  QColor shadowColour() const { return shadowColour_; }
  int shadowSize() const { return shadowSize_; }
  QColor captionColour() const { return captionColour_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor shadowColour_{Qt::gray};
  QColor captionColour_{Qt::black};
  QColor background_;
  int shadowSize_ = 1;
};

}  // namespace brujula::gui
