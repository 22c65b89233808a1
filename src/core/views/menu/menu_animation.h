#pragma once
// The main menu's animations as plain steps: the walking figure crossing the wall at start, the door
// rising frame by frame when a door is clicked, and the zoom that stretches the door wall over it.
// The screen calls one step per timer tick and draws what the step returns.
#include "core/views/menu/menu_doors.h"

namespace brujula {

constexpr int kWalkFrames = 8;      // frames of the walking figure (ImageList1)
constexpr int kDoorFrames = 5;      // door frames played before the zoom (of the 8 in ImageListPuerta)
constexpr int kZoomDoorFrame = 4;   // door frame drawn over the zoom
constexpr int kFrameWidth = 56;
constexpr int kFrameHeight = 168;
constexpr int kFigureStartX = 50;
constexpr int kFigureStartY = 235;
constexpr int kWalkStepPixels = 8;
constexpr int kWalkTurnLimit = 120;  // the first walk cycle repeats while the figure is left of this
constexpr int kUpperDoorBaseY = 170;
constexpr int kLowerDoorBaseY = 510;
constexpr int kLowerRowTop = 305;
constexpr int kZoomOpenAbove = 99;
constexpr int kZoomGrowth = 10;

struct MenuAnimation {
  int SelectedDoor = 0;
  int AnimFrame = 0;
  int ZoomStep = 0;
  int DoorX = 0;
  int DoorBaseY = 0;
  int DoorY = 0;
  int DoorRise = 10;
  int figureX = kFigureStartX;
  int figureY = kFigureStartY;
};

// Back to the state of a freshly created menu.
void ResetMenuAnimation(MenuAnimation& anim);

struct WalkTick {
  int frame;      // frame of the walking figure drawn at this tick
  int x;          // the figure's left edge after the tick
  bool finished;  // the walk is over: the speech bubble comes next
};
WalkTick StepWalk(MenuAnimation& anim);

// A click on a door label (doors 1 to 9 and 11) whose left edge is labelLeft.
void StartDoor(MenuAnimation& anim, int door, int labelLeft);

struct DoorTick {
  int frame;  // door frame drawn at this tick
  int x;
  int y;
  bool finished;  // the door is fully open: the zoom comes next
};
DoorTick StepDoor(MenuAnimation& anim);

struct ZoomRect {
  int left;
  int top;
  int right;
  int bottom;
  bool operator==(const ZoomRect&) const = default;
};

// Where the door wall picture (pictureWidth x pictureHeight) is stretched for the selected door at the
// current zoom step.
ZoomRect DoorZoomRect(int door, int zoomStep, int pictureWidth, int pictureHeight);

struct ZoomTick {
  bool open;      // the zoom is over: open the door's screen
  ZoomRect rect;  // when not open: where the wall is stretched this tick
};
ZoomTick StepZoom(MenuAnimation& anim, int pictureWidth, int pictureHeight);

}  // namespace brujula
