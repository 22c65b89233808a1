#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/formats/record_writers.h"
#include "core/formats/text_writers.h"
#include "core/readers/line_readers.h"
#include "core/readers/record_readers.h"
#include "core/readers/structured_readers.h"
#include "core/text/text.h"
#include "fixtures/temp_folder.h"

using namespace brujula;

namespace {

// A data folder with a recording message sink; fixtures are written with the format writers.
struct DataFiles {
  DataFiles() { ctx.dataFolder = folder.path(); }
  void lines(const std::string& name, const std::vector<std::string>& utf8) {
    const TextWriteResult written = WriteLatin1Lines(folder.path() + name, utf8);
    ASSERT_TRUE(written.ok) << name << " line " << written.badLine;
  }
  void bytes(const std::string& name, const std::string& content) {
    ASSERT_TRUE(WriteRecordFile(folder.path() + name, content)) << name;
  }
  fixtures::TempFolder folder;
  RecordingSink sink;
  DataContext ctx{sink};
};

std::vector<std::string> NumberedLines(int n, const std::string& prefix = "L") {
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

std::string Padded60(const std::string& utf8) { return PadToWidth(utf8, 60); }

}  // namespace

// --- Padding, cutting and conversion of one line ----------------------------------------------------------

struct PaddedLineCase {
  const char* name;
  std::string utf8Line;  // as written to the file (encoded to Latin-1)
  int width;
  std::string stored;
  std::size_t storedBytes;
};

class PaddedLineCases : public ::testing::TestWithParam<PaddedLineCase> {};

TEST_P(PaddedLineCases, StoresTheConvertedPaddedLine) {
  const PaddedLineCase& c = GetParam();
  DataFiles files;
  files.lines("lista", {c.utf8Line});
  LineTable table = MakeLineTable();
  int count = -1;
  ASSERT_TRUE(ReadPaddedLines(files.ctx, "lista", table, count, c.width));
  EXPECT_EQ(count, 1);
  EXPECT_EQ(table[1], c.stored);
  EXPECT_EQ(table[1].size(), c.storedBytes);
  EXPECT_EQ(files.sink.messages, std::vector<std::string>{});
}

static std::string AccentedSeventy() {
  std::string line = "a";
  for (int i = 0; i < 30; ++i) line += "é";
  return line + std::string(39, 'b');  // 70 characters
}
static std::string AccentedSeventyStored() {
  std::string cut = "a";
  for (int i = 0; i < 30; ++i) cut += "é";
  return cut + std::string(29, 'b');  // 60 characters in 90 bytes: the cell counts characters
}

INSTANTIATE_TEST_SUITE_P(
    Readers, PaddedLineCases,
    ::testing::Values(PaddedLineCase{"AccentedWordWidth10", "Álgebra", 10, "\xC3\x81lgebra   ", 11},
                      PaddedLineCase{"SeventyCharactersWidth60", std::string(70, 'x'), 60, std::string(60, 'x'), 60},
                      PaddedLineCase{"ThirtyAccentedCutAt60Characters", AccentedSeventy(), 60, AccentedSeventyStored(), 90},
                      PaddedLineCase{"EmptyLineWidth55", "", 55, std::string(54, ' '), 54},
                      // A width of 90 still keeps 60 characters in a line table.
                      PaddedLineCase{"Width90InA60CharacterCell", "Danza", 90, "Danza" + std::string(55, ' '), 60}),
    [](const auto& tc) { return std::string(tc.param.name); });

// A file emptied to 0 bytes is reported as missing; one holding a single line end is a file of one line.
TEST(Readers, AnEmptiedFileIsReportedAsMissing) {
  DataFiles files;
  files.bytes("vacio", "");
  LineTable table = MakeLineTable();
  table.set(1, "old");
  int count = 9;
  EXPECT_FALSE(ReadPaddedLines(files.ctx, "vacio", table, count, 60));
  EXPECT_EQ(files.sink.messages, std::vector<std::string>{"Faltan ficheros (vacio). Vuelva a instalar el programa"});
  EXPECT_TRUE(files.ctx.startupFailed);
  EXPECT_EQ(count, 9);
  EXPECT_EQ(table[0], "");
  EXPECT_EQ(table[1], "old");

  files.bytes("uno", "\r\n");
  ASSERT_TRUE(ReadPaddedLines(files.ctx, "uno", table, count, 60));
  EXPECT_EQ(count, 1);
  EXPECT_EQ(table[1], std::string(59, ' '));
}

TEST(Readers, LinesBeyondTheTableAreIgnored) {
  DataFiles files;
  files.lines("largo", NumberedLines(1105));
  LineTable table = MakeLineTable();
  int count = 0;
  ASSERT_TRUE(ReadPaddedLines(files.ctx, "largo", table, count, 60));
  EXPECT_EQ(count, 1100);
  EXPECT_EQ(table[1100], Padded60("L1100"));
}

TEST(Readers, HeadingLinesKeepTheDashLinesAndTheirNumbers) {
  DataFiles files;
  files.lines("fp", {"-Sanidad", "Técnico en farmacia", "-|Química"});
  LineTable heads = MakeLineTable();
  std::vector<int> lineNumbers;
  int count = 0;
  ASSERT_TRUE(ReadHeadingLines(files.ctx, "fp", heads, count, lineNumbers, 60));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(heads[1], Padded60("Sanidad"));
  EXPECT_EQ(heads[2], Padded60("|Química"));  // 60 characters in 61 bytes: the cell keeps them all
  EXPECT_EQ(heads[0], "");
  EXPECT_EQ(lineNumbers[1], 1);
  EXPECT_EQ(lineNumbers[2], 3);
}

TEST(Readers, RawLinesKeepTheFirstBytesUnpadded) {
  DataFiles files;
  files.lines("familias", {"1Sanidad", std::string(59, 'a') + "ñ" + "zzz"});
  LineTable table = MakeLineTable();
  int count = 0;
  ASSERT_TRUE(ReadRawLines60(files.ctx, "familias", table, count));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(table[0], "familias");
  EXPECT_EQ(table[1], "1Sanidad");
  // 60 file bytes are read and converted: 60 characters in 61 bytes, all kept by the 60-character cell.
  EXPECT_EQ(table[2], std::string(59, 'a') + "\xC3\xB1");
}

// --- Blocks ------------------------------------------------------------------------------------------------

TEST(Readers, Blocks26SkipTheFirstLineOfEachBlock) {
  DataFiles files;
  files.lines("asignafp", NumberedLines(52));
  BlockTable table(170, 25, 60);
  table.set(3, 1, "untouched");
  ASSERT_TRUE(ReadBlocks26(files.ctx, "asignafp", table, 2));
  EXPECT_EQ(table.at(1, 1), Padded60("L2"));
  EXPECT_EQ(table.at(1, 25), Padded60("L26"));
  EXPECT_EQ(table.at(2, 1), Padded60("L28"));
  EXPECT_EQ(table.at(2, 25), Padded60("L52"));
  EXPECT_EQ(table.at(3, 1), "untouched");
  // Cells past the last one written, and past the table, read as empty.
  EXPECT_EQ(table.at(3, 2), "");
  EXPECT_EQ(table.at(170, 25), "");
  EXPECT_EQ(table.at(171, 1), "");
}

TEST(Readers, Blocks26ShortLastBlockEmptiesTheCellsItLacks) {
  DataFiles files;
  files.lines("asignagm", NumberedLines(29));
  BlockTable table(170, 25, 60);
  table.set(2, 4, "stale");
  ASSERT_TRUE(ReadBlocks26(files.ctx, "asignagm", table, 2));
  EXPECT_EQ(table.at(2, 2), Padded60("L29"));
  EXPECT_EQ(table.at(2, 4), "");
}

TEST(Readers, Blocks51FillAllFiftyGroups) {
  DataFiles files;
  files.lines("asignaot", NumberedLines(50 * 51 + 10));
  BlockTable table(50, 60, 60);
  ASSERT_TRUE(ReadBlocks51(files.ctx, "asignaot", table));
  EXPECT_EQ(table.at(1, 1), Padded60("L2"));
  EXPECT_EQ(table.at(1, 50), Padded60("L51"));
  EXPECT_EQ(table.at(1, 51), "");
  EXPECT_EQ(table.at(50, 50), Padded60("L2550"));
}

// --- Places and addresses ----------------------------------------------------------------------------------

TEST(Readers, PlaceLinesSplitRegionNameAndAddress) {
  DataFiles files;
  const std::string web = "uam.es/" + std::string(80, 'w');
  files.lines("lugar", {FixedLine().number(3, 2).field("Universidad de Cádiz", 35).field("uca.es", 100).str(),
                        FixedLine().field("xx", 2).field("Otra", 35).rest(web).str()});
  PlaceTables places;
  int count = 0;
  ASSERT_TRUE(ReadPlaceLines(files.ctx, "lugar", places, count));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(places.names[0], "lugar");
  EXPECT_EQ(places.region[1], 3);
  EXPECT_EQ(places.names[1], FitColumns("Universidad de Cádiz", 35));
  EXPECT_EQ(places.web[1], "uca.es");
  EXPECT_EQ(places.region[2], 0);
  EXPECT_EQ(places.web[2], web.substr(0, 60));
}

TEST(Readers, UrlLinesKeepColumns15To114Trimmed) {
  DataFiles files;
  files.lines("comuint", {FixedLine().field("Andalucía", 14).field("http://a.es", 100).str(), "corta"});
  LineTable table = MakeLineTable();
  int count = 0;
  ASSERT_TRUE(ReadUrlLines(files.ctx, "comuint", table, count));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(table[0], "");
  EXPECT_EQ(table[1], "http://a.es");
  EXPECT_EQ(table[2], "");
}

// --- Double degrees ----------------------------------------------------------------------------------------

namespace {

std::string GroupLine(int region, const std::string& name) {
  return FixedLine().number(region, 2).field(name, 35).str();
}
std::string ItemLine(const std::string& code1, const std::string& code2, const std::string& note) {
  return FixedLine().field("", 4).field(code1, 3).field(code2, 3).field(note, 4).str();
}

// Degrees 1, 2 and 3 with codes 101, 102 and 101 again.
RecordBlock DegreeFacts() {
  Int32Records facts(kDegreeCells, kDegreeFactBytes / 4);
  facts.set(1, 10, 101);
  facts.set(2, 10, 102);
  facts.set(3, 10, 101);
  facts.set(4, 10, 300);
  RecordBlock block(kDegreeFactsBlockBytes);
  block.assign(facts.bytes());
  return block;
}

}  // namespace

TEST(Readers, DoubleDegreesGroupsAndItems) {
  DataFiles files;
  files.lines("dobles", {GroupLine(1, "Universidad de Almería"), ItemLine("101", "102", "7,5"),
                         ItemLine("999", "101", ""),     // unknown code: degree 0
                         ItemLine("x01", "102", " 8 "),  // not a number: message, degree stays 0
                         GroupLine(0, "ignorada"), ItemLine("102", "101", "9,0"), GroupLine(12, "Universidad B")});
  const RecordBlock facts = DegreeFacts();
  auto byCode = [&](int code) { return FindDegreeByCode(facts, 3, code); };
  DoubleDegreeGroups table;
  int count = 0;
  ASSERT_TRUE(ReadDoubleDegrees(files.ctx, "dobles", table, count, byCode));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(files.sink.messages, std::vector<std::string>{"ERROR en fichero de dobles"});
  EXPECT_EQ(table.names[0], "dobles");
  EXPECT_EQ(table.names[1], FitColumns("Universidad de Almería", 35).substr(0, 40));
  const DoubleGroup& g1 = table.groups[1];
  EXPECT_EQ(g1.code, 1);
  ASSERT_EQ(g1.itemCount, 4);
  const struct {
    int degree1, degree2;
    const char* note;
  } expected[] = {{1, 2, "7,5"}, {0, 1, " -  "}, {0, 2, "8"}, {2, 1, "9,0"}};
  for (int k = 1; k <= 4; ++k) {
    const DoubleItem& item = g1.items[static_cast<std::size_t>(k)];
    EXPECT_EQ(item.degree1, expected[k - 1].degree1) << k;
    EXPECT_EQ(item.degree2, expected[k - 1].degree2) << k;
    EXPECT_EQ(item.note, expected[k - 1].note) << k;
    EXPECT_EQ(item.mark, 0) << k;
  }
  EXPECT_EQ(table.groups[2].code, 12);
  EXPECT_EQ(table.groups[2].itemCount, 0);
}

TEST(Readers, DoubleDegreesIgnoreGroupsAndItemsBeyondTheTable) {
  DataFiles files;
  std::vector<std::string> lines = {GroupLine(5, "Primera")};
  for (int k = 0; k < 51; ++k) lines.push_back(ItemLine("101", "101", ""));
  for (int g = 2; g <= 351; ++g) lines.push_back(GroupLine(g % 99 + 1, "G" + std::to_string(g)));
  lines.push_back(ItemLine("102", "102", ""));  // belongs to group 351, which is not kept
  files.lines("dobles", lines);
  const RecordBlock facts = DegreeFacts();
  DoubleDegreeGroups table;
  int count = 0;
  ASSERT_TRUE(
      ReadDoubleDegrees(files.ctx, "dobles", table, count, [&](int c) { return FindDegreeByCode(facts, 3, c); }));
  EXPECT_EQ(count, 350);
  EXPECT_EQ(table.groups[1].itemCount, 50);
  EXPECT_EQ(table.groups[350].itemCount, 0);
  EXPECT_EQ(table.names[350], FitColumns("G350", 35));
}

// --- Comarcas and zones ------------------------------------------------------------------------------------

namespace {

std::string ComarcaLine(const std::string& code, const std::string& key, const std::string& name) {
  return FixedLine().field(code, 2).field(RightAlign(key, 2), 2).field(name, 20).str();
}
// Lines 1..41 keyed in reverse order (line i carries comarca 42 - i), then two districts.
std::vector<std::string> ComarcaFile() {
  std::vector<std::string> lines;
  for (int i = 1; i <= 41; ++i)
    lines.push_back(
        ComarcaLine("C" + std::to_string(i % 10), std::to_string(42 - i), "Comarca " + std::to_string(42 - i)));
  lines.push_back(FixedLine().field("8B", 2).field("Districte de Gràcia", 30).str());
  lines.push_back("8C");
  return lines;
}

}  // namespace

TEST(Readers, RegionNamesAreKeyedThenStoredByLine) {
  DataFiles files;
  files.lines("comarcas", ComarcaFile());
  RegionNames table;
  int count = 0;
  ASSERT_TRUE(ReadRegionNames(files.ctx, "comarcas", table, count, 20));
  EXPECT_EQ(count, 43);
  EXPECT_EQ(table.keys[1], 41);
  EXPECT_EQ(table.keys[41], 1);
  EXPECT_EQ(table.names[41], FitColumns("Comarca 41", 20));
  EXPECT_EQ(table.shortCodes[41], "C1");
  EXPECT_EQ(table.names[1], FitColumns("Comarca 1", 20));
  EXPECT_EQ(table.names[42], FitColumns("Districte de Gràcia", 30));
  EXPECT_EQ(table.shortCodes[42], "8B");
  EXPECT_EQ(table.names[43], "");
  EXPECT_EQ(table.shortCodes[43], "8C");
  EXPECT_EQ(files.sink.messages, std::vector<std::string>{});
}

struct BadRegionCase {
  const char* name;
  int badLine;     // line whose columns 3-4 are not a number; 0 for none
  int totalLines;  // lines in the file
  const char* message;
  int lastStoredKey;  // a key of a line before the stop, still stored
};

class BadRegionNameCases : public ::testing::TestWithParam<BadRegionCase> {};

TEST_P(BadRegionNameCases, StopWithMalAndLeaveTheCount) {
  const BadRegionCase& c = GetParam();
  std::vector<std::string> lines = ComarcaFile();
  lines.resize(static_cast<std::size_t>(c.totalLines));
  if (c.badLine > 0) lines[static_cast<std::size_t>(c.badLine - 1)] = ComarcaLine("C7", "x1", "Mala");
  DataFiles files;
  files.lines("comarcas", lines);
  RegionNames table;
  int count = -1;
  EXPECT_FALSE(ReadRegionNames(files.ctx, "comarcas", table, count, 20));
  EXPECT_EQ(files.sink.messages, std::vector<std::string>{c.message});
  EXPECT_EQ(count, -1);
  EXPECT_FALSE(files.ctx.startupFailed);
  if (c.lastStoredKey > 0) {
    EXPECT_EQ(table.names[static_cast<std::size_t>(c.lastStoredKey)],
              FitColumns("Comarca " + std::to_string(c.lastStoredKey), 20));
  }
  // Nothing after the stop is stored.
  EXPECT_EQ(table.names[static_cast<std::size_t>(42 - (c.badLine > 0 ? c.badLine : c.totalLines + 1))], "");
}

INSTANTIATE_TEST_SUITE_P(Readers, BadRegionNameCases,
                         ::testing::Values(BadRegionCase{"BadLine7", 7, 43, "mal 7", 36},
                                           BadRegionCase{"BadLine1", 1, 43, "mal 1", 0},
                                           // Lines the file lacks read as empty.
                                           BadRegionCase{"FileOf30Lines", 0, 30, "mal 31", 12}),
                         [](const auto& tc) { return std::string(tc.param.name); });

namespace {
std::string ZoneLine(const std::string& code, const std::string& zone, const std::string& name) {
  return FixedLine().field(code, 2).field(RightAlign(zone, 2), 2).field(name, 25).str();
}
}  // namespace

TEST(Readers, RegionGroupsIndexUpToThreeLinesPerZone) {
  DataFiles files;
  files.lines("comarcasm",
              {ZoneLine("M1", " 3", "Zona tres A"), ZoneLine("M2", "3", "Zona tres B"), ZoneLine("M3", "1", "Zona uno"),
               ZoneLine("M4", "03", "Zona tres C"), ZoneLine("M5", "3", "Zona tres D"), ZoneLine("M6", "29", "Fuera")});
  RegionGroups table;
  table.names.set(0, "old");
  int count = 0;
  ASSERT_TRUE(ReadRegionGroups(files.ctx, "comarcasm", table, count, 25));
  EXPECT_EQ(count, 6);
  EXPECT_EQ(table.names[0], "");
  EXPECT_EQ(table.names[4], FitColumns("Zona tres C", 25));
  EXPECT_EQ(table.shortCodes[4], "M4");
  EXPECT_EQ(table.region[6], 29);
  EXPECT_EQ(table.index[3], (std::array<int, 4>{0, 1, 2, 4}));
  EXPECT_EQ(table.index[1], (std::array<int, 4>{0, 3, 0, 0}));
  EXPECT_EQ(table.index[28], (std::array<int, 4>{0, 0, 0, 0}));
}

TEST(Readers, RegionGroupsStopAtABadZone) {
  DataFiles files;
  files.lines("comarcasm",
              {ZoneLine("M1", "3", "A"), ZoneLine("M2", "3", "B"), ZoneLine("M3", "?", "C"), ZoneLine("M4", "3", "D")});
  RegionGroups table;
  int count = -1;
  EXPECT_FALSE(ReadRegionGroups(files.ctx, "comarcasm", table, count, 25));
  EXPECT_EQ(files.sink.messages, std::vector<std::string>{"mal 2"});
  EXPECT_EQ(count, -1);
  EXPECT_EQ(table.names[2], FitColumns("B", 25));
  EXPECT_EQ(table.names[3], "");
  EXPECT_EQ(table.index[3], (std::array<int, 4>{0, 0, 0, 0}));
}

// --- Missing and short files -------------------------------------------------------------------------------

namespace {

// What a reader left in its destination after a failed read: "ok=… count=… cell=…".
std::string Left(bool ok, int count, const std::string& cell) {
  return "ok=" + std::to_string(ok) + " count=" + std::to_string(count) + " cell=" + cell;
}
const std::string kUntouched = "ok=0 count=7 cell=keep";

LineTable KeptLines(std::size_t cellBytes = 60) {
  LineTable t(1101, cellBytes);
  t.set(1, "keep");
  return t;
}

RecordBlock KeptBlock(std::size_t bytes) {
  RecordBlock b(bytes);
  b.assign("keep");
  return b;
}

std::string BlockStart(const RecordBlock& b) { return b.bytes().substr(0, 4); }

struct FailingReadCase {
  const char* name;
  std::string content;  // written to the file; "<none>" for a missing file
  std::function<std::string(DataContext&, const std::string&)> read;
};

const char* kNone = "<none>";

std::vector<FailingReadCase> FailingReads() {
  auto padded = [](auto reader) {
    return [reader](DataContext& c, const std::string& p) {
      LineTable t = KeptLines();
      int n = 7;
      const bool ok = reader(c, p, t, n);
      return Left(ok, n, t[1]) + t[0];
    };
  };
  auto records = [](std::size_t bytes, std::size_t n) {
    return [bytes, n](DataContext& c, const std::string& p) {
      std::vector<RecordBlock> blocks(n, KeptBlock(bytes));
      std::vector<RecordBlock*> ptrs;
      for (auto& b : blocks) ptrs.push_back(&b);
      const bool ok = ReadRecords(c, p, bytes, ptrs);
      return Left(ok, 7, BlockStart(blocks.back()));
    };
  };
  auto groups = [](std::size_t bytes, std::size_t n) {
    return [bytes, n](DataContext& c, const std::string& p) {
      std::vector<RecordBlock> blocks(n, KeptBlock(bytes));
      std::vector<RecordBlock*> ptrs;
      for (auto& b : blocks) ptrs.push_back(&b);
      const bool ok = ReadRecordGroups(c, p, bytes, ptrs);
      return Left(ok, 7, BlockStart(blocks.front()));
    };
  };
  return {
      {"ReadPaddedLines", kNone, padded([](DataContext& c, const std::string& p, LineTable& t, int& n) {
         return ReadPaddedLines(c, p, t, n, 60);
       })},
      {"ReadPaddedLines75", kNone, padded([](DataContext& c, const std::string& p, LineTable& t, int& n) {
         return ReadPaddedLines75(c, p, t, n, 60);
       })},
      {"ReadPaddedLines100", kNone, padded([](DataContext& c, const std::string& p, LineTable& t, int& n) {
         return ReadPaddedLines100(c, p, t, n, 60);
       })},
      {"ReadWideLines", kNone,
       padded([](DataContext& c, const std::string& p, LineTable& t, int& n) { return ReadWideLines(c, p, t, n); })},
      {"ReadHeadingLines", kNone, padded([](DataContext& c, const std::string& p, LineTable& t, int& n) {
         std::vector<int> numbers;
         return ReadHeadingLines(c, p, t, n, numbers, 60);
       })},
      {"ReadRawLines60", kNone,
       padded([](DataContext& c, const std::string& p, LineTable& t, int& n) { return ReadRawLines60(c, p, t, n); })},
      {"ReadRawLines90", kNone,
       padded([](DataContext& c, const std::string& p, LineTable& t, int& n) { return ReadRawLines90(c, p, t, n); })},
      {"ReadInterfaceTexts", kNone,
       padded([](DataContext& c, const std::string& p, LineTable& t, int&) { return ReadInterfaceTexts(c, p, t); })},
      {"ReadUrlLines", kNone,
       padded([](DataContext& c, const std::string& p, LineTable& t, int& n) { return ReadUrlLines(c, p, t, n); })},
      {"ReadBlocks26", kNone,
       [](DataContext& c, const std::string& p) {
         BlockTable t(170, 25, 60);
         t.set(1, 1, "keep");
         return Left(ReadBlocks26(c, p, t, 1), 7, t.at(1, 1));
       }},
      {"ReadBlocks51", kNone,
       [](DataContext& c, const std::string& p) {
         BlockTable t(50, 60, 60);
         t.set(1, 1, "keep");
         return Left(ReadBlocks51(c, p, t), 7, t.at(1, 1));
       }},
      {"ReadPlaceLines", kNone,
       [](DataContext& c, const std::string& p) {
         PlaceTables t;
         t.names.set(1, "keep");
         int n = 7;
         return Left(ReadPlaceLines(c, p, t, n), n, t.names[1]) + t.names[0];
       }},
      {"ReadDoubleDegrees", kNone,
       [](DataContext& c, const std::string& p) {
         DoubleDegreeGroups t;
         t.names.set(1, "keep");
         int n = 7;
         return Left(ReadDoubleDegrees(c, p, t, n, [](int) { return 0; }), n, t.names[1]) + t.names[0];
       }},
      {"ReadRegionNames", kNone,
       [](DataContext& c, const std::string& p) {
         RegionNames t;
         t.names.set(1, "keep");
         int n = 7;
         return Left(ReadRegionNames(c, p, t, n, 20), n, t.names[1]);
       }},
      {"ReadRegionGroups", kNone,
       [](DataContext& c, const std::string& p) {
         RegionGroups t;
         t.names.set(0, "keep");
         int n = 7;
         return Left(ReadRegionGroups(c, p, t, n, 25), n, t.names[0]);
       }},
      {"ReadRecordsMissing", kNone, records(20000, 1)},
      {"ReadRecordsOneByteShort", std::string(4 * 114400 - 1, '\1'), records(114400, 4)},
      {"ReadRecordsEmptyFile", "", records(5600, 1)},
      {"ReadRecordGroupsMissing", kNone, groups(kDegreeBlockBytes, 2)},
      {"ReadRecordGroupsHalfAPair", std::string(kDegreeBlockBytes, '\1'), groups(kDegreeBlockBytes, 2)},
      {"ReadRecordGroupsTwoOfATriple", std::string(2 * 1020, '\1'), groups(1020, 3)},
  };
}

}  // namespace

class FailingReadCases : public ::testing::TestWithParam<FailingReadCase> {};

TEST_P(FailingReadCases, ReportOnceSetTheFlagAndLeaveTheTable) {
  const FailingReadCase& c = GetParam();
  DataFiles files;
  if (c.content != kNone) files.bytes("datos", c.content);
  EXPECT_EQ(c.read(files.ctx, "datos"), kUntouched);
  EXPECT_EQ(files.sink.messages, std::vector<std::string>{MissingFileMessage("datos")});
  EXPECT_TRUE(files.ctx.startupFailed);
}

INSTANTIATE_TEST_SUITE_P(Readers, FailingReadCases, ::testing::ValuesIn(FailingReads()),
                         [](const auto& tc) { return std::string(tc.param.name); });

// --- Records -----------------------------------------------------------------------------------------------

TEST(Readers, RecordsFillOneBlockEachAndIgnoreTheRest) {
  DataFiles files;
  std::string content;
  for (char k = 1; k <= 4; ++k) content += std::string(114400, k);
  files.bytes("datluggs", content + "extra");
  std::vector<RecordBlock> blocks(4, RecordBlock(114400));
  ASSERT_TRUE(ReadRecords(files.ctx, "datluggs", 114400, {&blocks[0], &blocks[1], &blocks[2], &blocks[3]}));
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(blocks[k].byte(0), k + 1);
    EXPECT_EQ(blocks[k].byte(114399), k + 1);
  }
  EXPECT_EQ(files.sink.messages, std::vector<std::string>{});
}

