#pragma once
// The map sources of content/maps/ (areas as polygons in picture pixels), their rasterisation into a
// grid of area numbers, and the map picture drawn from that same grid, so that the picture and the
// hit mask of "puntos3" agree pixel for pixel.
#include <QImage>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "compilation.h"

namespace brujula::datac {

struct MapPoint {
  double x = 0, y = 0;
};
struct MapArea {
  int number = 0;
  std::string name;
  int line = 0;  // line of the "area" header in the source
  std::vector<std::vector<MapPoint>> rings;
};
struct MapSource {
  std::vector<MapArea> areas;
  std::vector<std::array<double, 4>> boxes;  // inset frames: left, top, right, bottom
};

// The three maps: source, picture file, picture size and number of areas.
struct MapKind {
  const char* source;
  const char* picture;
  int width;
  int height;
  int areaCount;
};
inline constexpr std::array<MapKind, 3> kMapKinds = {{
    {"maps/regions.txt", "mapa", 281, 196, 19},
    {"maps/comarcas.txt", "mapac", 281, 220, 41},
    {"maps/zones.txt", "mapam", 281, 220, 28},
}};

// Reads an area file; malformed lines, numbers outside 1..areaCount, repeated or missing areas are
// problems.
std::optional<MapSource> ReadMapSource(Compilation& c, const MapKind& kind);

struct AreaGrid {
  int width = 0, height = 0;
  std::vector<std::uint8_t> cells;  // row by row
  std::uint8_t at(int x, int y) const {  // 0-based picture pixel; 0 outside
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

// A pixel belongs to an area when its centre lies inside the area's rings (even-odd over all rings).
AreaGrid RasteriseAreas(const MapSource& source, int width, int height);

// Area colours: a friendly fill and a darker edge of the same hue, all distinct within a map.
QRgb AreaFillColour(int area);
QRgb AreaEdgeColour(int area);

// The map picture: every pixel of an area in its fill or edge colour, the rest sea and inset frames.
QImage DrawMap(const AreaGrid& grid, const MapSource& source);

// The "puntos3" record: per column x, the mapa, mapac and mapam columns as 32-bit little-endian values.
std::string EncodePointMasks(const AreaGrid& mapa, const AreaGrid& mapac, const AreaGrid& mapam);

// The compile step: "mapa", "mapac", "mapam" and "puntos3" from content/maps/.
void CompileMaps(Compilation& c);

}  // namespace brujula::datac
