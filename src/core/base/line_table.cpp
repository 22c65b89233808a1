#include "core/base/line_table.h"

#include <algorithm>

#include "core/text/text.h"

namespace brujula {

void GrowCells(std::vector<std::string>& cells, std::size_t index, std::size_t bound) {
  if (index >= cells.capacity()) cells.reserve(std::min(bound, std::max(index + 1, 2 * cells.capacity())));
  cells.resize(index + 1);
}

std::string* LineTable::cellFor(std::size_t index, std::string_view text) {
  if (index >= entries_) return nullptr;
  if (index >= cells_.size()) {
    if (text.empty()) return nullptr;  // an unwritten cell reads as empty already
    GrowCells(cells_, index, entries_);
  }
  return &cells_[index];
}

void LineTable::set(std::size_t index, std::string_view text) {
  if (std::string* cell = cellFor(index, text)) *cell = CutChars(text, capacity_);
}

void LineTable::take(std::size_t index, std::string&& text) {
  if (text.size() > capacity_) return set(index, std::string_view(text));
  if (std::string* cell = cellFor(index, text)) *cell = std::move(text);
}

const std::string& LineTable::operator[](std::size_t index) const {
  static const std::string empty;
  return index < cells_.size() ? cells_[index] : empty;
}

void LineTable::clear() {
  for (auto& c : cells_) c.clear();
}

void LineTable::clearFrom(std::size_t from) {
  for (std::size_t i = from; i < cells_.size(); ++i) cells_[i].clear();
}

}  // namespace brujula
