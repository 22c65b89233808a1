#pragma once
// A push button with a two-colour vertical gradient body and rounded corners, lighter under the pointer
// and darker while pressed. Space, Enter and Return click it when it has the focus.
#include <QAbstractButton>
#include <QColor>

namespace brujula::gui {

class GradientButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit GradientButton(QWidget* parent = nullptr);
  GradientButton(const QString& text, QWidget* parent = nullptr);

  void setBodyColours(const QColor& top, const QColor& bottom);
  void setRoundness(int radius);
  void setFontColour(const QColor& colour);
  void setBorderColour(const QColor& colour);

  QColor bodyTop() const { return top_; }
  QColor bodyBottom() const { return bottom_; }
  int roundness() const { return radius_; }
  QColor fontColour() const { return fontColour_; }
  bool isHovered() const { return hovered_; }

  // The body colours actually painted now: lighter on hover, darker when pressed, greyed when disabled.
  QColor paintedTop() const;
  QColor paintedBottom() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QColor stateColour(const QColor& colour) const;

  QColor top_;
  QColor bottom_;
  QColor fontColour_;
  QColor border_;
  int radius_ = 4;
  bool hovered_ = false;
};

}  // namespace brujula::gui
