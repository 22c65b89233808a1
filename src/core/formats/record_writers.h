#pragma once
// Writers of the binary record files: the inverse of the record readers. Integers are 32-bit
// little-endian; byte cells are a length byte followed by the values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/block_table.h"
#include "core/tables/point_masks.h"

namespace brujula {

// The records' bytes one after another.
std::string JoinRecords(const std::vector<const RecordBlock*>& records);
// Writes bytes (a whole record file) atomically.
bool WriteRecordFile(const std::string& path, const std::string& bytes);
bool WriteRecordFile(const std::string& path, const std::vector<const RecordBlock*>& records);

// A block of `records` records of `fields` 32-bit numbers, zero until set ("datgrados", "datfps", "datluggs" …).
class Int32Records {
 public:
  Int32Records(std::size_t records, std::size_t fields);
  // Record r and field f from 1; false (nothing changed) outside the block.
  bool set(int r, int f, std::int32_t value);
  const std::string& bytes() const { return bytes_; }

 private:
  std::size_t records_, fields_;
  std::string bytes_;
};

// A block of `cells` byte cells of `cellBytes` bytes each: a length byte and up to cellBytes-1 values
// ("datcarn", "datcarnue": 350 × 101; "datgrub": 20 × 51).
class ByteCells {
 public:
  ByteCells(std::size_t cells, std::size_t cellBytes);
  // Cell c from 1; false (cell unchanged) when c is outside the block, there are too many values or a value
  // does not fit a byte.
  bool setCell(int c, const std::vector<int>& values);
  const std::string& bytes() const { return bytes_; }

 private:
  std::size_t cells_, cellBytes_;
  std::string bytes_;
};
// The degree byte block of "datcarn" and "datcarnue".
ByteCells MakeDegreeCells();

// The "puntos3" record: 281 groups of 636 values, the column of each mask in turn.
std::string PointMasksRecord(const PointMasks& masks);
bool WritePointMasks(const std::string& path, const PointMasks& masks);

}  // namespace brujula
