#pragma once
// The small stay-on-top region map: pulsing marks (stars) on the regions where the study being browsed
// is offered; hovering names the region and a click hands it to the university screen.
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "gui/screens/common/app_context.h"

class QLabel;
class QTimer;

namespace brujula::gui {

class StarsMapWindow : public QWidget, public StarsMapService {
  Q_OBJECT

 public:
  explicit StarsMapWindow(AppContext& ctx, QWidget* parent = nullptr);
  ~StarsMapWindow() override;

  void FormCreate();
  void TimerEstrellasTimer();
  void MapaEstrellasMouseMove(int x, int y);
  void MapaEstrellasClick();

  // The name of region 1..19 (from "comunida" by default) and what a click on a region does (by
  // default: hand it to the registered stars-map client, the university screen).
  std::function<std::string(int)> regionName;
  std::function<void(int)> onRegionChosen;

  // Shows the window with its star timer running; hides it with the timer stopped.
  void ShowStars() override;
  void HideStars() override;

  // The map as shown now, marks included.
  const QImage& starsImage() const { return stars_; }
  int starSize() const { return starSize_; }

  QLabel* MapaEstrellas;
  QLabel* PanelMapa;
  QTimer* TimerEstrellas;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void restoreMap();
  void placeOverUniversityScreen();

  AppContext& ctx_;
  QImage stars_;  // a copy of the shared map picture: the shared one stays clean for the other screens
  int starSize_ = 0;
  QColor fill_;
  std::array<bool, 20> drawnFor_{};  // the marked regions the current marks were drawn for
};

}  // namespace brujula::gui
