// The education system chart on a started program whose report lists hold a few steps, button blocks
// and calendar cells: opened from the questionnaires screen, walked to step 9 and back to 5, with an
// information list, the calendar, and the way back.
#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "gui/platform/colours.h"
#include "fixtures/minimal_folder.h"
#include "gui/platform/gradient_button.h"
#include "gui/screens/chart/education_chart_screen.h"
#include "gui/screens/guidance/itineraries_screen.h"
#include "helpers/read_back.h"
#include "helpers/started_program.h"
#include "helpers/user_input.h"

using namespace brujula;
using namespace brujula::gui;
using brujula::gui::testing::CloseWindow;
using brujula::gui::testing::ListTexts;
using brujula::gui::testing::PdfText;
using brujula::gui::testing::StartedProgram;

namespace {

std::string WriteChartFolder(fixtures::TempFolder& folder) {
  const std::string data = fixtures::WriteMinimalDataFolder(folder);
  std::string informa;
  for (int n = 1; n <= 53; ++n) informa += "  -Texto l" + std::to_string(n) + "\r\n";
  for (int s = 0; s <= 9; ++s) informa += std::to_string(50 + s) + "Paso " + std::to_string(s) + "\r\n";
  informa += "55-Con vi\xF1" "eta\r\n30Optativas de cuarto\r\n70Curso\r\n712016/17\r\n95Fin\r\n";
  informa += "51  Una l\xEDnea roja tan larga que no cabe en el panel de la izquierda de ning\xFAn modo\r\n";
  informa += "51-Una vi\xF1" "eta tan larga que tampoco cabe en el panel de la izquierda de la pantalla\r\n";
  informa += "52Una frase de dos l\xEDneas, tan larga que la primera no cabe\r\n";
  informa += "52y sigue en la l\xEDnea siguiente.\r\n";
  folder.write("brujula15_16/cas/informa_l", informa);
  folder.write("brujula15_16/cas/materias_l", " 3F\xEDsica\r\n 3Qu\xEDmica\r\n30Optativa\r\n");
  return data;
}

}  // namespace

