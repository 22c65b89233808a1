#pragma once
// The arithmetic of the screen decoration: where background tiles go and the colours of a shaded band.
#include <vector>

#include "core/tables/constants.h"

namespace brujula {

struct TilePosition {
  int x;
  int y;
};

// Top-left corners of the tiles covering a control: rows from y = 0 in steps of the picture's height
// while y < control height, in each row x from 0 in steps of its width while x < control width. A picture
// of zero width or height gives no tiles (it could never cover the control).
std::vector<TilePosition> TilePositions(int controlWidth, int controlHeight, int pictureWidth, int pictureHeight);

// Colour of row k (0 at the top) of a band from `top` to `bottom`: per channel
// from + round((to - from) * k / (bottom - top)).
Colour GradientRowColour(Colour from, Colour to, int k, int top, int bottom);

// True when the screen must open maximised with scrolling: the display is lower than the limit.
inline bool NeedsScrolling(int screenHeight) { return screenHeight < SmallScreenLimit; }

}  // namespace brujula
