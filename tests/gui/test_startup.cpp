// The start-up sequence on a small data folder: pictures decoded, the splash's progress, every
// screen created once with their names, and the main menu ending a start whose screens failed.
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QtTest>

#include "core/startup/data_startup.h"
#include "fixtures/minimal_folder.h"
#include "gui/screens/common/content_screen.h"
#include "gui/screens/chart/education_chart_screen.h"
#include "gui/screens/common/shell_screen.h"
#include "gui/platform/fonts.h"
#include "gui/screens/menu/main_menu.h"
#include "gui/screens/university/university_screen.h"
#include "gui/startup/splash_screen.h"
#include "gui/startup/picture_loader.h"
#include "gui/startup/screen_creation.h"
#include "helpers/test_context.h"

using namespace brujula;
using namespace brujula::gui;

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void picturesAreDecodedAsBitmapsWhateverTheirName() {
    fixtures::TempFolder program;
    fixtures::WriteMinimalDataFolder(program, {0, 400});
    testing::TestContext t;
    QtPictureLoader loader(t.pictures);
    StartupOptions options;
    options.programDir = program.path();
    RunDataStartup(t.state, options, loader);
    QVERIFY(!t.state.startupFailed());
    QCOMPARE(t.pictures[SharedPicture::Mapa].size(), QSize(281, 196));
    QCOMPARE(t.pictures[SharedPicture::Chica].size(), QSize(56, 134));
    QCOMPARE(t.pictures[SharedPicture::Marcoar].size(), QSize(32, 32));
  }

  void aPictureThatIsNoBitmapFailsTheStart() {
    fixtures::TempFolder program;
    fixtures::WriteMinimalDataFolder(program, {0, 400});
    program.write("brujula15_16/suelo", "not a picture");
    testing::TestContext t;
    QtPictureLoader loader(t.pictures);
    StartupOptions options;
    options.programDir = program.path();
    RunDataStartup(t.state, options, loader);
    QVERIFY(t.state.startupFailed());
    QCOMPARE(t.sink.messages.size(), size_t{0});
  }

  void splashShowsProgressAndEveryScreenIsCreatedOnce() {
    fixtures::TempFolder program;
    fixtures::WriteMinimalDataFolder(program, {0, 1100});
    testing::TestContext t;
    QtPictureLoader loader(t.pictures);
    StartupOptions options;
    options.programDir = program.path();
    RunDataStartup(t.state, options, loader);
    QVERIFY(!t.state.startupFailed());

    SplashScreen splash(t.pictures[SharedPicture::Chica]);
    QCOMPARE(splash.size(), QSize(354, 154));
    QCOMPARE(splash.Label1->text(), QString("Brujula 2015/16"));
    QCOMPARE(splash.ProgressBar1->value(), 5);
    t.ctx.splash = &splash;
    splash.show();
    // BRUJULA_LOOK_AT=folder keeps a picture of the splash there, to look at it.
    if (qEnvironmentVariableIsSet("BRUJULA_LOOK_AT"))
      splash.grab().save(qEnvironmentVariable("BRUJULA_LOOK_AT") + "/splash.png");

    QList<int> steps;
    CreateScreens(t.ctx, [&](int v) {
      splash.setProgress(v);
      steps << splash.ProgressBar1->value();
    });
    QCOMPARE(steps, (QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    // Every screen found the files it reads while it is created.
    QCOMPARE(t.sink.messages, std::vector<std::string>{});
    QVERIFY(!t.state.startupFailed());

    const Screens& s = t.ctx.screens;
    QCOMPARE(s.form0->objectName(), QString("form0"));
    QCOMPARE(s.form0->windowTitle(), QString::fromUtf8("Travesía Rivodiv"));
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!w->objectName().isEmpty() && w != &splash) names << w->objectName();
    names.sort();
    QStringList expected = {"Certifica", "Estadisticas", "FIniPro", "Flomce", "Form1", "Form2",
                            "Form3",     "Form4",        "Form5",   "Form6",  "Form7", "Form8",
                            "FormCat",   "FormCon",      "FormEstGra", "form0", "profe", "FormBuscar"};
    expected.sort();
    QCOMPARE(names, expected);

    // A content screen is decorated: its caption is text 338 and its client area 1024 x 768.
    ContentScreen* university = s.Form1;
    QCOMPARE(university->windowTitle(), QString("Texto 338"));
    QCOMPARE(university->client()->size(), QSize(1024, 768));
    QVERIFY(!university->TilArr->tile().isNull());

    // The main menu's first showing closes the splash.
    s.form0->show();
    QTRY_VERIFY(!splash.isVisible());
    QVERIFY(s.form0->isVisible());
    // Leaving releases the screens, the pictures and the tables.
    ReleaseTables(t.ctx);
    QVERIFY(t.ctx.screens.form0 == nullptr);
    QVERIFY(t.pictures[SharedPicture::Chica].isNull());
    QCOMPARE(t.state.content.university.DegreeCount, 0);
  }

  // A screen still to be filled in goes back to the menu by its button, by Esc and by its window's close button.
  void shellScreensReturnToTheMenu() {
    testing::TestContext t;
    CreateScreens(t.ctx, [](int) {});
    t.state.ctx.startupFailed = false;  // no data folder here: the screens' own files were missing
    // Whichever screens are still shells (none once every area is built).
    ShellScreen* shell = nullptr;
    for (QWidget* w : t.ctx.screens.windows)
      if (auto* s = qobject_cast<ShellScreen*>(w); s && !shell) shell = s;
    if (!shell) {
      DestroyScreens(t.ctx);
      QSKIP("every screen has its own controls");
    }
    for (int way = 0; way < 3; ++way) {
      shell->show();
      t.ctx.screens.form0->hide();
      if (way == 0) QTest::mouseClick(shell->findChild<QWidget*>("BotRetroceder"), Qt::LeftButton);
      if (way == 1) QTest::keyClick(shell, Qt::Key_Escape);
      if (way == 2) shell->close();
      QVERIFY(!shell->isVisible());
      QVERIFY(t.ctx.screens.form0->isVisible());
    }
    DestroyScreens(t.ctx);
  }

  void lowDisplaysOpenContentScreensMaximised() {
    for (int height : {600, 700}) {
      testing::TestContext t;
      t.state.screenHeight = height;
      CreateScreens(t.ctx, [](int) {});
      ContentScreen* university = t.ctx.screens.Form1;
      QCOMPARE(bool(university->windowState() & Qt::WindowMaximized), height < 700);
      QCOMPARE(university->client()->size(), QSize(1024, 768));
      // The education system chart scrolls there instead, at the top-left corner, no larger than its client.
      ContentScreen* chart = t.ctx.screens.Flomce;
      QVERIFY(!(chart->windowState() & Qt::WindowMaximized));
      QCOMPARE(chart->scrollArea()->verticalScrollBarPolicy(),
               height < 700 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
      QVERIFY(chart->width() <= 1024 && chart->height() <= 768);
      DestroyScreens(t.ctx);
    }
  }

  // The screens name Windows fonts; the set-up's metric-compatible fonts stand in for them.
  void fontNamesMapToTheInstalledFonts() {
    InstallFontSubstitutes();
    struct Case {
      const char* asked;
      const char* shown;
    };
    for (const Case& c : {Case{"Arial", "Liberation Sans"}, Case{"Times New Roman", "Liberation Serif"},
                          Case{"Courier New", "Liberation Mono"}, Case{"Comic Sans MS", "Comic Neue"}}) {
      QCOMPARE(QFontInfo(QFont(c.asked)).family(), QString(c.shown));
    }
  }

  void aScreenThatFailedMakesTheMenuCloseItself() {
    testing::TestContext t;
    CreateScreens(t.ctx, [](int) {});
    t.state.ctx.startupFailed = true;  // as a screen's reader leaves it when its file is missing
    t.ctx.screens.form0->show();
    QTRY_VERIFY(!t.ctx.screens.form0->isVisible());
    DestroyScreens(t.ctx);
  }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
