// The main menu on the smallest data folder ("Texto N" on line N of the texts): its doors and their
// texts, the walk and the greeting, the door animation and zoom that open each door's screen, the
// "Dejar de estudiar" sign, the language configuration and the leave question.
#include <sys/stat.h>

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "core/startup/data_startup.h"
#include "core/views/menu/menu_doors.h"
#include "fixtures/minimal_folder.h"
#include "gui/platform/gradient_button.h"
#include "gui/platform/qt_translations.h"
#include "gui/platform/shadow_label.h"
#include "gui/screens/dialogs/question_dialog.h"
#include "gui/screens/menu/main_menu.h"
#include "gui/startup/picture_loader.h"
#include "gui/startup/screen_creation.h"
#include "helpers/started_program.h"
#include "helpers/test_context.h"
#include "helpers/user_input.h"

using namespace brujula;
using namespace brujula::gui;

namespace {

using Program = gui::testing::StartedProgram;

// Reads the palette rather than painted pixels, so it tells which colour the menu assigned to the
// control, whether or not the control is on show.
QColor TextColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
QColor Background(const QWidget* w) { return w->palette().color(QPalette::Window); }

// A click where the window system would deliver it: to the topmost control at that point of the wall.
void ClickWall(MainMenu& m, const QPoint& at) {
  // Points are in the coordinates of the widget that holds mosaico. childAt() passes over hidden
  // controls and gives null where no child lies, in which case the holder itself takes the event.
  // mapFrom() then turns the point into the target's own coordinates.
  QWidget* client = m.mosaico->parentWidget();
  QWidget* target = client->childAt(at);
  if (!target) target = client;
  testing::MoveAndClick(target, target->mapFrom(client, at));
}

// The mouse moved to a point of the wall, delivered to the topmost control there.
void MoveOnWall(MainMenu& m, const QPoint& at) {
  QWidget* client = m.mosaico->parentWidget();
  QWidget* target = client->childAt(at);
  if (!target) target = client;
  testing::MoveMouse(target, target->mapFrom(client, at));
}

// A click on an option button's circle.
void ChooseOption(QRadioButton* option) {
  // The point is 8 pixels from the left edge at mid-height, on the circle. The middle of the
  // widget, where mouseClick() aims by default, may lie beyond the caption, outside the area in
  // which a radio button takes clicks.
  QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
  // A failure here is recorded but leaves just this helper; the calling test goes on with its next
  // line.
  QVERIFY(option->isChecked());
}

// How many pixels of a control's picture are of a colour.
int PixelsOf(QWidget* w, const QColor& colour) {
  // grab() paints the control into a picture, so unlike TextColour this sees what is really drawn.
  // The match is exact: pixels blended by smoothing at the edges are not counted.
  const QImage picture = w->grab().toImage();
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) count += QColor(picture.pixel(x, y)) == colour;
  return count;
}

}  // namespace

