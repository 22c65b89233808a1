#include "gui/screens/menu/menu_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "core/views/menu/menu_animation.h"

namespace brujula::gui {
namespace {

constexpr double kPi = 3.14159265358979323846;

QImage EmptyFrame() {
  QImage frame(kFrameWidth, kFrameHeight, QImage::Format_ARGB32_Premultiplied);
  frame.fill(Qt::transparent);
  return frame;
}

// A limb from `from`, `length` long, swung `degrees` from straight down.
QPointF LimbEnd(QPointF from, double length, double degrees) {
  const double a = degrees * kPi / 180.0;
  return {from.x() + length * std::sin(a), from.y() + length * std::cos(a)};
}

void DrawLimb(QPainter& p, QPointF from, QPointF to, const QColor& colour, double width) {
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
}

void DrawGirl(QPainter& p, int frame) {
  const QColor skin(0xFF, 0xD9, 0xB8);
  const QColor hair(0x8A, 0x4B, 0x22);
  const QColor jumper(0xE8, 0x4A, 0x5F);
  const QColor skirt(0x2E, 0x5E, 0xAA);
  const QColor legs(0x4A, 0x3A, 0x6A);
  const QColor shoes(0x30, 0x20, 0x18);
  const QColor bag(0xF2, 0xB1, 0x34);

  const bool walking = frame < 6;
  const double swing = walking ? 24.0 * std::sin(frame * 2.0 * kPi / 6.0) : 0.0;
  const double bob = walking ? std::abs(std::sin(frame * 2.0 * kPi / 6.0)) * -2.0 : 0.0;
  p.translate(0, bob);

  const QPointF hip(28, 100);
  const QPointF shoulder(28, 58);

  // Back leg and back arm first, so the front ones overlap them.
  const QPointF backHip = hip - QPointF(walking ? 0 : 3, 0);
  const QPointF backKnee = LimbEnd(backHip, 25, -swing);
  const QPointF backFoot = LimbEnd(backKnee, 25, -swing * 0.6);
  DrawLimb(p, backHip, backKnee, legs.darker(115), 8);
  DrawLimb(p, backKnee, backFoot, legs.darker(115), 7);
  DrawLimb(p, backFoot, backFoot + QPointF(6, 0), shoes, 6);

  const QPointF backHand = LimbEnd(shoulder, 36, swing * 0.8);
  DrawLimb(p, shoulder, backHand, jumper.darker(120), 6);

  // School bag on her back.
  p.setPen(QPen(bag.darker(140), 1));
  p.setBrush(bag);
  p.drawRoundedRect(QRectF(11, 56, 12, 26), 3, 3);

  // Jumper and skirt.
  QPainterPath body;
  body.moveTo(20, 55);
  body.lineTo(36, 55);
  body.lineTo(38, 90);
  body.lineTo(18, 90);
  body.closeSubpath();
  p.setPen(QPen(jumper.darker(130), 1));
  p.setBrush(jumper);
  p.drawPath(body);
  QPainterPath skirtPath;
  skirtPath.moveTo(18, 88);
  skirtPath.lineTo(38, 88);
  skirtPath.lineTo(42, 106);
  skirtPath.lineTo(14, 106);
  skirtPath.closeSubpath();
  p.setPen(QPen(skirt.darker(130), 1));
  p.setBrush(skirt);
  p.drawPath(skirtPath);

  const QPointF frontHip = hip + QPointF(walking ? 0 : 3, 4);
  const QPointF frontKnee = LimbEnd(frontHip, 22, swing);
  const QPointF frontFoot = LimbEnd(frontKnee, 25, swing * 0.6);
  DrawLimb(p, frontHip, frontKnee, legs, 8);
  DrawLimb(p, frontKnee, frontFoot, legs, 7);
  DrawLimb(p, frontFoot, frontFoot + QPointF(7, 0), shoes, 7);

  // Front arm: swinging while she walks, raised to wave in the last frame.
  const double armAngle = frame == 7 ? 120.0 : frame == 6 ? 20.0 : -swing * 0.8;
  const QPointF elbow = LimbEnd(shoulder + QPointF(3, 0), 18, armAngle);
  const QPointF hand = LimbEnd(elbow, 16, frame == 7 ? 165.0 : armAngle * 0.8);
  DrawLimb(p, shoulder + QPointF(3, 0), elbow, jumper, 6);
  DrawLimb(p, elbow, hand, jumper, 6);
  p.setPen(Qt::NoPen);
  p.setBrush(skin);
  p.drawEllipse(hand, 3.5, 3.5);

  // Neck, ponytail, head, fringe.
  p.drawRect(QRectF(25, 46, 6, 10));
  const double tail = walking ? swing * 0.15 : 0.0;
  p.setBrush(hair);
  p.drawEllipse(QRectF(10 - tail, 24, 10, 20));
  p.setBrush(skin);
  p.setPen(QPen(skin.darker(125), 1));
  p.drawEllipse(QPointF(29, 32), 13, 14);
  p.setPen(Qt::NoPen);
  p.setBrush(hair);
  QPainterPath fringe;
  fringe.moveTo(16, 30);
  fringe.cubicTo(16, 14, 42, 12, 43, 28);
  fringe.cubicTo(36, 22, 26, 22, 16, 30);
  p.drawPath(fringe);
  p.setBrush(QColor(0xE0, 0x3A, 0x6A));
  p.drawEllipse(QPointF(17, 27), 3, 3);  // hair bow

  // Eyes, cheeks and a mouth that opens on odd frames.
  p.setBrush(QColor(0x30, 0x22, 0x18));
  p.drawEllipse(QPointF(27, 32), 1.6, 2.0);
  p.drawEllipse(QPointF(35, 32), 1.6, 2.0);
  p.setBrush(QColor(0xFF, 0x9A, 0x9A, 150));
  p.drawEllipse(QPointF(24, 38), 2.5, 1.6);
  p.drawEllipse(QPointF(38, 38), 2.5, 1.6);
  if (frame % 2 == 1) {
    p.setBrush(QColor(0xA0, 0x28, 0x30));
    p.drawEllipse(QPointF(31, 41), 2.6, 2.2);
  } else {
    p.setPen(QPen(QColor(0xA0, 0x28, 0x30), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(27, 37, 8, 5), 200 * 16, 140 * 16);
  }
}

void DrawDoor(QPainter& p, int frame) {
  // The colours of the doors of the wall picture: a cream frame and a teal leaf.
  const QColor frameWood(0xFD, 0xF8, 0xEE);
  const QColor leafWood(0x36, 0xAE, 0x9F);
  const QRectF opening(5, 6, 46, 156);

  // The frame, and the warm light of the room beyond the door.
  p.setPen(Qt::NoPen);
  p.setBrush(frameWood);
  p.drawRoundedRect(QRectF(0, 0, kFrameWidth, kFrameHeight), 3, 3);
  QLinearGradient light(opening.topLeft(), opening.bottomLeft());
  light.setColorAt(0, QColor(0xFF, 0xF4, 0xC2));
  light.setColorAt(1, QColor(0xFF, 0xC9, 0x5C));
  p.setBrush(light);
  p.drawRect(opening);

  // The leaf turns on its left hinge: it gets narrower and darker as it opens.
  const double open = frame / 7.0;
  const double width = opening.width() * (1.0 - 0.8 * open);
  const double skew = 8.0 * open;
  QPainterPath leaf;
  leaf.moveTo(opening.left(), opening.top());
  leaf.lineTo(opening.left() + width, opening.top() - skew);
  leaf.lineTo(opening.left() + width, opening.bottom() + skew);
  leaf.lineTo(opening.left(), opening.bottom());
  leaf.closeSubpath();
  p.setPen(QPen(leafWood.darker(150), 1));
  p.setBrush(leafWood.darker(100 + static_cast<int>(40 * open)));
  p.drawPath(leaf);
  if (width > 12) {
    p.setPen(QPen(leafWood.darker(160), 1));
    p.setBrush(Qt::NoBrush);
    const double inset = width * 0.18;
    p.drawRect(QRectF(opening.left() + inset, opening.top() + 12, width - 2 * inset, 56));
    p.drawRect(QRectF(opening.left() + inset, opening.top() + 82, width - 2 * inset, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF5, 0xD0, 0x40));
    p.drawEllipse(QPointF(opening.left() + width - 6, opening.top() + 80), 2.8, 2.8);
  }
}

}  // namespace

std::vector<QImage> DrawWalkingFrames() {
  std::vector<QImage> frames;
  for (int k = 0; k < kWalkFrames; ++k) {
    QImage frame = EmptyFrame();
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    DrawGirl(p, k);
    p.end();
    frames.push_back(frame);
  }
  return frames;
}

std::vector<QImage> DrawDoorFrames() {
  std::vector<QImage> frames;
  for (int k = 0; k < 8; ++k) {
    QImage frame = EmptyFrame();
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    DrawDoor(p, k);
    p.end();
    frames.push_back(frame);
  }
  return frames;
}

QImage DrawSpeechBubble() {
  QImage bubble(195, 140, QImage::Format_ARGB32_Premultiplied);
  bubble.fill(Qt::transparent);
  QPainter p(&bubble);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  path.addRoundedRect(QRectF(3, 3, 189, 112), 22, 22);
  QPainterPath tail;
  tail.moveTo(26, 108);
  tail.lineTo(56, 108);
  tail.lineTo(4, 137);
  tail.closeSubpath();
  path = path.united(tail);
  p.setPen(QPen(QColor(0x2E, 0x5E, 0xAA), 2.5));
  p.setBrush(QColor(0xFF, 0xFF, 0xFF, 245));
  p.drawPath(path);
  return bubble;
}

}  // namespace brujula::gui
