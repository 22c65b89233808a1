#pragma once
// Writers of the Latin-1 text files: the inverse of the line readers. Content is UTF-8 in memory; a file
// holds one Latin-1 byte per character and one record per line, each line ended by LF (the readers take
// CR LF, LF or CR alike).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brujula {

struct Latin1Encoding {
  bool ok = true;
  std::string bytes;         // the Latin-1 text; when !ok, the part before the failing character
  std::size_t failedAt = 0;  // when !ok: byte offset in the UTF-8 text of the first character Latin-1 cannot hold
};
// UTF-8 → Latin-1. Characters above U+00FF and malformed UTF-8 fail.
Latin1Encoding Utf8ToLatin1(std::string_view utf8);

// A field of `columns` characters: cut when longer, blank-padded on the right when shorter.
std::string FitColumns(std::string_view utf8, std::size_t columns);
// Blank-padded on the left when shorter; cut like FitColumns when longer.
std::string RightAlign(std::string_view utf8, std::size_t columns);
bool FitsColumns(std::string_view utf8, std::size_t columns);

// Builds a line of fields at fixed columns, left to right.
class FixedLine {
 public:
  FixedLine& field(std::string_view utf8, std::size_t columns);
  FixedLine& number(int value, std::size_t columns);  // right-aligned in its columns
  FixedLine& rest(std::string_view utf8);             // the remainder of the line, as it is
  const std::string& str() const { return line_; }

 private:
  std::string line_;
};

// Latin-1 lines, each ended by LF; no lines give the empty file.
std::string JoinLines(const std::vector<std::string>& lines);

struct TextWriteResult {
  bool ok = true;
  int badLine = 0;  // 1-based line that cannot be written (a character Latin-1 cannot hold, or a line break); 0 for an
                    // I/O failure
};
// Encodes every line to Latin-1 and writes the file atomically; nothing is written when a line fails.
TextWriteResult WriteLatin1Lines(const std::string& path, const std::vector<std::string>& utf8Lines);
// Lines already in Latin-1 (or bytes that must be kept as they are), written atomically.
bool WriteRawLines(const std::string& path, const std::vector<std::string>& latin1Lines);

}  // namespace brujula
