#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/views/print/report_layout.h"
#include "core/views/print/report_lines.h"

using namespace brujula;

namespace {

struct Spot {
  int entry, page, column, row;
};

struct LayoutCase {
  std::string name;
  bool columnsReport;
  int n;
  bool monospaced;
  int fontSize;  // list report only
  PageOrientation orientation;
  std::string fontName;
  int expectedFontSize;
  int gridColumns, gridRows;
  std::vector<HeaderKind> headers;
  std::vector<Spot> spots;
  int printedCount;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

const PrintedEntry* Find(const ReportLayout& layout, int entry) {
  auto it = std::find_if(layout.entries.begin(), layout.entries.end(),
                         [entry](const PrintedEntry& e) { return e.entry == entry; });
  return it == layout.entries.end() ? nullptr : &*it;
}

class ReportLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

constexpr auto B = HeaderKind::Band;
constexpr auto N = HeaderKind::None;
constexpr auto P = HeaderKind::BandWithPageNumber;
constexpr auto Portrait = PageOrientation::Portrait;
constexpr auto Landscape = PageOrientation::Landscape;

}  // namespace

TEST_P(ReportLayoutTable, PlacesEveryEntry) {
  const LayoutCase& c = GetParam();
  const TitleLines none;
  const ReportLayout layout = c.columnsReport ? ColumnsReportLayout(c.n, c.monospaced, none)
                                              : ListReportLayout(c.n, c.monospaced, c.fontSize, none);
  EXPECT_EQ(layout.orientation, c.orientation);
  EXPECT_EQ(layout.fontName, c.fontName);
  EXPECT_EQ(layout.fontSize, c.expectedFontSize);
  EXPECT_EQ(layout.gridColumns, c.gridColumns);
  EXPECT_EQ(layout.gridRows, c.gridRows);
  EXPECT_EQ(layout.pages, static_cast<int>(c.headers.size()));
  EXPECT_EQ(layout.headers, c.headers);
  EXPECT_EQ(static_cast<int>(layout.entries.size()), c.printedCount);
  for (const Spot& s : c.spots) {
    const PrintedEntry* e = Find(layout, s.entry);
    ASSERT_NE(e, nullptr) << "entry " << s.entry;
    EXPECT_EQ(e->page, s.page) << "entry " << s.entry;
    EXPECT_EQ(e->column, s.column) << "entry " << s.entry;
    EXPECT_EQ(e->row, s.row) << "entry " << s.entry;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ReportLayoutTable,
    ::testing::Values(
        // 71 lines at size 10 fill exactly one page, grid rows 6 to 76.
        LayoutCase{"List71Size10", false, 71, true, 10, Portrait, "Courier New", 10, 50, 78, {B},
                   {{1, 1, 5, 6}, {71, 1, 5, 76}}, 71},
        LayoutCase{"List72Size10", false, 72, false, 10, Portrait, "Arial", 10, 50, 78, {B, N},
                   {{71, 1, 5, 76}, {72, 2, 5, 6}}, 72},
        // At size 12 each page holds 51 lines; later pages have no header.
        LayoutCase{"List103Size12", false, 103, false, 12, Portrait, "Arial", 12, 50, 58, {B, N, N},
                   {{51, 1, 5, 56}, {52, 2, 5, 6}, {102, 2, 5, 56}, {103, 3, 5, 6}}, 103},
        LayoutCase{"ListEmpty", false, 0, false, 10, Portrait, "Arial", 10, 50, 78, {B}, {}, 0},
        // A short columns report becomes a monospaced list report at size 10.
        LayoutCase{"Columns74", true, 74, false, 0, Portrait, "Courier New", 10, 50, 78, {B, N},
                   {{1, 1, 5, 6}, {71, 1, 5, 76}, {72, 2, 5, 6}}, 74},
        LayoutCase{"ColumnsEmpty", true, 0, false, 0, Portrait, "Courier New", 10, 50, 78, {B}, {}, 0},
        LayoutCase{"Columns75", true, 75, false, 0, Landscape, "Arial", 8, 130, 33, {B},
                   {{1, 1, 4, 6}, {25, 1, 4, 30}, {26, 1, 44, 6}, {51, 1, 86, 6}, {75, 1, 86, 30}}, 75},
        // 120 lines: one page of 40 rows, 1-40 / 41-80 / 81-120.
        LayoutCase{"Columns120", true, 120, false, 0, Landscape, "Arial", 8, 130, 48, {B},
                   {{1, 1, 4, 6}, {40, 1, 4, 45}, {41, 1, 44, 6}, {80, 1, 44, 45}, {81, 1, 86, 6},
                    {120, 1, 86, 45}},
                   120},
        // Row count not a multiple of three: the last column is short.
        LayoutCase{"Columns100Mono", true, 100, true, 0, Landscape, "Courier New", 8, 150, 42, {B},
                   {{34, 1, 2, 39}, {35, 1, 50, 6}, {69, 1, 100, 6}, {100, 1, 100, 37}}, 100},
        // 320 monospaced lines: 3 numbered pages of 50 rows; page 3 holds 301-320 in its first column.
        LayoutCase{"Columns320Mono", true, 320, true, 0, Landscape, "Courier New", 8, 150, 58, {P, P, P},
                   {{50, 1, 2, 55}, {51, 1, 50, 6}, {150, 1, 100, 55}, {151, 2, 2, 6}, {301, 3, 2, 6},
                    {320, 3, 2, 25}},
                   320},
        // Proportional over 150: k = 4 columns of 38 rows, spread over 2 pages.
        LayoutCase{"Columns151", true, 151, false, 0, Landscape, "Arial", 8, 130, 46, {P, P},
                   {{38, 1, 4, 43}, {39, 1, 44, 6}, {114, 1, 86, 43}, {115, 2, 4, 6}, {151, 2, 4, 42}},
                   151},
        // Counts beyond the table are held to its last entry.
        LayoutCase{"Columns2000Mono", true, 2000, true, 0, Landscape, "Courier New", 8, 150, 58,
                   std::vector<HeaderKind>(10, P), {{1500, 10, 100, 55}}, 1500}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) { return param.param.name; });

TEST(PrintLayout, PageThreeOfMonospaced320HoldsOnlyTheFirstColumn) {
  const ReportLayout layout = ColumnsReportLayout(320, true, TitleLines{});
  for (const PrintedEntry& e : layout.entries) {
    if (e.page == 3) {
      EXPECT_EQ(e.column, 2) << "entry " << e.entry;
    }
  }
}

TEST(PrintLayout, TitleLinesAreBoldWhereverTheyLand) {
  TitleLines titles;
  titles.add(41);
  titles.add(120);
  const ReportLayout layout = ColumnsReportLayout(120, false, titles);
  const PrintedEntry* top = Find(layout, 41);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->column, 44);
  EXPECT_EQ(top->row, 6);
  std::vector<int> bold;
  for (const PrintedEntry& e : layout.entries)
    if (e.bold) bold.push_back(e.entry);
  EXPECT_EQ(bold, (std::vector<int>{41, 120}));

  const ReportLayout list = ListReportLayout(75, false, 10, titles);
  EXPECT_TRUE(Find(list, 41)->bold);
  EXPECT_FALSE(Find(list, 40)->bold);
}

TEST(PrintLayout, EmptiedTitleListOnlyCountsWhatIsAddedAfterwards) {
  TitleLines titles;
  titles.add(3);
  titles.add(5);
  titles.clear();
  titles.add(7);
  EXPECT_EQ(titles.count, 1);
  EXPECT_FALSE(titles.contains(3));
  EXPECT_FALSE(titles.contains(5));
  EXPECT_TRUE(titles.contains(7));
}

TEST(PrintLayout, PreparingEmptiesTheTableTailAndTheTitleList) {
  LineTable table = MakePrintTable();
  for (int i = 0; i <= 200; ++i) table.set(static_cast<std::size_t>(i), "line " + std::to_string(i));
  TitleLines titles;
  titles.add(2);

  const ReportLayout layout = PrepareColumnsReport(table, 120, false, titles);
  EXPECT_TRUE(Find(layout, 2)->bold);
  EXPECT_EQ(titles.count, 0);
  EXPECT_FALSE(titles.contains(2));
  EXPECT_EQ(table[0], "line 0");
  EXPECT_EQ(table[120], "line 120");
  EXPECT_EQ(table[121], "");
  EXPECT_EQ(table[200], "");

  titles.add(1);
  PrepareListReport(table, 10, true, 10, titles);
  EXPECT_EQ(titles.count, 0);
  EXPECT_EQ(table[10], "line 10");
  EXPECT_EQ(table[11], "");
}

TEST(PrintLayout, PrintedTextDropsTrailingBlanks) {
  LineTable table = MakePrintTable();
  table.set(4, "  Medicina   ");
  EXPECT_EQ(PrintedText(table, 4), "  Medicina");
  EXPECT_EQ(PrintedText(table, 1600), "");
}

// A print line holds 65 characters, however many of them are accented: a university's name near the end
// of a line keeps its last letters.
TEST(PrintLayout, PrintLinesKeep65CharactersWhateverTheirBytes) {
  const std::string upv = "Universitat Polit\xC3\xA8" "cnica de Val\xC3\xA8" "ncia";  // 35 characters, 37 bytes
  const std::string line = std::string(30, ' ') + upv;                               // 65 characters
  ReportLines report;
  report.title = "Calculadora";
  report.add(line);
  report.add(line + " de sobra");
  LineTable table = MakePrintTable();
  TitleLines titles;
  ASSERT_EQ(FillPrintTable(report, table, titles), 2);
  EXPECT_EQ(PrintedText(table, 1), line);
  EXPECT_EQ(PrintedText(table, 2), line);
}
