#include "maps_raster.h"

#include <QColor>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "core/base/data_context.h"
#include "core/tables/point_masks.h"

namespace brujula::datac {
namespace {

bool ParseDouble(std::string_view s, double& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

std::vector<std::string_view> Words(std::string_view line, std::size_t limit) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size() && words.size() < limit) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i >= line.size()) break;
    std::size_t end = words.size() + 1 == limit ? line.size() : line.find(' ', i);
    if (end == std::string_view::npos) end = line.size();
    words.push_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

}  // namespace

std::optional<MapSource> ReadMapSource(Compilation& c, const MapKind& kind) {
  auto text = c.readText(kind.source);
  if (!text) return std::nullopt;
  MapSource source;
  const std::size_t before = c.problems().size();
  std::set<int> seen;
  auto lines = SplitLines(*text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int lineNo = static_cast<int>(i) + 1;
    std::string_view line = lines[i];
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("area ", 0) == 0) {
      auto w = Words(line, 3);
      int number = 0;
      auto [end, ec] = std::from_chars(w.size() > 1 ? w[1].data() : nullptr, w.size() > 1 ? w[1].data() + w[1].size() : nullptr, number);
      if (w.size() < 3 || ec != std::errc() || end != w[1].data() + w[1].size()) {
        c.problem(kind.source, lineNo, "expected 'area NUMBER NAME'");
        continue;
      }
      if (number < 1 || number > kind.areaCount) {
        c.problem(kind.source, lineNo, "area number " + std::to_string(number) + " is not between 1 and " +
                                           std::to_string(kind.areaCount));
        continue;
      }
      if (!seen.insert(number).second) {
        c.problem(kind.source, lineNo, "area " + std::to_string(number) + " appears twice");
        continue;
      }
      source.areas.push_back(MapArea{number, std::string(w[2]), lineNo, {}});
    } else if (line == "ring") {
      if (source.areas.empty()) {
        c.problem(kind.source, lineNo, "ring before any area");
        continue;
      }
      source.areas.back().rings.emplace_back();
    } else if (line.rfind("box ", 0) == 0) {
      auto w = Words(line, 6);
      std::array<double, 4> b{};
      bool good = w.size() == 5;
      for (std::size_t k = 0; good && k < 4; ++k) good = ParseDouble(w[k + 1], b[k]);
      if (!good) c.problem(kind.source, lineNo, "expected 'box LEFT TOP RIGHT BOTTOM'");
      else source.boxes.push_back(b);
    } else {
      auto w = Words(line, 3);
      MapPoint p;
      if (w.size() != 2 || !ParseDouble(w[0], p.x) || !ParseDouble(w[1], p.y)) {
        c.problem(kind.source, lineNo, "expected a vertex 'x y'");
        continue;
      }
      if (p.x < -1 || p.y < -1 || p.x > kind.width + 1 || p.y > kind.height + 1) {
        c.problem(kind.source, lineNo, "vertex outside the " + std::to_string(kind.width) + " x " +
                                           std::to_string(kind.height) + " picture");
        continue;
      }
      if (source.areas.empty() || source.areas.back().rings.empty()) {
        c.problem(kind.source, lineNo, "vertex before any ring");
        continue;
      }
      source.areas.back().rings.back().push_back(p);
    }
  }
  for (const auto& a : source.areas) {
    if (a.rings.empty()) c.problem(kind.source, a.line, "area " + std::to_string(a.number) + " has no ring");
    for (const auto& r : a.rings)
      if (r.size() < 3) {
        c.problem(kind.source, a.line, "area " + std::to_string(a.number) + " has a ring of fewer than 3 vertices");
        break;
      }
  }
  for (int n = 1; n <= kind.areaCount; ++n)
    if (!seen.count(n)) c.problem(kind.source, 0, "area " + std::to_string(n) + " is missing");
  if (c.problems().size() != before) return std::nullopt;
  return source;
}

