#include "core/tables/point_masks.h"

#include "core/base/data_context.h"

namespace brujula {

void BuildPointMasks(std::string_view record, PointMasks& masks) {
  auto value = [&](int x, int k) {
    std::size_t at = (static_cast<std::size_t>(x - 1) * kPointValuesPerColumn + static_cast<std::size_t>(k - 1)) * 4;
    // The low byte of the 32-bit little-endian value (0 past the end), without building the value.
    return at + 4 <= record.size() ? static_cast<std::uint8_t>(record[at]) : std::uint8_t{0};
  };
  for (int x = 1; x <= kMaskWidth; ++x) {
    for (int y = 1; y <= kMapaHeight; ++y) masks.mapa.set(x, y, value(x, y));
    for (int y = 1; y <= kMapacHeight; ++y) masks.mapac.set(x, y, value(x, kMapaHeight + y));
    for (int y = 1; y <= kMapamHeight; ++y) masks.mapam.set(x, y, value(x, kMapaHeight + kMapacHeight + y));
  }
}

}  // namespace brujula
