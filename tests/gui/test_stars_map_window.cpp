/*
 * Checks the small stars map window: where it stands, how hovering and clicking pick a region,
 * when its timer runs and how marked regions pulse. Each test gets a new context holding a plain
 * map picture and a mask with two set pixels, and a new window built on that context. Pointer
 * input goes through the mask to the current region, the caption and the chosen callback. The
 * pulse tests call the timer's method directly and read the picture back, so they do not wait for
 * the clock.
 */
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QMouseEvent>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "gui/screens/dialogs/stars_map_window.h"
#include "helpers/test_context.h"
#include "helpers/user_input.h"

using namespace brujula::gui;
using brujula::gui::testing::TestContext;
using namespace brujula::gui::testing;

namespace {

// A single flat colour, so that a pixel differing from it shows that something was drawn there.
const QColor kLand(200, 230, 200);

// A 281 x 196 map with region 13 at pixel (50, 60) and a value past the regions (25) at (70, 80).
void LayOutMap(TestContext& t) {
  QImage map(281, 196, QImage::Format_RGB32);
  map.fill(kLand);
  t.pictures[brujula::SharedPicture::Mapa] = map;
  t.state.masks->mapa.set(50, 60, 13);
  t.state.masks->mapa.set(70, 80, 25);
}

}  // namespace

