#pragma once
// A hidden screen runs no timer: the timers a screen names stop when it is hidden (or asks whether it may
// close) and those that were running go on when it shows again, so an animation left half-way ends its
// course on the next visit instead of running unseen.
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QTimer;
class QWidget;

namespace brujula::gui {

class HiddenTimers : public QObject {
 public:
  HiddenTimers(QWidget* screen, QList<QTimer*> timers);

  // Stops the running timers and remembers them.
  void Pause();
  // Starts again the timers Pause stopped (only while the screen is shown).
  void Resume();
  // Asks `ask` with the timers stopped; when it answers no, they go on where they were. Its answer.
  bool PausedWhile(const std::function<bool()>& ask);
  // A timer a handler starts while the screen is hidden waits for the next showing.
  void StartWhenShown(QTimer* timer);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* screen_;
  QList<QPointer<QTimer>> timers_;
  QList<QPointer<QTimer>> paused_;
};

}  // namespace brujula::gui
