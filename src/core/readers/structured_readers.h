#pragma once
// Readers of the files with their own line shapes: blocks of subject lines, places, web addresses,
// double degrees, the comarcas of Catalonia and the zones of Madrid.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/base/block_table.h"
#include "core/base/data_context.h"
#include "core/base/line_table.h"

namespace brujula {

// Splits all lines (converted, padded to 60) into blocks of 26: the first line of a block is skipped, the
// other 25 go to cells 1..25 of group g (g = 1, 2 … in file order). Blocks beyond table.groups() are
// ignored; the cells a short last block has no line for are emptied. `expected` is the number of blocks
// the caller's title list needs; the file is not checked against it.
bool ReadBlocks26(DataContext& ctx, const std::string& path, BlockTable& table, int expected);
// As ReadBlocks26 with blocks of 51 (50 stored, cells 51..60 stay empty). The working list keeps
// 50 blocks of 51 lines, so that the table's last group can be filled too.
constexpr std::size_t kBlocks51MaxLines = 50 * 51;
bool ReadBlocks51(DataContext& ctx, const std::string& path, BlockTable& table);

struct PlaceTables {
  std::vector<int> region = std::vector<int>(1101, 0);  // columns 1-2
  LineTable names{1101, 60};                            // columns 3-37, converted
  LineTable web{1101, 60};                              // columns 38-137, not converted, trailing blanks removed
};
// "lugar". Entry 0 of names = path; a non-numeric region gives 0.
bool ReadPlaceLines(DataContext& ctx, const std::string& path, PlaceTables& places, int& count);
// "comuint": columns 15-114 of each line, trailing blanks removed, not converted.
bool ReadUrlLines(DataContext& ctx, const std::string& path, LineTable& table, int& count);

struct DoubleItem {
  int degree1 = 0;
  int degree2 = 0;
  std::string note;  // 4 characters; " -  " when blank
  int mark = 0;
};
struct DoubleGroup {
  int code = 0;  // region of the university
  int itemCount = 0;
  std::array<DoubleItem, 51> items{};  // 1..50
};
constexpr int kDoubleGroups = 350;
constexpr int kDoubleItems = 50;
struct DoubleDegreeGroups {
  LineTable names{kDoubleGroups + 1, 40};  // entry 0 = path
  std::vector<DoubleGroup> groups = std::vector<DoubleGroup>(kDoubleGroups + 1);
};
// "dobles". degreeByCode turns a degree code into a degree number (FindDegreeByCode), 0 when unknown.
// A non-numeric code shows "ERROR en fichero de dobles" and leaves that degree 0; reading goes on.
// Groups beyond 350 (with their items) and items beyond 50 in a group are ignored.
bool ReadDoubleDegrees(DataContext& ctx, const std::string& path, DoubleDegreeGroups& table, int& count,
                       const std::function<int(int)>& degreeByCode);

struct RegionNames {
  LineTable names{1101, 255};
  LineTable shortCodes{1101, 2};
  std::array<int, 42> keys{};  // line i (1..41) -> key
};
// "comarcas" with width w. Lines 1..41 are keyed by columns 3-4 (a line the file lacks reads as empty); a
// key that is not a number shows "mal " + the line number and stops reading: what was stored stays, the
// count is not set and the reader returns false.
bool ReadRegionNames(DataContext& ctx, const std::string& path, RegionNames& table, int& count, int width);

struct RegionGroups {
  LineTable names{1101, 255};
  LineTable shortCodes{1101, 2};
  std::vector<int> region = std::vector<int>(1101, 0);
  std::array<std::array<int, 4>, 29> index{};  // index[r][1..3]: positions of region r, r = 1..28
};
// "comarcasm" with width w. A zone that is not a number shows "mal " + the number of lines stored before it
// and stops reading: what was stored stays, the index and the count are not set and the reader returns false.
bool ReadRegionGroups(DataContext& ctx, const std::string& path, RegionGroups& table, int& count, int width);

}  // namespace brujula
