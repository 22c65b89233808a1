#include "gui/startup/start_check.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QEvent>
#include <algorithm>
#include <iostream>

namespace brujula::gui {

void ReportShownWindows(std::ostream& out) {
  QWidgetList windows = QApplication::topLevelWidgets();
  windows.erase(std::remove_if(windows.begin(), windows.end(), [](QWidget* w) { return !w->isVisible(); }),
                windows.end());
  std::sort(windows.begin(), windows.end(),
            [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
  for (QWidget* w : windows) out << "shown " << w->objectName().toStdString() << "\n";
  for (QWidget* w : windows)
    for (QLabel* label : w->findChildren<QLabel*>()) {
      if (!label->isVisible() || label->objectName().isEmpty() || label->text().isEmpty()) continue;
      const QString text = label->text().replace('\n', ' ');
      out << w->objectName().toStdString() << '\t' << label->objectName().toStdString() << '\t'
          << text.toStdString() << "\n";
    }
  out.flush();
}

namespace {

// Waits for the window's first paint: a window counts as shown once it is on the screen, not when show()
// is called.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* window) : QObject(window), window_(window) {
    // The window itself may be covered by its controls: a paint of any widget in it counts.
    qApp->installEventFilter(this);
    QTimer::singleShot(2000, this, [this] { report(); });
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    // The report comes after this paint has been put on the screen.
    if (event->type() == QEvent::Paint && object->isWidgetType() &&
        static_cast<QWidget*>(object)->window() == window_) {
      qApp->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] { report(); });
    }
    return false;
  }

 private:
  void report() {
    if (reported_) return;
    reported_ = true;
    ReportShownWindows(std::cout);
    QCoreApplication::exit(0);  // quit() would close the menu, which asks before leaving
  }
  QWidget* window_;
  bool reported_ = false;
};

}  // namespace

void ScheduleStartCheck(QWidget* window) { new FirstPaint(window); }

}  // namespace brujula::gui
