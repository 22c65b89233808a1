#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/formats/record_writers.h"
#include "core/formats/text_writers.h"
#include "core/readers/line_readers.h"
#include "core/readers/record_readers.h"
#include "core/text/text.h"
#include "fixtures/temp_folder.h"

using namespace brujula;

TEST(Writers, Utf8ToLatin1) {
  const struct {
    const char* utf8;
    bool ok;
    std::string latin1;  // when !ok: the part before the failure
    std::size_t failedAt;
  } cases[] = {
      {"árbol", true, "\xE1rbol", 0},
      {"ÿ\u0080", true, "\xFF\x80", 0},
      {"", true, "", 0},
      {"10 €", false, "10 ", 3},  // U+20AC is not Latin-1
      {"a\xC3", false, "a", 1},   // a cut two-byte character
      {"\xA1"
       "b",
       false, "", 0},              // a stray continuation byte
      {"\xC4\x80", false, "", 0},  // U+0100
      {"日本", false, "", 0},
  };
  for (const auto& c : cases) {
    const Latin1Encoding e = Utf8ToLatin1(c.utf8);
    EXPECT_EQ(e.ok, c.ok) << c.utf8;
    EXPECT_EQ(e.bytes, c.latin1) << c.utf8;
    if (c.ok) {
      EXPECT_EQ(Latin1ToUtf8(e.bytes), c.utf8);
    } else {
      EXPECT_EQ(e.failedAt, c.failedAt) << c.utf8;
    }
  }
}

TEST(Writers, FixedColumnsCountCharacters) {
  const struct {
    const char* text;
    std::size_t columns;
    const char* left;
    const char* right;
  } cases[] = {{"Ávila", 8, "Ávila   ", "   Ávila"},
               {"abcdef", 3, "abc", "abc"},
               {"", 2, "  ", "  "},
               {"ñandú", 5, "ñandú", "ñandú"},
               {"x", 0, "", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(FitColumns(c.text, c.columns), c.left) << c.text;
    EXPECT_EQ(RightAlign(c.text, c.columns), c.right) << c.text;
    EXPECT_EQ(Utf8Length(FitColumns(c.text, c.columns)), c.columns) << c.text;
  }
  EXPECT_TRUE(FitsColumns("ñandú", 5));
  EXPECT_FALSE(FitsColumns("ñandús", 5));
  EXPECT_EQ(FixedLine().number(7, 2).field("Ávila", 6).number(123, 2).rest("fin").str(), " 7Ávila 12fin");
}

TEST(Writers, LinesEndWithLineFeeds) {
  EXPECT_EQ(JoinLines({}), "");
  EXPECT_EQ(JoinLines({"a", "", "b"}), "a\n\nb\n");
}

TEST(Writers, TextRoundTripsThroughTheReaders) {
  fixtures::TempFolder folder;
  RecordingSink sink;
  DataContext ctx(sink);
  ctx.dataFolder = folder.path();
  const std::vector<std::string> lines = {"Técnico en cocina y gastronomía", "", "  sangría  ", "Ñ"};
  ASSERT_TRUE(WriteLatin1Lines(folder.path() + "textos", lines).ok);
  EXPECT_EQ(folder.read("textos"),
            "T\xE9"
            "cnico en cocina y gastronom\xED"
            "a\n\n  sangr\xED"
            "a  \n\xD1\n");

  LineTable texts = MakeLongTextTable();
  ASSERT_TRUE(ReadInterfaceTexts(ctx, "textos", texts));
  LineTable raw = MakeLineTable();
  int count = 0;
  ASSERT_TRUE(ReadRawLines60(ctx, "textos", raw, count));
  ASSERT_EQ(count, 4);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(raw[i + 1], lines[i]);
    EXPECT_EQ(texts[i + 1], TrimTrailingSpaces(lines[i]));
  }
}

TEST(Writers, NothingIsWrittenWhenALineCannotBeEncoded) {
  fixtures::TempFolder folder;
  folder.write("lista", "old\n");
  const struct {
    std::vector<std::string> lines;
    int badLine;
  } cases[] = {{{"bien", "5 €"}, 2}, {{"dos\nlíneas"}, 1}, {{"ok", "ok", "a\rb"}, 3}};
  for (const auto& c : cases) {
    const TextWriteResult result = WriteLatin1Lines(folder.path() + "lista", c.lines);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.badLine, c.badLine);
    EXPECT_EQ(folder.read("lista"), "old\n");
  }
  const TextWriteResult unwritable = WriteLatin1Lines(folder.path() + "no/such/folder/lista", {"a"});
  EXPECT_FALSE(unwritable.ok);
  EXPECT_EQ(unwritable.badLine, 0);
  EXPECT_TRUE(WriteRawLines(folder.path() + "crudo", {"\xE1"}));
  EXPECT_EQ(folder.read("crudo"), "\xE1\n");
}

