// The shared pictures of the program, drawn in one flat, friendly style: a teal, sun-yellow, coral
// and navy palette on warm cream, rounded shapes and soft outlines. Pictures that are shown over
// other screens keep a plain white background.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>

#include "pictures_bmp.h"
#include "pictures_steps.h"

namespace brujula::datac {
namespace {

const QColor kTeal(0x2A, 0x9D, 0x8F);
const QColor kDeepTeal(0x1F, 0x76, 0x6C);
const QColor kYellow(0xF4, 0xC9, 0x5D);
const QColor kCoral(0xE7, 0x6F, 0x51);
const QColor kNavy(0x26, 0x46, 0x53);
const QColor kCream(0xFF, 0xF6, 0xE5);
const QColor kSkin(0xF6, 0xCB, 0xA5);
const QColor kHair(0x6B, 0x3E, 0x26);
const QColor kSky(0xA8, 0xDA, 0xDC);

QPen Outline(qreal width = 1.2) { return QPen(kNavy, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

QImage Canvas(int w, int h, const QColor& background) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(background);
  return image;
}

void Smooth(QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }

// The guidance assistant: a smiling girl holding a compass, on white.
QImage DrawChica() {
  QImage image = Canvas(56, 134, Qt::white);
  QPainter p(&image);
  Smooth(p);
  p.setPen(Outline());
  // Ponytail and hair behind the head.
  p.setBrush(kHair);
  p.drawEllipse(QRectF(34, 14, 14, 26));
  p.drawEllipse(QRectF(14, 6, 28, 30));
  // Legs, shoes.
  p.setBrush(kNavy);
  p.drawRoundedRect(QRectF(19, 88, 8, 36), 3, 3);
  p.drawRoundedRect(QRectF(29, 88, 8, 36), 3, 3);
  p.setBrush(kCoral);
  p.drawRoundedRect(QRectF(15, 122, 13, 7), 3, 3);
  p.drawRoundedRect(QRectF(28, 122, 13, 7), 3, 3);
  // Arm behind the body.
  p.setBrush(kSkin);
  p.drawRoundedRect(QRectF(9, 60, 7, 22), 3, 3);
  p.setBrush(kTeal);
  p.drawRoundedRect(QRectF(9, 48, 8, 20), 3, 3);
  // Body: teal jacket over a yellow T-shirt.
  p.setBrush(kTeal);
  QPainterPath body;
  body.moveTo(16, 46);
  body.quadTo(28, 42, 40, 46);
  body.lineTo(43, 92);
  body.lineTo(13, 92);
  body.closeSubpath();
  p.drawPath(body);
  p.setBrush(kYellow);
  QPainterPath shirt;
  shirt.moveTo(23, 45);
  shirt.lineTo(33, 45);
  shirt.lineTo(31, 90);
  shirt.lineTo(25, 90);
  shirt.closeSubpath();
  p.drawPath(shirt);
  // Neck and head.
  p.setBrush(kSkin);
  p.drawRect(QRectF(25, 36, 6, 8));
  p.drawEllipse(QRectF(16, 12, 24, 28));
  // Fringe.
  p.setBrush(kHair);
  QPainterPath fringe;
  fringe.moveTo(16, 24);
  fringe.quadTo(20, 8, 34, 10);
  fringe.quadTo(41, 14, 40, 24);
  fringe.quadTo(32, 16, 24, 20);
  fringe.quadTo(20, 22, 16, 24);
  p.drawPath(fringe);
  // Face.
  p.setPen(Qt::NoPen);
  p.setBrush(kNavy);
  p.drawEllipse(QRectF(22, 25, 3, 3.4));
  p.drawEllipse(QRectF(31, 25, 3, 3.4));
  p.setBrush(QColor(0xF2, 0x9E, 0x8E));
  p.drawEllipse(QRectF(19.5, 30, 4, 2.5));
  p.drawEllipse(QRectF(32.5, 30, 4, 2.5));
  p.setPen(QPen(kNavy, 1.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(24, 28, 8, 6), 200 * 16, 140 * 16);
  // Front arm holding the compass.
  p.setPen(Outline());
  p.setBrush(kTeal);
  p.drawRoundedRect(QRectF(38, 48, 8, 20), 3, 3);
  p.setBrush(kSkin);
  p.drawEllipse(QRectF(38, 66, 8, 8));
  p.setBrush(kYellow);
  p.drawEllipse(QRectF(34, 68, 18, 18));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(37, 71, 12, 12));
  p.setPen(Qt::NoPen);
  p.setBrush(kCoral);
  p.drawPolygon(QPolygonF({QPointF(43, 72), QPointF(44.8, 77), QPointF(41.2, 77)}));
  p.setBrush(kNavy);
  p.drawPolygon(QPolygonF({QPointF(43, 82), QPointF(44.8, 77), QPointF(41.2, 77)}));
  return image;
}

// One column of the door wall: bricks, a door with a white plaque where the door label sits, and
// a skirting board. The main menu tiles it six columns wide and two rows high.
QImage DrawParte() {
  const int w = 176, h = 384;
  QImage image = Canvas(w, h, QColor(0xF3, 0xE3, 0xCF));
  QPainter p(&image);
  // Bricks in soft peach, staggered rows of 12 pixels.
  const QColor brick(0xF0, 0xB8, 0x8F), brickLight(0xF5, 0xC8, 0xA3);
  for (int row = 0; row * 12 < h; ++row) {
    const int offset = row % 2 ? 22 : 0;
    for (int x = -44 + offset; x < w; x += 44) {
      p.fillRect(QRect(x + 1, row * 12 + 1, 42, 10), (row + x / 44) % 3 ? brick : brickLight);
    }
  }
  Smooth(p);
  // A top band and a lamp over the door.
  p.fillRect(QRect(0, 0, w, 14), kDeepTeal);
  p.fillRect(QRect(0, 14, w, 3), kYellow);
  p.setPen(Outline());
  p.setBrush(kYellow);
  p.drawChord(QRectF(73, 64, 28, 24), 0, 180 * 16);
  p.setPen(QPen(kNavy, 2));
  p.drawLine(QPointF(87, 17), QPointF(87, 64));
  // Door frame and door.
  p.setPen(Outline(1.5));
  p.setBrush(QColor(0xFD, 0xF8, 0xEE));
  p.drawRoundedRect(QRectF(26, 96, 122, 264), 10, 10);
  QLinearGradient wood(34, 0, 140, 0);
  wood.setColorAt(0, kTeal);
  wood.setColorAt(1, kDeepTeal);
  p.setBrush(wood);
  p.drawRoundedRect(QRectF(34, 104, 106, 256), 6, 6);
  // Plaque behind the door label, and two panels below it.
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(38, 130, 99, 104), 5, 5);
  p.setPen(QPen(kDeepTeal.darker(130), 1.2));
  p.setBrush(QColor(0x36, 0xAE, 0x9F));
  p.drawRoundedRect(QRectF(45, 246, 84, 44), 4, 4);
  p.drawRoundedRect(QRectF(45, 298, 84, 52), 4, 4);
  // Handle.
  p.setPen(Outline());
  p.setBrush(kYellow);
  p.drawEllipse(QRectF(123, 262, 9, 9));
  // Floor: skirting board and tiles.
  p.setPen(Qt::NoPen);
  p.fillRect(QRect(0, 360, w, 6), kNavy);
  p.fillRect(QRect(0, 366, w, 18), QColor(0xD9, 0xC3, 0xA5));
  p.setPen(QPen(QColor(0xC4, 0xAA, 0x88), 1));
  for (int x = 0; x < w; x += 22) p.drawLine(QPointF(x + 0.5, 366), QPointF(x + 0.5, 384));
  // A small mat in front of the door.
  p.setPen(Qt::NoPen);
  p.setBrush(kCoral);
  p.drawRoundedRect(QRectF(49, 366, 76, 8), 3, 3);
  return image;
}

// A small cartoon helicopter flying to the right, on white.
QImage DrawHeli() {
  QImage image = Canvas(96, 56, Qt::white);
  QPainter p(&image);
  Smooth(p);
  p.setPen(Outline(1.4));
  // Tail boom and rotor.
  p.setBrush(kCoral);
  QPainterPath tail;
  tail.moveTo(30, 24);
  tail.lineTo(4, 20);
  tail.lineTo(4, 27);
  tail.lineTo(30, 32);
  tail.closeSubpath();
  p.drawPath(tail);
  p.setBrush(kYellow);
  p.drawEllipse(QRectF(0, 14, 11, 11));
  p.drawLine(QPointF(5.5, 12), QPointF(5.5, 27));
  // Skids.
  p.setPen(QPen(kNavy, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(38, 44), QPointF(36, 50));
  p.drawLine(QPointF(66, 44), QPointF(68, 50));
  p.drawLine(QPointF(28, 50), QPointF(80, 50));
  p.drawArc(QRectF(76, 44, 8, 6), 270 * 16, 90 * 16);
  // Body and cockpit.
  p.setPen(Outline(1.4));
  p.setBrush(kCoral);
  p.drawRoundedRect(QRectF(26, 14, 58, 32), 16, 16);
  p.setBrush(kSky);
  QPainterPath glass;
  glass.moveTo(60, 17);
  glass.quadTo(81, 18, 82, 32);
  glass.lineTo(60, 32);
  glass.closeSubpath();
  p.drawPath(glass);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(64, 20, 6, 4));
  p.setBrush(kYellow);
  p.drawRoundedRect(QRectF(34, 33, 22, 4), 2, 2);
  // Mast and main rotor.
  p.setPen(Outline(1.4));
  p.setBrush(kNavy);
  p.drawRect(QRectF(52, 8, 4, 7));
  p.drawRoundedRect(QRectF(14, 4, 80, 4), 2, 2);
  return image;
}

// The floor behind every content screen: calm cream tiles with a faint joint.
QImage DrawSuelo() {
  QImage image = Canvas(64, 64, QColor(0xFB, 0xF4, 0xE6));
  QPainter p(&image);
  p.fillRect(QRect(0, 0, 32, 32), QColor(0xF8, 0xEF, 0xDE));
  p.fillRect(QRect(32, 32, 32, 32), QColor(0xF8, 0xEF, 0xDE));
  p.setPen(QColor(0xEE, 0xE2, 0xCC));
  p.drawLine(0, 0, 63, 0);
  p.drawLine(0, 0, 0, 63);
  p.drawLine(0, 32, 63, 32);
  p.drawLine(32, 0, 32, 63);
  Smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF1, 0xE4, 0xCB));
  p.drawEllipse(QRectF(14, 14, 4, 4));
  p.drawEllipse(QRectF(46, 46, 4, 4));
  return image;
}

