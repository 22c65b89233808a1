#pragma once
// The family of text-file readers: each line is converted from Latin-1, padded or cut, and stored in a
// line table; entry 0 keeps the path where the reader says so. A missing file gives the missing-file
// message and sets the start-up failure flag, leaving table and count untouched. Lines beyond the table's
// last entry are ignored and not counted. Every reader returns false when its file could not be read.
#include <string>
#include <vector>

#include "core/base/data_context.h"
#include "core/base/line_table.h"

namespace brujula {

// Cells of 60 characters (the table's own capacity is what cuts); entry 0 = path.
bool ReadPaddedLines(DataContext& ctx, const std::string& path, LineTable& table, int& count, int width);
// Cells of 75 characters; entry 0 = path.
bool ReadPaddedLines75(DataContext& ctx, const std::string& path, LineTable& table, int& count, int width);
// Cells of 100 characters; entry 0 not written.
bool ReadPaddedLines100(DataContext& ctx, const std::string& path, LineTable& table, int& count, int width);
// Cells of 120 characters, width 60; entry 0 not written.
bool ReadWideLines(DataContext& ctx, const std::string& path, LineTable& table, int& count);
// Only the lines starting with "-": the k-th goes to entry k without its dash, lineNumbers[k] = its line number.
bool ReadHeadingLines(DataContext& ctx, const std::string& path, LineTable& table, int& count,
                      std::vector<int>& lineNumbers, int width);
// The first 60 (90) characters (Latin-1 bytes) of each line, converted, cut to the cell, not padded;
// entry 0 = path.
bool ReadRawLines60(DataContext& ctx, const std::string& path, LineTable& table, int& count);
bool ReadRawLines90(DataContext& ctx, const std::string& path, LineTable& table, int& count);
// Each line converted, trailing blanks removed, cut to 75 characters; entry 0 = path; no count. A file of
// fewer than `minimumLines` lines (an emptied or cut file) is reported like a missing one.
bool ReadInterfaceTexts(DataContext& ctx, const std::string& path, LineTable& table, int minimumLines = 0);

// Reads the lines of a file, or shows the missing-file message and sets the failure flag.
std::optional<std::vector<std::string>> ReadTextFileOrReport(DataContext& ctx, const std::string& path);

}  // namespace brujula
