#pragma once
// Painting helpers every screen shares: tiling a picture, shaded bands, and the common decoration.
#include <QImage>
#include <QRect>

#include "core/tables/constants.h"
#include "gui/screens/common/screen_window.h"

class QPainter;

namespace brujula::gui {

class ContentScreen;

// Draws the picture repeatedly over a surface of the given size; tiles at the right and bottom are clipped.
// A picture of zero size is skipped.
void TileBackground(QPainter& painter, const QSize& size, const QImage& picture);

// Paints the rectangle row by row, from `from` at the top to `to` at the row above the bottom.
void GradientFill(QPainter& painter, const QRect& rect, brujula::Colour from, brujula::Colour to);

// The common creation steps of the content screens: maximised with scrolling on low displays (or only
// scrolling, as `low` says), a client area of 1024 x 768 centred on the display, the floor tiled over the
// background, the frame strips (each painted from its small picture), and interface text 338 as the caption.
void DecorateScreen(ContentScreen& screen, LowDisplay low = LowDisplay::Maximise);

}  // namespace brujula::gui