// Qt Test runs the private slots one by one; a slot whose name ends in _data supplies the rows for
// the slot of the same name without the ending. Most tests call the timer handlers themselves
// (pilotoTimer, TimerPuertaTimer, TimerZoomTimer) or let finishDoor() do it, so an animation is
// stepped tick by tick without waiting for real time.
class TestMainMenu : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test and again before each data row, so languages, focus or removed files
  // left by one case don't reach the next.
  void init() { p = std::make_unique<Program>(); }
  void cleanup() { p.reset(); }

  void doorsSitAtTheirPlacesWithTheirTexts_data() {
    QTest::addColumn<int>("door");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    // The hint's closing line break is part of the expected text; the comparison is exact.
    QTest::newRow("1") << 1 << QRect(48, 144, 83, 20) << "Texto 84" << "Texto 306\nTexto 551\n";
    QTest::newRow("2") << 2 << QRect(224, 136, 83, 44) << "Texto 103" << "Texto 224";
    QTest::newRow("5") << 5 << QRect(744, 144, 83, 20) << "Texto 512"
                       << "Texto 113\nTexto 154\nTexto 155\nTexto 156\nTexto 157\nTexto 158\nTexto 159";
    QTest::newRow("7") << 7 << QRect(224, 536, 88, 40) << "Texto 622 Texto 623" << "Texto 641";
    QTest::newRow("8") << 8 << QRect(400, 528, 83, 80) << "Texto 8\nTexto 9\nTexto 10\nTexto 11"
                       << "Texto 305\nTexto 301\nTexto 302";
    QTest::newRow("9") << 9 << QRect(568, 528, 83, 81) << "Texto 8\nTexto 9\nTexto 10\nTexto 12"
                       << "Texto 305\nTexto 509 Texto 510";
    // Doors 10 and 11 have no hint, which is why leftHalfWayTheMenuComesBackClean excuses them
    // when it checks that the hints are back.
    QTest::newRow("10") << 10 << QRect(744, 536, 83, 48) << "Texto 121\nTexto 396" << "";
    QTest::newRow("11") << 11 << QRect(920, 536, 83, 16) << "Texto 6" << "";
  }
  void doorsSitAtTheirPlacesWithTheirTexts() {
    QFETCH(int, door);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QLabel* label = p->menu().doorLabel(door);
    QCOMPARE(label->geometry(), geometry);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->toolTip(), hint);
    QCOMPARE(label->toolTipDuration(), 30000);
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QVERIFY(label->wordWrap());
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(TextColour(label), QColor(0x00, 0x00, 0x80));
    QCOMPARE(Background(label), QColor(Qt::white));
    QCOMPARE(label->font().family(), QString("Arial"));
    // Door 7 is the exception in size: its caption is set at 9 points, the other listed doors at
    // 10.
    QCOMPARE(label->font().pointSize(), door == 7 ? 9 : 10);
  }

  void theOtherControlsOfTheWall() {
    MainMenu& m = p->menu();
    QCOMPARE(m.windowTitle(), QString::fromUtf8("Travesía Rivodiv"));
    QCOMPARE(m.size(), QSize(1024, 768));
    QCOMPARE(m.mosaico->geometry(), QRect(0, 0, 1024, 768));
    QCOMPARE(m.LabelDejar->text(), QString("Texto 587\nTexto 588"));
    QCOMPARE(TextColour(m.LabelDejar), QColor(0x00, 0x00, 0xFF));
    QCOMPARE(m.ImageDejar->toolTip(), QString("Texto 580"));
    QCOMPARE(m.ImageDejar->geometry(), QRect(894, 312, 97, 42));
    QCOMPARE(m.BotRetroce->text(), QString("Texto 222"));
    QCOMPARE(m.BotRetroce->geometry(), QRect(544, 312, 145, 33));
    QVERIFY(m.BotRetroce->font().bold());
    QCOMPARE(m.BotRetroce->font().pointSize(), 8);
    QCOMPARE(m.BotRetroce->roundness(), 4);
    QCOMPARE(m.LabelAno->text(), QString("2015/16"));
    QCOMPARE(m.LabelAno->pos(), QPoint(440, 648));
    QCOMPARE(m.LabelAno->captionColour(), QColor(0x00, 0x00, 0x80));
    QCOMPARE(m.LabelAno->shadowColour(), QColor(Qt::white));
    QCOMPARE(m.LabelBocadillo1->text(), QString("Texto 264\nBrujula.\nTexto 175 2015/16."));
    QCOMPARE(m.labelBocadillo2->text(), QString("Texto 16\nTexto 265\nTexto 266\nTexto 267"));
    QCOMPARE(m.Imagefaraon->pos(), QPoint(40, 464));
    QCOMPARE(m.Imagefaraon->pixmap().size(), QSize(60, 60));
    QCOMPARE(m.PanelConfig->geometry(), QRect(448, 184, 344, 296));
    QVERIFY(m.PanelConfig->isHidden());
    QCOMPARE(Background(m.PanelConfig), QColor(0xFD, 0xEC, 0xC0));
    QCOMPARE(m.PanelCofiIdioma->geometry(), QRect(40, 32, 162, 145));
    // findChild() without a name returns a QLabel found under the panel, here its title; the
    // options are radio buttons and don't match the type.
    QCOMPARE(m.PanelCofiIdioma->findChild<QLabel*>()->text(), QString("Texto 860"));
    QCOMPARE(m.ButtonGrabar->text(), QString("Texto 861"));
    QCOMPARE(m.ButtonRetroConf->text(), QString("Texto 862"));
    QCOMPARE(Background(m.PanelCofiIdioma), QColor(Qt::white));
    QCOMPARE(m.cat->text(), QString("Catal./Valenc."));
    QCOMPARE(m.eus->pos(), QPoint(8, 112));
    // The folder starts with language 0, which is cas. The other tests show the rest of the
    // numbering: 1 cat, 2 gal, 3 eus.
    QVERIFY(m.cas->isChecked());
    QCOMPARE(m.Label12->text(), QString("Texto 863"));
    // The starting place of the walk: theGirlWalksInAndGreets expects its first step at 50 + 8 =
    // 58.
    QCOMPARE(m.anda->geometry(), QRect(50, 235, 56, 168));
    QVERIFY(m.piloto->isActive());
    QCOMPARE(m.piloto->interval(), 200);
    QCOMPARE(m.TimerZoom->interval(), 100);
    QCOMPARE(m.TimerTexto->interval(), 3000);
    QCOMPARE(m.ImageList1.size(), size_t{8});
    QVERIFY(m.ImageListPuerta.empty());  // drawn when a door first opens
    // Keep this after the check that ImageListPuerta is empty: by the time doorFrames() returns,
    // the frames are there to be measured.
    QCOMPARE(m.doorFrames()[7].size(), QSize(56, 168));
  }

  void theGirlWalksInAndGreets() {
    MainMenu& m = p->menu();
    QList<int> xs;
    // The count keeps the loop finite should the timer fail to stop, and the timer check cuts the
    // list short should it stop early; either way a later comparison fails instead of the test
    // hanging.
    for (int i = 0; i < 14 && m.piloto->isActive(); ++i) {
      m.pilotoTimer();
      xs << m.anda->x();
    }
    // Steps of 8 from x = 50: the fourteenth reaches 50 + 14 * 8 = 162. That same tick stops the
    // walk, starts the text timer and shows the balloon with its first text.
    QCOMPARE(xs, (QList<int>{58, 66, 74, 82, 90, 98, 106, 114, 122, 130, 138, 146, 154, 162}));
    QCOMPARE(m.anda->y(), 235);
    QVERIFY(!m.piloto->isActive());
    QVERIFY(m.TimerTexto->isActive());
    QVERIFY(!m.Bocadillo1->isHidden());
    QVERIFY(!m.LabelBocadillo1->isHidden());
    QVERIFY(m.labelBocadillo2->isHidden());
    // One tick swaps the first text for the second and stops the timer, so the greeting has two
    // texts and does not cycle.
    m.TimerTextoTimer();
    QVERIFY(!m.TimerTexto->isActive());
    QVERIFY(m.LabelBocadillo1->isHidden());
    QVERIFY(!m.labelBocadillo2->isHidden());
  }

  void hoverLightsTheDoorLabels() {
    MainMenu& m = p->menu();
    // A real mouse move reaches the handler through the label.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), m.LabelCat->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent() delivers the event at once, without the window system, and no button is held, so
    // it is a plain hover. The two calls after it go straight to the handlers.
    QApplication::sendEvent(m.LabelCat, &move);
    QCOMPARE(TextColour(m.LabelCat), QColor(0xFF, 0x00, 0x00));
    m.LabelAsistenteMouseMove();
    QCOMPARE(TextColour(m.LabelAsistente), QColor(0xFF, 0x00, 0x00));
    m.LabelDejarMouseMove();
    QCOMPARE(TextColour(m.LabelDejar), QColor(0x80, 0x00, 0x00));
    // Moving over the bare wall puts the door labels back to navy but leaves the sign as it is:
    // LabelDejar starts pure blue, turns dark red on the first hover and stays so.
    m.mosaicoMouseMove();
    QCOMPARE(TextColour(m.LabelCat), QColor(0x00, 0x00, 0x80));
    QCOMPARE(TextColour(m.LabelAsistente), QColor(0x00, 0x00, 0x80));
    QCOMPARE(TextColour(m.LabelDejar), QColor(0x80, 0x00, 0x00));
  }

  void aDoorOpensRisesZoomsAndShowsItsScreen() {
    MainMenu& m = p->menu();
    m.show();
    // One step of the walk first, so that the click has a walk in progress to stop.
    m.pilotoTimer();
    QTest::mouseClick(m.LabelCuesE, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(m.TimerPuerta->isActive());
    QVERIFY(!m.piloto->isActive());
    QVERIFY(m.Bocadillo1->isHidden());
    // While its door opens the label takes the cream background and gives up its hint; both are
    // undone later, the hint by the time the screen shows.
    QCOMPARE(Background(m.LabelCuesE), QColor(0xFD, 0xEC, 0xC0));
    QVERIFY(!m.hintShown(m.LabelCuesE));

    QList<QPoint> doorAt;
    while (m.TimerPuerta->isActive()) {
      m.TimerPuertaTimer();
      doorAt << m.anda->pos();
    }
    // Five ticks lift the door 10 pixels at a time, from the lower row's base of 510 to 470. The
    // tick that reaches the top also hides it and hands over to the zoom timer.
    QCOMPARE(doorAt, (QList<QPoint>{{572, 510}, {572, 500}, {572, 490}, {572, 480}, {572, 470}}));
    QVERIFY(m.anda->isHidden());
    QVERIFY(m.TimerZoom->isActive());

    // The wall picture is 32 x 32: door 9 is column 4 of the lower row.
    m.TimerZoomTimer();
    // The left edge is 96 = 3 * 32, three picture widths in. The first tick moves it 7 to the left
    // and adds 14 to the width and 15 to the height; the top stays at 305.
    QCOMPARE(m.zoomRect(), QRect(QPoint(96 - 7, 305), QSize(32 + 14, 32 + 15)));
    for (int tick = 2; tick <= 10; ++tick) m.TimerZoomTimer();
    // From tick 1 to tick 10 the shift grows by 5 a tick, 7 + 9 * 5 = 52, and both sizes by 10 a
    // tick, 14 + 90 = 104 and 15 + 90 = 105. The rectangle widens evenly on both sides and grows
    // downwards.
    QCOMPARE(m.zoomRect(), QRect(QPoint(96 - 52, 305), QSize(32 + 104, 32 + 105)));
    QVERIFY(m.isVisible());
    // The eleventh tick draws no larger rectangle: it stops the timer, clears the zoom, restores
    // the hint and swaps the menu for the screen. This is the 11 that finishDoor() returns in the
    // other tests.
    m.TimerZoomTimer();
    QVERIFY(!m.TimerZoom->isActive());
    QVERIFY(!m.isVisible());
    QVERIFY(p->screen("Form2")->isVisible());
    QVERIFY(m.hintShown(m.LabelCuesE));
    QCOMPARE(m.zoomRect(), QRect());
  }

  void everyDoorOpensItsScreen_data() {
    QTest::addColumn<int>("door");
    QTest::addColumn<QString>("screen");
    // Indexed by door - 1. The empty name at door 10 keeps door 11 in step; that door opens the
    // language panel, not a screen. Doors 4 and 9 lead to the same screen.
    const char* const screens[] = {"Form1", "FormCat", "Form8", "Form2", "Form3", "FIniPro",
                                   "profe", "FormCon", "Form2", "",      "Form5"};
    for (int door = 1; door <= 11; ++door)
      if (door != 10) QTest::addRow("%d", door) << door << QString(screens[door - 1]);
  }
  void everyDoorOpensItsScreen() {
    QFETCH(int, door);
    QFETCH(QString, screen);
    MainMenu& m = p->menu();
    m.show();
    QTest::mouseClick(m.doorLabel(door), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(m.animation.SelectedDoor, door);
    // Doors 1 to 6 form the upper row and rise from 170, doors 7 to 11 the lower one and rise from
    // 510.
    QCOMPARE(m.animation.DoorBaseY, door > 6 ? 510 : 170);
    QCOMPARE(p->finishDoor(), 11);
    QVERIFY(!m.isVisible());
    QVERIFY(p->screen(screen)->isVisible());
  }

  // A click or a key while a door opens does not wait for the animation: the screen shows at once, the
  // one of the door clicked if another door is clicked, and no leave question is asked.
  void inputDuringTheOpeningFinishesItAtOnce_data() {
    // Three zoom ticks out of eleven leave the zoom well short of its end, so the input really
    // does interrupt it.
    QTest::addColumn<int>("zoomTicks");  // 0: while the door rises; else during the zoom
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("screen");
    for (int zoomTicks : {0, 3}) {
      const QByteArray phase = zoomTicks ? "zoom, " : "door, ";
      QTest::newRow(phase + "click on the wall") << zoomTicks << "wall" << "Form1";
      QTest::newRow(phase + "click on the same door") << zoomTicks << "same" << "Form1";
      QTest::newRow(phase + "click on another door") << zoomTicks << "other" << "Form5";
      QTest::newRow(phase + "click on the leave button") << zoomTicks << "leave" << "Form1";
      QTest::newRow(phase + "Space") << zoomTicks << "Space" << "Form1";
      QTest::newRow(phase + "Tab") << zoomTicks << "Tab" << "Form1";
      QTest::newRow(phase + "Esc") << zoomTicks << "Esc" << "Form1";
    }
  }
  void inputDuringTheOpeningFinishesItAtOnce() {
    QFETCH(int, zoomTicks);
    QFETCH(QString, input);
    QFETCH(QString, screen);
    MainMenu& m = p->menu();
    m.show();
    QTest::mouseClick(m.LabelCarreras, Qt::LeftButton, {}, QPoint(5, 5));
    // One tick puts the door in motion before the input comes; without it the input would meet a
    // door that has not moved yet.
    m.TimerPuertaTimer();
    if (zoomTicks) {
      while (m.TimerPuerta->isActive()) m.TimerPuertaTimer();
      for (int tick = 0; tick < zoomTicks; ++tick) m.TimerZoomTimer();
    }
    // The clicks go by position through ClickWall, not to a named control, because what lies on
    // top at that point may have changed while the door is opening.
    if (input == "wall") ClickWall(m, QPoint(300, 420));
    if (input == "same") ClickWall(m, m.LabelCarreras->geometry().center());
    if (input == "other") ClickWall(m, m.LabelAsistente->geometry().center());
    if (input == "leave") ClickWall(m, m.BotRetroce->geometry().center());
    if (input == "Space") testing::PressKey(&m, Qt::Key_Space);
    if (input == "Tab") testing::PressKey(&m, Qt::Key_Tab);
    if (input == "Esc") testing::PressKey(&m, Qt::Key_Escape);
    // Both timers have to be stopped: a tick left over would run the opening on after its screen
    // is already shown.
    QVERIFY(!m.TimerPuerta->isActive());
    QVERIFY(!m.TimerZoom->isActive());
    QCOMPARE(m.zoomRect(), QRect());
    QVERIFY(m.anda->isHidden());
    QVERIFY(!m.isVisible());
    // Exactly one screen is shown. For the "other" row this also proves that door 1, whose opening
    // was cut short, doesn't show its own screen as well.
    QCOMPARE(p->shownScreens(), QStringList{screen});
    QCOMPARE(p->t.dialogs.execAsked.size(), 0);
    // Door 1 gets its hint back even in the row where another door's screen was opened in its
    // place.
    QVERIFY(m.hintShown(m.LabelCarreras));
  }

  // Waiting is still rewarded with the whole animation.
  void withoutInputTheAnimationPlaysToItsEnd() {
    MainMenu& m = p->menu();
    m.show();
    QTest::mouseClick(m.LabelCuesB, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(p->finishDoor(), 11);
    QCOMPARE(p->shownScreens(), QStringList{"FormCon"});
  }

  // On the sample's door wall: the door below or beside its label opens as the label does, and lights
  // the label; the bricks between the doors do nothing.
  void theWholeDoorOpensIt() {
    // absolutePath() drops the last part of the path, so the program is given the folder that
    // holds the sample data folder. This second program lives beside the one made by init(), whose
    // menu is not shown here.
    Program sample(QFileInfo(BRUJULA_SAMPLE_DATA_DIR).absolutePath().toStdString());
    MainMenu& m = sample.menu();
    m.show();
    const QImage& wall = sample.t.pictures[SharedPicture::Parte];
    for (int door = 1; door <= 11; ++door) {
      // The door's area is worked out from the size of the wall picture, so the test needs the
      // sample's real picture rather than the 32 x 32 one of the minimal folder.
      const WallRect area = DoorArea(door, wall.width(), wall.height());
      QLabel* label = m.doorLabel(door);
      // High on the door, above its label.
      const QPoint onDoor(area.left + area.width / 2, area.top + 20);
      // Guards the test itself: were the point inside the label, the click would prove the label
      // works and say nothing of the door.
      QVERIFY2(!label->geometry().contains(onDoor), qPrintable(label->objectName()));
      MoveOnWall(m, onDoor);
      QCOMPARE(TextColour(label), QColor(0xFF, 0x00, 0x00));
      QCOMPARE(m.mosaico->cursor().shape(), Qt::PointingHandCursor);
      // Eight pixels left of the door's edge. The move must put the label back to navy, and the
      // click that follows must start neither an opening nor the language panel.
      MoveOnWall(m, QPoint(area.left - 8, area.top + 40));  // the bricks beside it
      QCOMPARE(TextColour(label), QColor(0x00, 0x00, 0x80));
      ClickWall(m, QPoint(area.left - 8, area.top + 40));
      QVERIFY(!m.doorOpening());
      QVERIFY(m.PanelConfig->isHidden());
      ClickWall(m, onDoor);
      // This door shows its panel at once, with no animation and without hiding the menu, so the
      // checks on the opening don't apply. The panel is closed before the next door is tried.
      if (door == kConfigDoor) {
        QVERIFY(m.PanelConfig->isVisible());
        QTest::mouseClick(m.ButtonRetroConf, Qt::LeftButton);
        continue;
      }
      QVERIFY(m.doorOpening());
      QCOMPARE(m.animation.SelectedDoor, door);
      ClickWall(m, onDoor);  // a second click opens it at once
      QVERIFY(!m.isVisible());
      sample.t.ctx.navigation.ReturnToMenu(ScreenId::form0);
      // ReturnToMenu was given form0 and not the screen just opened, so that screen may still be
      // on show; whatever window other than the menu is visible is hidden by hand before the next
      // round.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &m && w->isVisible()) w->hide();
      QVERIFY(m.isVisible());
    }
  }

  void theDoorsAreReachedByTheKeyboard() {
    MainMenu& m = p->menu();
    m.show();
    // Keys and the focus mark depend on the window being the active one, which the window system
    // grants some time after show().
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QCOMPARE(m.focusWidget(), m.LabelCarreras);
    // The threshold leaves the exact shape of the focus mark free, while the neighbour without the
    // focus must have no pure red pixel at all.
    QCOMPARE(PixelsOf(m.LabelCarreras, QColor(0xFF, 0, 0)) > 20, true);  // the focus shows
    QCOMPARE(PixelsOf(m.LabelCat, QColor(0xFF, 0, 0)), 0);
    QStringList tabbed;
    // There are 13 stops, the eleven doors, the sign and the leave button. Starting on door 1,
    // twelve presses visit the other twelve once each and end on LabelAsistente.
    for (int i = 0; i < 12; ++i) {
      testing::PressKey(&m, Qt::Key_Tab);
      tabbed << m.focusWidget()->objectName();
    }
    QCOMPARE(tabbed, (QStringList{"LabelCat", "LabelFpS", "LabelIti", "LabelFPM", "LabelFPip", "LabelDejar",
                                  "BotRetroce", "LabelProfe", "LabelCuesB", "LabelCuesE", "LabelConfig",
                                  "LabelAsistente"}));
    // Arrows: along the doors, and up and down between the rows.
    const QList<QPair<Qt::Key, QString>> moves = {
        {Qt::Key_Up, "LabelFPip"},   {Qt::Key_Left, "LabelFPM"},   {Qt::Key_Down, "LabelConfig"},
        {Qt::Key_Left, "LabelCuesE"}, {Qt::Key_Up, "LabelIti"},   {Qt::Key_Left, "LabelFpS"},
        {Qt::Key_Left, "LabelCat"},  {Qt::Key_Left, "LabelCarreras"}, {Qt::Key_Left, "LabelCarreras"},
        {Qt::Key_Down, "LabelProfe"}, {Qt::Key_Right, "LabelCuesB"}};
    // The moves start from LabelAsistente, where the tabbing ended. Up and Down keep to the
    // column: door 11 goes up to 6, door 5 down to 10, door 9 up to 4. Left on door 1 stays put.
    // Door 1 has no door beneath it, so Down goes to door 7, one column to the right.
    for (const auto& [key, expected] : moves) {
      testing::PressKey(&m, key);
      QCOMPARE(m.focusWidget()->objectName(), expected);
    }
    // Enter opens the door in focus; Space the configuration door; Enter on the sign the certificates.
    testing::PressKey(&m, Qt::Key_Return);
    QVERIFY(m.doorOpening());
    QCOMPARE(m.animation.SelectedDoor, 8);
    QCOMPARE(p->finishDoor(), 11);
    QCOMPARE(p->shownScreens(), QStringList{"FormCon"});
    p->t.ctx.navigation.ReturnToMenu(ScreenId::form0);
    // Coming back with form0 as the screen left does not name FormCon, so it is hidden here to
    // leave the menu alone on show.
    p->screen("FormCon")->hide();
    QCOMPARE(m.focusWidget(), m.LabelCuesB);  // back where the user left
    m.LabelConfig->setFocus();
    testing::PressKey(&m, Qt::Key_Space);
    QVERIFY(m.PanelConfig->isVisible());
    QTest::mouseClick(m.ButtonRetroConf, Qt::LeftButton);
    m.LabelDejar->setFocus();
    // Key_Enter is the key of the number pad; the main Return key was tried on the door above.
    testing::PressKey(&m, Qt::Key_Enter);
    QCOMPARE(p->shownScreens(), QStringList{"Certifica"});
  }

  // Left half-way (the language panel open with a choice not saved, a door label lit by the mouse) by a
  // door, and come back by the screen's back button or by Esc: the menu starts clean, the focus on the
  // door last opened.
  void leftHalfWayTheMenuComesBackClean_data() {
    QTest::addColumn<QString>("back");
    QTest::newRow("back button") << "button";
    QTest::newRow("Esc") << "Esc";
  }
  void leftHalfWayTheMenuComesBackClean() {
    QFETCH(QString, back);
    MainMenu& m = p->menu();
    m.show();
    // Set before the panel opens, since the options are filled from it at that moment. Index 1 is
    // cat, so the unsaved choice of gal can be told from it at the end.
    p->t.state.settings.languageIndex = 1;
    QTest::mouseClick(m.LabelConfig, Qt::LeftButton, {}, QPoint(5, 5));
    ChooseOption(m.gal);
    MoveOnWall(m, m.LabelCat->geometry().center());
    QCOMPARE(TextColour(m.LabelCat), QColor(0xFF, 0x00, 0x00));
    QTest::mouseClick(m.LabelCat, Qt::LeftButton, {}, QPoint(5, 5));
    ClickWall(m, QPoint(600, 700));  // not waiting for the door
    QWidget* cat = p->screen("FormCat");
    QVERIFY(cat->isVisible());
    // QVERIFY also fails when the button could not be clicked, so a renamed back button is noticed
    // here and not as a screen that stays open.
    if (back == "button") QVERIFY(testing::Click(cat->findChild<QAbstractButton*>("BotRetroceder")));
    if (back == "Esc") testing::PressKey(cat, Qt::Key_Escape);
    QVERIFY(!cat->isVisible());
    QVERIFY(m.isVisible());
    QVERIFY(m.PanelConfig->isHidden());
    // The hover, the door that opened and the panel left different traces on the labels, so the
    // whole wall is checked, not just LabelCat.
    for (int door = 1; door <= 11; ++door) {
      QCOMPARE(TextColour(m.doorLabel(door)), QColor(0x00, 0x00, 0x80));
      QCOMPARE(Background(m.doorLabel(door)), QColor(Qt::white));
      QVERIFY(m.hintShown(m.doorLabel(door)) || door == 10 || door == 11);
    }
    QCOMPARE(m.focusWidget(), m.LabelCat);
    QVERIFY(!m.doorOpening());
    QCOMPARE(m.zoomRect(), QRect());
    QTest::mouseClick(m.LabelConfig, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(m.cat->isChecked());  // the language in use, not the choice left unsaved
    // And the doors work as on the first visit.
    QTest::mouseClick(m.LabelFPip, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(p->finishDoor(), 11);
    QCOMPARE(p->shownScreens(), QStringList{"FIniPro"});
  }

  void dejarDeEstudiarOpensTheCertificatesAndResetsTheAssistant() {
    MainMenu& m = p->menu();
    m.show();
    // A value other than 0, so that the reset made by the sign can be seen.
    p->t.state.assistant.AssistantStep = 6;
    QTest::mouseClick(m.LabelDejar, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(p->t.state.assistant.AssistantStep, 0);
    QVERIFY(!m.isVisible());
    QVERIFY(p->screen("Certifica")->isVisible());
    QVERIFY(!m.TimerPuerta->isActive());  // no animation
  }

  // Found by the soak: a door still opening used to show its screen over the certificates later.
  void theSignStopsADoorStillOpening() {
    MainMenu& m = p->menu();
    m.show();
    // The handlers are called directly. A mouse click during the opening would finish the door at
    // once, as inputDuringTheOpeningFinishesItAtOnce shows, and the sign's own handler would not
    // meet a door halfway.
    m.LabelProfeClick();
    m.TimerPuertaTimer();
    m.LabelDejarClick();
    QVERIFY(!m.TimerPuerta->isActive());
    QVERIFY(!m.TimerZoom->isActive());
    QVERIFY(m.hintShown(m.LabelProfe));
    QVERIFY(p->screen("Certifica")->isVisible());
    QVERIFY(!p->screen("profe")->isVisible());
  }

  void answeringNoKeepsTheMenuIdle() {
    MainMenu& m = p->menu();
    m.show();
    // The answer has to be laid down before the question is asked, because the handler wants it
    // before it returns.
    p->t.dialogs.answerExec(QuestionDialog::kNo);
    m.BotRetroceClick();
    QCOMPARE(p->t.dialogs.execAsked.size(), 1);
    QCOMPARE(p->t.dialogs.execAsked[0].dialog, QString("Form4"));
    QCOMPARE(p->t.dialogs.execAsked[0].labels, QStringList{"Texto 49"});
    QVERIFY(p->t.dialogs.execAsked[0].fields.isEmpty());
    QVERIFY(m.isVisible());
    // Asking stops the walk and the greeting, and a No does not start them again.
    QVERIFY(!m.piloto->isActive());
    QVERIFY(!m.TimerTexto->isActive());
    QVERIFY(!p->t.state.startupFailed());
    // The doors still work; a door interrupted by the question is put back.
    m.LabelCatClick();
    QVERIFY(m.TimerPuerta->isActive());
    QCOMPARE(p->finishDoor(), 11);
    QCOMPARE(p->shownScreens(), QStringList{"FormCat"});
  }

  void answeringYesEndsTheProgram_data() {
    QTest::addColumn<int>("how");  // 0 the leave button, 1 Esc, 2 the window's close button
    QTest::newRow("button") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("close") << 2;
  }
  void answeringYesEndsTheProgram() {
    QFETCH(int, how);
    MainMenu& m = p->menu();
    m.show();
    p->t.dialogs.answerExec(QuestionDialog::kYes);
    if (how == 0) QTest::mouseClick(m.BotRetroce, Qt::LeftButton);
    if (how == 1) QTest::keyClick(&m, Qt::Key_Escape);
    if (how == 2) m.close();
    // One question in all three ways: the window going away after the Yes must not ask a second
    // time.
    QCOMPARE(p->t.dialogs.execAsked.size(), 1);
    QVERIFY(!m.isVisible());
    // Leaving is not a failed start: the program ends with status 0.
    QVERIFY(p->t.state.navigation.quitRequested);
    QVERIFY(!p->t.state.startupFailed());
  }

  // current is the language before, option the object name of the button to choose (empty for
  // none), saved the index expected in the file, message what the user is told. A message appears
  // just where the saved language differs from the one in use.
  void theLanguageIsSaved_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("saved");
    QTest::addColumn<QString>("message");
    QTest::newRow("same language") << 0 << "cas" << 0 << "";
    QTest::newRow("Galician") << 0 << "gal" << 2 << "Texto 864";
    QTest::newRow("Basque") << 1 << "eus" << 3 << "Texto 864";
    // The options show the language in use.
    QTest::newRow("untouched options") << 2 << "" << 2 << "";
  }
  void theLanguageIsSaved() {
    QFETCH(int, current);
    QFETCH(QString, option);
    QFETCH(int, saved);
    QFETCH(QString, message);
    MainMenu& m = p->menu();
    p->t.state.settings.languageIndex = static_cast<std::uint8_t>(current);
    // Drops what was reported while the program started, so the final comparison sees just what
    // saving said.
    p->t.sink.messages.clear();
    m.show();
    QTest::mouseClick(m.LabelConfig, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(m.PanelConfig->isVisible());
    if (!option.isEmpty()) ChooseOption(m.PanelConfig->findChild<QRadioButton*>(option));
    QTest::mouseClick(m.ButtonGrabar, Qt::LeftButton);
    QVERIFY(m.PanelConfig->isHidden());
    // The language is the first byte of the file, as a number and not a digit. In the "untouched
    // options" row the file began with 0 while the program was using 2, so finding 2 shows that
    // saving writes even when the choice is unchanged.
    QCOMPARE(static_cast<int>(p->folder.read("brujula15_16/brujula.cfg").at(0)), saved);
    QCOMPARE(static_cast<int>(p->t.state.settings.languageIndex), saved);
    QStringList shown;
    for (const auto& s : p->t.sink.messages) shown << QString::fromStdString(s);
    QCOMPARE(shown, message.isEmpty() ? QStringList{} : QStringList{message});
  }

  void aNewLanguageChangesQtsOwnWordsAtOnce() {
    // Without Qt's Catalan catalogue there is no translated word to look for, so the test is
    // skipped instead of failing.
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ca.qm"))
      QSKIP("Qt's translations are missing: scripts/setup installs qt6-translations-l10n");
    MainMenu& m = p->menu();
    m.show();
    QTest::mouseClick(m.LabelConfig, Qt::LeftButton, {}, QPoint(5, 5));
    ChooseOption(m.cat);
    QTest::mouseClick(m.ButtonGrabar, Qt::LeftButton);
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    // Translators belong to the whole application and outlive this test's program. They are put
    // back before the comparison, as a failing QCOMPARE leaves the function at once and later
    // tests would run in Catalan.
    InstallQtTranslations(0);
    QCOMPARE(cancel, QString::fromUtf8("Cancel·la"));
  }

  void aReadOnlySettingsFileIsNotWritten() {
    MainMenu& m = p->menu();
    const std::string path = p->data + "brujula.cfg";
    ::chmod(path.c_str(), 0444);
    p->t.sink.messages.clear();
    m.LabelConfigClick();
    m.gal->setChecked(true);
    m.ButtonGrabarClick();
    ::chmod(path.c_str(), 0644);
    // The file's mode is restored before the first check for the same reason: a failing check
    // would skip the lines after it.
    QCOMPARE(p->t.sink.messages.size(), size_t{1});
    QCOMPARE(QString::fromStdString(p->t.sink.messages[0]), QString("Lo siento. No puedo grabar."));
    QCOMPARE(static_cast<int>(p->folder.read("brujula15_16/brujula.cfg").at(0)), 0);
    // The choice is kept for the running program even though the file still holds the old 0; the
    // user sees one message and the panel closes as usual.
    QCOMPARE(static_cast<int>(p->t.state.settings.languageIndex), 2);
    QVERIFY(m.PanelConfig->isHidden());
  }

  void theOptionsShowTheLanguageInUse() {
    MainMenu& m = p->menu();
    m.show();
    p->t.state.settings.languageIndex = 3;
    QTest::mouseClick(m.LabelConfig, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(m.eus->isChecked());
    // Opening the panel moves the focus to the option in use, and closing it gives the focus back
    // to the door's label.
    QCOMPARE(m.focusWidget(), m.eus);
    // A choice left unsaved is not shown the next time.
    ChooseOption(m.cat);
    QTest::mouseClick(m.ButtonRetroConf, Qt::LeftButton);
    QVERIFY(m.PanelConfig->isHidden());
    QCOMPARE(m.focusWidget(), m.LabelConfig);
    QTest::mouseClick(m.LabelConfig, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(m.eus->isChecked());
    QVERIFY(!m.TimerPuerta->isActive());  // door 10 has no animation
  }

  void aMissingMenuPictureEndsTheProgramSilently_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("rotulon.bmp") << "rotulon.bmp";
    QTest::newRow("imagen") << "imagen";
  }
  void aMissingMenuPictureEndsTheProgramSilently() {
    QFETCH(QString, file);
    // The program of init() has already loaded its pictures, so the file is removed now and a
    // second menu is built on the same context to meet the gap.
    p->folder.remove("brujula15_16/" + file.toStdString());
    p->t.sink.messages.clear();
    // A local object, destroyed before cleanup() takes away the context it uses.
    MainMenu menu(p->t.ctx);
    QVERIFY(p->t.state.startupFailed());
    QCOMPARE(p->t.sink.messages.size(), size_t{0});
    QVERIFY(!menu.piloto->isActive());
    menu.show();
    // The menu closes itself from the event loop, so the check is repeated while events are
    // handled. It must go without asking the leave question.
    QTRY_VERIFY(!menu.isVisible());
    QCOMPARE(p->t.dialogs.execAsked.size(), 0);
  }

  void aLowDisplayOpensTheMenuMaximised() {
    Program low(600);
    // The window state is a set of flags, hence the mask here; the menu on the ordinary display
    // must have none set.
    QVERIFY(low.menu().windowState() & Qt::WindowMaximized);
    QVERIFY(p->menu().windowState() == Qt::WindowNoState);
  }

 private:
  std::unique_ptr<Program> p;
};

// Supplies main() with the QApplication that widgets need. The .moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMainMenu)
#include "test_main_menu.moc"
