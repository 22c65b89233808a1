#include "core/readers/structured_readers.h"

#include <algorithm>

#include "core/readers/line_readers.h"
#include "core/text/text.h"

namespace brujula {
namespace {

// Lines of the working list split into blocks of `blockLines`: the first line of a block separates, the
// others go to cells 1..blockLines-1 of the block's group.
bool ReadBlocks(DataContext& ctx, const std::string& path, BlockTable& table, std::size_t blockLines,
                std::size_t maxLines) {
  auto lines = ReadTextFileOrReport(ctx, path);
  if (!lines) return false;
  const std::size_t taken = std::min(lines->size(), maxLines);
  const std::size_t blocks = std::min((taken + blockLines - 1) / blockLines, table.groups());
  for (std::size_t g = 1; g <= blocks; ++g) {
    for (std::size_t i = 1; i < blockLines; ++i) {
      const std::size_t line = (g - 1) * blockLines + i;  // 0-based index into the working list
      table.set(g, i, line < taken ? Latin1ToUtf8Padded((*lines)[line], 60) : std::string());
    }
  }
  return true;
}

int StoredCount(std::size_t lines, std::size_t entries) {
  return static_cast<int>(std::min(lines, entries > 0 ? entries - 1 : 0));
}

bool ReadCode(std::string_view line, std::size_t from, std::size_t to, int& value) {
  return ParseInt(Columns(line, from, to), value);
}

// The comarca and zone keys of columns 3-4 must be whole numbers: a damaged line gives its message.
bool ReadKey(std::string_view line, int& value) { return ParseNumberField(Columns(line, 3, 4), value); }

std::size_t Width(int w) { return w > 0 ? static_cast<std::size_t>(w) : 0; }

}  // namespace

bool ReadBlocks26(DataContext& ctx, const std::string& path, BlockTable& table, [[maybe_unused]] int expected) {
  return ReadBlocks(ctx, path, table, 26, table.groups() * 26);
}

bool ReadBlocks51(DataContext& ctx, const std::string& path, BlockTable& table) {
  return ReadBlocks(ctx, path, table, 51, kBlocks51MaxLines);
}

bool ReadPlaceLines(DataContext& ctx, const std::string& path, PlaceTables& places, int& count) {
  auto lines = ReadTextFileOrReport(ctx, path);
  if (!lines) return false;
  places.names.set(0, path);
  const std::size_t last = std::min({places.names.entries(), places.web.entries(), places.region.size()});
  for (std::size_t n = 1; n <= lines->size() && n < last; ++n) {
    std::string_view line((*lines)[n - 1]);
    int region = 0;
    places.region[n] = ReadCode(line, 1, 2, region) ? region : 0;
    places.names.set(n, Latin1ToUtf8(Columns(line, 3, 37)));
    places.web.set(n, TrimTrailingSpaces(Columns(line, 38, 137)));
  }
  count = StoredCount(lines->size(), last);
  return true;
}

bool ReadUrlLines(DataContext& ctx, const std::string& path, LineTable& table, int& count) {
  auto lines = ReadTextFileOrReport(ctx, path);
  if (!lines) return false;
  for (std::size_t n = 1; n <= lines->size() && n < table.entries(); ++n)
    table.set(n, TrimTrailingSpaces(Columns((*lines)[n - 1], 15, 114)));
  count = StoredCount(lines->size(), table.entries());
  return true;
}

bool ReadDoubleDegrees(DataContext& ctx, const std::string& path, DoubleDegreeGroups& table, int& count,
                       const std::function<int(int)>& degreeByCode) {
  auto lines = ReadTextFileOrReport(ctx, path);
  if (!lines) return false;
  table.names.set(0, path);
  const int maxGroups = std::min<int>(kDoubleGroups, static_cast<int>(table.groups.size()) - 1);
  int g = 0;
  bool skipping = false;  // inside a group beyond the table's capacity
  auto degreeAt = [&](std::string_view line, std::size_t from) {
    int code = 0;
    if (!ReadCode(line, from, from + 2, code)) {
      ctx.show("ERROR en fichero de dobles");
      return 0;
    }
    return degreeByCode ? degreeByCode(code) : 0;
  };
  for (const std::string& raw : *lines) {
    std::string_view line(raw);
    int number = 0;
    if (!ReadCode(line, 1, 2, number)) {
      if (skipping) continue;
      DoubleGroup& group = table.groups[static_cast<std::size_t>(g)];
      if (group.itemCount >= kDoubleItems) continue;
      DoubleItem item;
      item.mark = 0;
      item.degree1 = degreeAt(line, 5);
      item.degree2 = degreeAt(line, 8);
      item.note = TrimBlanks(Latin1ToUtf8(Columns(line, 11, 14)));
      if (item.note.empty()) item.note = " -  ";
      group.items[static_cast<std::size_t>(++group.itemCount)] = item;
    } else if (number >= 1 && number <= 99) {
      if (g >= maxGroups) {
        skipping = true;
        continue;
      }
      ++g;
      DoubleGroup& group = table.groups[static_cast<std::size_t>(g)];
      group.code = number;
      group.itemCount = 0;
      table.names.set(static_cast<std::size_t>(g), Latin1ToUtf8(Columns(line, 3, 37)));
    }
  }
  count = g;
  return true;
}

bool ReadRegionNames(DataContext& ctx, const std::string& path, RegionNames& table, int& count, int width) {
  auto lines = ReadTextFileOrReport(ctx, path);
  if (!lines) return false;
  const std::size_t w = Width(width);
  static const std::string kNoLine;
  for (std::size_t i = 1; i < table.keys.size(); ++i) {
    std::string_view line(i <= lines->size() ? (*lines)[i - 1] : kNoLine);
    int key = 0;
    if (!ReadKey(line, key)) {
      ctx.show("mal " + std::to_string(i));
      return false;
    }
    table.keys[i] = key;
    if (key < 0) continue;
    table.names.set(static_cast<std::size_t>(key), Latin1ToUtf8(Columns(line, 5, 4 + w)));
    table.shortCodes.set(static_cast<std::size_t>(key), Columns(line, 1, 2));
  }
  for (std::size_t i = table.keys.size(); i <= lines->size() && i < table.names.entries(); ++i) {
    std::string_view line((*lines)[i - 1]);
    table.names.set(i, Latin1ToUtf8(Columns(line, 3, 12 + w)));
    table.shortCodes.set(i, Columns(line, 1, 2));
  }
  count = StoredCount(lines->size(), table.names.entries());
  return true;
}

bool ReadRegionGroups(DataContext& ctx, const std::string& path, RegionGroups& table, int& count, int width) {
  auto lines = ReadTextFileOrReport(ctx, path);
  if (!lines) return false;
  const std::size_t w = Width(width);
  table.names.set(0, "");
  const std::size_t last = std::min({table.names.entries(), table.shortCodes.entries(), table.region.size()});
  std::size_t i = 0;
  for (const std::string& raw : *lines) {
    if (i + 1 >= last) break;
    std::string_view line(raw);
    int region = 0;
    if (!ReadKey(line, region)) {
      ctx.show("mal " + std::to_string(i));
      return false;
    }
    ++i;
    table.region[i] = region;
    table.names.set(i, Latin1ToUtf8(Columns(line, 5, 4 + w)));
    table.shortCodes.set(i, Columns(line, 1, 2));
  }
  for (auto& members : table.index) members.fill(0);
  const std::size_t regions = table.index.size() - 1;       // 28
  const std::size_t perRegion = table.index[0].size() - 1;  // 3
  std::vector<std::size_t> filled(regions + 1, 0);
  for (std::size_t p = 1; p <= i; ++p) {
    const int r = table.region[p];
    if (r < 1 || static_cast<std::size_t>(r) > regions) continue;
    auto& k = filled[static_cast<std::size_t>(r)];
    if (k < perRegion) table.index[static_cast<std::size_t>(r)][++k] = static_cast<int>(p);
  }
  count = static_cast<int>(i);
  return true;
}

}  // namespace brujula
