#pragma once
// Readers of the files of fixed-size binary records. A missing file, or one shorter than the records it
// must hold, is reported with the missing-file message (and the failure flag) and never read past its end;
// the blocks are then left as they were.
#include <string>
#include <unordered_map>
#include <vector>

#include "core/base/block_table.h"
#include "core/base/data_context.h"

namespace brujula {

// Reads exactly blocks.size() records of recordBytes, one into each block ("datluggs": 4, "datfps": 1 …).
// Bytes after the last record are ignored.
bool ReadRecords(DataContext& ctx, const std::string& path, std::size_t recordBytes,
                 const std::vector<RecordBlock*>& blocks);
// Reads groups of blocks.size() records until the end of the file, each group into the same blocks, so the
// last complete group stays ("datcarn", "datcarnue": pairs; "datgrub": triples). A trailing partial group
// is ignored; a file shorter than one group is reported.
bool ReadRecordGroups(DataContext& ctx, const std::string& path, std::size_t recordBytes,
                      const std::vector<RecordBlock*>& blocks);

// Degree byte blocks: 350 cells of 101 bytes (a length byte and 100 bytes).
constexpr std::size_t kDegreeCells = 350;
constexpr std::size_t kDegreeCellBytes = 101;
constexpr std::size_t kDegreeCellValues = kDegreeCellBytes - 1;             // 100
constexpr std::size_t kDegreeBlockBytes = kDegreeCells * kDegreeCellBytes;  // 35350
// Length byte of cell d (1-based) and its byte j (1-based); 0 outside the block.
int DegreeCellLength(const RecordBlock& block, int d);
int DegreeCellByte(const RecordBlock& block, int d, int j);

// At most ten other names per degree.
constexpr std::size_t kMaxNameVariants = 10;
// For each degree d from 1 to degreeCount (at most 350): the distinct non-zero values among bytes 1..n of
// cell d of placeNames, n being the length of cell d of places, in order of first appearance, at most 10.
// The result has degreeCount + 1 entries; entry d is degree d's list, entry 0 stays empty.
std::vector<std::vector<int>> BuildNameVariants(const RecordBlock& places, const RecordBlock& placeNames,
                                                int degreeCount);

// "datgrados": 350 records of 56 bytes, fourteen 32-bit numbers each; the code is the tenth (offset 36).
constexpr std::size_t kDegreeFactBytes = 56;
constexpr std::size_t kDegreeCodeOffset = 36;
constexpr std::size_t kDegreeFactsBlockBytes = kDegreeCells * kDegreeFactBytes;  // 19600
// 1-based position of the first degree record (1..degreeCount) whose code equals code; 0 when none.
int FindDegreeByCode(const RecordBlock& degreeFacts, int degreeCount, int code);

// FindDegreeByCode for many codes: the degrees by code, made once (a full "dobles" asks for 35,000 codes,
// and a search of every degree for each was a seventh of a full-capacity start-up).
class DegreeCodeIndex {
 public:
  DegreeCodeIndex(const RecordBlock& degreeFacts, int degreeCount);
  int find(int code) const;  // what FindDegreeByCode gives

 private:
  std::unordered_map<int, int> degrees_;
};

}  // namespace brujula
