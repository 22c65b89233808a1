#pragma once
// What a user does, as events: a click or double click on a list row, a grid cell or a button, a key on
// the widget that has the focus, a wheel turn, the window's close button. Each returns false (and warns)
// when the control is not shown, so a test never clicks what the user cannot see.
#include <QPoint>
#include <Qt>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QListWidget;
class QTableWidget;
class QWidget;

namespace brujula::gui::testing {

bool ClickRow(QListWidget* list, int row);
bool DoubleClickRow(QListWidget* list, int row);
bool DoubleClickCell(QTableWidget* grid, int row, int column = 0);
bool Click(QAbstractButton* button);
// A click on a widget at a point of it (a map's pixel is the point + (1, 1)); the mouse moves there first.
bool ClickAt(QWidget* widget, const QPoint& at);
// The key goes to the widget of the window that has the focus (the window itself when none has it).
void PressKey(QWidget* window, Qt::Key key);
// A wheel turn of `delta` (120 a notch; negative turns towards the user) over the widget's centre.
void TurnWheel(QWidget* widget, int delta);
// The window's close button.
void CloseWindow(QWidget* window);

// The pointer moved over the widget to a point of it, as a mouse move event.
void MoveMouse(QWidget* widget, QPoint at);
// A mouse move event to the point, then a click there (for controls that act on where the pointer was
// last seen, as a map does).
void MoveAndClick(QWidget* widget, QPoint at);
// A double click as the window system sends it: press, release, double click, release (after the
// pointer moved there), so that a control wired to a click and to a double click answers both.
void DoubleClickAt(QWidget* widget, QPoint at);
// The centre of an item view's cell, in its viewport, scrolled into view first.
QPoint ItemCentre(QAbstractItemView* view, int row, int column = 0);
// A click and a double click (as above) on the cell of any item view.
void ClickItem(QAbstractItemView* view, int row, int column = 0);
void DoubleClickItem(QAbstractItemView* view, int row, int column = 0);
// A drop-down list opened with a click and one of its items clicked in the list it drops down. Returns
// false (and warns) when the drop-down is not shown or did not open.
bool ChooseInDropDown(QComboBox* combo, int item);

}  // namespace brujula::gui::testing