// The side strips: a teal band with a light edge towards the screen and a chain of dots.
QImage DrawSideStrip(bool right) {
  const int w = 16, h = 128;
  QImage image = Canvas(w, h, kTeal);
  QPainter p(&image);
  QLinearGradient band(0, 0, w, 0);
  band.setColorAt(right ? 1 : 0, kDeepTeal);
  band.setColorAt(right ? 0 : 1, kTeal);
  p.fillRect(QRect(0, 0, w, h), band);
  p.fillRect(QRect(right ? 0 : w - 3, 0, 2, h), kYellow);
  p.fillRect(QRect(right ? 2 : w - 1, 0, 1, h), kCream);
  Smooth(p);
  p.setPen(Qt::NoPen);
  const qreal cx = right ? 9.5 : 6.5;
  for (int k = 0; k < 4; ++k) {
    p.setBrush(k % 2 ? kYellow : kCoral);
    p.drawEllipse(QPointF(cx, 16 + 32 * k), 2.6, 2.6);
  }
  return image;
}

// The top strip: a teal band with a yellow and cream rule at the bottom and a row of small dots.
QImage DrawTopStrip() {
  const int w = 1024, h = 24;
  QImage image = Canvas(w, h, kTeal);
  QPainter p(&image);
  QLinearGradient band(0, 0, 0, h);
  band.setColorAt(0, kDeepTeal);
  band.setColorAt(1, kTeal);
  p.fillRect(QRect(0, 0, w, h), band);
  p.fillRect(QRect(0, h - 3, w, 2), kYellow);
  p.fillRect(QRect(0, h - 1, w, 1), kCream);
  Smooth(p);
  p.setPen(Qt::NoPen);
  for (int x = 16, k = 0; x < w; x += 32, ++k) {
    p.setBrush(k % 3 == 0 ? kCoral : k % 3 == 1 ? kYellow : kCream);
    p.drawEllipse(QPointF(x, 10), 2.6, 2.6);
  }
  return image;
}

