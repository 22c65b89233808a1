#include "gui/resources/icons.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace brujula::gui {

namespace {

// Every pictogram is drawn on a 30-unit square; the canvas scales it to the picture's pixels.
constexpr qreal kUnits = 30.0;

QColor Rgb(unsigned value) { return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF); }

QPainterPath Poly(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(points)));
  path.closeSubpath();
  return path;
}

QPainterPath Disc(qreal x, qreal y, qreal r) {
  QPainterPath path;
  path.addEllipse(QPointF(x, y), r, r);
  return path;
}

QPainterPath Box(qreal x, qreal y, qreal w, qreal h, qreal radius) {
  QPainterPath path;
  path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
  return path;
}

// An ellipse turned by `degrees` (clockwise on screen) around its centre.
QPainterPath Oval(qreal x, qreal y, qreal rx, qreal ry, qreal degrees) {
  QPainterPath path;
  path.addEllipse(QPointF(0, 0), rx, ry);
  return QTransform().translate(x, y).rotate(degrees).map(path);
}

// A heart `width` units wide whose middle is at (cx, cy).
QPainterPath Heart(qreal cx, qreal cy, qreal width) {
  const qreal k = width / 22.0;
  auto at = [&](qreal x, qreal y) { return QPointF(cx + x * k, cy + y * k); };
  QPainterPath path;
  path.moveTo(at(0, 10));
  path.cubicTo(at(-11, 2.5), at(-11.5, -4), at(-7.5, -7));
  path.cubicTo(at(-4.5, -9.2), at(-1, -7.7), at(0, -5));
  path.cubicTo(at(1, -7.7), at(4.5, -9.2), at(7.5, -7));
  path.cubicTo(at(11.5, -4), at(11, 2.5), at(0, 10));
  return path;
}

// A toothed wheel with a round hole.
QPainterPath Gear(qreal cx, qreal cy, qreal outer, qreal body, int teeth, qreal toothWidth, qreal hole) {
  QPainterPath wheel = Disc(cx, cy, body);
  for (int i = 0; i < teeth; ++i) {
    QPainterPath tooth;
    tooth.addRoundedRect(QRectF(-toothWidth / 2, -outer, toothWidth, outer - body + 1.5), 1.0, 1.0);
    wheel = wheel.united(QTransform().translate(cx, cy).rotate(360.0 * i / teeth).map(tooth));
  }
  return wheel.subtracted(Disc(cx, cy, hole));
}

QPainterPath Star(qreal cx, qreal cy, qreal outer, qreal inner) {
  QPolygonF points;
  for (int i = 0; i < 10; ++i) {
    const qreal r = i % 2 == 0 ? outer : inner;
    const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    points << QPointF(cx + r * std::cos(angle), cy + r * std::sin(angle));
  }
  QPainterPath path;
  path.addPolygon(points);
  path.closeSubpath();
  return path;
}

// A painter over a transparent square picture, in 30-unit coordinates.
class Sketch {
 public:
  explicit Sketch(int pixels) : image_(pixels, pixels, QImage::Format_ARGB32_Premultiplied) {
    image_.fill(Qt::transparent);
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.scale(pixels / kUnits, pixels / kUnits);
  }

  QPixmap finish() {
    painter_.end();
    return QPixmap::fromImage(image_);
  }

  QPainter& painter() { return painter_; }

  // The rounded pastel square every icon sits on.
  void tile(unsigned colour) { fill(Box(0.5, 0.5, kUnits - 1, kUnits - 1, 7.5), colour); }

