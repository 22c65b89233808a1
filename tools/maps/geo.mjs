// Small plane-geometry helpers for the map converter: rings are arrays of [x, y].

export function ringArea(r) {
  let a = 0;
  for (let i = 0, j = r.length - 1; i < r.length; j = i++) a += (r[j][0] - r[i][0]) * (r[j][1] + r[i][1]);
  return a / 2;
}

// Even-odd test over every ring of an area, as the compiler fills them.
export function inside(rings, x, y) {
  let c = false;
  for (const r of rings) {
    for (let i = 0, j = r.length - 1; i < r.length; j = i++) {
      const [xi, yi] = r[i], [xj, yj] = r[j];
      if ((yi > y) !== (yj > y) && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) c = !c;
    }
  }
  return c;
}

function segDist(px, py, [ax, ay], [bx, by]) {
  const dx = bx - ax, dy = by - ay;
  const l = dx * dx + dy * dy;
  let t = l ? ((px - ax) * dx + (py - ay) * dy) / l : 0;
  t = Math.max(0, Math.min(1, t));
  return Math.hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Distance to the nearest edge, negative when the point is outside.
export function signedDistance(rings, x, y) {
  let d = Infinity;
  for (const r of rings) for (let i = 0, j = r.length - 1; i < r.length; j = i++) d = Math.min(d, segDist(x, y, r[j], r[i]));
  return inside(rings, x, y) ? d : -d;
}

// Sutherland-Hodgman: keeps the part of ring r where a*x + b*y <= c.
export function clipHalfPlane(r, a, b, c) {
  const out = [];
  for (let i = 0; i < r.length; i++) {
    const p = r[i], q = r[(i + 1) % r.length];
    const fp = a * p[0] + b * p[1] - c, fq = a * q[0] + b * q[1] - c;
    if (fp <= 0) out.push(p);
    if ((fp <= 0) !== (fq <= 0)) {
      const t = fp / (fp - fq);
      out.push([p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])]);
    }
  }
  return out;
}

// The part of the rings nearer to seeds[k] than to any other seed (its Voronoi cell).
export function voronoiPart(rings, seeds, k) {
  const [sx, sy] = seeds[k];
  let parts = rings.map((r) => r.slice());
  seeds.forEach(([ox, oy], j) => {
    if (j === k) return;
    const a = ox - sx, b = oy - sy;
    const c = (ox * ox + oy * oy - sx * sx - sy * sy) / 2;
    parts = parts.map((r) => clipHalfPlane(r, a, b, c)).filter((r) => r.length >= 3);
  });
  return parts;
}

// Rounds vertices to tenths of a pixel and drops repeated ones and rings too small to show. Borders
// shared by two areas round the same way on both sides, so no gap opens between neighbours.
export function simplify(rings, minArea) {
  const out = [];
  for (const r of rings) {
    const s = [];
    for (const [x, y] of r) {
      const p = [Math.round(x * 10) / 10, Math.round(y * 10) / 10];
      const last = s[s.length - 1];
      if (!last || last[0] !== p[0] || last[1] !== p[1]) s.push(p);
    }
    while (s.length > 1 && s[0][0] === s[s.length - 1][0] && s[0][1] === s[s.length - 1][1]) s.pop();
    if (s.length >= 3 && Math.abs(ringArea(s)) >= minArea) out.push(s);
  }
  return out;
}

export function bbox(rings) {
  const b = [Infinity, Infinity, -Infinity, -Infinity];
  for (const r of rings) for (const [x, y] of r) {
    b[0] = Math.min(b[0], x); b[1] = Math.min(b[1], y); b[2] = Math.max(b[2], x); b[3] = Math.max(b[3], y);
  }
  return b;
}
