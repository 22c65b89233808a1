// The main menu on the smallest data folder ("Texto N" on line N of the texts): its doors and their
// texts, the walk and the greeting, the door animation and zoom that open each door's screen, the
// "Dejar de estudiar" sign, the language configuration and the leave question.
#include <sys/stat.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "core/startup/data_startup.h"
#include "fixtures/minimal_folder.h"
#include "gui/platform/gradient_button.h"
#include "gui/platform/shadow_label.h"
#include "gui/screens/dialogs/question_dialog.h"
#include "gui/screens/menu/main_menu.h"
#include "gui/startup/picture_loader.h"
#include "gui/startup/screen_creation.h"
#include "helpers/started_program.h"
#include "helpers/test_context.h"

using namespace brujula;
using namespace brujula::gui;

namespace {

using Program = gui::testing::StartedProgram;

QColor TextColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
QColor Background(const QWidget* w) { return w->palette().color(QPalette::Window); }

}  // namespace

class TestMainMenu : public QObject {
  Q_OBJECT

 private slots:
  void init() { p = std::make_unique<Program>(); }
  void cleanup() { p.reset(); }

  void doorsSitAtTheirPlacesWithTheirTexts_data() {
    QTest::addColumn<int>("door");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::newRow("1") << 1 << QRect(48, 144, 83, 20) << "Texto 84" << "Texto 306\nTexto 551\n";
    QTest::newRow("2") << 2 << QRect(224, 136, 83, 44) << "Texto 103" << "Texto 224";
    QTest::newRow("5") << 5 << QRect(744, 144, 83, 20) << "Texto 512"
                       << "Texto 113\nTexto 154\nTexto 155\nTexto 156\nTexto 157\nTexto 158\nTexto 159";
    QTest::newRow("7") << 7 << QRect(224, 536, 88, 40) << "Texto 622 Texto 623" << "Texto 641";
    QTest::newRow("8") << 8 << QRect(400, 528, 83, 80) << "Texto 8\nTexto 9\nTexto 10\nTexto 11"
                       << "Texto 305\nTexto 301\nTexto 302";
    QTest::newRow("9") << 9 << QRect(568, 528, 83, 81) << "Texto 8\nTexto 9\nTexto 10\nTexto 12"
                       << "Texto 305\nTexto 509 Texto 510";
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
    QCOMPARE(m.PanelCofiIdioma->findChild<QLabel*>()->text(), QString("Idioma"));
    QCOMPARE(Background(m.PanelCofiIdioma), QColor(Qt::white));
    QCOMPARE(m.cat->text(), QString("Catal./Valenc."));
    QCOMPARE(m.eus->pos(), QPoint(8, 112));
    QVERIFY(m.cas->isChecked());
    QCOMPARE(m.Label12->text(), QString::fromUtf8("Habrá que reinciar el programa para que los cambios...."));
    QCOMPARE(m.anda->geometry(), QRect(50, 235, 56, 168));
    QVERIFY(m.piloto->isActive());
    QCOMPARE(m.piloto->interval(), 200);
    QCOMPARE(m.TimerZoom->interval(), 100);
    QCOMPARE(m.TimerTexto->interval(), 3000);
    QCOMPARE(m.ImageList1.size(), size_t{8});
    QVERIFY(m.ImageListPuerta.empty());  // drawn when a door first opens
    QCOMPARE(m.doorFrames()[7].size(), QSize(56, 168));
  }

  void theGirlWalksInAndGreets() {
    MainMenu& m = p->menu();
    QList<int> xs;
    for (int i = 0; i < 14 && m.piloto->isActive(); ++i) {
      m.pilotoTimer();
      xs << m.anda->x();
    }
    QCOMPARE(xs, (QList<int>{58, 66, 74, 82, 90, 98, 106, 114, 122, 130, 138, 146, 154, 162}));
    QCOMPARE(m.anda->y(), 235);
    QVERIFY(!m.piloto->isActive());
    QVERIFY(m.TimerTexto->isActive());
    QVERIFY(!m.Bocadillo1->isHidden());
    QVERIFY(!m.LabelBocadillo1->isHidden());
    QVERIFY(m.labelBocadillo2->isHidden());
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
    QApplication::sendEvent(m.LabelCat, &move);
    QCOMPARE(TextColour(m.LabelCat), QColor(0xFF, 0x00, 0x00));
    m.LabelAsistenteMouseMove();
    QCOMPARE(TextColour(m.LabelAsistente), QColor(0xFF, 0x00, 0x00));
    m.LabelDejarMouseMove();
    QCOMPARE(TextColour(m.LabelDejar), QColor(0x80, 0x00, 0x00));
    m.mosaicoMouseMove();
    QCOMPARE(TextColour(m.LabelCat), QColor(0x00, 0x00, 0x80));
    QCOMPARE(TextColour(m.LabelAsistente), QColor(0x00, 0x00, 0x80));
    QCOMPARE(TextColour(m.LabelDejar), QColor(0x80, 0x00, 0x00));
  }

