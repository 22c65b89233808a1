#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/text.h"

using namespace brujula;

TEST(Text, Latin1ToUtf8TurnsHighBytesIntoTwo) {
  EXPECT_EQ(Latin1ToUtf8("\xE1rbol"), "\xC3\xA1rbol");
  EXPECT_EQ(Latin1ToUtf8("abc"), "abc");
  EXPECT_EQ(Latin1ToUtf8("\xFF"), "\xC3\xBF");
  EXPECT_EQ(Latin1ToUtf8("\x80\xC1"), "\xC2\x80\xC3\x81");
  EXPECT_EQ(Latin1ToUtf8(""), "");
}

struct TrimCase {
  const char* text;
  const char* trailing;  // TrimTrailingSpaces
  const char* both;      // TrimBlanks
};

TEST(Text, TrimmingStopsAtAnythingButABlank) {
  const TrimCase cases[] = {
      {"ab  ", "ab", "ab"}, {"ab\t ", "ab\t", "ab\t"}, {"   ", "", ""},
      {"", "", ""},         {" a b ", " a b", "a b"},  {"\tx", "\tx", "\tx"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TrimTrailingSpaces(c.text), c.trailing) << '"' << c.text << '"';
    EXPECT_EQ(TrimBlanks(c.text), c.both) << '"' << c.text << '"';
  }
}

TEST(Text, RepeatCharGivesNMinusOneCopiesUpTo80) {
  const struct {
    int n;
    std::size_t length;
  } cases[] = {{-3, 0}, {0, 0}, {1, 0}, {2, 1}, {55, 54}, {81, 80}, {200, 80}};
  for (const auto& c : cases) EXPECT_EQ(RepeatChar(c.n, '-'), std::string(c.length, '-')) << c.n;
}

TEST(Text, IsBlankOnlyForBlanks) {
  EXPECT_TRUE(IsBlank(""));
  EXPECT_TRUE(IsBlank("    "));
  EXPECT_FALSE(IsBlank("  a "));
  EXPECT_FALSE(IsBlank("\t"));
}

struct PadCase {
  const char* name;
  std::string utf8;
  int width;
  std::string expected;
  std::size_t characters;
};

class PadToWidthCases : public ::testing::TestWithParam<PadCase> {};

TEST_P(PadToWidthCases, PadsOrCutsByCharacters) {
  const PadCase& c = GetParam();
  const std::string padded = PadToWidth(c.utf8, c.width);
  EXPECT_EQ(padded, c.expected);
  EXPECT_EQ(Utf8Length(padded), c.characters);
}

