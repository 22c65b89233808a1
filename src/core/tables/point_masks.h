#pragma once
// The three map masks built from "puntos3": the map area number under each pixel, 0 where there is none.
#include <array>
#include <cstdint>
#include <string_view>

namespace brujula {

constexpr int kMaskWidth = 281;
constexpr int kMapaHeight = 196;
constexpr int kMapacHeight = 220;
constexpr int kMapamHeight = 220;
constexpr int kPointValuesPerColumn = kMapaHeight + kMapacHeight + kMapamHeight;  // 636
constexpr std::size_t kPuntosRecordBytes = std::size_t{kMaskWidth} * kPointValuesPerColumn * 4;  // 714864

template <int Height>
class PointMask {
 public:
  // Indexed [x][y] from 1; outside the picture it is 0.
  std::uint8_t at(int x, int y) const {
    if (x < 1 || x > kMaskWidth || y < 1 || y > Height) return 0;
    return cells_[static_cast<std::size_t>((x - 1) * Height + (y - 1))];
  }
  void set(int x, int y, std::uint8_t v) {
    if (x < 1 || x > kMaskWidth || y < 1 || y > Height) return;
    cells_[static_cast<std::size_t>((x - 1) * Height + (y - 1))] = v;
  }

 private:
  std::array<std::uint8_t, std::size_t{kMaskWidth} * Height> cells_{};
};

struct PointMasks {
  PointMask<kMapaHeight> mapa;
  PointMask<kMapacHeight> mapac;
  PointMask<kMapamHeight> mapam;
};

// Builds the masks from the single "puntos3" record (the lowest byte of each value is used).
void BuildPointMasks(std::string_view record, PointMasks& masks);

}  // namespace brujula
