#include "core/views/menu/menu_doors.h"

#include <algorithm>

namespace brujula {

const std::array<MenuDoor, 11> kMenuDoors = {{
    {1, "LabelCarreras", 48, 144, 83, 20},
    {2, "LabelCat", 224, 136, 83, 44},
    {3, "LabelFpS", 400, 144, 83, 20},
    {4, "LabelIti", 568, 144, 83, 20},
    {5, "LabelFPM", 744, 144, 83, 20},
    {6, "LabelFPip", 920, 144, 83, 20},
    {7, "LabelProfe", 224, 536, 88, 40},
    {8, "LabelCuesB", 400, 528, 83, 80},
    {9, "LabelCuesE", 568, 528, 83, 81},
    {10, "LabelConfig", 744, 536, 83, 48},
    {11, "LabelAsistente", 920, 536, 83, 16},
}};

const MenuDoor* FindMenuDoor(int number) {
  if (number < 1 || number > static_cast<int>(kMenuDoors.size())) return nullptr;
  return &kMenuDoors[static_cast<std::size_t>(number - 1)];
}

namespace {

// Where the door frame lies in one column of the wall picture, in parts of its width and height.
constexpr double kFrameLeft = 26.0 / 176, kFrameWidth = 122.0 / 176;
constexpr double kFrameTop = 96.0 / 384, kFrameHeight = 264.0 / 384;
constexpr int kUpperRowDoors = 6;

// The column of the wall a door stands in, counting the lower row's unlabelled first door.
int DoorColumn(int door) { return door <= kUpperRowDoors ? door : door - kUpperRowDoors + 1; }

}  // namespace

WallRect DoorArea(int door, int pictureWidth, int pictureHeight) {
  const MenuDoor* d = FindMenuDoor(door);
  if (!d || pictureWidth <= 0 || pictureHeight <= 0) return {0, 0, 0, 0};
  const int cellLeft = d->left / pictureWidth * pictureWidth;
  const int cellTop = d->top / pictureHeight * pictureHeight;
  return {cellLeft + static_cast<int>(pictureWidth * kFrameLeft), cellTop + static_cast<int>(pictureHeight * kFrameTop),
          static_cast<int>(pictureWidth * kFrameWidth), static_cast<int>(pictureHeight * kFrameHeight)};
}

int DoorAt(int x, int y, int pictureWidth, int pictureHeight) {
  for (const MenuDoor& d : kMenuDoors)
    if (WallRect{d.left, d.top, d.width, d.height}.contains(x, y)) return d.number;
  for (const MenuDoor& d : kMenuDoors)
    if (DoorArea(d.number, pictureWidth, pictureHeight).contains(x, y)) return d.number;
  return 0;
}

int NeighbourDoor(int door, DoorMove move) {
  const int last = static_cast<int>(kMenuDoors.size());
  if (door < 1 || door > last) return 1;
  switch (move) {
    case DoorMove::Left: return door > 1 ? door - 1 : door;
    case DoorMove::Right: return door < last ? door + 1 : door;
    case DoorMove::Down: return door <= kUpperRowDoors ? std::max(door, 2) + kUpperRowDoors - 1 : door;
    case DoorMove::Up: return door > kUpperRowDoors ? DoorColumn(door) : door;
  }
  return door;
}

std::string JoinLines(std::initializer_list<std::string_view> lines) {
  std::string joined;
  bool first = true;
  for (std::string_view line : lines) {
    if (!first) joined += "\r\n";
    joined += line;
    first = false;
  }
  return joined;
}

std::vector<ControlTexts> MenuControlTexts(const TextSlots& t) {
  const std::string year = kSchoolYear;
  return {
      {"LabelAsistente", t(6), ""},
      {"LabelCarreras", t(84), JoinLines({t(306), t(551), ""})},
      {"LabelCat", t(103), t(224)},
      {"LabelIti", t(21), JoinLines({t(179), t(180)})},
      {"LabelFPM", t(512), JoinLines({t(113), t(154), t(155), t(156), t(157), t(158), t(159)})},
      {"LabelFpS", t(513), JoinLines({t(318), t(316), t(317)})},
      {"LabelCuesB", JoinLines({t(8), t(9), t(10), t(11)}), JoinLines({t(305), t(301), t(302)})},
      {"LabelCuesE", JoinLines({t(8), t(9), t(10), t(12)}), JoinLines({t(305), t(509) + " " + t(510)})},
      {"LabelProfe", t(622) + " " + t(623), t(641)},
      {"LabelFPip", t(263), JoinLines({t(263), t(584)})},
      {"LabelConfig", JoinLines({t(121), t(396)}), ""},
      {"LabelDejar", JoinLines({t(587), t(588)}), t(580)},
      {"ImageDejar", "", t(580)},
      {"BotRetroce", t(222), ""},
      {"LabelBocadillo1", JoinLines({t(264), "Brujula.", t(175) + " " + year + "."}), ""},
      {"labelBocadillo2", JoinLines({t(16), t(265), t(266), t(267)}), ""},
      {"LabelAno", year, ""},
  };
}

}  // namespace brujula
