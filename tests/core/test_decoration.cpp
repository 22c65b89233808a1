#include <gtest/gtest.h>

#include "core/views/decoration/decoration.h"

using namespace brujula;

TEST(Decoration, TilesCoverTheControlAndClipAtTheEdges) {
  const auto tiles = TilePositions(100, 50, 30, 20);
  ASSERT_EQ(tiles.size(), 12u);  // 4 columns x 3 rows
  EXPECT_EQ(tiles.back().x, 90);
  EXPECT_EQ(tiles.back().y, 40);
  EXPECT_TRUE(TilePositions(100, 50, 0, 20).empty());
  EXPECT_TRUE(TilePositions(100, 50, 30, 0).empty());
}

TEST(Decoration, GradientRowsGoFromOneColourToTheOther) {
  const Colour from = 0x00000000, to = 0x00FF8040;  // blue FF, green 80, red 40
  EXPECT_EQ(GradientRowColour(from, to, 0, 10, 20), 0x00000000u);
  EXPECT_EQ(GradientRowColour(from, to, 5, 10, 20), 0x00804020u);
  EXPECT_EQ(GradientRowColour(to, from, 5, 10, 20), 0x007F4020u);  // rounding half away from zero
  EXPECT_EQ(GradientRowColour(from, to, 0, 10, 10), 0x00000000u);  // an empty band paints nothing odd
}

TEST(Decoration, LowDisplaysScroll) {
  EXPECT_TRUE(NeedsScrolling(600));
  EXPECT_FALSE(NeedsScrolling(700));
}
