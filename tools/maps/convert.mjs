// Turns es-atlas's regions and provinces into the polygon sources of content/maps/.
// Run by hand, with es-atlas and topojson-client installed beside it (see README.md):
//   node tools/maps/convert.mjs NODE_MODULES_DIR OUTPUT_DIR
// Coordinates written are picture pixels (x to the right, y down, 0,0 the top-left corner).
import { readFileSync, writeFileSync } from "fs";
import { createRequire } from "module";
import { join } from "path";
import { bbox, inside, signedDistance, simplify, voronoiPart } from "./geo.mjs";
import { COMARCAS, ZONES } from "./areas.mjs";

const [modules = "node_modules", outDir = "content/maps"] = process.argv.slice(2);
const require = createRequire(join(modules, "x.js"));
const topojson = require("topojson-client");
const atlas = (name) => JSON.parse(readFileSync(join(modules, "es-atlas/es", name)));

// The statistical office's region codes and the program's region numbers.
const REGION_NUMBER = {
  "01": 1, "02": 2, "03": 3, "04": 4, "05": 5, "06": 6, "08": 7, "07": 8, "09": 9, "11": 10,
  "12": 11, "17": 12, "13": 13, "14": 14, "15": 15, "10": 16, "16": 17, "18": 18, "19": 19,
};
const REGION_NAMES = [
  "", "Andalucía", "Aragón", "Asturias", "Illes Balears", "Canarias", "Cantabria", "Castilla-La Mancha",
  "Castilla y León", "Cataluña", "Extremadura", "Galicia", "La Rioja", "Madrid", "Murcia", "Navarra",
  "Comunitat Valenciana", "País Vasco", "Ceuta", "Melilla",
];
// Where the program puts each region's mark; every one must fall well inside its region.
const REGION_POINTS = [
  null, [102, 141], [156, 73], [82, 41], [221, 100], [204, 162], [111, 42], [128, 108], [100, 68], [188, 64],
  [77, 111], [58, 49], [131, 60], [114, 89], [148, 133], [143, 52], [160, 107], [130, 47], [83, 171], [136, 174],
];

const rings = (feature) =>
  (feature.geometry.type === "Polygon" ? [feature.geometry.coordinates] : feature.geometry.coordinates).flat();
const project = (rs, f) => rs.map((r) => r.map(f));
// Mask cell (x, y), 1-based, is picture pixel (x-1, y-1), whose centre is (x-0.5, y-0.5).
const centre = ([x, y]) => [x - 0.5, y - 0.5];

// The point of the rings farthest inside them, on a fine grid.
function deepestPoint(rs, step = 0.25) {
  const [x0, y0, x1, y1] = bbox(rs);
  let best = [0, 0], bestD = -Infinity;
  for (let x = x0; x <= x1; x += step)
    for (let y = y0; y <= y1; y += step) {
      if (!inside(rs, x, y)) continue;
      const d = signedDistance(rs, x, y);
      if (d > bestD) { bestD = d; best = [x, y]; }
    }
  return best;
}

// Moves and scales rings so that their point `from` lands on `to`.
const placeAt = (rs, from, to, scale) =>
  project(rs, ([x, y]) => [to[0] + (x - from[0]) * scale, to[1] + (y - from[1]) * scale]);

function writeAreas(file, title, areas, boxes = []) {
  const lines = [`# ${title}`, "# Written by tools/maps/convert.mjs from es-atlas (see README.md).",
    "# area NUMBER NAME, then each ring as 'ring' and one 'x y' line per vertex (picture pixels)."];
  for (const b of boxes) lines.push(`box ${b.map((v) => v.toFixed(1)).join(" ")}`);
  for (const a of areas) {
    lines.push(`area ${a.number} ${a.name}`);
    for (const r of a.rings) {
      lines.push("ring");
      for (const [x, y] of r) lines.push(`${x.toFixed(1)} ${y.toFixed(1)}`);
    }
  }
  writeFileSync(join(outDir, file), lines.join("\n") + "\n");
}

// ---- Regions map, 281 x 196 --------------------------------------------------------------------
const regionsTopo = atlas("autonomous_regions.json");
const regionFeatures = topojson.feature(regionsTopo, regionsTopo.objects.autonomous_regions).features;
const lonLat = {};
for (const f of regionFeatures) if (REGION_NUMBER[f.id]) lonLat[REGION_NUMBER[f.id]] = rings(f);

// A plain longitude/latitude grid anchored on Madrid; scales and anchor are searched near the marks'
// own spacing so that the mainland marks lie as deep inside their regions as they can.
const mainland = [1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17];
const lonLatProjection = (sx, sy, x0, y0) => ([lon, lat]) => [x0 + (lon + 3.7) * sx, y0 - (lat - 40.42) * sy];
function worstDepth(p) {
  let worst = Infinity;
  for (const n of mainland) worst = Math.min(worst, signedDistance(project(lonLat[n], p), ...centre(REGION_POINTS[n])));
  // Ceuta and Melilla are drawn enlarged around their marks: keep Andalucía's coast clear of them.
  const andalucia = project(lonLat[1], p);
  for (const n of [18, 19]) worst = Math.min(worst, -signedDistance(andalucia, ...centre(REGION_POINTS[n])) - 7);
  return worst;
}
let fit = { depth: -Infinity };
for (let sx = 12.8; sx <= 14.6; sx += 0.2)
  for (let sy = 15.6; sy <= 17.8; sy += 0.2)
    for (let x0 = 111; x0 <= 119; x0 += 0.5)
      for (let y0 = 86; y0 <= 95; y0 += 0.5) {
        const depth = worstDepth(lonLatProjection(sx, sy, x0, y0));
        if (depth > fit.depth) fit = { depth, sx, sy, x0, y0 };
      }
