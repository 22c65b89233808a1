#include "core/readers/line_readers.h"

#include <algorithm>

#include "core/text/text.h"

namespace brujula {
namespace {

int StoredCount(const LineTable& table, std::size_t lines) {
  std::size_t last = table.entries() ? table.entries() - 1 : 0;
  return static_cast<int>(std::min(lines, last));
}

bool ReadPadded(DataContext& ctx, const std::string& path, LineTable& table, int& count, int width, bool storePath) {
  auto lines = ReadTextFileOrReport(ctx, path);
  if (!lines) return false;
  if (storePath) table.set(0, path);
  for (std::size_t i = 0; i < lines->size() && i + 1 < table.entries(); ++i)
    table.set(i + 1, Latin1ToUtf8Padded((*lines)[i], width));
  count = StoredCount(table, lines->size());
  return true;
}

bool ReadRaw(DataContext& ctx, const std::string& path, LineTable& table, int& count, std::size_t bytes) {
  auto lines = ReadTextFileOrReport(ctx, path);
  if (!lines) return false;
  table.set(0, path);
  for (std::size_t i = 0; i < lines->size() && i + 1 < table.entries(); ++i) {
    std::string_view raw((*lines)[i]);
    table.set(i + 1, Latin1ToUtf8(raw.substr(0, std::min(raw.size(), bytes))));
  }
  count = StoredCount(table, lines->size());
  return true;
}

}  // namespace

std::optional<std::vector<std::string>> ReadTextFileOrReport(DataContext& ctx, const std::string& path) {
  auto lines = ctx.readLines(path);
  if (!lines) ctx.failMissing(path);
  return lines;
}

bool ReadPaddedLines(DataContext& ctx, const std::string& path, LineTable& table, int& count, int width) {
  return ReadPadded(ctx, path, table, count, width, true);
}

bool ReadPaddedLines75(DataContext& ctx, const std::string& path, LineTable& table, int& count, int width) {
  return ReadPadded(ctx, path, table, count, width, true);
}

bool ReadPaddedLines100(DataContext& ctx, const std::string& path, LineTable& table, int& count, int width) {
  return ReadPadded(ctx, path, table, count, width, false);
}

bool ReadWideLines(DataContext& ctx, const std::string& path, LineTable& table, int& count) {
  return ReadPadded(ctx, path, table, count, 60, false);
}

bool ReadHeadingLines(DataContext& ctx, const std::string& path, LineTable& table, int& count,
                      std::vector<int>& lineNumbers, int width) {
  auto lines = ReadTextFileOrReport(ctx, path);
  if (!lines) return false;
  lineNumbers.assign(table.entries(), 0);
  int k = 0;
  for (std::size_t i = 0; i < lines->size(); ++i) {
    const std::string& line = (*lines)[i];
    if (line.empty() || line[0] != '-') continue;
    if (static_cast<std::size_t>(k) + 1 >= table.entries()) break;
    ++k;
    table.set(static_cast<std::size_t>(k), Latin1ToUtf8Padded(std::string_view(line).substr(1), width));
    lineNumbers[static_cast<std::size_t>(k)] = static_cast<int>(i + 1);
  }
  count = k;
  return true;
}

bool ReadRawLines60(DataContext& ctx, const std::string& path, LineTable& table, int& count) {
  return ReadRaw(ctx, path, table, count, 60);
}

bool ReadRawLines90(DataContext& ctx, const std::string& path, LineTable& table, int& count) {
  return ReadRaw(ctx, path, table, count, 90);
}

bool ReadInterfaceTexts(DataContext& ctx, const std::string& path, LineTable& table, int minimumLines) {
  auto lines = ReadTextFileOrReport(ctx, path);
  if (!lines) return false;
  // An emptied or cut texts file would start the program with blank captions: it counts as missing.
  if (static_cast<int>(lines->size()) < minimumLines) {
    ctx.failMissing(path);
    return false;
  }
  table.set(0, path);
  for (std::size_t i = 0; i < lines->size() && i + 1 < table.entries(); ++i)
    table.set(i + 1, TrimTrailingSpaces(Latin1ToUtf8((*lines)[i])));
  return true;
}

}  // namespace brujula
