#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <map>
#include <vector>

#include "gui/resources/icons.h"

using namespace brujula::gui;

namespace {

// The numbers the screens ask for (the menu list uses all of 0 to 43).
const std::vector<int> kUniversityNumbersInUse{1, 2, 3, 5};
const std::vector<int> kBranchNumbersInUse{0, 1, 2, 3, 4, 5};

struct Look {
  int opaqueColours = 0;    // distinct colours among fully opaque pixels
  double pictureShare = 0;  // share of the square covered by opaque pixels unlike the background
};

// The background is the commonest colour: the tile, or transparency for the icons without one.
Look LookAt(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  QRgb background = 0;
  int backgroundCount = 0;
  int opaque = 0;
  Look look;
  for (const auto& [colour, count] : counts) {
    if (qAlpha(colour) == 255) {
      ++look.opaqueColours;
      opaque += count;
    }
    if (count > backgroundCount) {
      background = colour;
      backgroundCount = count;
    }
  }
  if (qAlpha(background) == 255) opaque -= backgroundCount;
  look.pictureShare = double(opaque) / (image.width() * image.height());
  return look;
}

}  // namespace

class TestIcons : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void everyIconInUseIsDrawnAtItsSize_data();
  void everyIconInUseIsDrawnAtItsSize();
  void numbersOutsideTheSetsGiveNothing();
  void iconsOfOneSetAreAllDifferent();
  void setsAreDrawnOnce();
  void contactSheet();
};

void TestIcons::everyIconInUseIsDrawnAtItsSize_data() {
  QTest::addColumn<int>("set");
  QTest::addColumn<int>("number");
  QTest::addColumn<int>("size");
  for (int n = 0; n < kMenuIconCount; ++n)
    QTest::addRow("menu %d", n) << 0 << n << kMenuIconSize;
  for (const int n : kUniversityNumbersInUse)
    QTest::addRow("university %d", n) << 1 << n << kUniversityIconSize;
  for (const int n : kBranchNumbersInUse)
    QTest::addRow("branch %d", n) << 2 << n << kBranchPictureSize;
}

void TestIcons::everyIconInUseIsDrawnAtItsSize() {
  QFETCH(int, set);
  QFETCH(int, number);
  QFETCH(int, size);
  const QPixmap& icon = set == 0 ? MenuIcon(number) : set == 1 ? UniversityIcon(number) : BranchPicture(number);
  QVERIFY(!icon.isNull());
  QCOMPARE(icon.size(), QSize(size, size));
  // A real picture: several flat colours, and a pictogram covering a fair part of the square
  // (not just a tile or a dot of colour).
  const Look look = LookAt(icon);
  QVERIFY2(look.opaqueColours >= 3, qPrintable(QString("only %1 opaque colours").arg(look.opaqueColours)));
  QVERIFY2(look.pictureShare >= 0.12, qPrintable(QString("pictogram covers %1").arg(look.pictureShare)));
}

void TestIcons::numbersOutsideTheSetsGiveNothing() {
  for (const int n : {-1, kMenuIconCount, 100}) QVERIFY2(MenuIcon(n).isNull(), qPrintable(QString::number(n)));
  for (const int n : {-1, 0, 4, 6, 43}) QVERIFY2(UniversityIcon(n).isNull(), qPrintable(QString::number(n)));
  for (const int n : {-1, kBranchPictureCount}) QVERIFY2(BranchPicture(n).isNull(), qPrintable(QString::number(n)));
}

// A table row copied twice would show two meanings with one picture.
void TestIcons::iconsOfOneSetAreAllDifferent() {
  const std::vector<std::pair<const char*, std::vector<const QPixmap*>>> sets = [] {
    std::vector<const QPixmap*> menu, university, branches;
    for (int n = 0; n < kMenuIconCount; ++n) menu.push_back(&MenuIcon(n));
    for (const int n : kUniversityNumbersInUse) university.push_back(&UniversityIcon(n));
    for (const int n : kBranchNumbersInUse) branches.push_back(&BranchPicture(n));
    return std::vector<std::pair<const char*, std::vector<const QPixmap*>>>{
        {"menu", menu}, {"university", university}, {"branch", branches}};
  }();
  for (const auto& [name, icons] : sets) {
    for (size_t i = 0; i < icons.size(); ++i)
      for (size_t j = i + 1; j < icons.size(); ++j)
        QVERIFY2(icons[i]->toImage() != icons[j]->toImage(),
                 qPrintable(QString("%1 icons %2 and %3 are the same picture").arg(name).arg(i).arg(j)));
  }
}

