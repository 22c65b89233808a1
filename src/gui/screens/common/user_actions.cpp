#include "gui/screens/common/user_actions.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace brujula::gui {
namespace {

// Enter on the view's current item; the key goes no further, so the view reports no activation.
class EnterOnItem : public QObject {
 public:
  EnterOnItem(QAbstractItemView* view, ItemAction act) : QObject(view), view_(view), act_(std::move(act)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != view_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (key->isAutoRepeat()) return true;
    const QModelIndex current = view_->currentIndex();
    if (current.isValid()) act_(current);
    return true;
  }

 private:
  QAbstractItemView* view_;
  ItemAction act_;
};

// A double click whose first click fell on another control (which then gave way to this view, shown
// where the pointer is), or whose first click refilled this view, is no click here: Qt would turn it into
// a press and a release on the new item under the pointer.
class SecondHalfOfDoubleClick : public QObject {
 public:
  // The viewport is kept from the start: while the view is being destroyed its children still send events
  // here, and the half-destroyed view must not be asked for anything.
  explicit SecondHalfOfDoubleClick(QAbstractItemView* view)
      : QObject(view), view_(view), viewport_(view->viewport()) {}
  void forgetPress() { pressSeen_ = false; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == view_) {
      if (event->type() == QEvent::Show || event->type() == QEvent::Hide) pressSeen_ = false;
      return false;
    }
    if (watched != viewport_) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress: pressSeen_ = true; return false;
      case QEvent::MouseButtonDblClick:
        eatRelease_ = !pressSeen_;
        return eatRelease_;
      case QEvent::MouseButtonRelease:
        if (!eatRelease_) return false;
        eatRelease_ = false;
        return true;
      default: return false;
    }
  }

 private:
  QAbstractItemView* view_;
  QObject* viewport_;
  bool pressSeen_ = false;
  bool eatRelease_ = false;
};

class PressAndRelease : public QObject {
 public:
  PressAndRelease(QWidget* widget, std::function<void(const QPoint&)> act)
      : QObject(widget), widget_(widget), act_(std::move(act)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != widget_) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        break;
      case QEvent::MouseButtonDblClick: pressed_ = false; break;
      case QEvent::MouseButtonRelease:
        if (pressed_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
          pressed_ = false;
          act_(static_cast<QMouseEvent*>(event)->position().toPoint());
        }
        break;
      case QEvent::Hide: pressed_ = false; break;
      default: break;
    }
    return false;
  }

 private:
  QWidget* widget_;
  std::function<void(const QPoint&)> act_;
  bool pressed_ = false;
};

}  // namespace

void OnItemClick(QAbstractItemView* view, ItemAction act) {
  QObject::connect(view, &QAbstractItemView::clicked, view, act);
  view->installEventFilter(new EnterOnItem(view, std::move(act)));
  auto* guard = new SecondHalfOfDoubleClick(view);
  view->installEventFilter(guard);
  view->viewport()->installEventFilter(guard);
  if (QAbstractItemModel* model = view->model()) {
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, guard, [guard] { guard->forgetPress(); });
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, guard, [guard] { guard->forgetPress(); });
  }
}

void OnItemDoubleClick(QAbstractItemView* view, ItemAction act) {
  QObject::connect(view, &QAbstractItemView::doubleClicked, view, act);
  view->installEventFilter(new EnterOnItem(view, std::move(act)));
}

void OnWidgetClick(QWidget* widget, std::function<void(const QPoint&)> act) {
  widget->installEventFilter(new PressAndRelease(widget, std::move(act)));
}

}  // namespace brujula::gui
