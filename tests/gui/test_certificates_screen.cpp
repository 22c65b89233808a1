// The professional certificates screen on the compiled sample: opened from the main menu's sign, families,
// groups under the pointer and the click that keeps them, a certificate's detail, the group report
// printed to a PDF file, the employment service page, the back rules for every caller, the help
// assistant, and every shown text read through the accessibility interface.
#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/screens/guidance/guidance_assistant_screen.h"
#include "gui/screens/professions/certificates_screen.h"
#include "helpers/started_program.h"
#include "helpers/user_input.h"

using namespace brujula;
using namespace brujula::gui;
using brujula::gui::testing::StartedProgram;
using namespace brujula::gui::testing;

namespace {

QStringList Items(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// What a screen reader reads of a widget and its children.
QStringList AccessibleTexts(QWidget* w) {
  QStringList out;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
  if (!iface) return out;
  std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node, int depth) {
    if (!node || depth > 6) return;
    const QString name = node->text(QAccessible::Name);
    if (!name.isEmpty()) out << name;
    for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), depth + 1);
  };
  walk(iface, 0);
  return out;
}

// Saves a picture of the screen when BRUJULA_SCREENSHOTS names a folder (to look at, not to compare).
void Shot(QWidget* screen, const char* name) {
  const QByteArray dir = qgetenv("BRUJULA_SCREENSHOTS");
  if (dir.isEmpty()) return;
  screen->grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

}  // namespace