class TestEducationChartScreen : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    p = std::make_unique<StartedProgram>(768, WriteChartFolder);
    p->menu().show();
    QTest::mouseClick(p->menu().LabelIti, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    p->t.ctx.screens.Form2->BotLOMCEClick();
    f = p->t.ctx.screens.Flomce;
  }
  void cleanup() { p.reset(); }

  void theStepsAreWalkedWithTheArrows() {
    QCOMPARE(p->shownScreens(), QStringList{"Flomce"});
    // The arrows are read aloud in the interface language.
    QCOMPARE(QAccessible::queryAccessibleInterface(f->BitFleIz)->text(QAccessible::Name), Ui(p->t.state.text(906)));
    QCOMPARE(QAccessible::queryAccessibleInterface(f->BitFleDe)->text(QAccessible::Name), Ui(p->t.state.text(907)));
    QVERIFY(!f->BitFleDe->accessibleName().isEmpty() && f->BitFleDe->accessibleName() != f->BitFleIz->accessibleName());
    QCOMPARE(ListTexts(f->ListExplica), QStringList({"Paso 0", "", "       Texto l44"}));
    QVERIFY(!f->BitFleIz->isEnabled());
    QCOMPARE(f->LabelLOMCE->text(), QString("Texto l42"));
    for (int s = 1; s <= 9; ++s) f->BitFleDeClick();
    QCOMPARE(f->step, 9);
    QVERIFY(!f->BitFleDe->isEnabled());
    QCOMPARE(ListTexts(f->ListExplica), QStringList({"Paso 9", ""}));
    for (QToolButton* b : f->infoButtons)
      if (b) QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
    QVERIFY(f->element("Shape1")->isVisible());
    QCOMPARE(f->element("BitSal1")->toolTip(), QString("Texto l22"));

    // Back to step 5: the later elements stay, the step-5 elements blink again and then stay.
    for (int s = 0; s < 4; ++s) f->BitFleIzClick();
    QCOMPARE(f->step, 5);
    QCOMPARE(ListTexts(f->ListExplica), QStringList({"Paso 5", "-Con viñeta", "", "       Texto l44"}));
    QVERIFY(f->TimerPar->isActive());
    f->TimerParTimer();
    QVERIFY(!f->element("LabelFPGM")->isVisible());
    f->TimerParTimer();
    QVERIFY(f->element("LabelFPGM")->isVisible());
    for (int tick = 3; tick <= 5; ++tick) f->TimerParTimer();
    QVERIFY(!f->TimerPar->isActive());
    QVERIFY(f->element("LabelFPGM")->isVisible());
    QVERIFY(f->element("LabelIti1")->isVisible());
    QVERIFY(f->element("ImageMuro2")->isVisible());

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(f->ListExplica);
    QCOMPARE(list->child(0)->text(QAccessible::Name), QString("Paso 5"));
  }

  void buttonsListTheirBlocksAndTheCalendarFillsItsGrid() {
    for (int s = 1; s <= 9; ++s) f->BitFleDeClick();
    QTest::mouseClick(f->infoButtons[3], Qt::LeftButton);  // BitESO3: subjects 3, then block 30
    QVERIFY(f->PanelEx->isVisible());
    QVERIFY(!f->grid->isVisible());
    QCOMPARE(ListTexts(f->ListBit), QStringList({" Texto l45", "Física", "Química", "", "Optativa"}));
    f->BotCerrarClick();
    QVERIFY(!f->PanelEx->isVisible());
    f->BitImplantaClick();
    QVERIFY(f->grid->isVisible());
    QCOMPARE(f->grid->item(0, 0)->text(), QString("Curso"));
    QCOMPARE(f->grid->item(0, 1)->text(), QString("2016/17"));
    QCOMPARE(f->grid->item(12, 1)->text(), QString("Fin"));
    QCOMPARE(f->grid->item(6, 0)->text(), QString(""));
    f->grab().save(QString::fromStdString(p->folder.path()) + "flomce.png");
    f->BotCerrarClick();
    f->BitRetroClick();
    QCOMPARE(p->shownScreens(), QStringList{"Form2"});
  }

  void leftHalfWayTheChartStartsAfresh_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("throughTheMenu");
    for (const bool menu : {false, true}) {
      const char* door = menu ? "itineraries door, then LOMCE" : "LOMCE button";
      QTest::newRow(qPrintable(QString("back button / ") + door)) << 0 << menu;
      QTest::newRow(qPrintable(QString("Esc / ") + door)) << 1 << menu;
      QTest::newRow(qPrintable(QString("close button / ") + door)) << 2 << menu;
    }
  }
  // Left by its back button, Esc or the window's close button, once while the arrow still blinks and
  // once with the walk half done, a step blinking and a panel open, the chart runs no timer while away
  // and comes back (by the itineraries screen's LOMCE button, straight or after the main menu's door) at
  // step 0 with its arrows, its first elements, its calendar button and the arrow blinking anew.
  void leftHalfWayTheChartStartsAfresh() {
    QFETCH(int, way);
    QFETCH(bool, throughTheMenu);
    ItinerariesScreen* form2 = p->t.ctx.screens.Form2;
    auto leave = [&] {
      if (way == 0) {
        QTest::mouseClick(f->BitRetro, Qt::LeftButton);
      } else if (way == 1) {
        if (f->PanelEx->isVisible()) {
          QTest::keyClick(f, Qt::Key_Escape);  // first the panel
          QVERIFY(!f->PanelEx->isVisible());
          QCOMPARE(p->shownScreens(), QStringList{"Flomce"});
        }
        QTest::keyClick(f, Qt::Key_Escape);
      } else {
        CloseWindow(f);  // goes back to the itineraries screen without asking
      }
      QCOMPARE(p->t.dialogs.execAsked.size(), 0);
      QCOMPARE(p->shownScreens(), QStringList{"Form2"});
      QVERIFY(!f->TimerPar->isActive());
      QVERIFY(!f->Timerfle->isActive());
    };
    auto comeBack = [&] {
      if (throughTheMenu) {
        QTest::mouseClick(form2->BitAcabarLogse, Qt::LeftButton);
        QCOMPARE(p->shownScreens(), QStringList{"form0"});
        QTest::mouseClick(p->menu().LabelIti, Qt::LeftButton, {}, QPoint(5, 5));
        p->finishDoor();
        QCOMPARE(p->shownScreens(), QStringList{"Form2"});
      }
      QTest::mouseClick(form2->BotLOMCE, Qt::LeftButton);
      QCOMPARE(p->shownScreens(), QStringList{"Flomce"});
    };
    auto freshStart = [&] {
      QCOMPARE(f->step, 0);
      QVERIFY(!f->BitFleIz->isEnabled());
      QVERIFY(f->BitFleDe->isEnabled());
      QVERIFY(!f->PanelEx->isVisible());
      QVERIFY(f->BitImplanta->isVisible());
      QVERIFY(!f->calendarShown);
      QVERIFY(f->LabelFle->isVisible());
      QVERIFY(f->Timerfle->isActive());
      QCOMPARE(f->arrowBlinkCount, 0);
      QVERIFY(!f->TimerPar->isActive());
      QVERIFY(!f->infoButtons[5]->isVisible());
      QVERIFY(!f->element("Shape1")->isVisible());
      QVERIFY(!f->element("LabelFPGM")->isVisible());
      QVERIFY(f->element("Label5")->isVisible());
      QCOMPARE(ListTexts(f->ListExplica), QStringList({"Paso 0", "", "       Texto l44"}));
    };

    // At step 0, the arrow caught mid-blink.
    for (int tick = 0; tick < 3; ++tick) f->TimerfleTimer();
    QVERIFY(!f->LabelFle->isVisible());
    leave();
    comeBack();
    freshStart();

    // Walked to the end, the calendar seen, back at step 5 with its elements blinking, a list open.
    for (int s = 1; s <= 9; ++s) QTest::mouseClick(f->BitFleDe, Qt::LeftButton);
    QTest::mouseClick(f->BitImplanta, Qt::LeftButton);
    QTest::mouseClick(f->BotCerrar, Qt::LeftButton);
    QVERIFY(!f->BitImplanta->isVisible());
    for (int s = 0; s < 4; ++s) QTest::mouseClick(f->BitFleIz, Qt::LeftButton);
    QCOMPARE(f->step, 5);
    f->TimerParTimer();
    QVERIFY(!f->element("LabelFPGM")->isVisible());
    QTest::mouseClick(f->infoButtons[5], Qt::LeftButton);
    QVERIFY(f->PanelEx->isVisible());
    leave();
    comeBack();
    freshStart();

    // The fresh walk goes on from there: its own step 1.
    QTest::mouseClick(f->BitFleDe, Qt::LeftButton);
    QCOMPARE(f->step, 1);
    QCOMPARE(ListTexts(f->ListExplica).first(), QString("Paso 1"));
  }

  // A line longer than the explanation list is broken between words into rows that fit, red and
  // bulleted lines keeping their look.
  void longExplanationLinesAreBrokenToTheListsWidth() {
    QTest::mouseClick(f->BitFleDe, Qt::LeftButton);
    const QStringList rows = ListTexts(f->ListExplica);
    QCOMPARE(rows.first(), QString("Paso 1"));
    QVERIFY2(rows.size() >= 7, qPrintable(rows.join('|')));
    QVERIFY2(rows[1].startsWith("  Una") && rows[2].startsWith("  "), qPrintable(rows.join('|')));  // red
    const int bullet = static_cast<int>(rows.indexOf(QRegularExpression("^-Una.*")));
    QVERIFY2(bullet > 2, qPrintable(rows.join('|')));
    QVERIFY(!rows[bullet + 1].startsWith(' ') && !rows[bullet + 1].startsWith('-'));
    const QFontMetrics metrics(f->ListExplica->font());
    for (const QString& row : rows)
      QVERIFY2(metrics.horizontalAdvance(row) < f->ListExplica->viewport()->width(), qPrintable(row));
  }

  // A sentence over two plain lines reads on: what the first line leaves over starts the second's row.
  void aSentenceOverTwoLinesGoesOnInTheSameRow() {
    QTest::mouseClick(f->BitFleDe, Qt::LeftButton);
    QTest::mouseClick(f->BitFleDe, Qt::LeftButton);
    const QStringList rows = ListTexts(f->ListExplica);
    QCOMPARE(rows.first(), QString("Paso 2"));
    const int last = static_cast<int>(rows.indexOf(QRegularExpression(".*siguiente\\.$")));
    QVERIFY2(last > 1, qPrintable(rows.join('|')));
    QCOMPARE(rows.mid(1, last).join(' '),
             QString("Una frase de dos l\u00EDneas, tan larga que la primera no cabe y sigue en la l\u00EDnea siguiente."));
    QVERIFY2(!rows[last].startsWith("y sigue"), qPrintable(rows.join('|')));
    const QFontMetrics metrics(f->ListExplica->font());
    for (const QString& row : rows)
      QVERIFY2(metrics.horizontalAdvance(row) < f->ListExplica->viewport()->width(), qPrintable(row));
  }

 private:
  std::unique_ptr<StartedProgram> p;
  EducationChartScreen* f = nullptr;
};

QTEST_MAIN(TestEducationChartScreen)
#include "test_education_chart_screen.moc"
