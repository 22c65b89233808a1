// The three map pictures and their hit masks ("puntos3"), drawn from one rasterisation of the
// polygons in content/maps/ so that a click always finds the area the user sees.
#include "compilation.h"
#include "maps_raster.h"
#include "pictures_bmp.h"

namespace brujula::datac {

void CompileMaps(Compilation& c) {
  std::vector<AreaGrid> grids;
  for (const auto& kind : kMapKinds) {
    auto source = ReadMapSource(c, kind);
    if (!source) return;
    AreaGrid grid = RasteriseAreas(*source, kind.width, kind.height);
    std::vector<bool> present(static_cast<std::size_t>(kind.areaCount) + 1, false);
    for (auto v : grid.cells) present[v] = true;
    for (const auto& a : source->areas)
      if (!present[static_cast<std::size_t>(a.number)])
        c.problem(kind.source, a.line, "area " + std::to_string(a.number) + " covers no pixel of the picture");
    c.output(kind.picture, EncodeBmp(DrawMap(grid, *source)));
    grids.push_back(std::move(grid));
  }
  c.output("puntos3", EncodePointMasks(grids[0], grids[1], grids[2]));
}

namespace {
const StepRegistration kMaps(40, "maps", CompileMaps);
}  // namespace

}  // namespace brujula::datac
