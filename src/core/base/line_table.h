#pragma once
// A table of text cells of fixed capacity in characters, indexed from 0 to a fixed bound; the count of
// stored lines is kept beside it by the owner. Storing past the bound is ignored; reading past it
// gives the empty text. Cells take memory only up to the last one written, so the many tables that
// the program reserves at their full bound cost little until they are filled.
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brujula {

class LineTable {
 public:
  LineTable(std::size_t entries, std::size_t capacity) : entries_(entries), capacity_(capacity) {}

  void set(std::size_t index, std::string_view text);
  // A string handed over whole (an rvalue) is kept as it is when it fits, not copied.
  template <typename S, typename = std::enable_if_t<std::is_same_v<S, std::string>>>
  void set(std::size_t index, S&& text) {
    take(index, std::move(text));
  }
  const std::string& operator[](std::size_t index) const;
  std::size_t entries() const { return entries_; }
  std::size_t capacity() const { return capacity_; }  // characters a cell keeps
  void clear();
  // Empties entries from..last.
  void clearFrom(std::size_t from);

 private:
  void take(std::size_t index, std::string&& text);
  // The cell's place in cells_, grown to hold it unless `text` is empty; null when there is nothing to
  // store.
  std::string* cellFor(std::size_t index, std::string_view text);

  std::vector<std::string> cells_;  // entries written so far, up to the bound
  std::size_t entries_;
  std::size_t capacity_;
};

// Grows `cells` to hold `index`, doubling as a vector does but never past `bound` cells (a table of 1101
// entries filled line by line would otherwise reserve 2048). Line and block tables grow this way.
void GrowCells(std::vector<std::string>& cells, std::size_t index, std::size_t bound);

// The usual shapes.
inline LineTable MakeLineTable() { return LineTable(1101, 60); }
inline LineTable MakeLongTextTable() { return LineTable(1101, 75); }
inline LineTable MakePrintTable() { return LineTable(1501, 65); }

}  // namespace brujula
