#pragma once
// The "¿Por qué?" control beside a result line: a small push button with the hand cursor whose
// accessible name says which line it explains. A click, Enter, Return or Space opens the explanation.
#include <QObject>
#include <QPushButton>
#include <functional>
#include <utility>
#include <vector>

class QAbstractItemView;

namespace brujula::gui {

class WhyButton : public QPushButton {
  Q_OBJECT
 public:
  WhyButton(const QString& objectName, const QString& caption, const QString& accessibleName,
            std::function<void()> open);

  // How far left of its row's right end the button stands (to keep clear of what the view draws there).
  void setRightInset(int pixels) { rightInset_ = pixels; }
  int rightInset() const { return rightInset_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int rightInset_ = 0;
};

// The width a button with this caption takes.
int WhyButtonWidth(const QString& caption);

// The buttons beside a list's (or a grid's) rows. They are ordinary controls of the view's parent, laid
// over the right end of their rows (of column `column`) and shown only while the view is shown and the
// row is wholly in view, so a screen reader finds them and the rest of each row still takes clicks.
class WhyColumn : public QObject {
  Q_OBJECT
 public:
  WhyColumn(QAbstractItemView* view, int column);
  ~WhyColumn() override;

  // Removes every button.
  void clear();
  // The button of row `row`; the Tab key goes from the view through the buttons in the order added.
  void add(int row, WhyButton* button);
  const std::vector<std::pair<int, WhyButton*>>& buttons() const { return buttons_; }
  WhyButton* button(int row) const;
  // Puts every button beside its row again (after the view was filled, scrolled, resized or shown).
  void relayout();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAbstractItemView* view_;
  int column_;
  std::vector<std::pair<int, WhyButton*>> buttons_;
  bool laying_ = false;  // laying the view out resizes its viewport, which asks for a relayout
};

}  // namespace brujula::gui
