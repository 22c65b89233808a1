#pragma once
// Groups of text cells (group g from 1, cell i from 1) and fixed-size binary record blocks. Like the line
// tables, a block table takes memory only up to the last cell written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brujula {

class BlockTable {
 public:
  BlockTable(std::size_t groups, std::size_t cellsPerGroup, std::size_t capacity)
      : groups_(groups), cellsPerGroup_(cellsPerGroup), capacity_(capacity) {}

  // Group g (1..groups), cell i (1..cellsPerGroup); out of range is ignored / gives the empty text.
  void set(std::size_t g, std::size_t i, std::string_view text);
  // A string handed over whole (an rvalue) is kept as it is when it fits, not copied.
  template <typename S, typename = std::enable_if_t<std::is_same_v<S, std::string>>>
  void set(std::size_t g, std::size_t i, S&& text) {
    take(g, i, std::move(text));
  }
  const std::string& at(std::size_t g, std::size_t i) const;
  std::size_t groups() const { return groups_; }
  std::size_t cellsPerGroup() const { return cellsPerGroup_; }
  std::size_t capacity() const { return capacity_; }  // characters a cell keeps
  void clear();

 private:
  void take(std::size_t g, std::size_t i, std::string&& text);
  // The cell's place in cells_, grown to hold it unless `text` is empty (an unwritten cell reads as
  // empty already); null when there is nothing to store.
  std::string* cellFor(std::size_t g, std::size_t i, std::string_view text);

  std::size_t groups_, cellsPerGroup_, capacity_;
  std::vector<std::string> cells_;  // cells written so far, group by group
};

// A block of raw record bytes of a fixed size, zero-filled until read.
class RecordBlock {
 public:
  explicit RecordBlock(std::size_t bytes) : bytes_(bytes, '\0') {}
  std::size_t size() const { return bytes_.size(); }
  const std::string& bytes() const { return bytes_; }
  void assign(std::string_view bytes);  // copies at most size() bytes, the rest zero
  std::uint8_t byte(std::size_t offset) const {
    return offset < bytes_.size() ? static_cast<std::uint8_t>(bytes_[offset]) : 0;
  }
  // 32-bit little-endian integer at a byte offset; 0 past the end.
  std::int32_t int32(std::size_t offset) const;

 private:
  std::string bytes_;
};

}  // namespace brujula
