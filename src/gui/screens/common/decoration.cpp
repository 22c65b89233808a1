#include "gui/screens/common/decoration.h"

#include <QPainter>

#include "core/views/decoration/decoration.h"
#include "gui/platform/colours.h"
#include "gui/screens/common/content_screen.h"

namespace brujula::gui {

void TileBackground(QPainter& painter, const QSize& size, const QImage& picture) {
  for (const auto& t : TilePositions(size.width(), size.height(), picture.width(), picture.height()))
    painter.drawImage(t.x, t.y, picture);
}

void GradientFill(QPainter& painter, const QRect& rect, brujula::Colour from, brujula::Colour to) {
  const int top = rect.top();
  const int bottom = rect.top() + rect.height();
  for (int y = top; y < bottom; ++y) {
    painter.setPen(ToQColor(GradientRowColour(from, to, y - top, top, bottom)));
    painter.drawLine(rect.left(), y, rect.left() + rect.width() - 1, y);
  }
}

void DecorateScreen(ContentScreen& screen, LowDisplay low) {
  const AppContext& app = screen.app();
  const SharedPictures& pictures = app.pictures;
  const int w = ContentScreen::kClientWidth;
  const int h = ContentScreen::kClientHeight;

  // The frame strips take the thickness of their pictures (with a sensible default when one is empty).
  const QImage& top = pictures[SharedPicture::Marcoar];
  const QImage& left = pictures[SharedPicture::Marcoi];
  const QImage& right = pictures[SharedPicture::Marcod];
  const int topH = top.isNull() ? 24 : top.height();
  const int leftW = left.isNull() ? 16 : left.width();
  const int rightW = right.isNull() ? 16 : right.width();

  screen.degradeMapa2->setGeometry(0, 0, w, h);
  screen.degradeMapa2->setTile(pictures[SharedPicture::Suelo]);
  screen.TilArr->setGeometry(0, 0, w, topH);
  screen.TilArr->setTile(top);
  screen.TilIzq->setGeometry(0, topH, leftW, h - topH);
  screen.TilIzq->setTile(left);
  screen.TilDer->setGeometry(w - rightW, topH, rightW, h - topH);
  screen.TilDer->setTile(right);
  screen.degradeMapa2->lower();

  screen.setWindowTitle(Ui(app.state.text(338)));
  PlaceScreenWindow(screen, *screen.scrollArea(), app.state.screenHeight, low);
}

}  // namespace brujula::gui
