#include "core/base/line_table.h"

#include "core/text/text.h"

namespace brujula {

void LineTable::set(std::size_t index, std::string_view text) {
  if (index >= entries_) return;
  if (index >= cells_.size()) {
    if (text.empty()) return;  // an unwritten cell reads as empty already
    cells_.resize(index + 1);
  }
  cells_[index] = CutBytes(text, cellBytes_);
}

void LineTable::take(std::size_t index, std::string&& text) {
  if (text.size() > cellBytes_) return set(index, std::string_view(text));
  if (index >= entries_) return;
  if (index >= cells_.size()) {
    if (text.empty()) return;
    cells_.resize(index + 1);
  }
  cells_[index] = std::move(text);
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
