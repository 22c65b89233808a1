#include "core/base/block_table.h"

#include <algorithm>

#include "core/base/data_context.h"
#include "core/base/line_table.h"
#include "core/text/text.h"

namespace brujula {

std::string* BlockTable::cellFor(std::size_t g, std::size_t i, std::string_view text) {
  if (g < 1 || g > groups_ || i < 1 || i > cellsPerGroup_) return nullptr;
  const std::size_t at = (g - 1) * cellsPerGroup_ + (i - 1);
  if (at >= cells_.size()) {
    if (text.empty()) return nullptr;
    GrowCells(cells_, at, groups_ * cellsPerGroup_);
  }
  return &cells_[at];
}

void BlockTable::set(std::size_t g, std::size_t i, std::string_view text) {
  if (std::string* cell = cellFor(g, i, text)) *cell = CutChars(text, capacity_);
}

void BlockTable::take(std::size_t g, std::size_t i, std::string&& text) {
  if (text.size() > capacity_) return set(g, i, std::string_view(text));
  if (std::string* cell = cellFor(g, i, text)) *cell = std::move(text);
}

const std::string& BlockTable::at(std::size_t g, std::size_t i) const {
  static const std::string empty;
  if (g < 1 || g > groups_ || i < 1 || i > cellsPerGroup_) return empty;
  const std::size_t at = (g - 1) * cellsPerGroup_ + (i - 1);
  return at < cells_.size() ? cells_[at] : empty;
}

void BlockTable::clear() {
  for (auto& c : cells_) c.clear();
}

void RecordBlock::assign(std::string_view bytes) {
  const std::size_t kept = std::min(bytes.size(), bytes_.size());
  std::copy_n(bytes.begin(), kept, bytes_.begin());
  std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(kept), bytes_.end(), '\0');
}

std::int32_t RecordBlock::int32(std::size_t offset) const { return ReadInt32LE(bytes_, offset); }

}  // namespace brujula
