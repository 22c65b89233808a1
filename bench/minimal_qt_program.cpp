// The yardstick of the start-up benchmark: a minimal Qt Widgets program that creates seventeen windows of
// 1024 x 768 with sixty labels each, shows the first and, once it has been painted (its labels drawn, as
// Brujula's --check-start waits for the main menu's first paint), prints "shown" and ends.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <iostream>
#include <memory>
#include <vector>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::vector<std::unique_ptr<QWidget>> windows;
  for (int w = 0; w < 17; ++w) {
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(1024, 768);
    for (int l = 0; l < 60; ++l) {
      auto* label = new QLabel(QString("Etiqueta %1 de la ventana %2").arg(l).arg(w), window.get());
      label->setGeometry(10 + (l % 4) * 250, 10 + (l / 4) * 48, 240, 40);
    }
    windows.push_back(std::move(window));
  }
  // The report comes after the first paint has been put on the screen.
  struct FirstPaint : QObject {
    bool eventFilter(QObject* object, QEvent* event) override {
      if (event->type() == QEvent::Paint && !seen && object->isWidgetType() &&
          static_cast<QWidget*>(object)->window() == first) {
        seen = true;
        QTimer::singleShot(0, [] {
          std::cout << "shown" << std::endl;
          QCoreApplication::quit();
        });
      }
      return false;
    }
    QWidget* first = nullptr;
    bool seen = false;
  } firstPaint;
  // As in Brujula's check, a paint of any widget in the window counts.
  firstPaint.first = windows.front().get();
  app.installEventFilter(&firstPaint);
  windows.front()->show();
  return QApplication::exec();
}
