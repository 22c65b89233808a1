#pragma once
// The window every screen of 1024 x 768 shares: a client area of that size inside a scroll area that
// only scrolls when the display is too low; there the window opens maximised, elsewhere it has a fixed
// size and is centred on the display.
#include <QWidget>

class QScrollArea;

namespace brujula::gui {

constexpr int kClientWidth = 1024;
constexpr int kClientHeight = 768;

struct ScrollingClient {
  QScrollArea* scroll = nullptr;
  QWidget* client = nullptr;  // 1024 x 768
};

// Builds the scroll area with its client inside `window`, filling it.
ScrollingClient MakeScrollingClient(QWidget& window, const QString& scrollName);
// What a window does on a display below the small-screen limit: it opens maximised and scrolls (every
// content screen but one), or it keeps its size, as far as the display allows, at the top-left corner and
// scrolls (the education system chart).
enum class LowDisplay { Maximise, Scroll };
// On a low display as `low` says, with scroll bars as needed; otherwise a fixed 1024 x 768 window centred on
// the display, without scroll bars.
void PlaceScreenWindow(QWidget& window, QScrollArea& scroll, int screenHeight,
                       LowDisplay low = LowDisplay::Maximise);

// A control that paints a picture tiled over itself, from the small picture (never a full-size copy).
class TiledPicture : public QWidget {
  Q_OBJECT
 public:
  explicit TiledPicture(QWidget* parent, const QString& name);
  void setTile(const QImage& tile);
  const QImage& tile() const { return tile_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage tile_;
};

}  // namespace brujula::gui