// The main menu places the sign and the decorative picture at these points of the door wall; their
// backgrounds are the wall behind them, so they sit on it without a seam.
constexpr int kRotulonLeft = 894, kRotulonTop = 312;
constexpr int kImagenLeft = 40, kImagenTop = 464;

QImage WallBehind(int left, int top, int w, int h) {
  const QImage wall = DrawParte();
  QImage image(w, h, QImage::Format_RGB32);
  QPainter p(&image);
  for (int y = -(top % wall.height()); y < h; y += wall.height())
    for (int x = -(left % wall.width()); x < w; x += wall.width()) p.drawImage(x, y, wall);
  return image;
}

// The "Dejar de estudiar" sign: a yellow board hanging from two rings over the brick wall.
QImage DrawRotulon() {
  QImage image = WallBehind(kRotulonLeft, kRotulonTop, 97, 42);
  QPainter p(&image);
  Smooth(p);
  p.setPen(Outline(1.6));
  p.setBrush(QColor(0xFF, 0xE7, 0xA3));
  p.drawRoundedRect(QRectF(2, 2, 93, 38), 7, 7);
  p.setPen(QPen(kCoral, 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(6, 6, 85, 30), 5, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(kNavy);
  for (const QPointF& nail : {QPointF(9, 9), QPointF(88, 9), QPointF(9, 33), QPointF(88, 33)}) p.drawEllipse(nail, 1.4, 1.4);
  return image;
}

// The decorative picture of the main menu: a notice board with a compass, a cap and books, on an
// easel in front of the first door of the lower row, which has no label.
QImage DrawImagen() {
  QImage image = WallBehind(kImagenLeft, kImagenTop, 104, 280);
  QPainter p(&image);
  Smooth(p);
  // Easel legs.
  p.setPen(QPen(kHair, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(22, 150), QPointF(10, 274));
  p.drawLine(QPointF(82, 150), QPointF(94, 274));
  p.drawLine(QPointF(52, 150), QPointF(52, 270));
  // Board.
  p.setPen(Outline(2));
  p.setBrush(QColor(0xC8, 0x8B, 0x5A));
  p.drawRoundedRect(QRectF(4, 6, 96, 170), 8, 8);
  p.setBrush(QColor(0xFD, 0xF8, 0xEE));
  p.drawRoundedRect(QRectF(11, 13, 82, 156), 5, 5);
  // Compass rose.
  const QPointF c(52, 58);
  p.setBrush(kYellow);
  p.drawEllipse(c, 30, 30);
  p.setBrush(Qt::white);
  p.drawEllipse(c, 24, 24);
  p.setPen(QPen(kNavy, 1));
  p.setBrush(kCoral);
  p.drawPolygon(QPolygonF({c + QPointF(0, -22), c + QPointF(6, 0), c + QPointF(-6, 0)}));
  p.setBrush(kNavy);
  p.drawPolygon(QPolygonF({c + QPointF(0, 22), c + QPointF(6, 0), c + QPointF(-6, 0)}));
  p.setBrush(kTeal);
  p.drawPolygon(QPolygonF({c + QPointF(-22, 0), c + QPointF(0, -4), c + QPointF(0, 4)}));
  p.drawPolygon(QPolygonF({c + QPointF(22, 0), c + QPointF(0, -4), c + QPointF(0, 4)}));
  p.setBrush(kYellow);
  p.drawEllipse(c, 3, 3);
  // Graduation cap.
  p.setPen(Outline(1.4));
  p.setBrush(kNavy);
  p.drawRect(QRectF(24, 108, 22, 10));
  p.drawPolygon(QPolygonF({QPointF(35, 98), QPointF(54, 106), QPointF(35, 114), QPointF(16, 106)}));
  p.setPen(QPen(kYellow, 1.6));
  p.drawLine(QPointF(35, 106), QPointF(50, 110));
  p.drawLine(QPointF(50, 110), QPointF(50, 120));
  // Books.
  p.setPen(Outline(1.2));
  const QColor books[] = {kCoral, kTeal, kYellow};
  for (int k = 0; k < 3; ++k) {
    p.setBrush(books[k]);
    p.drawRoundedRect(QRectF(58 + 9 * k, 98 + (k == 1 ? 4 : 0), 8, 30 - (k == 1 ? 4 : 0)), 1.5, 1.5);
  }
  // Notes pinned below.
  p.setBrush(QColor(0xBF, 0xE6, 0xE1));
  p.drawRect(QRectF(18, 134, 30, 26));
  p.setBrush(QColor(0xFF, 0xE7, 0xA3));
  p.drawRect(QRectF(56, 136, 30, 24));
  p.setPen(QPen(kNavy, 1));
  for (int k = 0; k < 3; ++k) {
    p.drawLine(QPointF(22, 141 + 6 * k), QPointF(44, 141 + 6 * k));
    p.drawLine(QPointF(60, 143 + 6 * k), QPointF(82, 143 + 6 * k));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kCoral);
  p.drawEllipse(QPointF(33, 134), 2.5, 2.5);
  p.drawEllipse(QPointF(71, 136), 2.5, 2.5);
  return image;
}

struct Picture {
  PictureSize size;
  std::function<QImage()> draw;
};

const std::array<Picture, 9>& Pictures() {
  static const std::array<Picture, 9> pictures = {{
      {kPictureSizes[0], DrawChica},
      {kPictureSizes[1], DrawParte},
      {kPictureSizes[2], DrawHeli},
      {kPictureSizes[3], DrawSuelo},
      {kPictureSizes[4], [] { return DrawSideStrip(true); }},
      {kPictureSizes[5], [] { return DrawSideStrip(false); }},
      {kPictureSizes[6], DrawTopStrip},
      {kPictureSizes[7], DrawRotulon},
      {kPictureSizes[8], DrawImagen},
  }};
  return pictures;
}

void CompilePicturesStep(Compilation& c) { CompilePictures(c); }
const StepRegistration kPicturesStep(50, "pictures", CompilePicturesStep);

}  // namespace

const std::array<PictureSize, 9> kPictureSizes = {{
    {"chica.bmp", 56, 134},
    {"parte", 176, 384},
    {"heli.bmp", 96, 56},
    {"suelo", 64, 64},
    {"marcod", 16, 128},
    {"marcoi", 16, 128},
    {"marcoar", 1024, 24},
    {"rotulon.bmp", 97, 42},
    {"imagen", 104, 280},
}};

void CompilePictures(Compilation& c) {
  for (const auto& picture : Pictures()) c.output(picture.size.file, EncodeBmp(picture.draw()));
}

}  // namespace brujula::datac
