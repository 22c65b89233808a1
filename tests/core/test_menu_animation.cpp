#include <gtest/gtest.h>

#include <vector>

#include "core/views/menu/menu_animation.h"

using namespace brujula;

TEST(MenuAnimation, TheFigureWalksFourteenTicksAnd112Pixels) {
  MenuAnimation anim;
  std::vector<int> frames;
  std::vector<int> xs;
  WalkTick tick{};
  int ticks = 0;
  do {
    tick = StepWalk(anim);
    frames.push_back(tick.frame);
    xs.push_back(tick.x);
    ++ticks;
  } while (!tick.finished && ticks < 50);
  EXPECT_EQ(ticks, 14);
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(xs, (std::vector<int>{58, 66, 74, 82, 90, 98, 106, 114, 122, 130, 138, 146, 154, 162}));
  EXPECT_EQ(anim.figureX - kFigureStartX, 112);
  EXPECT_EQ(anim.figureY, kFigureStartY);
}

TEST(MenuAnimation, TheDoorRisesFiveFramesFromItsRow) {
  MenuAnimation anim;
  StartDoor(anim, 3, 400);
  std::vector<int> ys;
  DoorTick tick{};
  for (int i = 0; i < 5; ++i) {
    tick = StepDoor(anim);
    EXPECT_EQ(tick.frame, i);
    EXPECT_EQ(tick.x, 404);
    EXPECT_EQ(tick.finished, i == 4);
    ys.push_back(tick.y);
  }
  EXPECT_EQ(ys, (std::vector<int>{170, 160, 150, 140, 130}));
  EXPECT_EQ(anim.DoorY, 130);
  EXPECT_EQ(anim.ZoomStep, 5);

  StartDoor(anim, 7, 224);  // lower row
  EXPECT_EQ(StepDoor(anim).y, 510);
  EXPECT_EQ(StepDoor(anim).y, 500);
}

TEST(MenuAnimation, ZoomRectanglesOfTheDoors) {
  // A wall picture of 176 x 300: the door's column, grown by the zoom step, upper row from the top and
  // lower row from 305 down.
  struct Case {
    int door;
    int zoomStep;
    ZoomRect rect;
  };
  const Case cases[] = {
      {1, 15, {-7, 0, 183, 315}},
      {6, 15, {873, 0, 1063, 315}},
      {7, 15, {169, 305, 359, 620}},
      {9, 15, {521, 305, 711, 620}},  // column 4 of the lower row
      {11, 15, {873, 305, 1063, 620}},  // column 6
      {9, 105, {476, 305, 756, 710}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.door);
    EXPECT_EQ(DoorZoomRect(c.door, c.zoomStep, 176, 300), c.rect);
  }
}

TEST(MenuAnimation, TheZoomDrawsTenTicksAndThenOpens) {
  MenuAnimation anim;
  StartDoor(anim, 9, 568);
  for (int i = 0; i < 5; ++i) StepDoor(anim);
  std::vector<int> steps;
  int ticks = 0;
  for (;;) {
    ++ticks;
    const ZoomTick tick = StepZoom(anim, 176, 300);
    if (tick.open) break;
    steps.push_back(anim.ZoomStep);
    EXPECT_EQ(tick.rect, DoorZoomRect(9, anim.ZoomStep, 176, 300));
    ASSERT_LT(ticks, 30);
  }
  EXPECT_EQ(steps, (std::vector<int>{15, 25, 35, 45, 55, 65, 75, 85, 95, 105}));
  EXPECT_EQ(ticks, 11);
}

TEST(MenuAnimation, ASecondDoorRestartsTheAnimation) {
  MenuAnimation anim;
  StartDoor(anim, 1, 48);
  StepDoor(anim);
  StepDoor(anim);
  StepDoor(anim);
  StartDoor(anim, 11, 920);
  EXPECT_EQ(anim.SelectedDoor, 11);
  EXPECT_EQ(anim.AnimFrame, 0);
  EXPECT_EQ(anim.ZoomStep, 0);
  const DoorTick tick = StepDoor(anim);
  EXPECT_EQ(tick.frame, 0);
  EXPECT_EQ(tick.x, 924);
  EXPECT_EQ(tick.y, 510);
}
