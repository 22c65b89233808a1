#include "gui/screens/common/why_button.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QTableWidget>
#include <utility>

#include "gui/screens/common/screen_style.h"

namespace brujula::gui {
namespace {

// A see-through strip the size of the row that holds the button at its right end. It takes no mouse
// press itself, so a press beside the button goes on to the list under it.
QWidget* Holder(WhyButton* button) {
  auto* holder = new QWidget;
  holder->setAttribute(Qt::WA_NoSystemBackground);
  auto* layout = new QHBoxLayout(holder);
  layout->setContentsMargins(0, 1, 1, 1);
  layout->addStretch(1);
  layout->addWidget(button);
  return holder;
}

}  // namespace

WhyButton::WhyButton(const QString& objectName, const QString& caption, const QString& accessibleName,
                     std::function<void()> open) {
  setObjectName(objectName);
  setText(caption);
  setAccessibleName(accessibleName);
  setToolTip(accessibleName);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  setFont(ScreenFont(8));
  setFixedSize(fontMetrics().horizontalAdvance(caption) + 12, 18);
  connect(this, &QPushButton::clicked, this, std::move(open));
}

void WhyButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void PlaceBesideRow(QListWidget* list, int row, WhyButton* button) {
  list->setItemWidget(list->item(row), Holder(button));
}

void PlaceInCell(QTableWidget* grid, int row, int column, WhyButton* button) {
  grid->setCellWidget(row, column, Holder(button));
}

}  // namespace brujula::gui
