#pragma once
// One user action, one effect. An item view answers a click (or a double click) with the mouse and
// Enter on its current item, and nothing else: Qt also reports a double click as an activation, so a
// view wired to both would act twice. A plain widget answers a click made of a press and a release on
// it; the second release of a double click is not a second click.
#include <QModelIndex>
#include <functional>

class QAbstractItemView;
class QWidget;

namespace brujula::gui {

using ItemAction = std::function<void(const QModelIndex&)>;

// A left click on an item, or Enter on the current item.
void OnItemClick(QAbstractItemView* view, ItemAction act);
// A double click on an item, or Enter on the current item.
void OnItemDoubleClick(QAbstractItemView* view, ItemAction act);
// A left press and release on the widget; `act` gets the release's position in the widget.
void OnWidgetClick(QWidget* widget, std::function<void(const QPoint&)> act);

}  // namespace brujula::gui