const mapProjection = lonLatProjection(fit.sx, fit.sy, fit.x0, fit.y0);
console.log("regions projection", fit);

const regionRings = {};
for (const n of mainland) regionRings[n] = project(lonLat[n], mapProjection);
// The Balearic Islands a little larger, Mallorca under the region's mark.
{
  const islands = project(lonLat[4], mapProjection);
  const mallorca = islands.reduce((a, r) => (r.length > a.length ? r : a), []);
  regionRings[4] = placeAt(islands, deepestPoint([mallorca]), centre(REGION_POINTS[4]), 1.2);
}
// The Canary Islands as an inset, Tenerife under the region's mark.
const boxes = [];
{
  const islands = project(lonLat[5], mapProjection);
  const tenerife = islands.reduce((a, r) => (Math.abs(bbox([r])[2] - bbox([r])[0]) > 0 && r.length > a.length ? r : a), []);
  // Tenerife is the island whose box holds 16.5 W 28.3 N.
  const t = islands.find((r) => inside([r], ...mapProjection([-16.55, 28.28]))) || tenerife;
  regionRings[5] = placeAt(islands, deepestPoint([t]), centre(REGION_POINTS[5]), 1.3);
  const [bx0, by0, bx1, by1] = bbox(regionRings[5]);
  boxes.push([bx0 - 4, by0 - 4, Math.min(bx1 + 4, 279), Math.min(by1 + 4, 194)]);
}
// Ceuta and Melilla drawn about 15 pixels across, centred on their marks.
for (const n of [18, 19]) {
  const shape = project(lonLat[n], mapProjection);
  const [x0, y0, x1, y1] = bbox(shape);
  regionRings[n] = placeAt(shape, deepestPoint(shape, 0.02), centre(REGION_POINTS[n]), 15 / Math.max(x1 - x0, y1 - y0));
}

const regionAreas = [];
for (let n = 1; n <= 19; n++) {
  const rs = simplify(regionRings[n], 0.05);
  const depth = signedDistance(rs, ...centre(REGION_POINTS[n]));
  console.log(`region ${n} ${REGION_NAMES[n]}: mark ${depth.toFixed(2)} px inside, ${rs.length} rings`);
  if (depth < 1.5) throw new Error(`the mark of region ${n} is not well inside it`);
  regionAreas.push({ number: n, name: REGION_NAMES[n], rings: rs });
}
writeAreas("regions.txt", "The 19 regions of the regions map (281 x 196).", regionAreas, boxes);

// ---- Detail maps, 281 x 220: an area split into the cells of its seeds ----------------------------
function detailMap(areaRings, seeds, file, title) {
  const meanLat = (bbox(areaRings)[1] + bbox(areaRings)[3]) / 2;
  const k = Math.cos((meanLat * Math.PI) / 180);
  const [lo0, la0, lo1, la1] = bbox(areaRings);
  const scale = Math.min((281 - 16) / ((lo1 - lo0) * k), (220 - 16) / (la1 - la0));
  const ox = (281 - (lo1 - lo0) * k * scale) / 2, oy = (220 - (la1 - la0) * scale) / 2;
  const p = ([lon, lat]) => [ox + (lon - lo0) * k * scale, oy + (la1 - lat) * scale];
  const whole = project(areaRings, p);
  const points = seeds.map((s) => p([s.lon, s.lat]));
  const areas = seeds.map((s, i) => ({
    number: s.number, name: s.name, rings: simplify(voronoiPart(whole, points, i), 0.05),
  }));
  for (const a of areas) if (!a.rings.length) throw new Error(`${file}: area ${a.number} ${a.name} is empty`);
  writeAreas(file, title, areas);
  return areas;
}

const provincesTopo = atlas("provinces.json");
const provinceFeatures = topojson.feature(provincesTopo, provincesTopo.objects.provinces).features;
const catalonia = provinceFeatures.filter((f) => ["08", "17", "25", "43"].includes(f.id)).flatMap(rings);
detailMap(catalonia, COMARCAS, "comarcas.txt", "The 41 comarcas of the Catalonia map (281 x 220), approximated.");
const madrid = provinceFeatures.filter((f) => f.id === "28").flatMap(rings);
detailMap(madrid, ZONES, "zones.txt", "The 28 zones of the Madrid map (281 x 220), approximated.");

const list = (rows) => ["number\tname\tseat", ...rows.map((s) => `${s.number}\t${s.name}\t${s.seat}`)].join("\n") + "\n";
writeFileSync(join(outDir, "comarca_names.tsv"), list(COMARCAS));
writeFileSync(join(outDir, "zone_names.tsv"), list(ZONES));
