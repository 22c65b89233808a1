#pragma once
// The base of every content screen: a window whose 1024 x 768 client area holds the controls, inside a
// scroll area that only scrolls when the display is too low. Screens exist once and are shown and hidden.
#include <QLabel>
#include <QScrollArea>
#include <QWidget>

#include "gui/startup/app_context.h"

namespace brujula::gui {

class ContentScreen : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 1024;
  static constexpr int kClientHeight = 768;

  ContentScreen(AppContext& app, const QString& name, QWidget* parent = nullptr);

  AppContext& app() const { return app_; }
  ProgramState& state() const { return app_.state; }
  // Where the screen's controls live (1024 x 768).
  QWidget* client() const { return client_; }

  // The background picture and the three frame strips of the decoration.
  QLabel* degradeMapa2 = nullptr;
  QLabel* TilArr = nullptr;
  QLabel* TilDer = nullptr;
  QLabel* TilIzq = nullptr;

  // Hides this screen and shows the main menu.
  void ReturnToMenu();

 private:
  AppContext& app_;
  QScrollArea* scroll_ = nullptr;
  QWidget* client_ = nullptr;
  friend void DecorateScreen(ContentScreen& screen);
};

// Shows a screen and raises it (every screen is a top-level window).
void ShowScreen(QWidget* screen);

}  // namespace brujula::gui
