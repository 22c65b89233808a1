// The guidance assistant on the sample content (the data folder the build compiles beside the
// programs): its real texts, the diversification list of block 34, and the FP list with block 19.
// With BRUJULA_SHOTS set to a folder, each state is also written there as a PNG to look at.
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "gui/screens/guidance/assistant_widgets.h"
#include "gui/screens/guidance/guidance_assistant_screen.h"
#include "helpers/started_program.h"

using namespace brujula;
using namespace brujula::gui;
using brujula::gui::testing::StartedProgram;

namespace {

// The built sample data folder, beside the test programs' folder.
QString SampleFolder() { return QDir(QCoreApplication::applicationDirPath() + "/../brujula15_16").absolutePath(); }

}  // namespace

// Walks the assistant along both paths with the built sample data, checking real texts and list
// sizes and stopping at chosen moments to take pictures. Timer slots are called by hand with fixed
// tick counts, so each picture catches the same moment on every run. The counts depend on one
// another: steps last 34 ticks and flights 26, and each stage starts from where the last one
// stopped.
class TestGuidanceAssistantScreenSample : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<StartedProgram> p;
  GuidanceAssistantScreen& f() { return *p->t.ctx.screens.Form5; }

  void shot(const char* name) {
    const QString folder = qEnvironmentVariable("BRUJULA_SHOTS");
    if (folder.isEmpty()) return;
    // mkpath creates missing parent folders too and is content when the folder already exists.
    QDir().mkpath(folder);
    // A failed QVERIFY here leaves only this helper; the test is marked as failed but its
    // remaining lines still run.
    QVERIFY(f().grab().save(folder + "/form5_" + name + ".png"));
  }
  void explanationTicks(bool eso, int ticks) {
    for (int i = 0; i < ticks; ++i) eso ? f().TimerMueTexFleESOTimer() : f().TimerMueTexFleBACHITimer();
  }
  void finishSlide() {
    for (int i = 0; i < 500 && f().TimerComienzo->isActive(); ++i) f().TimerComienzoTimer();
  }

 private slots:
  // Runs once before everything else. If it fails, QtTest skips the tests, so a missing build step
  // gives one clear message.
  void initTestCase() { QVERIFY2(QDir(SampleFolder()).exists(), qPrintable("no sample data folder at " + SampleFolder())); }

  void init() {
    p = std::make_unique<StartedProgram>(768, [](fixtures::TempFolder& folder) {
      // The sample is linked into the temporary folder, not copied, so anything written through
      // this path lands in the built sample itself. The path returned ends with a slash.
      std::filesystem::create_directory_symlink(SampleFolder().toStdString(), folder.path() + "brujula15_16");
      return folder.path() + "brujula15_16/";
    });
    QVERIFY(!p->t.state.startupFailed());
    p->menu().show();
    QTest::mouseClick(p->menu().LabelAsistente, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
  }
  void cleanup() { p.reset(); }

  void theEsoPathReadsTheSampleTexts() {
    for (int i = 0; i < 40; ++i) f().TimerMueTexBotBACHITimer();
    QVERIFY(f().Textoinicio->text().startsWith(QString::fromUtf8("¡Hola! Soy tu asistente.")));
    shot("start");
    f().BotEso->click();
    // 25 ticks of 4 pixels move the panel 100 pixels, so the picture shows it on its way.
    for (int i = 0; i < 25; ++i) f().TimerComienzoTimer();
    shot("eso_slide");
    finishSlide();
    QCOMPARE(f().L41->text(), QString("Si estás en la ESO"));
    explanationTicks(true, 20);
    shot("eso_step1");
    // Ticks 20, 54 and 88 fall inside the first, second and third step, whose ends are at 34, 68
    // and 102. The 20 after that reach 108, past the end.
    explanationTicks(true, 34);
    shot("eso_step2");
    explanationTicks(true, 34);
    shot("eso_step3");
    explanationTicks(true, 20);
    QVERIFY(!f().TimerMueTexFleESO->isActive());
    shot("eso_explained");
    f().Image3->click();
    // Half of the 26 ticks of a flight, to picture it in mid-air. The other half follows before
    // the next arrow is clicked.
    for (int i = 0; i < 13; ++i) f().TimerVuelaTimer();
    shot("eso_flight");
    for (int i = 0; i < 13; ++i) f().TimerVuelaTimer();
    f().Image2->click();
    for (int i = 0; i < 26; ++i) f().TimerVuelaTimer();
    f().Image4->click();
    for (int i = 0; i < 26; ++i) f().TimerVuelaTimer();
    QCOMPARE(f().BDejar->text(), QString("Dejar de estudiar"));
    shot("eso_buttons");
  }

  void theDiversificationListIsBlock34() {
    f().BotEso->click();
    f().Image2->click();
    for (int i = 0; i < 26; ++i) f().TimerVuelaTimer();
    f().BotDiversiClick();
    const GuidanceTables& g = p->t.state.content.guidance;
    int block34 = 0;
    // Counts the lines straight from the table, independently of the screen. rfind with position 0
    // matches just at the start of the text, and each match adds 1.
    for (int n = 1; n <= g.InfoCount; ++n) block34 += g.InfoTable[static_cast<std::size_t>(n)].rfind("34", 0) == 0;
    // Without a line of block 34 the comparison below would be 0 with 0 and prove nothing.
    QVERIFY(block34 > 0);
    QCOMPARE(f().ListBox1->count(), block34);
    shot("eso_diversification");
  }

  void theBachilleratoPathAndItsFpList() {
    f().BotBachi->click();
    finishSlide();
    explanationTicks(false, 20);
    shot("bachillerato_step1");
    // 140 ticks in all, beyond the 102 of the three steps, so the arrows are clicked after the
    // explanation has ended.
    explanationTicks(false, 120);
    f().Image7->click();
    for (int i = 0; i < 13; ++i) f().TimerVuela2Timer();
    shot("bachillerato_flight");
    for (int i = 0; i < 13; ++i) f().TimerVuela2Timer();
    f().Image6->click();
    for (int i = 0; i < 26; ++i) f().TimerVuela2Timer();
    f().Image8->click();
    for (int i = 0; i < 26; ++i) f().TimerVuela2Timer();
    shot("bachillerato_buttons");
    f().BotFP2Click();
    QCOMPARE(f().ListFP2->item(0)->text(), QString("Con el título de Técnico"));
    QCOMPARE(f().ListFP2->item(5)->text().left(20), QString("Con el título de Téc"));
    // Five fixed lines plus the six of block 19 in the sample.
    QCOMPARE(f().ListFP2->count(), 5 + 6);
    shot("bachillerato_fp2");
    f().BotFPClick();
    // The same list is filled again for the other button, without the lines of block 19.
    QCOMPARE(f().ListFP2->count(), 5);
    shot("bachillerato_fp");
  }
};

// SampleFolder asks for the program's own folder, which needs the application object this main
// creates first.
QTEST_MAIN(TestGuidanceAssistantScreenSample)
#include "test_guidance_assistant_screen_sample.moc"