  void aDoorOpensRisesZoomsAndShowsItsScreen() {
    MainMenu& m = p->menu();
    m.show();
    m.pilotoTimer();
    QTest::mouseClick(m.LabelCuesE, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(m.TimerPuerta->isActive());
    QVERIFY(!m.piloto->isActive());
    QVERIFY(m.Bocadillo1->isHidden());
    QCOMPARE(Background(m.LabelCuesE), QColor(0xFD, 0xEC, 0xC0));
    QVERIFY(!m.hintShown(m.LabelCuesE));

    QList<QPoint> doorAt;
    while (m.TimerPuerta->isActive()) {
      m.TimerPuertaTimer();
      doorAt << m.anda->pos();
    }
    QCOMPARE(doorAt, (QList<QPoint>{{572, 510}, {572, 500}, {572, 490}, {572, 480}, {572, 470}}));
    QVERIFY(m.anda->isHidden());
    QVERIFY(m.TimerZoom->isActive());

    // The wall picture is 32 x 32: door 9 is column 4 of the lower row.
    m.TimerZoomTimer();
    QCOMPARE(m.zoomRect(), QRect(QPoint(96 - 7, 305), QSize(32 + 14, 32 + 15)));
    for (int tick = 2; tick <= 10; ++tick) m.TimerZoomTimer();
    QCOMPARE(m.zoomRect(), QRect(QPoint(96 - 52, 305), QSize(32 + 104, 32 + 105)));
    QVERIFY(m.isVisible());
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
    QCOMPARE(m.animation.DoorBaseY, door > 6 ? 510 : 170);
    QCOMPARE(p->finishDoor(), 11);
    QVERIFY(!m.isVisible());
    QVERIFY(p->screen(screen)->isVisible());
  }

  void aSecondDoorRestartsTheAnimation() {
    MainMenu& m = p->menu();
    m.show();
    m.LabelCarrerasClick();
    m.TimerPuertaTimer();
    m.TimerPuertaTimer();
    m.LabelAsistenteClick();
    QCOMPARE(m.animation.SelectedDoor, 11);
    m.TimerPuertaTimer();
    QCOMPARE(m.anda->pos(), QPoint(924, 510));
    QVERIFY(m.hintShown(m.LabelCarreras));

    // Also while the first door is zooming: the zoom gives way to the new door.
    while (m.TimerPuerta->isActive()) m.TimerPuertaTimer();
    m.TimerZoomTimer();
    QVERIFY(m.zoomRect().isValid());
    m.LabelCuesBClick();
    QVERIFY(!m.TimerZoom->isActive());
    QCOMPARE(m.zoomRect(), QRect());
    QCOMPARE(p->finishDoor(), 11);
    QVERIFY(p->screen("FormCon")->isVisible());
    QVERIFY(!p->screen("Form5")->isVisible());
  }

  void dejarDeEstudiarOpensTheCertificatesAndResetsTheAssistant() {
    MainMenu& m = p->menu();
    m.show();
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
    p->t.dialogs.answerExec(QuestionDialog::kNo);
    m.BotRetroceClick();
    QCOMPARE(p->t.dialogs.execAsked.size(), 1);
    QCOMPARE(p->t.dialogs.execAsked[0].dialog, QString("Form4"));
    QCOMPARE(p->t.dialogs.execAsked[0].labels, QStringList{"Texto 49"});
    QVERIFY(p->t.dialogs.execAsked[0].fields.isEmpty());
    QVERIFY(m.isVisible());
    QVERIFY(!m.piloto->isActive());
    QVERIFY(!m.TimerTexto->isActive());
    QVERIFY(!p->t.state.startupFailed());
    // The doors still work; a door interrupted by the question is put back.
    m.LabelCatClick();
    QVERIFY(m.TimerPuerta->isActive());
    while (m.TimerPuerta->isActive()) m.TimerPuertaTimer();
    m.TimerZoomTimer();
    QTest::keyClick(&m, Qt::Key_Escape);
    QCOMPARE(p->t.dialogs.execAsked.size(), 2);
    QVERIFY(!m.TimerZoom->isActive());
    QCOMPARE(m.zoomRect(), QRect());
    QVERIFY(m.hintShown(m.LabelCat));
    QVERIFY(m.isVisible());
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
    QCOMPARE(p->t.dialogs.execAsked.size(), 1);
    QVERIFY(!m.isVisible());
    // Leaving is not a failed start: the program ends with status 0.
    QVERIFY(p->t.state.navigation.quitRequested);
    QVERIFY(!p->t.state.startupFailed());
  }

  void theLanguageIsSaved_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("saved");
    QTest::addColumn<QString>("message");
    QTest::newRow("same language") << 0 << "cas" << 0 << "";
    QTest::newRow("Galician") << 0 << "gal" << 2 << "Recuerda que hay que reiniciar el Brujula";
    QTest::newRow("Basque") << 1 << "eus" << 3 << "Recuerda que hay que reiniciar el Brujula";
    // The options start on Castilian whatever the language in use.
    QTest::newRow("untouched options") << 2 << "" << 0 << "Recuerda que hay que reiniciar el Brujula";
  }
  void theLanguageIsSaved() {
    QFETCH(int, current);
    QFETCH(QString, option);
    QFETCH(int, saved);
    QFETCH(QString, message);
    MainMenu& m = p->menu();
    p->t.state.settings.languageIndex = static_cast<std::uint8_t>(current);
    p->t.sink.messages.clear();
    m.LabelConfigClick();
    QVERIFY(!m.PanelConfig->isHidden());
    if (!option.isEmpty()) m.PanelConfig->findChild<QRadioButton*>(option)->setChecked(true);
    QTest::mouseClick(m.ButtonGrabar, Qt::LeftButton);
    QVERIFY(m.PanelConfig->isHidden());
    QCOMPARE(static_cast<int>(p->folder.read("brujula15_16/brujula.cfg").at(0)), saved);
    QCOMPARE(static_cast<int>(p->t.state.settings.languageIndex), saved);
    QStringList shown;
    for (const auto& s : p->t.sink.messages) shown << QString::fromStdString(s);
    QCOMPARE(shown, message.isEmpty() ? QStringList{} : QStringList{message});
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
    QCOMPARE(p->t.sink.messages.size(), size_t{1});
    QCOMPARE(QString::fromStdString(p->t.sink.messages[0]), QString("Lo siento. No puedo grabar."));
    QCOMPARE(static_cast<int>(p->folder.read("brujula15_16/brujula.cfg").at(0)), 0);
    QCOMPARE(static_cast<int>(p->t.state.settings.languageIndex), 2);
    QVERIFY(m.PanelConfig->isHidden());
  }

