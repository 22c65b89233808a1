#include <gtest/gtest.h>

#include <map>

#include "core/views/menu/menu_doors.h"

using namespace brujula;

namespace {

// Interface texts "T n" on every line, as a texts file of the fixture gives them.
TextSlots NumberedTexts() {
  LineTable table = MakeLongTextTable();
  for (std::size_t n = 1; n < table.entries(); ++n) table.set(n, "T " + std::to_string(n));
  TextSlots slots;
  slots.fill(table);
  return slots;
}

std::map<std::string, ControlTexts> ByControl(const std::vector<ControlTexts>& all) {
  std::map<std::string, ControlTexts> map;
  for (const auto& c : all) map[c.control] = c;
  return map;
}

}  // namespace

TEST(MenuDoors, DoorsSitOnTwoRowsAtTheirGeometry) {
  ASSERT_EQ(kMenuDoors.size(), 11u);
  for (int n = 1; n <= 11; ++n) EXPECT_EQ(FindMenuDoor(n)->number, n);
  EXPECT_EQ(FindMenuDoor(0), nullptr);
  EXPECT_EQ(FindMenuDoor(12), nullptr);

  const MenuDoor& cat = *FindMenuDoor(2);
  EXPECT_STREQ(cat.name, "LabelCat");
  EXPECT_EQ(cat.left, 224);
  EXPECT_EQ(cat.top, 136);
  EXPECT_EQ(cat.height, 44);
  const MenuDoor& profe = *FindMenuDoor(7);
  EXPECT_STREQ(profe.name, "LabelProfe");
  EXPECT_EQ(profe.width, 88);
  const MenuDoor& cuesE = *FindMenuDoor(9);
  EXPECT_STREQ(cuesE.name, "LabelCuesE");
  EXPECT_EQ(cuesE.left, 568);
  EXPECT_EQ(cuesE.height, 81);
  EXPECT_STREQ(FindMenuDoor(11)->name, "LabelAsistente");
  EXPECT_EQ(FindMenuDoor(11)->top, 536);
}

TEST(MenuDoors, CaptionsAndHintsJoinTheirTextsWithLineBreaks) {
  const auto texts = ByControl(MenuControlTexts(NumberedTexts()));
  struct Case {
    const char* control;
    std::string caption;
    std::string hint;
  };
  const Case cases[] = {
      {"LabelAsistente", "T 6", ""},
      {"LabelCarreras", "T 84", "T 306\r\nT 551\r\n"},
      {"LabelCat", "T 103", "T 224"},
      {"LabelIti", "T 21", "T 179\r\nT 180"},
      {"LabelFPM", "T 512", "T 113\r\nT 154\r\nT 155\r\nT 156\r\nT 157\r\nT 158\r\nT 159"},
      {"LabelFpS", "T 513", "T 318\r\nT 316\r\nT 317"},
      {"LabelCuesB", "T 8\r\nT 9\r\nT 10\r\nT 11", "T 305\r\nT 301\r\nT 302"},
      {"LabelCuesE", "T 8\r\nT 9\r\nT 10\r\nT 12", "T 305\r\nT 509 T 510"},
      {"LabelProfe", "T 622 T 623", "T 641"},
      {"LabelFPip", "T 263", "T 263\r\nT 584"},
      {"LabelConfig", "T 121\r\nT 396", ""},
      {"LabelDejar", "T 587\r\nT 588", "T 580"},
      {"ImageDejar", "", "T 580"},
      {"BotRetroce", "T 222", ""},
      {"LabelBocadillo1", "T 264\r\nBrujula.\r\nT 175 2015/16.", ""},
      {"labelBocadillo2", "T 16\r\nT 265\r\nT 266\r\nT 267", ""},
      {"LabelAno", "2015/16", ""},
  };
  EXPECT_EQ(texts.size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    ASSERT_EQ(texts.count(c.control), 1u);
    EXPECT_EQ(texts.at(c.control).caption, c.caption);
    EXPECT_EQ(texts.at(c.control).hint, c.hint);
  }
}

TEST(MenuDoors, CaptionsKeepTheSlotCapacity) {
  // Text 8 has a 10-byte slot: a longer line of the texts file is cut there before it is joined.
  LineTable table = MakeLongTextTable();
  table.set(8, "Cuestionarios largos");
  table.set(9, "de");
  TextSlots slots;
  slots.fill(table);
  const auto texts = ByControl(MenuControlTexts(slots));
  EXPECT_EQ(texts.at("LabelCuesB").caption, "Cuestionar\r\nde\r\n\r\n");
}
