#include "gui/screens/common/why_button.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>

#include "gui/screens/common/screen_style.h"

namespace brujula::gui {

WhyButton::WhyButton(const QString& objectName, const QString& caption, const QString& accessibleName,
                     std::function<void()> open) {
  setObjectName(objectName);
  setText(caption);
  // Runs of blanks that line up a result's columns say nothing to a screen reader.
  setAccessibleName(accessibleName.simplified());
  setToolTip(accessibleName.simplified());
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  setFont(ScreenFont(8));
  setFixedSize(WhyButtonWidth(caption), 18);
  connect(this, &QPushButton::clicked, this, std::move(open));
}

int WhyButtonWidth(const QString& caption) { return QFontMetrics(ScreenFont(8)).horizontalAdvance(caption) + 12; }

void WhyButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

WhyColumn::WhyColumn(QAbstractItemView* view, int column) : QObject(view), view_(view), column_(column) {
  view_->installEventFilter(this);
  view_->viewport()->installEventFilter(this);
  connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, &WhyColumn::relayout);
}

WhyColumn::~WhyColumn() = default;

void WhyColumn::clear() {
  for (auto& [row, button] : buttons_) delete button;
  buttons_.clear();
}

void WhyColumn::add(int row, WhyButton* button) {
  button->setParent(view_->parentWidget());
  QWidget* previous = buttons_.empty() ? static_cast<QWidget*>(view_) : buttons_.back().second;
  QWidget::setTabOrder(previous, button);
  buttons_.emplace_back(row, button);
  relayout();
}

WhyButton* WhyColumn::button(int row) const {
  for (const auto& [r, button] : buttons_)
    if (r == row) return button;
  return nullptr;
}

void WhyColumn::relayout() {
  if (buttons_.empty() || laying_) return;
  laying_ = true;
  view_->doItemsLayout();
  const QRect area = view_->viewport()->rect();
  const bool shown = view_->isVisibleTo(view_->parentWidget());
  for (auto& [row, button] : buttons_) {
    const QRect cell = view_->visualRect(view_->model()->index(row, column_));
    const bool inView = shown && cell.isValid() && area.contains(cell);
    if (inView) {
      const QPoint at(std::min(cell.right(), area.right()) - button->rightInset() - button->width() - 1,
                      cell.top() + (cell.height() - button->height()) / 2);
      button->move(view_->viewport()->mapTo(view_->parentWidget(), at));
      button->raise();
    }
    button->setVisible(inView);
  }
  laying_ = false;
}

bool WhyColumn::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Resize:
    case QEvent::Move:
      if (watched == view_ || watched == view_->viewport()) relayout();
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace brujula::gui