class TestStarsMapWindow : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test and each data row on the same object, which is why the
  // list of chosen regions is emptied here.
  void init() {
    t = std::make_unique<TestContext>();
    // The map comes before the window is built: tests that never call ShowStars() already expect
    // the picture in it.
    LayOutMap(*t);
    form = std::make_unique<StarsMapWindow>(t->ctx);
    form->regionName = [](int r) { return "Region " + std::to_string(r); };
    form->onRegionChosen = [this](int r) { chosen.append(r); };
    chosen.clear();
  }
  void cleanup() {
    // The window goes first, because it was built on the context that the next line destroys.
    form.reset();
    t.reset();
  }

  void placesTheWindowByThePicture() {
    QCOMPARE(form->objectName(), QString("Form7"));
    QCOMPARE(form->pos(), QPoint(1004 - 281, 0));
    QCOMPARE(form->size(), QSize(271, 176));
    QCOMPARE(form->MapaEstrellas->geometry(), QRect(0, 0, 281, 196));
    QCOMPARE(form->MapaEstrellas->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(form->TimerEstrellas->interval(), 200);
    QVERIFY(!form->TimerEstrellas->isActive());
    // The window is not shown in this test, so isVisible() would be false whatever the panel's own
    // state; isVisibleTo() tells whether the panel itself is hidden.
    QVERIFY(!form->PanelMapa->isVisibleTo(form.get()));
    QVERIFY(form->PanelMapa->font().bold());
    QCOMPARE(form->PanelMapa->font().pointSize(), 10);
  }

  void hoverNamesTheRegion_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("region");
    QTest::addColumn<QString>("caption");
    QTest::newRow("no region under the pointer") << QPoint(10, 10) << 0 << "";
    QTest::newRow("region 13") << QPoint(50, 60) << 13 << "Region 13";
    // The value is still stored as the current region, but it has no name to show.
    QTest::newRow("a value past the regions") << QPoint(70, 80) << 25 << "";
  }
  void hoverNamesTheRegion() {
    QFETCH(QPoint, at);
    QFETCH(int, region);
    QFETCH(QString, caption);
    form->ShowStars();
    MoveMouse(form->MapaEstrellas, at);
    QVERIFY(form->PanelMapa->isVisible());
    QCOMPARE(form->PanelMapa->pos(), at);
    QCOMPARE(form->PanelMapa->width(), 115);
    QCOMPARE(form->PanelMapa->text(), caption);
    QCOMPARE(t->state.map.currentRegion, region);
  }

  void hoverOutsideTheMapChangesNothing() {
    form->ShowStars();
    // Coordinates count from 1 here: 0 is already outside, and so is one past the width (282) or
    // the height (197). The current region keeps its starting value, 1.
    for (QPoint at : {QPoint(0, 50), QPoint(282, 50), QPoint(50, 0), QPoint(50, 197)}) MoveMouse(form->MapaEstrellas, at);
    QVERIFY(!form->PanelMapa->isVisibleTo(form.get()));
    QCOMPARE(t->state.map.currentRegion, 1);
  }

  void clickChoosesOnlyRegions() {
    form->ShowStars();
    MoveAndClick(form->MapaEstrellas, QPoint(10, 10));
    MoveAndClick(form->MapaEstrellas, QPoint(70, 80));
    QCOMPARE(chosen, QList<int>());
    MoveAndClick(form->MapaEstrellas, QPoint(50, 60));
    QCOMPARE(chosen, QList<int>({13}));
    QCOMPARE(form->PanelMapa->text(), QString("Region 13"));
    // A double click chooses the region once; a release without its press is no click.
    DoubleClickAt(form->MapaEstrellas, QPoint(50, 60));
    QCOMPARE(chosen, QList<int>({13, 13}));
    QTest::mouseRelease(form->MapaEstrellas, Qt::LeftButton, {}, QPoint(50, 60));
    QCOMPARE(chosen, QList<int>({13, 13}));
  }

  // At its first place the window would span x 723 to 994, past the edge of an 800 pixel screen,
  // so showing it has to move it left.
  void shownInsideTheScreen() {
    // Whatever the screen's size (the offscreen one is 800 x 800), the whole map is on it.
    form->ShowStars();
    const QRect screen = form->screen()->availableGeometry();
    QVERIFY2(screen.contains(form->frameGeometry()),
             qPrintable(QString("%1,%2 %3x%4 in %5x%6 frame %7x%8").arg(form->x()).arg(form->y()).arg(form->width()).arg(form->height()).arg(screen.width()).arg(screen.height()).arg(form->frameGeometry().width()).arg(form->frameGeometry().height())));
  }

  void itsCloseButtonAndEscHideItWithItsTimer() {
    form->ShowStars();
    QVERIFY(form->isVisible());
    QVERIFY(form->TimerEstrellas->isActive());
    CloseWindow(form.get());
    QVERIFY(!form->isVisible());
    QVERIFY(!form->TimerEstrellas->isActive());
    // Shown again by the next study, it runs again.
    form->ShowStars();
    QVERIFY(form->isVisible());
    QVERIFY(form->TimerEstrellas->isActive());
    QTest::keyClick(form.get(), Qt::Key_Escape);
    QVERIFY(!form->isVisible());
    QVERIFY(!form->TimerEstrellas->isActive());
    form->ShowStars();
    QVERIFY(form->TimerEstrellas->isActive());
  }

  void noMarkedRegionDrawsNothing() {
    const QImage before = form->starsImage();
    for (int i = 0; i < 6; ++i) form->TimerEstrellasTimer();
    QCOMPARE(form->starsImage(), before);
    // Images of different formats never compare equal, hence the conversion before comparing.
    QCOMPARE(form->MapaEstrellas->pixmap().toImage().convertToFormat(QImage::Format_RGB32), before);
  }

  // The window is never shown, so its timer is off and the six calls are the only ticks: two full
  // rounds of the three sizes.
  void markedRegionPulses() {
    t->state.map.regionHasPlaces[13] = true;
    const QPoint centre(brujula::RegionPointX[13], brujula::RegionPointY[13]);
    const QPoint ring(centre.x() + 3, centre.y());  // only the largest mark reaches it
    QList<int> sizes;
    QSet<QRgb> centreColours;
    for (int i = 0; i < 6; ++i) {
      form->TimerEstrellasTimer();
      // The size read is the one the next tick will draw: after the third tick it is already 0,
      // while the largest mark is on the picture and reaches the ring.
      sizes.append(form->starSize());
      const QImage shown = form->MapaEstrellas->pixmap().toImage();
      QVERIFY(shown.pixelColor(centre) != kLand);
      centreColours.insert(shown.pixel(centre));
      if (i == 2) QCOMPARE(shown.pixelColor(ring), QColor(Qt::white));
      if (i == 1) QCOMPARE(shown.pixelColor(ring), kLand);
    }
    QCOMPARE(sizes, QList<int>({1, 2, 0, 1, 2, 0}));
    QVERIFY2(centreColours.size() >= 2, "the mark keeps one colour");
    // Nothing was drawn on the picture the other map screens share, nor away from the regions marked.
    QCOMPARE(t->pictures[brujula::SharedPicture::Mapa].pixelColor(centre), kLand);
    QCOMPARE(form->starsImage().pixelColor(brujula::RegionPointX[1], brujula::RegionPointY[1]), kLand);
  }

  void marksOfAnEarlierStudyGoAway() {
    t->state.map.regionHasPlaces[13] = true;
    // Three ticks leave the largest mark on region 13, so the next tick has the most to wipe.
    for (int i = 0; i < 3; ++i) form->TimerEstrellasTimer();
    t->state.map.regionHasPlaces[13] = false;
    t->state.map.regionHasPlaces[2] = true;
    form->TimerEstrellasTimer();
    QCOMPARE(form->starsImage().pixelColor(brujula::RegionPointX[13], brujula::RegionPointY[13]), kLand);
    QVERIFY(form->starsImage().pixelColor(brujula::RegionPointX[2], brujula::RegionPointY[2]) != kLand);
  }

 private:
  std::unique_ptr<TestContext> t;
  std::unique_ptr<StarsMapWindow> form;
  QList<int> chosen;
};

QTEST_MAIN(TestStarsMapWindow)
#include "test_stars_map_window.moc"