class TestCertificatesScreen : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    p = std::make_unique<StartedProgram>(QFileInfo(BRUJULA_SAMPLE_DATA_DIR).absolutePath().toStdString());
    QVERIFY(!p->t.state.startupFailed());
    p->menu().show();
    screen = p->t.ctx.screens.Certifica;
  }
  void cleanup() { p.reset(); }

  void theSignOpensTheFamiliesWithAFreshAssistant() {
    p->t.state.assistant.AssistantStep = 6;
    enterBySign();
    QCOMPARE(p->shownScreens(), QStringList{"Certifica"});
    QCOMPARE(p->t.state.assistant.AssistantStep, 0);
    QCOMPARE(screen->ListSelFp->count(), 9);
    QCOMPARE(screen->ListSelFp->item(0)->text(), QString::fromUtf8("Administración, Comercio y Marketing"));
    QVERIFY(screen->ListSelFp->isVisible());
    QVERIFY(screen->PanelSelTit0->isVisible());
    QVERIFY(!screen->ListTitFP->isVisible());
    Shot(screen, "certifica-1-families");
  }

  void theAssistantTalksThenTheTitlesSlideIn() {
    enterBySign();
    QVERIFY(screen->TimerAyuda->isActive());
    QCOMPARE(screen->LabelTit3->x(), screen->PanelSelTit2->width() + 250);
    for (int tick = 1; tick <= 7; ++tick) screen->TimerAyudaTimer();
    auto* first = screen->PanelAyuda->findChild<QLabel*>("LabelAyu1");
    auto* seventh = screen->PanelAyuda->findChild<QLabel*>("LabelAyu7");
    QCOMPARE(first->text(), Ui(p->t.state.text(562)));
    QCOMPARE(seventh->text(), Ui(p->t.state.text(568)));
    for (int tick = 8; tick <= 15; ++tick) screen->TimerAyudaTimer();
    QVERIFY(!screen->TimerAyuda->isActive());
    QVERIFY(screen->TimerAyu->isActive());
    Shot(screen, "certifica-2-assistant");
    for (int tick = 0; tick < 200 && screen->TimerAyu->isActive(); ++tick) screen->TimerAyuTimer();
    QCOMPARE(screen->LabelTit1->x(), 30);
    QCOMPARE(screen->LabelTit2->x(), 50);
    QCOMPARE(screen->LabelTit3->x(), 80);
  }

  void hoveringAGroupShowsItsCertificatesUntilAClickKeepsThem() {
    enterBySign();
    QVERIFY(ClickRow(screen->ListSelFp, 1));  // Informática, Electricidad y Energía: groups G, 8, 9
    QVERIFY(!screen->ListSelFp->isVisible());
    QVERIFY(screen->PanelSelTit1->isVisible());
    const QStringList groups = Items(screen->ListTitFP);
    QCOMPARE(groups.size(), 3);
    QVERIFY(groups.first().startsWith(QString::fromUtf8("-Informática")));
    QCOMPARE(screen->ListTitFP->height(), 3 * (26 + 4) + 25);

    hoverGroup(1);
    QVERIFY(screen->ListFPExpli->isVisible());
    QCOMPARE(screen->ListFPExpli->y(), screen->ListTitFP->y() + 30);
    QCOMPARE(screen->PanelSelTit2->geometry().bottom() + 1, screen->ListFPExpli->y() + 1);
    const QStringList development = Items(screen->ListFPExpli);
    QVERIFY(development.first().contains(QString::fromUtf8("redes eléctricas")));

    QVERIFY(ClickRow(screen->ListTitFP, 1));
    QVERIFY(screen->view().locked);
    QVERIFY(screen->BotImprimir->isVisible());
    hoverGroup(0);
    QCOMPARE(Items(screen->ListFPExpli), development);
    QVERIFY(ClickRow(screen->ListTitFP, 1));  // the next click unlocks
    hoverGroup(0);
    QVERIFY(Items(screen->ListFPExpli) != development);
    Shot(screen, "certifica-3-groups");
  }

  void aCertificateShowsItsRequirementsHoursAndDescription() {
    enterBySign();
    QVERIFY(ClickRow(screen->ListSelFp, 0));
    hoverGroup(0);
    QVERIFY(ClickRow(screen->ListFPExpli, 0));  // Actividades de gestión administrativa: codes 2 4 9, 880 hours
    QVERIFY(screen->PanelResul->isVisible());
    QCOMPARE(screen->LabelTitulo->text(), QString::fromUtf8("Actividades de gestión administrativa"));
    QCOMPARE(screen->LabelRequisitos->text(),
             QString::fromUtf8("Graduado en ESO\nCertificado de nivel 1\nCompetencias clave"));
    QCOMPARE(screen->LabelHoras->text(), QString("880"));
    QVERIFY(screen->LabelDes->text().startsWith("ADGD0308."));
    Shot(screen, "certifica-4-detail");

    // Every text shown is read by a screen reader: the lists' items, the labels and the buttons.
    const QStringList read = AccessibleTexts(screen);
    for (const QString& expected : {Items(screen->ListTitFP).first(), Items(screen->ListFPExpli).first(),
                                    screen->LabelTitulo->text(), screen->LabelHoras->text(),
                                    screen->LabelReq->text(), screen->BotImprimir->text(), screen->LabelTit2->text()})
      QVERIFY2(read.contains(expected), qPrintable(expected));
  }

  void theGroupPrintsToAPdfFile() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
    enterBySign();
    QVERIFY(ClickRow(screen->ListSelFp, 0));
    hoverGroup(0);
    QVERIFY(ClickRow(screen->ListTitFP, 0));
    // A cancelled printer choice prints nothing.
    p->t.dialogs.answerPrinter(false);
    QVERIFY(Click(screen->BotImprimir));
    QCOMPARE(p->t.dialogs.printerAsked, 1);

    const QString pdf = QString::fromStdString(p->folder.path()) + "certificados.pdf";
    p->t.dialogs.answerPrinter(true, pdf);
    QVERIFY(Click(screen->BotImprimir));
    QVERIFY(QFile::exists(pdf));
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(text.waitForFinished(20000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(printed.contains(QString::fromUtf8("Certificados de profesionalidad")), qPrintable(printed));
    QVERIFY(printed.contains("Familia:"));
    QVERIFY(printed.contains(QString::fromUtf8("Administración y Gestión")));
    QVERIFY(printed.contains(QString::fromUtf8("Gestión integrada de recursos humanos")));
    QVERIFY(printed.contains(QString::fromUtf8("Horas de formación: 880")));
  }

  void theEmploymentServicePageOpens() {
    enterBySign();
    QVERIFY(ClickRow(screen->ListSelFp, 0));
    QVERIFY(ClickRow(screen->ListTitFP, 0));
    QVERIFY(Click(screen->BotInternet));
    QCOMPARE(p->t.opener.addresses, QStringList{QString::fromStdString(p->t.state.web.certificates)});
    QVERIFY(p->t.opener.addresses.first().startsWith("https://"));
  }

  void backGoesFromGroupsToFamiliesThenToTheCaller_data() {
    QTest::addColumn<int>("caller");  // 0 main menu, 1 guidance assistant, 2 itineraries diagram
    QTest::addColumn<QStringList>("shownAfter");
    QTest::newRow("main menu") << 0 << QStringList{"form0"};
    QTest::newRow("assistant") << 1 << QStringList{"Form5"};
    QTest::newRow("diagram") << 2 << QStringList{"Form2"};
  }
  void backGoesFromGroupsToFamiliesThenToTheCaller() {
    QFETCH(int, caller);
    QFETCH(QStringList, shownAfter);
    Navigator& nav = p->t.ctx.navigation;
    if (caller == 0) enterBySign();
    if (caller == 1) {
      nav.Open(ScreenId::Form5, ScreenId::form0);
      nav.Open(ScreenId::Certifica, ScreenId::Form5);
    }
    if (caller == 2) {
      nav.Open(ScreenId::Form2, ScreenId::form0);
      nav.Open(ScreenId::Certifica, ScreenId::Form2, true);
    }
    QVERIFY(ClickRow(screen->ListSelFp, 2));
    hoverGroup(0);
    QVERIFY(ClickRow(screen->ListFPExpli, 0));
    QTest::mouseClick(screen->BotRetrocederFP, Qt::LeftButton);
    QVERIFY(screen->ListSelFp->isVisible());
    QVERIFY(!screen->ListTitFP->isVisible() && !screen->ListFPExpli->isVisible());
    QVERIFY(!screen->BotImprimir->isVisible());
    QVERIFY(screen->isVisible());
    QTest::keyClick(screen->ListSelFp, Qt::Key_Escape);
    QCOMPARE(p->shownScreens(), shownAfter);
    QVERIFY(!screen->PanelResul->isVisibleTo(screen));
  }

  // A hidden screen runs no timer: left while the assistant talks, or while the titles slide in.
  void leavingStopsTheAssistantAndTheSlide() {
    enterBySign();
    QVERIFY(screen->TimerAyuda->isActive());
    QTest::keyClick(screen->ListSelFp, Qt::Key_Escape);
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
    QVERIFY(!screen->TimerAyuda->isActive());
    enterBySign();
    for (int tick = 1; tick <= 15 && screen->TimerAyuda->isActive(); ++tick) screen->TimerAyudaTimer();
    QVERIFY(screen->TimerAyu->isActive());
    QTest::keyClick(screen->ListSelFp, Qt::Key_Escape);
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
    QVERIFY(!screen->TimerAyu->isActive());
    QVERIFY(!screen->TimerAyuda->isActive());
  }

  void theKeyboardWalksFamiliesGroupsAndCertificates() {
    enterBySign();
    screen->ListSelFp->setCurrentRow(0);
    QTest::keyClick(screen->ListSelFp, Qt::Key_Down);
    QTest::keyClick(screen->ListSelFp, Qt::Key_Return);
    QCOMPARE(screen->view().family, 2);
    QTest::keyClick(screen->ListTitFP, Qt::Key_Down);
    QVERIFY(screen->ListFPExpli->isVisible());
    QTest::keyClick(screen->ListTitFP, Qt::Key_Right);
    QTest::keyClick(screen->ListFPExpli, Qt::Key_Return);
    QVERIFY(screen->PanelResul->isVisible());
    QVERIFY(!screen->LabelTitulo->text().isEmpty());
  }

  void closingTheWindowEndsAtTheMainMenu() {
    Navigator& nav = p->t.ctx.navigation;
    nav.Open(ScreenId::Form5, ScreenId::form0);
    nav.Open(ScreenId::Certifica, ScreenId::Form5);
    QVERIFY(ClickRow(screen->ListSelFp, 0));
    CloseWindow(screen);
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
    QVERIFY(screen->ListSelFp->isVisibleTo(screen));
    QVERIFY(!screen->TimerAyuda->isActive());
  }

  // A double click on a group is one click: it keeps the group's certificates (its second half used to
  // let them go again).
  void aDoubleClickOnAGroupKeepsIt() {
    enterBySign();
    QVERIFY(ClickRow(screen->ListSelFp, 1));
    hoverGroup(1);
    QVERIFY(DoubleClickRow(screen->ListTitFP, 1));
    QVERIFY(screen->view().locked);
    hoverGroup(0);
    QCOMPARE(screen->view().groupRow, 1);
  }

  // Left with a certificate's detail shown, by each way out, and opened again by each way in: the screen
  // starts afresh on its families, with nothing of the last visit left over.
  void leftHalfWayAndOpenedAgain_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("fromAssistant");
    for (const char* way : {"back", "Esc", "close"})
      for (bool assistant : {false, true})
        QTest::newRow(qPrintable(QString("%1, %2").arg(way, assistant ? "assistant" : "sign"))) << way << assistant;
  }
  void leftHalfWayAndOpenedAgain() {
    QFETCH(QString, way);
    QFETCH(bool, fromAssistant);
    const auto enter = [&] { fromAssistant ? enterByTheAssistant() : enterBySign(); };
    enter();
    QVERIFY(ClickRow(screen->ListSelFp, 1));
    hoverGroup(1);
    QVERIFY(ClickRow(screen->ListTitFP, 1));
    QVERIFY(ClickRow(screen->ListFPExpli, 0));
    QVERIFY(screen->PanelResul->isVisible());

    // Back and Esc step back to the families first, then leave.
    if (way == "back") {
      QVERIFY(Click(screen->BotRetrocederFP));
      QVERIFY(Click(screen->BotRetrocederFP));
    }
    if (way == "Esc") {
      PressKey(screen, Qt::Key_Escape);
      PressKey(screen, Qt::Key_Escape);
    }
    if (way == "close") CloseWindow(screen);
    QVERIFY(!screen->isVisible());
    QVERIFY(!screen->TimerAyuda->isActive() && !screen->TimerAyu->isActive());

    enter();
    QVERIFY(screen->ListSelFp->isVisible());
    QVERIFY(screen->PanelSelTit0->isVisible());
    QVERIFY(screen->PanelAyuda->isVisible());
    QVERIFY(screen->TimerAyuda->isActive());
    for (QWidget* w : std::initializer_list<QWidget*>{screen->ListTitFP, screen->ListFPExpli, screen->PanelSelTit1,
                                                       screen->PanelSelTit2, screen->PanelResul, screen->BotImprimir,
                                                       screen->BotInternet})
      QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    QVERIFY(!screen->view().locked);
    QCOMPARE(screen->view().groupRow, -1);
    // And it answers as on a first visit.
    QVERIFY(ClickRow(screen->ListSelFp, 0));
    QCOMPARE(screen->view().family, 1);
    hoverGroup(0);
    QVERIFY(screen->ListFPExpli->isVisible());
    QVERIFY(!screen->PanelResul->isVisible());
  }

 private:
  std::unique_ptr<StartedProgram> p;
  CertificatesScreen* screen = nullptr;

  void enterBySign() {
    QVERIFY(ClickAt(p->menu().LabelDejar, p->menu().LabelDejar->rect().center()));
    QCOMPARE(p->shownScreens(), QStringList{"Certifica"});
  }
  // The assistant's door, its ESO path, the arrow to leaving school, then its certificates button.
  void enterByTheAssistant() {
    GuidanceAssistantScreen* assistant = p->t.ctx.screens.Form5;
    if (!assistant->isVisible()) {
      QVERIFY(ClickAt(p->menu().LabelAsistente, p->menu().LabelAsistente->rect().center()));
      p->finishDoor();
    }
    if (!assistant->BDejar->isVisible()) {
      QVERIFY(Click(assistant->BotEso));
      QVERIFY(Click(assistant->findChild<QAbstractButton*>("Image2")));
      for (int i = 0; i < 100 && assistant->TimerVuela->isActive(); ++i) assistant->TimerVuelaTimer();
      for (int i = 0; i < 100 && assistant->TimerVuela2->isActive(); ++i) assistant->TimerVuela2Timer();
    }
    QVERIFY(Click(assistant->BDejar));
    QCOMPARE(p->shownScreens(), QStringList{"Certifica"});
  }
  // The pointer over a group's row.
  void hoverGroup(int row) { MoveMouse(screen->ListTitFP->viewport(), ItemCentre(screen->ListTitFP, row)); }
};

QTEST_MAIN(TestCertificatesScreen)
#include "test_certificates_screen.moc"
