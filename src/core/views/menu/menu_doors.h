#pragma once
// The door wall of the main menu: where each door label sits, which row it belongs to, and the captions
// and hints the menu's controls take from the interface texts.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/startup/text_slots.h"

namespace brujula {

struct MenuDoor {
  int number;        // 1 to 11
  const char* name;  // the door label's control name
  int left;
  int top;
  int width;
  int height;
};

// Doors 1 to 11 in order: the upper row holds doors 1 to 6, the lower row doors 7 to 11.
extern const std::array<MenuDoor, 11> kMenuDoors;

// Door number n (1 to 11); nullptr for any other number.
const MenuDoor* FindMenuDoor(int number);
// Door 10 opens the configuration panel without an animation.
constexpr int kConfigDoor = 10;

struct WallRect {
  int left;
  int top;
  int width;
  int height;
  bool contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
  bool operator==(const WallRect&) const = default;
};

// The door a door label names, on a wall tiled with a picture of pictureWidth x pictureHeight: the door
// frame of the picture's column that holds the label (the frame takes the picture's middle, as the wall
// picture draws it).
WallRect DoorArea(int door, int pictureWidth, int pictureHeight);
// The door whose label or door holds the point of the wall; 0 for none.
int DoorAt(int x, int y, int pictureWidth, int pictureHeight);

enum class DoorMove { Left, Right, Up, Down };
// The door the keyboard moves to from `door`: left and right along the doors' order, up and down to the
// door of the other row nearest in column. The same door at the ends.
int NeighbourDoor(int door, DoorMove move);

// The school year the program's content is for.
constexpr const char* kSchoolYear = "2015/16";

// Texts joined with the line break the captions and hints use.
std::string JoinLines(std::initializer_list<std::string_view> lines);

struct ControlTexts {
  std::string control;
  std::string caption;
  std::string hint;  // empty: the control shows no hint
};

// Caption and hint of every menu control that takes them from the interface texts.
std::vector<ControlTexts> MenuControlTexts(const TextSlots& texts);

}  // namespace brujula
