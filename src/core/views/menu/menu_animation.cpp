#include "core/views/menu/menu_animation.h"

namespace brujula {

void ResetMenuAnimation(MenuAnimation& anim) { anim = MenuAnimation{}; }

WalkTick StepWalk(MenuAnimation& anim) {
  const int drawn = anim.AnimFrame;
  anim.figureX += kWalkStepPixels;
  if (drawn == 5 && anim.figureX < kWalkTurnLimit)
    anim.AnimFrame = 0;
  else
    anim.AnimFrame = drawn + 1;
  return {drawn, anim.figureX, anim.AnimFrame >= kWalkFrames};
}

void StartDoor(MenuAnimation& anim, int door, int labelLeft) {
  anim.SelectedDoor = door;
  anim.DoorX = labelLeft + 4;
  anim.DoorBaseY = door > 6 ? kLowerDoorBaseY : kUpperDoorBaseY;
  anim.DoorY = anim.DoorBaseY;
  anim.AnimFrame = 0;
  anim.ZoomStep = 0;
}

DoorTick StepDoor(MenuAnimation& anim) {
  const int y = anim.DoorBaseY - anim.DoorRise * anim.ZoomStep;
  const int frame = anim.AnimFrame;
  anim.DoorY = y;
  ++anim.ZoomStep;
  ++anim.AnimFrame;
  return {frame, anim.DoorX, y, anim.AnimFrame >= kDoorFrames};
}

ZoomRect DoorZoomRect(int door, int zoomStep, int pictureWidth, int pictureHeight) {
  const bool upper = door <= 6;
  const int column = upper ? door : door - 5;
  const int top = upper ? 0 : kLowerRowTop;
  return {(column - 1) * pictureWidth - zoomStep / 2, top, column * pictureWidth + zoomStep / 2,
          top + pictureHeight + zoomStep};
}

ZoomTick StepZoom(MenuAnimation& anim, int pictureWidth, int pictureHeight) {
  if (anim.ZoomStep > kZoomOpenAbove) return {true, {}};
  anim.ZoomStep += kZoomGrowth;
  return {false, DoorZoomRect(anim.SelectedDoor, anim.ZoomStep, pictureWidth, pictureHeight)};
}

}  // namespace brujula