void TestIcons::setsAreDrawnOnce() {
  QCOMPARE(&MenuIcon(8), &MenuIcon(8));
  QCOMPARE(MenuIcon(8).cacheKey(), MenuIcon(8).cacheKey());
  QCOMPARE(&UniversityIcon(3), &UniversityIcon(3));
  QCOMPARE(&BranchPicture(2), &BranchPicture(2));
}

// With BRUJULA_LOOK_AT naming a folder, writes icons-sheet.png there: every icon at its own size
// on the list colours, and enlarged four times (three for the branch pictures) with its number.
void TestIcons::contactSheet() {
  const QString folder = qEnvironmentVariable("BRUJULA_LOOK_AT");
  if (folder.isEmpty() || !QDir(folder).exists()) QSKIP("BRUJULA_LOOK_AT does not name a folder");

  const int zoom = 4;
  const int cell = kMenuIconSize * zoom + 16;
  const int columns = 11;
  const int menuRows = (kMenuIconCount + columns - 1) / columns;
  const int width = columns * cell + 20;
  const int realRowHeight = 2 * (kMenuIconSize + 8) + 20;
  const int height = 34 + realRowHeight + menuRows * (cell + 14) + 10 + 24 + 3 * kBranchPictureSize + 30;
  QImage sheet(width, height, QImage::Format_ARGB32);
  sheet.fill(QColor(0xF7, 0xF4, 0xEC));
  QPainter p(&sheet);
  QFont font = p.font();
  font.setPixelSize(12);
  p.setFont(font);
  p.setPen(Qt::black);

  int y = 10;
  p.drawText(10, y + 12, "Menu icons at real size, on cream and on white:");
  y += 24;
  for (int n = 0; n < kMenuIconCount; ++n) p.drawPixmap(10 + n * (kMenuIconSize + 4), y, MenuIcon(n));
  p.fillRect(0, y + kMenuIconSize + 6, width, kMenuIconSize + 8, Qt::white);
  for (int n = 0; n < kMenuIconCount; ++n)
    p.drawPixmap(10 + n * (kMenuIconSize + 4), y + kMenuIconSize + 10, MenuIcon(n));
  y += realRowHeight;

  for (int n = 0; n < kMenuIconCount; ++n) {
    const int x = 10 + (n % columns) * cell;
    const int top = y + (n / columns) * (cell + 14);
    p.drawPixmap(QRect(x, top, kMenuIconSize * zoom, kMenuIconSize * zoom), MenuIcon(n));
    p.drawText(x, top + kMenuIconSize * zoom + 14, QString::number(n));
  }
  y += menuRows * (cell + 14) + 10;

  p.drawText(10, y + 12, "University icons 1, 2, 3, 5 (real size and x4) and branch pictures 0-5 (real size and x3):");
  y += 24;
  int x = 10;
  for (const int n : kUniversityNumbersInUse) {
    p.drawPixmap(x, y, UniversityIcon(n));
    p.drawPixmap(QRect(x + 22, y, kUniversityIconSize * zoom, kUniversityIconSize * zoom), UniversityIcon(n));
    p.drawText(x, y + kUniversityIconSize * zoom + 14, QString::number(n));
    x += 22 + kUniversityIconSize * zoom + 20;
  }
  for (const int n : kBranchNumbersInUse) {
    p.drawPixmap(x, y, BranchPicture(n));
    p.drawPixmap(QRect(x + 46, y, kBranchPictureSize * 3, kBranchPictureSize * 3), BranchPicture(n));
    p.drawText(x, y + kBranchPictureSize * 3 + 14, QString::number(n));
    x += 46 + kBranchPictureSize * 3 + 14;
  }
  p.end();
  QVERIFY(sheet.save(QDir(folder).filePath("icons-sheet.png")));
}

QTEST_MAIN(TestIcons)
#include "test_icons.moc"