struct RecordGroupCase {
  const char* name;
  std::size_t recordBytes;
  std::size_t groupSize;
  int recordsInFile;  // record k is filled with byte k
  int firstKept;      // the record that ends up in the first block
};

class RecordGroupCases : public ::testing::TestWithParam<RecordGroupCase> {};

TEST_P(RecordGroupCases, KeepTheLastCompleteGroup) {
  const RecordGroupCase& c = GetParam();
  std::string content;
  for (int k = 1; k <= c.recordsInFile; ++k) content += std::string(c.recordBytes, static_cast<char>(k));
  DataFiles files;
  files.bytes("grupos", content);
  std::vector<RecordBlock> blocks(c.groupSize, RecordBlock(c.recordBytes));
  std::vector<RecordBlock*> ptrs;
  for (auto& b : blocks) ptrs.push_back(&b);
  ASSERT_TRUE(ReadRecordGroups(files.ctx, "grupos", c.recordBytes, ptrs));
  for (std::size_t i = 0; i < c.groupSize; ++i) {
    EXPECT_EQ(blocks[i].byte(0), c.firstKept + static_cast<int>(i)) << i;
    EXPECT_EQ(blocks[i].byte(c.recordBytes - 1), c.firstKept + static_cast<int>(i)) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, RecordGroupCases,
                         ::testing::Values(RecordGroupCase{"OnePair", kDegreeBlockBytes, 2, 2, 1},
                                           RecordGroupCase{"TwoPairs", kDegreeBlockBytes, 2, 4, 3},
                                           RecordGroupCase{"TwoPairsAndAHalf", kDegreeBlockBytes, 2, 5, 3},
                                           RecordGroupCase{"OneTriple", 1020, 3, 3, 1},
                                           RecordGroupCase{"TwoTriplesAndOne", 1020, 3, 7, 4}),
                         [](const auto& tc) { return std::string(tc.param.name); });

struct NameVariantCase {
  const char* name;
  int degree;
  int length;              // length byte of the degree's cell in the places block
  std::vector<int> names;  // bytes of the degree's cell in the names block
  std::vector<int> expected;
};

class NameVariantCases : public ::testing::TestWithParam<NameVariantCase> {};

TEST_P(NameVariantCases, DistinctNonZeroValuesInOrder) {
  const NameVariantCase& c = GetParam();
  ByteCells places = MakeDegreeCells();
  ByteCells names = MakeDegreeCells();
  ASSERT_TRUE(places.setCell(c.degree, std::vector<int>(static_cast<std::size_t>(c.length), 1)));
  ASSERT_TRUE(names.setCell(c.degree, c.names));
  RecordBlock placesBlock(kDegreeBlockBytes), namesBlock(kDegreeBlockBytes);
  placesBlock.assign(places.bytes());
  namesBlock.assign(names.bytes());
  const auto variants = BuildNameVariants(placesBlock, namesBlock, 350);
  ASSERT_EQ(variants.size(), 351u);
  EXPECT_EQ(variants[static_cast<std::size_t>(c.degree)], c.expected);
  EXPECT_EQ(variants[0], std::vector<int>{});
}

static std::vector<int> OneTo(int n) {
  std::vector<int> v;
  for (int i = 1; i <= n; ++i) v.push_back(i);
  return v;
}

INSTANTIATE_TEST_SUITE_P(
    Readers, NameVariantCases,
    ::testing::Values(NameVariantCase{"Repeats", 1, 5, {7, 2, 7, 2, 9}, {7, 2, 9}},
                      NameVariantCase{"Zeros", 2, 4, {0, 3, 0, 3}, {3}},
                      NameVariantCase{"OnlyZeros", 3, 3, {0, 0, 0}, {}}, NameVariantCase{"EmptyCell", 4, 0, {7}, {}},
                      // The names block's own length byte is not used: the places block's length applies.
                      NameVariantCase{"BytesBeyondTheLengthIgnored", 5, 2, {4, 5, 6}, {4, 5}},
                      NameVariantCase{"AtMostTen", 350, 100, OneTo(100), OneTo(10)}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(Readers, NameVariantsOnlyForCountedDegrees) {
  ByteCells cells = MakeDegreeCells();
  cells.setCell(3, {5});
  RecordBlock block(kDegreeBlockBytes);
  block.assign(cells.bytes());
  const auto variants = BuildNameVariants(block, block, 2);
  EXPECT_EQ(variants.size(), 3u);
  EXPECT_EQ(BuildNameVariants(block, block, 500).size(), 351u);
}

TEST(Readers, FindDegreeByCodeGivesTheFirstCountedMatch) {
  const RecordBlock facts = DegreeFacts();
  const struct {
    int degreeCount, code, expected;
  } cases[] = {{3, 101, 1}, {3, 102, 2}, {3, 999, 0}, {3, 300, 0}, {4, 300, 4}, {0, 101, 0}, {3, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(FindDegreeByCode(facts, c.degreeCount, c.code), c.expected) << c.degreeCount << ' ' << c.code;
    EXPECT_EQ(DegreeCodeIndex(facts, c.degreeCount).find(c.code), c.expected) << c.degreeCount << ' ' << c.code;
  }
}

TEST(Readers, DegreeCellAccessStaysInsideTheBlock) {
  ByteCells cells = MakeDegreeCells();
  cells.setCell(350, {9, 8});
  RecordBlock block(kDegreeBlockBytes);
  block.assign(cells.bytes());
  EXPECT_EQ(DegreeCellLength(block, 350), 2);
  EXPECT_EQ(DegreeCellByte(block, 350, 2), 8);
  EXPECT_EQ(DegreeCellLength(block, 351), 0);
  EXPECT_EQ(DegreeCellByte(block, 350, 101), 0);
  EXPECT_EQ(DegreeCellByte(block, 0, 1), 0);
}
