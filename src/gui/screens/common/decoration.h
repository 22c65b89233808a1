#pragma once
// Painting helpers every screen shares: tiling a picture, shaded bands, and the common decoration.
#include <QImage>
#include <QRect>

#include "core/tables/constants.h"

class QPainter;
class QLabel;

namespace brujula::gui {

class ContentScreen;

// Draws the picture repeatedly over a surface of the given size; tiles at the right and bottom are clipped.
// A picture of zero size is skipped.
void TileBackground(QPainter& painter, const QSize& size, const QImage& picture);
// A label showing `picture` tiled over its whole size (its pixmap is rebuilt for its current size).
void TileBackground(QLabel& control, const QImage& picture);

// Paints the rectangle row by row, from `from` at the top to `to` at the row above the bottom.
void GradientFill(QPainter& painter, const QRect& rect, brujula::Colour from, brujula::Colour to);

// The common creation steps of the content screens: maximised with scrolling on low displays, a client
// area of 1024 x 768 centred on the display, the floor tiled over the background, the frame strips, and
// interface text 338 as the caption.
void DecorateScreen(ContentScreen& screen);

}  // namespace brujula::gui
