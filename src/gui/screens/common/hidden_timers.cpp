#include "gui/screens/common/hidden_timers.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace brujula::gui {

HiddenTimers::HiddenTimers(QWidget* screen, QList<QTimer*> timers) : QObject(screen), screen_(screen) {
  for (QTimer* t : timers) timers_.append(t);
  screen->installEventFilter(this);
}

void HiddenTimers::Pause() {
  for (const QPointer<QTimer>& t : timers_)
    if (t && t->isActive()) {
      t->stop();
      if (!paused_.contains(t)) paused_.append(t);
    }
}

void HiddenTimers::Resume() {
  if (!screen_->isVisible()) return;
  const QList<QPointer<QTimer>> paused = paused_;
  paused_.clear();
  for (const QPointer<QTimer>& t : paused)
    if (t) t->start();
}

bool HiddenTimers::PausedWhile(const std::function<bool()>& ask) {
  Pause();
  if (ask()) return true;
  Resume();
  return false;
}

void HiddenTimers::StartWhenShown(QTimer* timer) {
  if (screen_->isVisible())
    timer->start();
  else if (!paused_.contains(timer))
    paused_.append(timer);
}

bool HiddenTimers::eventFilter(QObject* watched, QEvent* event) {
  if (watched == screen_) {
    if (event->type() == QEvent::Hide) Pause();
    if (event->type() == QEvent::Show) Resume();
  }
  return false;
}

}  // namespace brujula::gui