  void theOptionsKeepTheirStateBetweenOpenings() {
    MainMenu& m = p->menu();
    m.LabelConfigClick();
    m.cat->setChecked(true);
    QTest::mouseClick(m.ButtonRetroConf, Qt::LeftButton);
    QVERIFY(m.PanelConfig->isHidden());
    QTest::mouseClick(m.LabelConfig, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!m.PanelConfig->isHidden());
    QVERIFY(m.cat->isChecked());
    QVERIFY(!m.TimerPuerta->isActive());  // door 10 has no animation
  }

  void aMissingMenuPictureEndsTheProgramSilently_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("rotulon.bmp") << "rotulon.bmp";
    QTest::newRow("imagen") << "imagen";
  }
  void aMissingMenuPictureEndsTheProgramSilently() {
    QFETCH(QString, file);
    p->folder.remove("brujula15_16/" + file.toStdString());
    p->t.sink.messages.clear();
    MainMenu menu(p->t.ctx);
    QVERIFY(p->t.state.startupFailed());
    QCOMPARE(p->t.sink.messages.size(), size_t{0});
    QVERIFY(!menu.piloto->isActive());
    menu.show();
    QTRY_VERIFY(!menu.isVisible());
    QCOMPARE(p->t.dialogs.execAsked.size(), 0);
  }

  void aLowDisplayOpensTheMenuMaximised() {
    Program low(600);
    QVERIFY(low.menu().windowState() & Qt::WindowMaximized);
    QVERIFY(p->menu().windowState() == Qt::WindowNoState);
  }

 private:
  std::unique_ptr<Program> p;
};

QTEST_MAIN(TestMainMenu)
#include "test_main_menu.moc"