AreaGrid RasteriseAreas(const MapSource& source, int width, int height) {
  AreaGrid grid{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0)};
  std::vector<double> crossings;
  for (const auto& area : source.areas) {
    for (int py = 0; py < height; ++py) {
      const double yc = py + 0.5;
      crossings.clear();
      for (const auto& ring : area.rings) {
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
          const MapPoint& a = ring[i];
          const MapPoint& b = ring[j];
          if ((a.y > yc) != (b.y > yc)) crossings.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
        }
      }
      std::sort(crossings.begin(), crossings.end());
      for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
        // Pixel centres px + 0.5 in [from, to).
        const int first = std::max(0, static_cast<int>(std::ceil(crossings[k] - 0.5)));
        const int last = std::min(width, static_cast<int>(std::ceil(crossings[k + 1] - 0.5)));
        for (int px = first; px < last; ++px) {
          auto& cell = grid.cells[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px)];
          if (cell == 0) cell = static_cast<std::uint8_t>(area.number);
        }
      }
    }
  }
  return grid;
}

namespace {
constexpr QRgb kSea = qRgb(0xCF, 0xE9, 0xF7);
constexpr QRgb kShallow = qRgb(0xB4, 0xDB, 0xF0);
constexpr QRgb kInset = qRgb(0xE2, 0xF2, 0xFB);
constexpr QRgb kInsetFrame = qRgb(0x7A, 0x9C, 0xB8);

double AreaHue(int area) { return std::fmod(0.12 + area * 0.618033988749895, 1.0); }
}  // namespace

QRgb AreaFillColour(int area) {
  const double saturation = 0.30 + 0.10 * (area % 3);
  return QColor::fromHsvF(static_cast<float>(AreaHue(area)), static_cast<float>(saturation), 0.97f).rgb();
}

QRgb AreaEdgeColour(int area) {
  return QColor::fromHsvF(static_cast<float>(AreaHue(area)), 0.60f, 0.55f + 0.04f * static_cast<float>(area % 3)).rgb();
}

QImage DrawMap(const AreaGrid& grid, const MapSource& source) {
  QImage image(grid.width, grid.height, QImage::Format_RGB32);
  auto inBox = [&](int x, int y, bool& onFrame) {
    for (const auto& b : source.boxes) {
      const int l = static_cast<int>(std::lround(b[0])), t = static_cast<int>(std::lround(b[1]));
      const int r = static_cast<int>(std::lround(b[2])), d = static_cast<int>(std::lround(b[3]));
      if (x >= l && x <= r && y >= t && y <= d) {
        onFrame = x == l || x == r || y == t || y == d;
        return true;
      }
    }
    return false;
  };
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) {
      const int a = grid.at(x, y);
      QRgb colour;
      if (a != 0) {
        // Coasts outline every area; between two areas the line is drawn once, on the right or lower one.
        const bool coast = grid.at(x - 1, y) == 0 || grid.at(x + 1, y) == 0 || grid.at(x, y - 1) == 0 || grid.at(x, y + 1) == 0;
        const bool border = grid.at(x - 1, y) != a || grid.at(x, y - 1) != a;
        colour = coast || border ? AreaEdgeColour(a) : AreaFillColour(a);
      } else {
        bool nearLand = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) nearLand = nearLand || grid.at(x + dx, y + dy) != 0;
        bool onFrame = false;
        const bool boxed = inBox(x, y, onFrame);
        colour = onFrame ? kInsetFrame : nearLand ? kShallow : boxed ? kInset : kSea;
      }
      image.setPixel(x, y, colour);
    }
  }
  return image;
}

std::string EncodePointMasks(const AreaGrid& mapa, const AreaGrid& mapac, const AreaGrid& mapam) {
  std::string record(kPuntosRecordBytes, '\0');
  std::size_t at = 0;
  auto put = [&](std::uint32_t v) {
    for (int b = 0; b < 4; ++b) record[at++] = static_cast<char>((v >> (8 * b)) & 0xFF);
  };
  for (int x = 0; x < kMaskWidth; ++x) {
    for (int y = 0; y < kMapaHeight; ++y) put(mapa.at(x, y));
    for (int y = 0; y < kMapacHeight; ++y) put(mapac.at(x, y));
    for (int y = 0; y < kMapamHeight; ++y) put(mapam.at(x, y));
  }
  return record;
}

}  // namespace brujula::datac