INSTANTIATE_TEST_SUITE_P(Text, PadToWidthCases,
                         ::testing::Values(
                             // A seven-letter word with a leading accented capital: 10 characters in 11 bytes.
                             PadCase{"AccentedWordWidth10", "\xC3\x81lgebra", 10, "\xC3\x81lgebra   ", 10},
                             PadCase{"SeventyCharactersWidth60", std::string(70, 'x'), 60, std::string(60, 'x'), 60},
                             // An empty line keeps the w-1 blanks only.
                             PadCase{"EmptyLineWidth55", "", 55, std::string(54, ' '), 54},
                             PadCase{"ExactWidth", "abc", 3, "abc", 3}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(Text, PadToWidthCountsAccentedLettersAsOneCharacter) {
  std::string line;
  for (int i = 0; i < 35; ++i)
    line +=
        "\xC3\xA9"
        "b";  // 70 characters, 105 bytes
  const std::string padded = PadToWidth(line, 60);
  EXPECT_EQ(Utf8Length(padded), 60u);
  EXPECT_EQ(padded.size(), 90u);
}

// The readers' one-pass form must give exactly what converting and then padding gives.
TEST(Text, Latin1ToUtf8PaddedIsConvertingThenPadding) {
  const std::string high = "Cami\xF3n \xD1u";  // Latin-1 "Camión Ñu"
  for (const std::string& line : {std::string(), std::string("abc"), high, std::string(70, '\xE9'), high + "\r"})
    for (int width : {-1, 0, 3, 9, 10, 60, 75})
      EXPECT_EQ(Latin1ToUtf8Padded(line, width), PadToWidth(Latin1ToUtf8(line), width))
          << '"' << line << "\" width " << width;
}

// Capacities count characters, so a cut keeps whole accented letters ("Universitat Politècnica de
// València" cut to 35 keeps its last "a").
TEST(Text, CutCharsKeepsWholeCharacters) {
  EXPECT_EQ(CutChars("a\xC3\xA1", 2), "a\xC3\xA1");
  EXPECT_EQ(CutChars("a\xC3\xA1" "bc", 2), "a\xC3\xA1");
  EXPECT_EQ(CutChars("abc", 10), "abc");
  EXPECT_EQ(CutChars("abc", 0), "");
  const std::string upv = "Universitat Polit\xC3\xA8" "cnica de Val\xC3\xA8" "ncia";
  EXPECT_EQ(CutChars(upv, 35), upv);
  EXPECT_EQ(CutChars(upv, 34), "Universitat Polit\xC3\xA8" "cnica de Val\xC3\xA8" "nci");
}

TEST(Text, CutBytesMayFallInsideACharacter) {
  EXPECT_EQ(CutBytes("a\xC3\xA1", 2), "a\xC3");
  EXPECT_EQ(CutBytes("abc", 10), "abc");
  EXPECT_EQ(DropIncompleteTail("a\xC3"), "a");
  EXPECT_EQ(DropIncompleteTail("a\xC3\xA1"), "a\xC3\xA1");
  EXPECT_EQ(DropIncompleteTail(""), "");
}

TEST(Text, Utf8LeftAndMidCountCharacters) {
  EXPECT_EQ(Utf8Left("\xC3\xA1"
                     "bc",
                     2),
            "\xC3\xA1"
            "b");
  EXPECT_EQ(Utf8Mid("\xC3\xA1"
                    "bcd",
                    2, 2),
            "bc");
  EXPECT_EQ(Utf8Mid("abc", 5, 2), "");
}

TEST(Text, ColumnsAreOneBasedAndInclusive) {
  const struct {
    const char* line;
    std::size_t from, to;
    const char* expected;
  } cases[] = {{"abcdef", 3, 4, "cd"}, {"abcdef", 5, 10, "ef"}, {"abcdef", 7, 9, ""},
               {"ab", 1, 2, "ab"},     {"abc", 0, 2, ""},       {"abc", 3, 2, ""}};
  for (const auto& c : cases) EXPECT_EQ(Columns(c.line, c.from, c.to), c.expected) << c.line << ' ' << c.from;
}

TEST(Text, ParseIntTakesWholeNumbersOnly) {
  const struct {
    const char* text;
    bool ok;
    int value;
  } cases[] = {{" 7", true, 7}, {"07", true, 7},   {"-3", true, -3},   {"+5", true, 5},   {"x1", false, 99},
               {"", false, 99}, {"  ", false, 99}, {"1 2", false, 99}, {"1x", false, 99}, {"+", false, 99}};
  for (const auto& c : cases) {
    int value = 99;
    EXPECT_EQ(ParseInt(c.text, value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
}

TEST(Text, ContainsValueLooksAtTheFirstNOnly) {
  const int list[] = {4, 8, 15};
  EXPECT_TRUE(ContainsValue(list, 3, 15));
  EXPECT_FALSE(ContainsValue(list, 2, 15));
  EXPECT_FALSE(ContainsValue(list, 0, 4));
}

TEST(Text, AlphabeticalOrderOfTheRegionalLanguages) {
  // Each list is in the order a Catalan, Galician or Basque reader expects; byte order would put the
  // accented initials after z and the capitals before the small letters.
  const std::vector<std::vector<std::string>> lists = {
      {"Àrab", "Arqueologia", "Enginyeria", "Òptica", "Zoologia"},
      {"Coll", "Col·legi", "Colom"},
      {"anzuelo", "año", "aos"},
      {"Grau en Belles Arts", "grau en Biologia", "Grau en Ciències"},
      {"Enxeñaría Civil", "Enxeñaría Naval e Oceánica", "Enxeñaría Química"},
      {"Física", "Fisioteràpia"},
  };
  for (const auto& list : lists)
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
      EXPECT_TRUE(AlphabeticallyBefore(list[i], list[i + 1])) << list[i] << " before " << list[i + 1];
  EXPECT_FALSE(AlphabeticallyBefore("Física", "Física"));
  EXPECT_TRUE(AlphabeticallyBefore("Fisica", "Física")) << "the same letters: the unaccented first";
  EXPECT_EQ(AlphabeticalKey("Col·legi"), AlphabeticalKey("Collegi"));
}