  void fill(const QPainterPath& path, unsigned colour) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(Rgb(colour));
    painter_.drawPath(path);
  }

  // Fills with softened corners: the outline is traced in the same colour.
  void fillSoft(const QPainterPath& path, unsigned colour, qreal softness = 1.4) {
    painter_.setPen(QPen(Rgb(colour), softness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.setBrush(Rgb(colour));
    painter_.drawPath(path);
  }

  // Fills with a rim of `rim` colour around it, to lift a shape off the one behind.
  void fillRimmed(const QPainterPath& path, unsigned colour, unsigned rim, qreal width = 1.6) {
    painter_.setPen(QPen(Rgb(rim), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.setBrush(Rgb(colour));
    painter_.drawPath(path);
  }

  void stroke(const QPainterPath& path, qreal width, unsigned colour, Qt::PenCapStyle cap = Qt::RoundCap) {
    painter_.setPen(QPen(Rgb(colour), width, Qt::SolidLine, cap, Qt::RoundJoin));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
  }

  void line(std::initializer_list<QPointF> points, qreal width, unsigned colour,
            Qt::PenCapStyle cap = Qt::RoundCap) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& point : points) {
      if (first) path.moveTo(point);
      else path.lineTo(point);
      first = false;
    }
    stroke(path, width, colour, cap);
  }

  void disc(qreal x, qreal y, qreal r, unsigned colour) { fill(Disc(x, y, r), colour); }

  void box(qreal x, qreal y, qreal w, qreal h, qreal radius, unsigned colour) {
    fill(Box(x, y, w, h, radius), colour);
  }

  // An arrow head pointing from `from` to `tip`.
  void arrowHead(QPointF from, QPointF tip, qreal size, unsigned colour) {
    const QPointF d = tip - from;
    const qreal length = std::hypot(d.x(), d.y());
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    const QPointF base = tip - u * size * 1.3;
    fillSoft(Poly({tip, base + n * size, base - n * size}), colour, 1.0);
  }

 private:
  QImage image_;
  QPainter painter_;
};

// ---------------------------------------------------------------------------------------------
// The pictograms. Each one draws over its tile.

void Scissors(Sketch& s) {  // personal image: hairdressing
  s.line({{18.8, 19.5}, {9.8, 4.8}}, 3.0, 0xA9B4C6);
  s.line({{11.2, 19.5}, {20.2, 4.8}}, 3.0, 0x8391A8);
  s.disc(15.0, 13.3, 1.3, 0x566178);
  QPainterPath handles = Disc(10.3, 22.6, 3.7).united(Disc(19.7, 22.6, 3.7));
  s.stroke(handles, 2.6, 0xE0457B);
}

void Basketball(Sketch& s) {  // physical activities and sport
  s.disc(15, 15, 10.5, 0xF28C28);
  s.painter().save();
  s.painter().setClipPath(Disc(15, 15, 10.5));
  const unsigned seam = 0xA9521A;
  s.line({{15, 4}, {15, 26}}, 1.3, seam);
  s.line({{4, 15}, {26, 15}}, 1.3, seam);
  QPainterPath sides;
  sides.moveTo(8.0, 6.0);
  sides.quadTo(13.5, 15, 8.0, 24.0);
  sides.moveTo(22.0, 6.0);
  sides.quadTo(16.5, 15, 22.0, 24.0);
  s.stroke(sides, 1.3, seam);
  s.painter().restore();
}

void Printer(Sketch& s) {  // graphic arts
  s.box(10, 4, 10, 8, 1, 0xFFFFFF);
  s.box(4.5, 10, 21, 10.5, 3, 0x4A6FA5);
  s.box(7.5, 16.6, 15, 2.2, 1, 0x2F4A73);
  s.disc(21.6, 13.2, 1.2, 0x8EF0A0);
  s.box(8.5, 17.5, 13, 9, 1, 0xFFFFFF);
  s.box(10.3, 20.3, 3, 3.6, 0.8, 0x00B7EB);
  s.box(13.5, 20.3, 3, 3.6, 0.8, 0xEC008C);
  s.box(16.7, 20.3, 3, 3.6, 0.8, 0xFFD400);
}

void HardHat(Sketch& s) {  // building and civil works
  QPainterPath dome;
  dome.moveTo(5.8, 21.5);
  dome.arcTo(QRectF(5.8, 9.5, 18.4, 24), 180, -180);
  dome.closeSubpath();
  s.fill(dome, 0xFFC928);
  s.box(13.2, 8.6, 3.6, 12, 1.8, 0xF2A900);
  s.box(3.2, 20.3, 23.6, 4, 2, 0xF2A900);
  s.box(8.5, 12.5, 2, 5, 1, 0xFFE08A);
}

void MachineGear(Sketch& s) {  // mechanical manufacturing
  s.fill(Gear(15, 15, 11.2, 8.0, 8, 4.4, 3.4), 0x5B6B7F);
  s.stroke(Disc(15, 15, 5.6), 1.1, 0x8797AB);
}

void Mortarboard(Sketch& s) {  // studies
  s.box(8.5, 12.5, 13, 8.5, 3, 0x2C2F6B);
  s.fillSoft(Poly({{15, 5.2}, {27, 11}, {15, 16.8}, {3, 11}}), 0x4348A8, 1.0);
  s.line({{15, 11}, {24.5, 12.6}, {24.5, 19.5}}, 1.3, 0xFFC928);
  s.disc(24.5, 20.6, 1.8, 0xFFC928);
  s.disc(15, 11, 1.3, 0xFFC928);
}

void OpenBook(Sketch& s) {  // reading
  s.fillSoft(Poly({{3, 9.5}, {15, 11.5}, {27, 9.5}, {27, 24.5}, {15, 26.5}, {3, 24.5}}), 0xD9534F);
  s.fillSoft(Poly({{4.5, 7}, {15, 9.5}, {15, 24}, {4.5, 22}}), 0xFFFFFF, 1.0);
  s.fillSoft(Poly({{25.5, 7}, {15, 9.5}, {15, 24}, {25.5, 22}}), 0xF4EEE6, 1.0);
  for (const qreal y : {11.0, 14.0, 17.0}) {
    s.line({{6.8, y}, {12.8, y + 1.5}}, 1.0, 0xC9C2B8);
    s.line({{23.2, y}, {17.2, y + 1.5}}, 1.0, 0xC9C2B8);
  }
}

void Wrench(Sketch& s) {  // installation and maintenance
  QPainterPath tool = Box(-11.5, -2.4, 16, 4.8, 2.4).united(Disc(6.3, 0, 6.0));
  tool = tool.subtracted(Box(7.2, -2.3, 7, 4.6, 1.0)).subtracted(Disc(-9.0, 0, 1.2));
  s.fill(QTransform().translate(14.3, 15.7).rotate(-45).map(tool), 0x4F7CAC);
}

void HealthHeart(Sketch& s) {  // health
  s.fill(Heart(15, 15.2, 22), 0xE63950);
  s.box(13.6, 9.3, 2.8, 9.2, 1, 0xFFFFFF);
  s.box(10.4, 12.5, 9.2, 2.8, 1, 0xFFFFFF);
}

void Tree(Sketch& s) {  // nature, agriculture and the environment
  s.fill(Oval(15, 26, 7, 1.5, 0), 0xB9E0A8);
  s.box(13.4, 15, 3.2, 11, 1.2, 0x8B5A2B);
  s.disc(9.6, 15.2, 5.0, 0x3E9B45);
  s.disc(20.4, 15.2, 5.0, 0x3E9B45);
  s.disc(15, 10.8, 6.8, 0x5FBF5F);
  s.disc(15, 16.4, 5.2, 0x5FBF5F);
  s.disc(12.6, 8.6, 1.6, 0x8FDA8F);
}

void MapPin(Sketch& s) {  // looking by place
  s.fill(Oval(15, 25.6, 5.5, 1.6, 0), 0xF2B8A2);
  QPainterPath pin;
  pin.moveTo(15, 25.2);
  pin.cubicTo(9.5, 19, 6.5, 15, 6.5, 11.5);
  pin.arcTo(QRectF(6.5, 3, 17, 17), 180, -180);
  pin.cubicTo(23.5, 15, 20.5, 19, 15, 25.2);
  s.fill(pin, 0xF0533A);
  s.disc(15, 11.5, 3.4, 0xFFFFFF);
}

void LightBulb(Sketch& s) {  // ideas
  for (const qreal degrees : {-160.0, -125.0, -90.0, -55.0, -20.0}) {
    const qreal a = degrees * std::numbers::pi / 180;
    const QPointF c(15, 12.2);
    s.line({c + QPointF(std::cos(a), std::sin(a)) * 8.9, c + QPointF(std::cos(a), std::sin(a)) * 10.9}, 1.5,
           0xF5A623);
  }
  s.fill(Disc(15, 12.2, 6.6).united(Poly({{11.3, 15.5}, {18.7, 15.5}, {17.9, 20.5}, {12.1, 20.5}})), 0xFFC928);
  s.line({{12.8, 15}, {13.9, 12.4}, {15, 14.6}, {16.1, 12.4}, {17.2, 15}}, 1.0, 0xE08E00);
  s.disc(12.4, 9.6, 1.4, 0xFFF0B3);
  s.box(11.8, 20.3, 6.4, 4.3, 1.2, 0x7D8797);
  s.line({{12.6, 22.4}, {17.4, 22.4}}, 0.9, 0xB8C0CC);
  s.box(13.3, 24.2, 3.4, 1.9, 0.9, 0x5E6778);
}

void Chair(Sketch& s) {  // wood, furniture and cork
  const unsigned dark = 0xB06E34;
  const unsigned light = 0xD99A5B;
  s.box(8.4, 3.8, 2.6, 14, 1.3, dark);
  s.box(19.0, 3.8, 2.6, 14, 1.3, dark);
  s.box(8.4, 5.0, 13.2, 3.2, 1.3, light);
  s.box(8.4, 10.0, 13.2, 2.6, 1.3, light);
  s.box(7.4, 18.0, 2.6, 8.5, 1.2, dark);
  s.box(20.0, 18.0, 2.6, 8.5, 1.2, dark);
  s.box(6.0, 15.8, 18, 3.6, 1.6, light);
}

void Pulse(Sketch& s) {  // health and sport sciences
  s.disc(15, 15, 10.8, 0x1FAE8C);
  s.line({{5.2, 15.5}, {9.8, 15.5}, {12.0, 10.8}, {14.5, 21.2}, {17.0, 8.4}, {19.3, 15.5}, {24.8, 15.5}}, 2.0,
         0xFFFFFF);
}

void Pickaxe(Sketch& s) {  // extractive industries
  s.fillSoft(Poly({{3.5, 26.3}, {6.2, 20.8}, {10.0, 19.0}, {12.6, 21.6}, {16.0, 20.6}, {19.8, 26.3}}), 0x9AA0A6);
  s.fillSoft(Poly({{6.8, 26.3}, {8.6, 23.0}, {11.2, 22.6}, {12.6, 26.3}}), 0xB9BEC3, 1.0);
  s.line({{8.6, 25.2}, {20.2, 8.2}}, 2.8, 0x9C6233);
  QPainterPath head;
  head.moveTo(10.0, 9.2);
  head.quadTo(18.0, 3.0, 26.5, 12.8);
  s.stroke(head, 3.4, 0x5F6B78);
}

void Target(Sketch& s) {  // aims
  s.disc(14, 16, 10.2, 0xE5484D);
  s.disc(14, 16, 7.2, 0xFFFFFF);
  s.disc(14, 16, 4.4, 0xE5484D);
  s.disc(14, 16, 1.7, 0xFFFFFF);
  s.line({{14, 16}, {24.2, 5.8}}, 1.7, 0x3D4A5C);
  s.fillSoft(Poly({{22.6, 4.6}, {27.0, 3.0}, {25.4, 7.4}}), 0xF5A623, 1.2);
}

void TShirt(Sketch& s) {  // textile, clothing and leather
  QPainterPath shirt;
  shirt.moveTo(9.5, 5);
  shirt.lineTo(12.5, 5);
  shirt.quadTo(15, 9.2, 17.5, 5);
  shirt.lineTo(20.5, 5);
  shirt.lineTo(27, 10.5);
  shirt.lineTo(24, 15);
  shirt.lineTo(21.5, 13.5);
  shirt.lineTo(21.5, 25.5);
  shirt.lineTo(8.5, 25.5);
  shirt.lineTo(8.5, 13.5);
  shirt.lineTo(6, 15);
  shirt.lineTo(3, 10.5);
  shirt.closeSubpath();
  s.fillSoft(shirt, 0x7C5CE0);
  s.fill(Star(15, 17.5, 4.2, 1.9), 0xFFD54F);
}

void Chalkboard(Sketch& s) {  // education, psychology and social services
  s.line({{8.6, 20}, {6.0, 26.6}}, 1.9, 0x8B5A2B);
  s.line({{21.4, 20}, {24.0, 26.6}}, 1.9, 0x8B5A2B);
  s.box(3.5, 5, 23, 16, 2, 0xA0663A);
  s.box(5.2, 6.7, 19.6, 12.6, 1, 0x2E7D5B);
  s.line({{7.6, 8.6}, {7.6, 17.2}, {22.6, 17.2}}, 1.1, 0xBFE8D0);
  QPainterPath curve;
  curve.moveTo(8.8, 15.6);
  curve.cubicTo(12.6, 15.6, 13.4, 9.4, 17.0, 9.4);
  curve.quadTo(19.4, 9.4, 21.4, 11.6);
  s.stroke(curve, 1.3, 0xFFFFFF);
  s.disc(17.0, 9.4, 1.3, 0xFFD54F);
  s.box(17.5, 19.6, 4, 1.3, 0.6, 0xFFFFFF);
}

void Clapperboard(Sketch& s) {  // image and sound
  s.box(5, 12, 20, 13.5, 2, 0x2F3645);
  s.line({{8.2, 18.5}, {21.8, 18.5}}, 1.0, 0x66708A);
  s.line({{8.2, 21.6}, {17.5, 21.6}}, 1.0, 0x66708A);
  QPainter& p = s.painter();
  p.save();
  p.translate(5.2, 11.2);
  p.rotate(-16);
  const QPainterPath clapper = Box(0, -4.4, 20, 4.4, 1.2);
  s.fill(clapper, 0x2F3645);
  p.setClipPath(clapper);
  for (qreal x = 1.5; x < 21; x += 5) s.fill(Poly({{x, 0}, {x + 2.4, 0}, {x + 4.6, -4.4}, {x + 2.2, -4.4}}), 0xFFFFFF);
  p.restore();
  s.disc(5.6, 11.4, 1.3, 0xFF6B6B);
}

void Laptop(Sketch& s) {  // computing and communications
  s.box(6, 6.2, 18, 14, 2, 0x34495E);
  s.box(7.6, 7.8, 14.8, 10.6, 1, 0x4FC3F7);
  s.line({{12.6, 10.8}, {10.4, 13.1}, {12.6, 15.4}}, 1.4, 0xFFFFFF);
  s.line({{17.4, 10.8}, {19.6, 13.1}, {17.4, 15.4}}, 1.4, 0xFFFFFF);
  s.fillSoft(Poly({{3, 21}, {27, 21}, {25.4, 24.6}, {4.6, 24.6}}), 0x8A99AB);
  s.box(12.4, 21, 5.2, 1.3, 0.6, 0x5D6D7E);
}

void GoldStar(Sketch& s) {  // going further
  s.fillSoft(Star(15, 15.8, 11, 4.8), 0xFFB300, 2.0);
  s.fill(Star(15, 15.8, 5.5, 2.4), 0xFFD54F);
}

void People(Sketch& s) {  // socio-cultural and community services
  const unsigned tile = 0xFFE3D3;
  s.disc(10.4, 9.6, 3.7, 0xF08A5D);
  s.box(4.4, 14.6, 12, 13, 5.5, 0xF08A5D);
  s.fillRimmed(Disc(19.6, 11.6, 3.9), 0x5D9CEC, tile);
  s.fillRimmed(Box(13.2, 17.2, 13, 11, 5.5), 0x5D9CEC, tile);
  s.fill(Heart(15, 4.9, 6), 0xE63950);
}

void Globe(Sketch& s) {  // the world
  s.disc(15, 15, 10.8, 0x3DA5D9);
  s.painter().save();
  s.painter().setClipPath(Disc(15, 15, 10.8));
  const unsigned land = 0x7BC67E;
  s.fillSoft(Poly({{5.5, 8.5}, {11, 6}, {14.2, 8.4}, {12.6, 12.2}, {13.6, 15.6}, {10, 18.2}, {8, 14.2}, {4.6, 12.8}}),
             land, 2.2);
  s.fillSoft(Poly({{17, 15}, {21.2, 13.8}, {25, 17}, {22.2, 21}, {19.6, 25}, {17.4, 20.4}}), land, 2.2);
  s.fillSoft(Poly({{19.5, 6.6}, {24, 8.2}, {22.6, 10.8}, {19.8, 9.6}}), land, 1.8);
  s.painter().restore();
  s.disc(10.2, 21.8, 1.0, 0xA6DCF2);
}

void SpeechBubbles(Sketch& s) {  // languages
  const unsigned tile = 0xE3F1FB;
  s.fillSoft(Box(3, 4.5, 16, 11, 4).united(Poly({{6, 13.5}, {5.6, 19.6}, {11.5, 14.5}})), 0x4A90E2, 1.0);
  for (const qreal x : {7.3, 11.0, 14.7}) s.disc(x, 10, 1.25, 0xFFFFFF);
  s.fillRimmed(Box(11, 12, 16, 11, 4).united(Poly({{24, 21}, {24.4, 26.6}, {18.6, 22}})), 0xF5A623, tile);
  for (const qreal x : {15.3, 19.0, 22.7}) s.disc(x, 17.5, 1.25, 0xFFFFFF);
}

void Temple(Sketch& s) {  // history, geography, art and philosophy
  s.fillSoft(Poly({{3.5, 11}, {15, 4.5}, {26.5, 11}}), 0xB08D57);
  s.box(5, 11, 20, 2.6, 0.6, 0xC9A66B);
  for (const qreal centre : {8.0, 12.67, 17.33, 22.0}) s.box(centre - 1.4, 14.2, 2.8, 7.8, 0.6, 0xE2C58E);
  s.box(5, 22, 20, 2, 0.6, 0xC9A66B);
  s.box(3.5, 24, 23, 2.4, 0.8, 0xB08D57);
  s.disc(15, 8.9, 1.2, 0xE2C58E);
}

void RisingChart(Sketch& s) {  // economy, business and tourism
  s.box(5.8, 19.2, 4.6, 6.6, 1, 0x2EAD6B);
  s.box(12.7, 16.0, 4.6, 9.8, 1, 0x2EAD6B);
  s.box(19.6, 12.6, 4.6, 13.2, 1, 0x2EAD6B);
  s.line({{4.4, 26.2}, {25.6, 26.2}}, 1.4, 0x1E7F4C);
  s.line({{4.8, 14.2}, {10.8, 9.6}, {14.8, 11.6}, {21.6, 6.2}}, 2.0, 0xF5A623);
  s.arrowHead({14.8, 11.6}, {24.6, 3.8}, 2.6, 0xF5A623);
}

void Palette(Sketch& s) {  // fine arts and design
  QPainterPath board;
  board.addEllipse(QRectF(3.5, 6, 23, 18.5));
  board = board.subtracted(Disc(18.6, 18.6, 2.5));
  s.fill(board, 0xF2D3A2);
  s.disc(8.6, 12.2, 2.3, 0xE53935);
  s.disc(13.8, 9.6, 2.3, 0xFFC107);
  s.disc(19.6, 10.0, 2.3, 0x1E88E5);
  s.disc(23.0, 14.8, 2.1, 0x43A047);
  s.disc(9.4, 18.2, 2.3, 0x8E44AD);
}

void MusicNotes(Sketch& s) {  // music, dance and the performing arts
  const unsigned ink = 0x6C4BD8;
  s.line({{13.4, 21.0}, {13.4, 8.0}}, 1.9, ink, Qt::FlatCap);
  s.line({{24.4, 19.0}, {24.4, 5.6}}, 1.9, ink, Qt::FlatCap);
  s.fill(Poly({{12.45, 6.6}, {25.35, 4.0}, {25.35, 8.1}, {12.45, 10.7}}), ink);
  s.fill(Oval(10.4, 21.6, 3.7, 2.8, -22), ink);
  s.fill(Oval(21.4, 19.6, 3.7, 2.8, -22), ink);
}

void PhotoCamera(Sketch& s) {  // image, graphic arts and crafts
  s.box(9.4, 5.8, 7.6, 4.4, 1.5, 0x3D4A5C);
  s.box(4, 8.5, 22, 15.8, 3.5, 0x3D4A5C);
  s.box(4, 12.0, 22, 1.4, 0, 0x56657A);
  s.disc(15, 16.3, 5.9, 0xFFFFFF);
  s.disc(15, 16.3, 4.3, 0x4FC3F7);
  s.disc(13.4, 14.7, 1.3, 0xFFFFFF);
  s.box(20.6, 9.8, 3.6, 2, 0.8, 0xFFC928);
}

void Scales(Sketch& s) {  // law, politics and safety
  const unsigned metal = 0x5A6B8C;
  s.line({{7.5, 10}, {4.6, 17}}, 0.9, 0x8A9ABA);
  s.line({{7.5, 10}, {10.4, 17}}, 0.9, 0x8A9ABA);
  s.line({{22.5, 10}, {19.6, 17}}, 0.9, 0x8A9ABA);
  s.line({{22.5, 10}, {25.4, 17}}, 0.9, 0x8A9ABA);
  s.box(14, 8, 2, 15.5, 1, metal);
  s.box(5, 8.6, 20, 2, 1, metal);
  s.disc(15, 7.0, 2.0, metal);
  s.box(9, 23, 12, 3, 1.5, metal);
  for (const qreal x : {7.5, 22.5}) {
    QPainterPath pan;
    pan.moveTo(x - 4.4, 17);
    pan.arcTo(QRectF(x - 4.4, 12.6, 8.8, 8.8), 180, 180);
    pan.closeSubpath();
    s.fill(pan, 0xE0A526);
  }
}

void Compass(Sketch& s) {  // guidance
  s.disc(15, 15, 11, 0x2D6CDF);
  s.disc(15, 15, 8.8, 0xFFFFFF);
  for (int i = 0; i < 4; ++i) {
    const qreal a = i * std::numbers::pi / 2;
    s.disc(15 + 7.4 * std::cos(a), 15 + 7.4 * std::sin(a), 0.8, 0x9DB8EE);
  }
  QPainter& p = s.painter();
  p.save();
  p.translate(15, 15);
  p.rotate(35);
  s.fillSoft(Poly({{0, -7.0}, {2.6, 0}, {-2.6, 0}}), 0xE53935, 0.8);
  s.fillSoft(Poly({{0, 7.0}, {2.6, 0}, {-2.6, 0}}), 0x5A6B8C, 0.8);
  p.restore();
  s.disc(15, 15, 1.3, 0xFFC928);
}

void Briefcase(Sketch& s) {  // administration and management
  s.stroke(Box(11, 5.4, 8, 6.5, 2.2), 2.0, 0x6E4426);
  s.box(3.5, 9.5, 23, 16.2, 3, 0xA0693F);
  s.line({{3.8, 16.6}, {26.2, 16.6}}, 1.4, 0x7D4F2E, Qt::FlatCap);
  s.box(12.8, 14.4, 4.4, 4.4, 1, 0xF2C14E);
}

void ShoppingBag(Sketch& s) {  // trade and marketing
  s.fillSoft(Poly({{6, 10}, {24, 10}, {25.5, 26}, {4.5, 26}}), 0xE84A8A);
  s.box(6, 10, 18, 2.6, 1, 0xF06EA0);
  QPainterPath handle;
  handle.moveTo(10.5, 13.6);
  handle.cubicTo(10.5, 3.6, 19.5, 3.6, 19.5, 13.6);
  s.stroke(handle, 2.0, 0xB22E66);
  s.disc(10.5, 13.6, 1.1, 0xB22E66);
  s.disc(19.5, 13.6, 1.1, 0xB22E66);
  s.fill(Heart(15, 19.8, 7.5), 0xFFFFFF);
}

void Cutlery(Sketch& s) {  // hospitality and tourism
  const unsigned steel = 0x7A8796;
  s.disc(15, 15, 8.2, 0xFFFFFF);
  s.stroke(Disc(15, 15, 5.6), 1.2, 0xF1D6AE);
  for (const qreal x : {3.4, 4.8, 6.2}) s.line({{x, 4.6}, {x, 9.2}}, 0.9, steel);
  s.box(3.0, 8.4, 3.6, 2.8, 1.4, steel);
  s.line({{4.8, 10}, {4.8, 25.4}}, 2.0, steel);
  s.fillSoft(Poly({{24.2, 4.8}, {26.5, 8.0}, {26.5, 15.4}, {24.2, 15.4}}), steel, 1.0);
  s.line({{25.3, 14.8}, {25.3, 25.4}}, 2.2, steel);
}

void DropAndBolt(Sketch& s) {  // energy and water
  QPainterPath drop;
  drop.moveTo(15, 3.6);
  drop.cubicTo(19, 9, 23.6, 13.5, 23.6, 18);
  drop.cubicTo(23.6, 22.8, 19.8, 26.6, 15, 26.6);
  drop.cubicTo(10.2, 26.6, 6.4, 22.8, 6.4, 18);
  drop.cubicTo(6.4, 13.5, 11, 9, 15, 3.6);
  s.fill(drop, 0x2196F3);
  s.fillSoft(Poly({{16.6, 10.4}, {11.2, 18.6}, {14.6, 18.6}, {13.3, 24.2}, {18.8, 15.4}, {15.4, 15.4}}), 0xFFD54F,
             0.8);
}

void ShieldLeaf(Sketch& s) {  // safety and the environment
  QPainterPath shield;
  shield.moveTo(15, 3.6);
  shield.lineTo(24.6, 7.4);
  shield.lineTo(24.6, 14);
  shield.cubicTo(24.6, 20, 20, 24.6, 15, 26.6);
  shield.cubicTo(10, 24.6, 5.4, 20, 5.4, 14);
  shield.lineTo(5.4, 7.4);
  shield.closeSubpath();
  s.fillSoft(shield, 0x3A7BD5);
  QPainterPath leaf;
  leaf.moveTo(9.8, 20.4);
  leaf.cubicTo(9.2, 12.4, 13.6, 9.2, 20.8, 8.8);
  leaf.cubicTo(21.0, 16.0, 17.0, 20.8, 9.8, 20.4);
  s.fill(leaf, 0x8BE07A);
  s.line({{10.8, 19.4}, {17.6, 12.4}}, 1.0, 0x4CAF50);
}

void Lightning(Sketch& s) {  // electricity and electronics
  const QPainterPath bolt =
      Poly({{17.6, 3.4}, {7.4, 17.2}, {14.0, 17.2}, {11.6, 26.6}, {22.6, 12.0}, {16.0, 12.0}});
  s.fillRimmed(bolt, 0xFFB300, 0xF08C00, 1.2);
  s.fill(Poly({{16.0, 6.8}, {10.2, 15.4}, {13.2, 15.4}}), 0xFFD86B);
}

void Bread(Sketch& s) {  // food industries
  QPainterPath loaf;
  loaf.moveTo(4.5, 22);
  loaf.lineTo(4.5, 15.5);
  loaf.cubicTo(4.5, 9.5, 9, 7.5, 15, 7.5);
  loaf.cubicTo(21, 7.5, 25.5, 9.5, 25.5, 15.5);
  loaf.lineTo(25.5, 22);
  loaf.quadTo(25.5, 24, 23.5, 24);
  loaf.lineTo(6.5, 24);
  loaf.quadTo(4.5, 24, 4.5, 22);
  s.fill(loaf, 0xE3A15A);
  s.box(4.5, 19.6, 21, 4.4, 2, 0xCF8A44);
  for (const qreal x : {9.0, 13.8, 18.6}) s.line({{x, 11.8}, {x + 2.6, 15.6}}, 1.7, 0xB8733A);
}

void Fish(Sketch& s) {  // maritime and fishing
  QPainterPath waves;
  waves.moveTo(3.6, 25);
  waves.quadTo(6.5, 23, 9.5, 25);
  waves.quadTo(12.5, 27, 15.5, 25);
  waves.quadTo(18.5, 23, 21.5, 25);
  waves.quadTo(24.5, 27, 26.4, 25.4);
  s.stroke(waves, 1.6, 0x4AA3DF);
  s.fillSoft(Poly({{18.5, 14.5}, {26.6, 8.2}, {24.8, 14.5}, {26.6, 20.8}}), 0xF06B2B);
  s.fillSoft(Poly({{9.6, 9.0}, {14.8, 5.4}, {16.4, 9.4}}), 0xF06B2B);
  s.fill(Oval(12.4, 14.5, 9.2, 6.4, 0), 0xFF8A3D);
  QPainterPath gill;
  gill.moveTo(11.6, 10.6);
  gill.quadTo(13.8, 14.5, 11.6, 18.4);
  s.stroke(gill, 1.1, 0xE06A28);
  s.disc(7.8, 13.2, 2.0, 0xFFFFFF);
  s.disc(7.5, 13.2, 1.0, 0x2F3645);
}

void Wheat(Sketch& s) {  // agriculture
  const unsigned tile = 0xE8F5D0;
  const unsigned grain = 0xE3A62F;
  s.line({{15, 27}, {15, 7}}, 1.4, 0xC98A1A);
  QPainterPath leaf;
  leaf.moveTo(15, 24.0);
  leaf.quadTo(20.5, 22.5, 23, 17.7);
  leaf.quadTo(17.6, 19.1, 15, 24.0);
  s.fill(leaf, 0x8BC34A);
  for (const qreal y : {9.8, 14.0, 18.2}) {
    s.fillRimmed(Oval(12.5, y, 1.7, 3.0, -32), grain, tile, 0.8);
    s.fillRimmed(Oval(17.5, y, 1.7, 3.0, 32), grain, tile, 0.8);
  }
  s.fillRimmed(Oval(15, 5.6, 1.7, 3.0, 0), grain, tile, 0.8);
}

void Car(Sketch& s) {  // transport and vehicle maintenance
  const unsigned tile = 0xFFE0DA;
  const unsigned paint = 0xE53935;
  QPainterPath cabin;
  cabin.moveTo(7.2, 14);
  cabin.lineTo(9.9, 8.0);
  cabin.quadTo(10.5, 6.9, 11.8, 6.9);
  cabin.lineTo(18.4, 6.9);
  cabin.quadTo(19.7, 6.9, 20.4, 8.0);
  cabin.lineTo(23.8, 14);
  cabin.closeSubpath();
  s.fill(cabin, paint);
  s.fill(Poly({{10.3, 13.2}, {12.0, 8.7}, {14.5, 8.7}, {14.5, 13.2}}), 0xBFE6FF);
  s.fill(Poly({{16.0, 13.2}, {16.0, 8.7}, {18.4, 8.7}, {20.9, 13.2}}), 0xBFE6FF);
  s.box(3, 13, 24, 8.6, 3, paint);
  s.box(24.0, 15.0, 2.6, 2.2, 1, 0xFFD54F);
  s.box(3.4, 15.0, 1.8, 2.2, 0.8, 0xFFAB91);
  for (const qreal x : {9.0, 21.0}) {
    s.fillRimmed(Disc(x, 21.6, 3.6), 0x2F3542, tile, 1.3);
    s.disc(x, 21.6, 1.4, 0xB0BEC5);
  }
}

void Flask(Sketch& s) {  // chemistry
  QPainterPath flask;
  flask.moveTo(12.2, 5.4);
  flask.lineTo(17.8, 5.4);
  flask.lineTo(17.8, 11.6);
  flask.lineTo(24.8, 22.4);
  flask.quadTo(25.9, 25.6, 22.4, 25.6);
  flask.lineTo(7.6, 25.6);
  flask.quadTo(4.1, 25.6, 5.2, 22.4);
  flask.lineTo(12.2, 11.6);
  flask.closeSubpath();
  s.fill(flask, 0xFFFFFF);
  QPainter& p = s.painter();
  p.save();
  p.setClipPath(flask);
  s.box(0, 17, 30, 13, 0, 0x7ED321);
  p.restore();
  s.disc(12.6, 21.4, 1.3, 0xFFFFFF);
  s.disc(16.8, 19.6, 0.9, 0xFFFFFF);
  s.disc(17.0, 23.0, 0.8, 0xFFFFFF);
  s.disc(15.0, 14.2, 0.9, 0x7ED321);
  s.disc(14.2, 10.6, 0.7, 0x7ED321);
  s.stroke(flask, 1.6, 0x5C6B7A);
  s.box(10.8, 4.0, 8.4, 2.2, 1.1, 0x5C6B7A);
}

void Vase(Sketch& s) {  // glass and ceramics
  QPainterPath vase;
  vase.moveTo(10.2, 4.6);
  vase.lineTo(19.8, 4.6);
  vase.quadTo(17.6, 6.2, 17.4, 8.2);
  vase.lineTo(17.4, 10.6);
  vase.cubicTo(17.4, 12.0, 24.6, 13.6, 24.6, 18.6);
  vase.cubicTo(24.6, 22.4, 21.8, 24.6, 19.6, 25.0);
  vase.lineTo(20.4, 26.2);
  vase.lineTo(9.6, 26.2);
  vase.lineTo(10.4, 25.0);
  vase.cubicTo(8.2, 24.6, 5.4, 22.4, 5.4, 18.6);
  vase.cubicTo(5.4, 13.6, 12.6, 12.0, 12.6, 10.6);
  vase.lineTo(12.6, 8.2);
  vase.quadTo(12.4, 6.2, 10.2, 4.6);
  vase.closeSubpath();
  s.fillSoft(vase, 0x26A69A, 1.0);
  QPainter& p = s.painter();
  p.save();
  p.setClipPath(vase);
  QPainterPath wave;
  wave.moveTo(4, 18.2);
  wave.quadTo(7.5, 15.7, 11, 18.2);
  wave.quadTo(14.5, 20.7, 18, 18.2);
  wave.quadTo(21.5, 15.7, 25, 18.2);
  s.stroke(wave, 1.7, 0xFFFFFF);
  s.line({{4, 22.4}, {26, 22.4}}, 1.1, 0x80CBC4);
  s.line({{4, 10.2}, {26, 10.2}}, 1.1, 0x1E857B);
  p.restore();
  s.line({{10.6, 4.9}, {19.4, 4.9}}, 1.6, 0x1E857B);
  s.disc(10.0, 16.0, 1.0, 0x7FD3CA);
}

void BackArrow(Sketch& s) {  // back
  s.line({{23, 15}, {8.2, 15}}, 4.0, 0x3D7BE0);
  s.line({{14.0, 9.0}, {8.0, 15}, {14.0, 21.0}}, 4.0, 0x3D7BE0);
}

// Branch pictures without a menu counterpart.

void Masks(Sketch& s) {  // arts and humanities
  auto mask = [](qreal w, qreal h) {
    const qreal x0 = -w / 2, x1 = w / 2, y0 = -h / 2, y1 = h / 2;
    QPainterPath path;
    path.moveTo(x0, y0 + 2.5);
    path.quadTo(x0, y0, x0 + 2.5, y0);
    path.quadTo(0, y0 + 1.6, x1 - 2.5, y0);
    path.quadTo(x1, y0, x1, y0 + 2.5);
    path.cubicTo(x1, y1 - 4, 2.5, y1, 0, y1);
    path.cubicTo(-2.5, y1, x0, y1 - 4, x0, y0 + 2.5);
    return path;
  };
  const unsigned tile = 0xFDE9CF;
  QPainter& p = s.painter();
  // The sad one behind.
  p.save();
  p.translate(19.4, 12.6);
  p.rotate(14);
  s.fill(mask(12.4, 15), 0x7E57C2);
  s.fill(Oval(-2.8, -1.8, 1.7, 1.1, -15), tile);
  s.fill(Oval(2.8, -1.8, 1.7, 1.1, 15), tile);
  QPainterPath frown;
  frown.moveTo(-2.8, 4.2);
  frown.quadTo(0, 1.8, 2.8, 4.2);
  s.stroke(frown, 1.3, 0x4A2F86);
  p.restore();
  // The happy one in front.
  p.save();
  p.translate(11.0, 16.6);
  p.rotate(-12);
  s.fillRimmed(mask(12.4, 15), 0xFFC107, tile, 1.8);
  QPainterPath eyes;
  eyes.moveTo(-4.3, -1.2);
  eyes.quadTo(-2.8, -3.2, -1.3, -1.2);
  eyes.moveTo(1.3, -1.2);
  eyes.quadTo(2.8, -3.2, 4.3, -1.2);
  s.stroke(eyes, 1.3, 0x8D5A00);
  QPainterPath smile;
  smile.moveTo(-3.2, 2.2);
  smile.quadTo(0, 6.2, 3.2, 2.2);
  smile.closeSubpath();
  s.fillSoft(smile, 0x8D5A00, 0.8);
  p.restore();
}

void Atom(Sketch& s) {  // sciences
  QPainter& p = s.painter();
  for (const qreal degrees : {0.0, 60.0, 120.0}) {
    p.save();
    p.translate(15, 15);
    p.rotate(degrees);
    s.stroke(Oval(0, 0, 11.2, 4.3, 0), 1.5, 0x3D7BE0);
    const qreal t = (degrees + 45) * std::numbers::pi / 180;
    s.disc(11.2 * std::cos(t), 4.3 * std::sin(t), 1.4, 0xFFB300);
    p.restore();
  }
  s.disc(15, 15, 2.8, 0xE53935);
}

void DraftingCompass(Sketch& s) {  // engineering and architecture
  s.box(3.6, 22.4, 22.8, 4.6, 1.2, 0xFFC928);
  for (int i = 0; i < 10; ++i) {
    const qreal x = 5.8 + i * 2.05;
    s.line({{x, 22.4}, {x, 22.4 + (i % 2 == 0 ? 2.0 : 1.2)}}, 0.7, 0xB38600, Qt::FlatCap);
  }
  s.line({{15, 7.2}, {8.6, 20.6}}, 2.4, 0x5B6B7F);
  s.line({{15, 7.2}, {21.4, 20.6}}, 2.4, 0x5B6B7F);
  s.line({{8.6, 20.6}, {8.0, 22.2}}, 1.0, 0x2F3645);
  s.line({{21.4, 20.6}, {22.0, 22.0}}, 1.8, 0xF5A623);
  s.line({{11.2, 15.0}, {18.8, 15.0}}, 1.2, 0x8797AB);
  s.box(14.0, 2.6, 2.0, 3.6, 0.8, 0x5B6B7F);
  s.disc(15, 7.4, 2.7, 0x8797AB);
  s.disc(15, 7.4, 1.1, 0xE3E7EC);
}

void BookStack(Sketch& s) {  // all grouped degrees
  struct Book {
    qreal x, y, w;
    unsigned colour, band;
  };
  const std::array<Book, 4> books{{{4.0, 21.6, 22.0, 0xE74C3C, 0xF48A7E},
                                   {6.0, 16.6, 19.0, 0x3D7BE0, 0x86B1F0},
                                   {4.8, 11.6, 20.4, 0x2EAD6B, 0x7ED6A3},
                                   {7.0, 6.6, 16.6, 0x8E44AD, 0xC39BD3}}};
  for (const Book& book : books) {
    s.box(book.x, book.y, book.w, 4.6, 1.4, book.colour);
    s.box(book.x + book.w - 3.8, book.y + 0.9, 3.0, 2.8, 0.6, 0xFFFFFF);
    s.box(book.x + 2.2, book.y, 1.3, 4.6, 0, book.band);
  }
  s.fill(Star(22.6, 4.0, 3.2, 1.4), 0xFFC107);
}

using Draw = void (*)(Sketch&);

struct Pictogram {
  unsigned tile;
  Draw draw;
};

// Icon n of the main menu's list. Where the screens use one number for several meanings, the
// professional family's meaning decides the picture.
constexpr std::array<Pictogram, kMenuIconCount> kMenu{{
    {0xFFD9E8, Scissors},         // 0 personal image
    {0xFFE5C4, Basketball},       // 1 physical activities and sport
    {0xD2F0F3, Printer},          // 2 graphic arts
    {0xDCE6F0, HardHat},          // 3 building and civil works
    {0xE3E7EC, MachineGear},      // 4 mechanical manufacturing
    {0xE4E0FA, Mortarboard},      // 5 studies
    {0xFFE6D5, OpenBook},         // 6 reading
    {0xD7ECFF, Wrench},           // 7 installation and maintenance
    {0xFFDDE3, HealthHeart},      // 8 health
    {0xDDF3D6, Tree},             // 9 nature, agriculture and the environment
    {0xFFE0D1, MapPin},           // 10 looking by place
    {0xFFF4C7, LightBulb},        // 11 ideas
    {0xF3E4D0, Chair},            // 12 wood, furniture and cork
    {0xD5F2EA, Pulse},            // 13 health and sport sciences
    {0xECE2D6, Pickaxe},          // 14 extractive industries
    {0xFFE1E1, Target},           // 15 aims
    {0xE6E0FF, TShirt},           // 16 textile, clothing and leather
    {0xFCE6D1, Chalkboard},       // 17 education, psychology and social services
    {0xE0E7FF, Clapperboard},     // 18 image and sound
    {0xD6EEFF, Laptop},           // 19 computing and communications
    {0xFFF0C4, GoldStar},         // 20 going further
    {0xFFE3D3, People},           // 21 socio-cultural and community services
    {0xD6F1F6, Globe},            // 22 the world
    {0xE3F1FB, SpeechBubbles},    // 23 languages and literature
    {0xF3EAD9, Temple},           // 24 history, geography, art and philosophy
    {0xDDF5E3, RisingChart},      // 25 economy, business and tourism
    {0xF0E3FA, Palette},          // 26 fine arts and design
    {0xE8E1FF, MusicNotes},       // 27 music, dance and the performing arts
    {0xFFE1EA, PhotoCamera},      // 28 image, graphic arts and crafts
    {0xE2E8F5, Scales},           // 29 law, politics and safety
    {0xDCEEFF, Compass},          // 30 guidance
    {0xE5E9F0, Briefcase},        // 31 administration and management
    {0xFFE1EE, ShoppingBag},      // 32 trade and marketing
    {0xFFEED6, Cutlery},          // 33 hospitality and tourism
    {0xDDF0FF, DropAndBolt},      // 34 energy and water
    {0xDFF3E4, ShieldLeaf},       // 35 safety and the environment
    {0xDFE6FF, Lightning},        // 36 electricity and electronics
    {0xFFF0DB, Bread},            // 37 food industries
    {0xD6EEFF, Fish},             // 38 maritime and fishing
    {0xE8F5D0, Wheat},            // 39 agriculture
    {0xFFE0DA, Car},              // 40 transport and vehicle maintenance
    {0xE4F6E8, Flask},            // 41 chemistry
    {0xDFF2F0, Vase},             // 42 glass and ceramics
    {0xDCE8FF, BackArrow},        // 43 back
}};

constexpr std::array<Pictogram, kBranchPictureCount> kBranches{{
    {0xFDE9CF, Masks},            // 0 arts and humanities
    {0xE2E8F5, Scales},           // 1 social and legal sciences
    {0xFFDDE3, HealthHeart},      // 2 health sciences
    {0xFFF3D6, BookStack},        // 3 all grouped degrees
    {0xE3E7EC, DraftingCompass},  // 4 engineering and architecture
    {0xDDEBFF, Atom},             // 5 sciences
}};

QPixmap Render(const Pictogram& pictogram, int pixels) {
  Sketch sketch(pixels);
  sketch.tile(pictogram.tile);
  pictogram.draw(sketch);
  return sketch.finish();
}

// The small university icons are drawn on a 16-unit square, without a tile.
class SmallSketch : public Sketch {
 public:
  SmallSketch() : Sketch(kUniversityIconSize) {
    const qreal back = kUnits / kUniversityIconSize;
    painter().scale(back, back);
  }
};

QPixmap Page(unsigned paper, unsigned edge, unsigned fold, unsigned lines) {
  SmallSketch s;
  const QPainterPath page = Poly({{3.2, 1.4}, {9.8, 1.4}, {13, 4.6}, {13, 14.6}, {3.2, 14.6}});
  s.fillRimmed(page, paper, edge, 1.2);
  s.fillSoft(Poly({{9.8, 1.4}, {9.8, 4.6}, {13, 4.6}}), fold, 1.0);
  s.line({{5.4, 7.6}, {10.8, 7.6}}, 1.0, lines);
  s.line({{5.4, 10.0}, {10.8, 10.0}}, 1.0, lines);
  s.line({{5.4, 12.4}, {8.8, 12.4}}, 1.0, lines);
  return s.finish();
}

QPixmap Bullet() {
  SmallSketch s;
  s.disc(8, 8, 4.3, 0xF5841F);
  s.disc(6.7, 6.7, 1.4, 0xFFD2A8);
  return s.finish();
}

QPixmap UniversityMark() {
  SmallSketch s;
  s.box(4, 6.6, 8, 5.6, 2, 0x1F2D6B);
  s.fillSoft(Poly({{8, 2.2}, {15.3, 6}, {8, 9.8}, {0.7, 6}}), 0x2C3E8F, 0.8);
  s.line({{8, 6}, {13, 7}, {13, 11.4}}, 0.9, 0xFFC928);
  s.disc(13, 12.3, 1.3, 0xFFC928);
  return s.finish();
}

const QPixmap& Missing() {
  static const QPixmap none;
  return none;
}

}  // namespace

