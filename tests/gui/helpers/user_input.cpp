#include "helpers/user_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QTableWidget>
#include <QWheelEvent>
#include <QtTest>

namespace brujula::gui::testing {
namespace {

bool Shown(QWidget* w, const char* what) {
  if (w && w->isVisible()) return true;
  qWarning("%s %s is not shown", what, w ? qPrintable(w->objectName()) : "(none)");
  return false;
}

QPoint RowCentre(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  list->scrollToItem(item);
  return list->visualItemRect(item).center();
}

}  // namespace

bool ClickRow(QListWidget* list, int row) {
  if (!Shown(list, "list") || row < 0 || row >= list->count()) return false;
  const QPoint at = RowCentre(list, row);
  QTest::mouseMove(list->viewport(), at);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  return true;
}

bool DoubleClickRow(QListWidget* list, int row) {
  if (!Shown(list, "list") || row < 0 || row >= list->count()) return false;
  DoubleClickAt(list->viewport(), RowCentre(list, row));
  return true;
}

bool DoubleClickCell(QTableWidget* grid, int row, int column) {
  if (!Shown(grid, "grid") || row < 0 || row >= grid->rowCount()) return false;
  grid->scrollToItem(grid->item(row, column));
  const QPoint at = grid->visualItemRect(grid->item(row, column)).center();
  DoubleClickAt(grid->viewport(), at);
  return true;
}

bool Click(QAbstractButton* button) {
  if (!Shown(button, "button")) return false;
  QTest::mouseClick(button, Qt::LeftButton);
  return true;
}

bool ClickAt(QWidget* widget, const QPoint& at) {
  if (!Shown(widget, "widget")) return false;
  QTest::mouseMove(widget, at);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
  return true;
}

void PressKey(QWidget* window, Qt::Key key) {
  QWidget* target = window->focusWidget();
  QTest::keyClick(target && target->isVisible() ? target : window, key);
}

void TurnWheel(QWidget* widget, int delta) {
  // As the window system delivers it: to the widget under the pointer, then to its parents while nobody
  // takes it.
  QPoint at = widget->rect().center();
  const QPointF global = widget->mapToGlobal(at);
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    QWheelEvent event(QPointF(at), global, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
    if (event.isAccepted() || w->isWindow()) return;
    at += w->pos();
  }
}

void CloseWindow(QWidget* window) { window->close(); }

void MoveMouse(QWidget* widget, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

void MoveAndClick(QWidget* widget, QPoint at) {
  MoveMouse(widget, at);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

void DoubleClickAt(QWidget* widget, QPoint at) {
  MoveMouse(widget, at);
  QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

QPoint ItemCentre(QAbstractItemView* view, int row, int column) {
  const QModelIndex index = view->model()->index(row, column);
  view->scrollTo(index);
  return view->visualRect(index).center();
}

void ClickItem(QAbstractItemView* view, int row, int column) {
  const QPoint at = ItemCentre(view, row, column);
  MoveMouse(view->viewport(), at);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void DoubleClickItem(QAbstractItemView* view, int row, int column) {
  DoubleClickAt(view->viewport(), ItemCentre(view, row, column));
}

bool ChooseInDropDown(QComboBox* combo, int item) {
  if (!Shown(combo, "drop-down") || item < 0 || item >= combo->count()) return false;
  QTest::mouseClick(combo, Qt::LeftButton);
  QAbstractItemView* list = combo->view();
  if (!list->isVisible()) {
    qWarning("drop-down %s did not open", qPrintable(combo->objectName()));
    return false;
  }
  ClickItem(list, item);
  return true;
}

}  // namespace brujula::gui::testing
