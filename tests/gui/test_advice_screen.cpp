// The advice screen on a started program with the smallest data folder (eight qualities and eight
// interests, two items per area): door 8 opens it, the graded qualities select the lower ones, both
// lists are ranked, their average opens the detail of an area, and the report is saved and printed.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "gui/platform/gradient_button.h"
#include "gui/screens/dialogs/question_dialog.h"
#include "gui/screens/guidance/advice_screen.h"
#include "helpers/read_back.h"
#include "helpers/started_program.h"

using namespace brujula;
using namespace brujula::gui;
using brujula::gui::testing::ListTexts;
using brujula::gui::testing::PdfText;
using brujula::gui::testing::StartedProgram;

namespace {

QList<int> Selected(const QListWidget* list) {
  QList<int> items;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->isSelected()) items << i + 1;
  return items;
}

}  // namespace

class TestAdviceScreen : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    p = std::make_unique<StartedProgram>();
    p->menu().show();
    QTest::mouseClick(p->menu().LabelCuesB, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    f = p->t.ctx.screens.FormCon;
  }
  void cleanup() { p.reset(); }

  void gradedQualitiesSelectTheLowerOnesAndEnterToggles() {
    QCOMPARE(p->shownScreens(), QStringList{"FormCon"});
    f->MenucuaClick();
    QVERIFY(f->ListCua->isVisible());
    QCOMPARE(f->ListCua->count(), 8);
    QVERIFY(!f->MenuGus->isVisible());
    click(f->ListCua, 2);
    QCOMPARE(Selected(f->ListCua), QList<int>({1, 2, 3}));
    click(f->ListCua, 0);
    QCOMPARE(Selected(f->ListCua), QList<int>({2, 3}));
    click(f->ListCua, 0);
    QCOMPARE(Selected(f->ListCua), QList<int>({1, 2, 3}));
    f->ListCua->setCurrentRow(6, QItemSelectionModel::NoUpdate);
    QTest::keyClick(f->ListCua, Qt::Key_Return);
    QCOMPARE(Selected(f->ListCua), QList<int>({1, 2, 3, 7}));
    QTest::keyClick(f->ListCua, Qt::Key_Return);
    QCOMPARE(Selected(f->ListCua), QList<int>({1, 2, 3}));
  }

  void bothListsRankedThenTheAverageWithDetailSaveAndPrint() {
    f->MenuMediaClick();  // nothing is filled yet: only a hint
    QVERIFY(!f->ListResul->isVisible());
    QCOMPARE(f->assistant->lines()[2], std::string("Texto 415"));

    f->MenucuaClick();
    click(f->ListCua, 7);  // quality 8: listed by areas 5 and 6
    f->VerResulClick();
    QVERIFY(f->ListResul->isVisible());
    QCOMPARE(f->PanelResCon->text(), QString("Texto 286    Texto 279"));
    QCOMPARE(f->ListResul->rowCount(), 12);
    QCOMPARE(f->lastRanking.areas.front(), 5);
    QCOMPARE(f->lastRanking.areas[1], 6);
    QVERIFY(f->ListResul->item(0, 1)->text().startsWith(" 5,"));
    f->acabarCuaClick();
    QVERIFY(f->MenuGus->isVisible());

    f->MenuGusClick();
    f->VerResulClick();
    QCOMPARE(f->PanelResCon->text(), QString("Texto 286    Texto 280"));
    f->acabarCuaClick();
    f->MenuMediaClick();
    QCOMPARE(f->PanelResCon->text(), QString("Texto 288"));
    QVERIFY(f->grabar->isVisible());
    QVERIFY(f->ImpResul->isVisible());
    QCOMPARE(f->lastRanking.areas.front(), 5);
    const QString mark = f->ListResul->item(0, 1)->text();
    QVERIFY(mark.startsWith(" 2,"));

    // The ranking reads through the accessibility interface.
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(f->ListResul);
    QVERIFY(grid);
    QString read;
    for (int i = 0; i < grid->childCount(); ++i) read += grid->child(i)->text(QAccessible::Name) + "|";
    QVERIFY2(read.contains(mark), qPrintable(read));

    f->ListResulClick(0);
    QVERIFY(f->ListCarreras->isVisible());
    QVERIFY(!f->ListResul->isVisible());
    QCOMPARE(f->ListCarreras->currentRow(), 0);
    QCOMPARE(f->ListCarreras->item(2)->text(), QString("Texto 327").leftJustified(60, ' '));
    f->acabarCuaClick();  // back from the detail first
    QVERIFY(f->ListResul->isVisible());

    p->t.dialogs.answerExec(QuestionDialog::kYes, [](QDialog& d) { d.findChild<QLineEdit*>("EditNombre")->setText("Ana"); });
    const QString file = QString::fromStdString(p->folder.path()) + "consejo.TXT";
    p->t.dialogs.answerSave(file);
    f->grabarClick();
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = saved.readAll().split('\n');
    QCOMPARE(lines[0], QByteArray("Texto 284Ana\r"));  // whose report it is
    QCOMPARE(lines[1], QByteArray("Texto 596 Texto 597\r"));
    QCOMPARE(f->assistant->lines()[0], std::string("Texto 22"));  // help message 19

    // Printing asks the name again with the last one typed, then whether to print the second part.
    // One choice of printer or file serves both parts: the second goes to a file beside the first.
    const QString first = QString::fromStdString(p->folder.path()) + "first.pdf";
    const QString second = QString::fromStdString(p->folder.path()) + "first-2.pdf";
    p->t.dialogs.answerExec(QuestionDialog::kYes);
    p->t.dialogs.answerPrinter(true, first);
    p->t.dialogs.answerExec(QuestionDialog::kYes);
    const int printerAsked = p->t.dialogs.printerAsked;
    QTest::mouseClick(f->ImpResul, Qt::LeftButton);
    QCOMPARE(p->t.dialogs.printerAsked, printerAsked + 1);
    QCOMPARE(p->t.dialogs.unanswered, 0);
    QCOMPARE(p->t.dialogs.execAsked.last().labels.first(), QString("Texto 274 ??"));
    const QString firstText = PdfText(first);
    QVERIFY2(firstText.contains("Texto 284Ana"), qPrintable(firstText));
    QVERIFY(firstText.contains("Texto 598"));
    QVERIFY(PdfText(second).contains("Texto 340"));
  }

  // At first, and on each visit with nothing open, the help panel says where to begin; a choice of the
  // menu gives way to its own message.
  void theHelpPanelSaysWhereToBeginUntilAChoice() {
    QVERIFY(f->help.panel->isVisible());
    QCOMPARE(f->help.labels[0]->text(), QString("Texto 842"));
    QTest::mouseClick(f->Menucua, Qt::LeftButton);
    for (int i = 0; i < 400 && f->help.TimerAyuda->isActive(); ++i) f->TimerAyudaTimer();
    QVERIFY(f->help.labels[0]->text() != QString("Texto 842"));
    QTest::mouseClick(f->MenuRetroCon, Qt::LeftButton);
    p->t.dialogs.answerExec(QuestionDialog::kYes);
    QTest::mouseClick(p->menu().LabelCuesB, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    QVERIFY(f->help.panel->isVisible());
    QCOMPARE(f->help.labels[0]->text(), QString("Texto 842"));
    QVERIFY(!f->help.TimerAyuda->isActive());
  }

  void showingAgainAsksWhetherToStartAfresh() {
    f->MenucuaClick();
    f->MenuRetroConClick();
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
    p->t.dialogs.answerExec(QuestionDialog::kYes);
    p->t.ctx.navigation.Open(ScreenId::FormCon, ScreenId::form0);
    QCOMPARE(p->t.dialogs.execAsked.last().labels.first(), QString("Texto 329"));
    QVERIFY(!f->qualitiesFilled);
  }

  // Left half-way by its back button, or with the close button answered No, the screen comes back by
  // its door with the kept lists the restart question asks about, or with a clean start.
  void leftHalfWayTheScreenComesBackAsked() {
    QTest::mouseClick(f->Menucua, Qt::LeftButton);
    click(f->ListCua, 1);
    QTest::mouseClick(f->VerResul, Qt::LeftButton);
    QVERIFY(f->ListResul->isVisible());
    QTest::keyClick(f, Qt::Key_Escape);  // Esc leaves nothing half done
    QVERIFY(f->ListResul->isVisible());
    p->t.dialogs.answerExec(QuestionDialog::kNo);
    f->close();
    QCOMPARE(p->shownScreens(), QStringList{"FormCon"});
    QVERIFY(f->ListResul->isVisible());
    QTest::mouseClick(f->MenuRetroCon, Qt::LeftButton);
    QCOMPARE(p->shownScreens(), QStringList{"form0"});

    // No keeps everything as it was left.
    p->t.dialogs.answerExec(QuestionDialog::kNo);
    QTest::mouseClick(p->menu().LabelCuesB, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    QCOMPARE(p->t.dialogs.execAsked.last().labels.first(), QString("Texto 329"));
    QVERIFY(f->ListResul->isVisible());
    QVERIFY(f->revisa->isVisible());
    QTest::mouseClick(f->revisa, Qt::LeftButton);
    QCOMPARE(Selected(f->ListCua), QList<int>({1, 2}));
    QTest::mouseClick(f->MenuRetroCon, Qt::LeftButton);

    // Yes is a clean start: the whole menu and nothing of the earlier visit.
    p->t.dialogs.answerExec(QuestionDialog::kYes);
    QTest::mouseClick(p->menu().LabelCuesB, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    for (QWidget* w : std::initializer_list<QWidget*>{f->Menucua, f->MenuGus, f->MenuMedia, f->MenuRetroCon})
      QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    for (QWidget* w : std::initializer_list<QWidget*>{f->ListCua, f->Listint, f->ListResul, f->PanelResCon, f->VerResul,
                                                      f->revisa, f->acabarCua})
      QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    QTest::mouseClick(f->Menucua, Qt::LeftButton);
    QVERIFY(Selected(f->ListCua).isEmpty());
  }

 private:
  static void click(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }

  std::unique_ptr<StartedProgram> p;
  AdviceScreen* f = nullptr;
};

QTEST_MAIN(TestAdviceScreen)
#include "test_advice_screen.moc"