const QPixmap& MenuIcon(int n) {
  static const std::array<QPixmap, kMenuIconCount> icons = [] {
    std::array<QPixmap, kMenuIconCount> drawn;
    for (int i = 0; i < kMenuIconCount; ++i) drawn[i] = Render(kMenu[i], kMenuIconSize);
    return drawn;
  }();
  if (n < 0 || n >= kMenuIconCount) return Missing();
  return icons[n];
}

const QPixmap& UniversityIcon(int n) {
  static const std::array<QPixmap, 6> icons = [] {
    std::array<QPixmap, 6> drawn;
    drawn[1] = Page(0xFFFFFF, 0x1F3A93, 0xC5D3F0, 0x7A90C8);
    drawn[2] = Page(0xFFD54F, 0xE07B00, 0xFFB300, 0xB26A00);
    drawn[3] = Bullet();
    drawn[5] = UniversityMark();
    return drawn;
  }();
  if (n < 0 || n >= static_cast<int>(icons.size())) return Missing();
  return icons[n];
}

const QPixmap& BranchPicture(int n) {
  static const std::array<QPixmap, kBranchPictureCount> pictures = [] {
    std::array<QPixmap, kBranchPictureCount> drawn;
    for (int i = 0; i < kBranchPictureCount; ++i) drawn[i] = Render(kBranches[i], kBranchPictureSize);
    return drawn;
  }();
  if (n < 0 || n >= kBranchPictureCount) return Missing();
  return pictures[n];
}

}  // namespace brujula::gui
