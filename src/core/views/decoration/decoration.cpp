#include "core/views/decoration/decoration.h"

#include <cmath>

namespace brujula {

std::vector<TilePosition> TilePositions(int controlWidth, int controlHeight, int pictureWidth, int pictureHeight) {
  std::vector<TilePosition> tiles;
  if (pictureWidth <= 0 || pictureHeight <= 0) return tiles;
  for (int y = 0; y < controlHeight; y += pictureHeight)
    for (int x = 0; x < controlWidth; x += pictureWidth) tiles.push_back({x, y});
  return tiles;
}

Colour GradientRowColour(Colour from, Colour to, int k, int top, int bottom) {
  const int span = bottom - top;
  auto channel = [&](int shift) {
    const int a = static_cast<int>((from >> shift) & 0xFF);
    const int b = static_cast<int>((to >> shift) & 0xFF);
    const int v = span == 0 ? a : a + static_cast<int>(std::lround(static_cast<double>(b - a) * k / span));
    return static_cast<Colour>(v < 0 ? 0 : v > 255 ? 255 : v);
  };
  return channel(0) | (channel(8) << 8) | (channel(16) << 16);
}

}  // namespace brujula
