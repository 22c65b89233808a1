#pragma once
// The base of every content screen: a window whose 1024 x 768 client area holds the controls, inside a
// scroll area that only scrolls when the display is too low. Screens exist once and are shown and
// hidden; they show one another only through the navigator.
#include <QWidget>

#include "gui/screens/common/screen_window.h"
#include "gui/screens/common/app_context.h"

class QScrollArea;

namespace brujula::gui {

class ContentScreen : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = gui::kClientWidth;
  static constexpr int kClientHeight = gui::kClientHeight;

  ContentScreen(AppContext& app, ScreenId id, QWidget* parent = nullptr);

  AppContext& app() const { return app_; }
  ProgramState& state() const { return app_.state; }
  Navigator& navigation() const { return app_.navigation; }
  ScreenId screenId() const { return id_; }
  // Where the screen's controls live (1024 x 768).
  QWidget* client() const { return client_; }
  QScrollArea* scrollArea() const { return scroll_; }

  // The background picture and the three frame strips of the decoration, painted from their tiles.
  TiledPicture* degradeMapa2 = nullptr;
  TiledPicture* TilArr = nullptr;
  TiledPicture* TilDer = nullptr;
  TiledPicture* TilIzq = nullptr;

  // Asked when the window's close button is pressed: true lets the window close. By default the screen
  // goes back to the main menu and hides.
  virtual bool FormCloseQuery();
  // The Esc key: by default nothing.
  virtual void EscapePressed() {}
  // Opened by a result of the search: its back button leads straight back to the results.
  bool openedFromSearch() const;
  // Back to the search's results: a screen that shows more than its start state (or a window over it)
  // puts itself back in its start state first.
  virtual void ReturnToSearch();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  AppContext& app_;
  ScreenId id_;
  QScrollArea* scroll_ = nullptr;
  QWidget* client_ = nullptr;
};

}  // namespace brujula::gui
