#include "core/readers/record_readers.h"

#include <algorithm>

namespace brujula {
namespace {

// The file's bytes when it holds at least `needed` bytes; otherwise reports it like a missing file.
std::optional<std::string> ReadAtLeast(DataContext& ctx, const std::string& path, std::size_t needed) {
  auto bytes = ctx.readBytes(path);
  if (!bytes || bytes->size() < needed || needed == 0) {
    ctx.failMissing(path);
    return std::nullopt;
  }
  return bytes;
}

void AssignRecords(std::string_view bytes, std::size_t first, std::size_t recordBytes,
                   const std::vector<RecordBlock*>& blocks) {
  for (std::size_t i = 0; i < blocks.size(); ++i)
    if (blocks[i]) blocks[i]->assign(bytes.substr(first + i * recordBytes, recordBytes));
}

}  // namespace

bool ReadRecords(DataContext& ctx, const std::string& path, std::size_t recordBytes,
                 const std::vector<RecordBlock*>& blocks) {
  auto bytes = ReadAtLeast(ctx, path, recordBytes * blocks.size());
  if (!bytes) return false;
  AssignRecords(*bytes, 0, recordBytes, blocks);
  return true;
}

bool ReadRecordGroups(DataContext& ctx, const std::string& path, std::size_t recordBytes,
                      const std::vector<RecordBlock*>& blocks) {
  const std::size_t groupBytes = recordBytes * blocks.size();
  auto bytes = ReadAtLeast(ctx, path, groupBytes);
  if (!bytes) return false;
  // Reading group after group into the same blocks leaves the last complete one.
  const std::size_t groups = bytes->size() / groupBytes;
  AssignRecords(*bytes, (groups - 1) * groupBytes, recordBytes, blocks);
  return true;
}

int DegreeCellLength(const RecordBlock& block, int d) {
  if (d < 1 || static_cast<std::size_t>(d) > kDegreeCells) return 0;
  return block.byte(static_cast<std::size_t>(d - 1) * kDegreeCellBytes);
}

int DegreeCellByte(const RecordBlock& block, int d, int j) {
  if (d < 1 || static_cast<std::size_t>(d) > kDegreeCells) return 0;
  if (j < 1 || static_cast<std::size_t>(j) > kDegreeCellValues) return 0;
  return block.byte(static_cast<std::size_t>(d - 1) * kDegreeCellBytes + static_cast<std::size_t>(j));
}

std::vector<std::vector<int>> BuildNameVariants(const RecordBlock& places, const RecordBlock& placeNames,
                                                int degreeCount) {
  const int degrees = std::clamp(degreeCount, 0, static_cast<int>(kDegreeCells));
  std::vector<std::vector<int>> variants(static_cast<std::size_t>(degrees) + 1);
  for (int d = 1; d <= degrees; ++d) {
    auto& list = variants[static_cast<std::size_t>(d)];
    const int n = std::min(DegreeCellLength(places, d), static_cast<int>(kDegreeCellValues));
    for (int j = 1; j <= n && list.size() < kMaxNameVariants; ++j) {
      const int v = DegreeCellByte(placeNames, d, j);
      if (v != 0 && std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
    }
  }
  return variants;
}

namespace {

int CountedDegrees(int degreeCount) { return std::clamp(degreeCount, 0, static_cast<int>(kDegreeCells)); }

int DegreeCode(const RecordBlock& degreeFacts, int d) {
  return degreeFacts.int32(static_cast<std::size_t>(d - 1) * kDegreeFactBytes + kDegreeCodeOffset);
}

}  // namespace

int FindDegreeByCode(const RecordBlock& degreeFacts, int degreeCount, int code) {
  for (int d = 1; d <= CountedDegrees(degreeCount); ++d)
    if (DegreeCode(degreeFacts, d) == code) return d;
  return 0;
}

DegreeCodeIndex::DegreeCodeIndex(const RecordBlock& degreeFacts, int degreeCount) {
  const int degrees = CountedDegrees(degreeCount);
  degrees_.reserve(static_cast<std::size_t>(degrees));
  // emplace keeps the first degree of a code, as the search does.
  for (int d = 1; d <= degrees; ++d) degrees_.emplace(DegreeCode(degreeFacts, d), d);
}

int DegreeCodeIndex::find(int code) const {
  const auto it = degrees_.find(code);
  return it == degrees_.end() ? 0 : it->second;
}

}  // namespace brujula