TEST(Writers, Int32RecordsAreLittleEndianAndBounded) {
  Int32Records facts(350, 14);
  EXPECT_TRUE(facts.set(1, 1, 0x01020304));
  EXPECT_TRUE(facts.set(350, 14, -2));
  EXPECT_FALSE(facts.set(351, 1, 5));
  EXPECT_FALSE(facts.set(1, 15, 5));
  EXPECT_FALSE(facts.set(0, 1, 5));
  ASSERT_EQ(facts.bytes().size(), kDegreeFactsBlockBytes);
  EXPECT_EQ(facts.bytes().substr(0, 4), "\x04\x03\x02\x01");
  RecordBlock block(kDegreeFactsBlockBytes);
  block.assign(facts.bytes());
  EXPECT_EQ(block.int32(0), 0x01020304);
  EXPECT_EQ(block.int32(kDegreeFactsBlockBytes - 4), -2);
}

TEST(Writers, ByteCellsRefuseWhatTheyCannotHold) {
  ByteCells cells = MakeDegreeCells();
  ASSERT_EQ(cells.bytes().size(), kDegreeBlockBytes);
  EXPECT_TRUE(cells.setCell(2, {5, 255, 0}));
  EXPECT_FALSE(cells.setCell(351, {1}));
  EXPECT_FALSE(cells.setCell(0, {1}));
  EXPECT_FALSE(cells.setCell(3, std::vector<int>(101, 1)));
  EXPECT_TRUE(cells.setCell(3, std::vector<int>(100, 1)));
  EXPECT_FALSE(cells.setCell(2, {256}));
  EXPECT_FALSE(cells.setCell(2, {-1}));
  RecordBlock block(kDegreeBlockBytes);
  block.assign(cells.bytes());
  EXPECT_EQ(DegreeCellLength(block, 2), 3);
  EXPECT_EQ(DegreeCellByte(block, 2, 2), 255);
  EXPECT_EQ(DegreeCellLength(block, 3), 100);
  EXPECT_EQ(DegreeCellLength(block, 4), 0);
  // Setting a cell again replaces all of it.
  EXPECT_TRUE(cells.setCell(2, {9}));
  block.assign(cells.bytes());
  EXPECT_EQ(DegreeCellLength(block, 2), 1);
  EXPECT_EQ(DegreeCellByte(block, 2, 2), 0);

  ByteCells groups(20, 51);  // "datgrub"
  EXPECT_TRUE(groups.setCell(20, std::vector<int>(50, 7)));
  EXPECT_FALSE(groups.setCell(20, std::vector<int>(51, 7)));
}

TEST(Writers, RecordFilesRoundTripThroughTheRecordReaders) {
  fixtures::TempFolder folder;
  RecordingSink sink;
  DataContext ctx(sink);
  ctx.dataFolder = folder.path();
  ByteCells places = MakeDegreeCells();
  ByteCells marks = MakeDegreeCells();
  places.setCell(1, {4, 9});
  marks.setCell(1, {65, 10});
  RecordBlock a(kDegreeBlockBytes), b(kDegreeBlockBytes);
  a.assign(places.bytes());
  b.assign(marks.bytes());
  ASSERT_TRUE(WriteRecordFile(folder.path() + "datcarn", std::vector<const RecordBlock*>{&a, &b}));
  EXPECT_EQ(folder.read("datcarn").size(), 2 * kDegreeBlockBytes);
  RecordBlock readPlaces(kDegreeBlockBytes), readMarks(kDegreeBlockBytes);
  ASSERT_TRUE(ReadRecordGroups(ctx, "datcarn", kDegreeBlockBytes, {&readPlaces, &readMarks}));
  EXPECT_EQ(readPlaces.bytes(), places.bytes());
  EXPECT_EQ(readMarks.bytes(), marks.bytes());
  EXPECT_EQ(sink.messages, std::vector<std::string>{});
}

TEST(Writers, PointMasksRoundTripThroughPuntos3) {
  auto masks = std::make_unique<PointMasks>();
  masks->mapa.set(1, 1, 5);
  masks->mapa.set(281, 196, 19);
  masks->mapac.set(10, 1, 7);
  masks->mapam.set(10, 1, 9);
  masks->mapam.set(281, 220, 255);
  const std::string record = PointMasksRecord(*masks);
  ASSERT_EQ(record.size(), kPuntosRecordBytes);
  // Value k of group x lies at ((x - 1) * 636 + (k - 1)) * 4.
  EXPECT_EQ(ReadInt32LE(record, 0), 5);
  EXPECT_EQ(ReadInt32LE(record, (9 * 636 + 196) * 4), 7);
  EXPECT_EQ(ReadInt32LE(record, (9 * 636 + 416) * 4), 9);
  EXPECT_EQ(ReadInt32LE(record, kPuntosRecordBytes - 4), 255);

  fixtures::TempFolder folder;
  RecordingSink sink;
  DataContext ctx(sink);
  ctx.dataFolder = folder.path();
  ASSERT_TRUE(WritePointMasks(folder.path() + "puntos3", *masks));
  RecordBlock block(kPuntosRecordBytes);
  ASSERT_TRUE(ReadRecords(ctx, "puntos3", kPuntosRecordBytes, {&block}));
  auto read = std::make_unique<PointMasks>();
  BuildPointMasks(block.bytes(), *read);
  EXPECT_EQ(read->mapa.at(1, 1), 5);
  EXPECT_EQ(read->mapa.at(281, 196), 19);
  EXPECT_EQ(read->mapac.at(10, 1), 7);
  EXPECT_EQ(read->mapam.at(10, 1), 9);
  EXPECT_EQ(read->mapam.at(281, 220), 255);
  EXPECT_EQ(read->mapac.at(1, 1), 0);
}
