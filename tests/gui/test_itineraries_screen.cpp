// The questionnaires screen on a started program with the smallest data folder (40 questions of weight
// class 5 with four options): door 9 opens it with its questionnaires button, the first part is answered
// from the keyboard and by clicks, the second part follows, and the results are saved, printed to PDF,
// opened in detail and read through the accessibility interface.
#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "gui/platform/gradient_button.h"
#include "gui/screens/dialogs/question_dialog.h"
#include "gui/screens/fp/basic_fp_screen.h"
#include "gui/screens/fp/fp_titles_screen.h"
#include "gui/screens/guidance/itineraries_screen.h"
#include "helpers/read_back.h"
#include "helpers/started_program.h"
#include "helpers/user_input.h"

using namespace brujula;
using namespace brujula::gui;
using brujula::gui::testing::ListTexts;
using brujula::gui::testing::PdfText;
using brujula::gui::testing::StartedProgram;

class TestItinerariesScreen : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    p = std::make_unique<StartedProgram>();
    p->menu().show();
    f = p->t.ctx.screens.Form2;
  }
  void cleanup() { p.reset(); }

  void doorsFourAndNineShowDifferentMenus() {
    QTest::mouseClick(p->menu().LabelCuesE, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    QCOMPARE(p->shownScreens(), QStringList{"Form2"});
    QVERIFY(f->botCuestio->isVisible());
    QVERIFY(!f->BotItinerarios->isVisible());
    QVERIFY(!f->BotLOMCE->isVisible());
    f->BitAcabarLogseClick();
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
    QTest::mouseClick(p->menu().LabelIti, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    QVERIFY(!f->botCuestio->isVisible());
    QVERIFY(f->BotItinerarios->isVisible());
    QVERIFY(f->BotLOMCE->isVisible());
  }

  void theFirstPartIsAnsweredFromTheKeyboardThenTheSecondPartFollows() {
    openFromDoor9();
    f->BotCuestio3Click();
    QCOMPARE(f->Gcuestio->rowCount(), 35);
    QCOMPARE(f->Gcuestio->horizontalHeaderItem(0)->text(), QString("Texto 52"));
    QCOMPARE(f->Gcuestio->item(0, 0)->text(), QString("Pregunta 1").leftJustified(49, ' '));
    // A click cycles the option of its row; Enter does the same.
    const QRect cell = f->Gcuestio->visualRect(f->Gcuestio->model()->index(0, 0));
    QTest::mouseClick(f->Gcuestio->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(f->Gcuestio->item(0, 1)->text(), QString("Texto 137"));
    QCOMPARE(f->Gcuestio->item(0, 2)->text(), QString("*"));
    QTest::keyClick(f->Gcuestio, Qt::Key_Return);
    QCOMPARE(f->Gcuestio->item(0, 1)->text(), QString("Texto 138"));
    QCOMPARE(f->Gcuestio->item(0, 2)->text(), QString("**"));
    QTest::keyClick(f->Gcuestio, Qt::Key_Enter);
    answerRowsFromTheKeyboard(1, 35, 3);
    QCOMPARE(f->answers[1], 4);
    QCOMPARE(f->answers[35], 4);

    f->BotResCuesClick();
    QVERIFY(f->ListresCues->isVisible());
    QCOMPARE(f->ListresCues->count(), 13);
    QCOMPARE(f->ListresCues->item(3)->text(), QString("Texto 142"));
    QVERIFY(f->BotContinuar->isVisible());
    QVERIFY(!f->grabar->isVisible());
    QVERIFY(f->secondPartPending);

    f->BotContinuarClick();
    QCOMPARE(f->Gcuestio->rowCount(), 40);
    QCOMPARE(f->Gcuestio->currentRow(), 35);
    QCOMPARE(f->Gcuestio->item(0, 1)->text(), QString("Texto 139"));  // the first part kept its answers
    QCOMPARE(f->Gcuestio->item(35, 1)->text(), QString(""));
    f->BotResCuesClick();
    QVERIFY(f->grabar->isVisible());
    QVERIFY(f->ImpResul->isVisible());
    QVERIFY(f->ListresCues->count() >= 37);
    QCOMPARE(f->ListresCues->item(3)->text(), QString("Texto 142"));

    // The results read as they are shown.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(f->ListresCues);
    QVERIFY(list);
    QString read;
    for (int i = 0; i < list->childCount(); ++i) read += list->child(i)->text(QAccessible::Name) + "\n";
    QVERIFY2(read.contains("Texto 124"), qPrintable(read));
    QVERIFY(read.contains("Texto 240"));
  }

  void aLowFirstPartLeadsToTheIntermediateGradeQuestionnaire() {
    openFromDoor9();
    f->BotCuestio3Click();
    f->BotResCuesClick();
    QCOMPARE(f->ListresCues->item(3)->text(), QString("Texto 150"));
    QVERIFY(!f->secondPartPending);
    f->BotContinuarClick();
    QCOMPARE(p->shownScreens(), QStringList{"Form3"});
    // The FP browser opens on its intermediate-grade questionnaire and comes back here when it is left.
    FpTitlesScreen* fp = p->t.ctx.screens.Form3;
    QVERIFY(fp->questionnaireMode());
    QVERIFY(fp->ListGM->isVisible());
    fp->BotSalirCuesClick();
    QCOMPARE(p->shownScreens(), QStringList{"Form2"});
    QVERIFY(!fp->questionnaireMode());
  }

  void startingAgainAsksAndNoKeepsTheAnswers() {
    openFromDoor9();
    f->BotCuestio1Click();
    answerRowsFromTheKeyboard(0, 3, 2);
    f->acabarCuesClick();
    QVERIFY(!f->PanelCuestio->isVisible());
    p->t.dialogs.answerExec(QuestionDialog::kNo);
    f->BotCuestio1Click();
    QCOMPARE(p->t.dialogs.execAsked.last().labels.first(), QString("Texto 329"));
    QCOMPARE(f->Gcuestio->item(2, 1)->text(), QString("Texto 138"));
    f->acabarCuesClick();
    p->t.dialogs.answerExec(QuestionDialog::kYes);
    f->BotCuestio1Click();
    QCOMPARE(f->Gcuestio->item(2, 1)->text(), QString(""));
    QCOMPARE(f->answers[3], 1);
  }

  void resultsAreSavedAndPrintedWithTheStudentsName() {
    openFromDoor9();
    f->BotCuestio1Click();
    answerRowsFromTheKeyboard(35, 40, 3);
    f->BotResCuesClick();
    const int count = f->ListresCues->count();

    // The name prompt comes back until a name is typed; the file name is made safe.
    p->t.dialogs.answerExec(QuestionDialog::kYes);
    p->t.dialogs.answerExec(QuestionDialog::kYes, [](QDialog& d) { d.findChild<QLineEdit*>("EditNombre")->setText("Ana/../x"); });
    const QString file = QString::fromStdString(p->folder.path()) + "Ana.TXT";
    p->t.dialogs.answerSave(file);
    f->grabarClick();
    QCOMPARE(p->t.dialogs.execAsked.size(), 2);
    QCOMPARE(p->t.dialogs.saveAsked.last().suggestedName, QString("Ana..x.TXT"));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = saved.readAll().split('\n');
    QCOMPARE(lines[0], QByteArray("Ana/../x\r"));
    QCOMPARE(lines[1], QByteArray("\r"));
    // The name, a blank, the results; then a blank and the rule that opens the explanations.
    QVERIFY(lines.size() > count + 4);
    QCOMPARE(lines[count + 2], QByteArray("\r"));
    QCOMPARE(lines[count + 3], QByteArray(56, '_') + "\r");
    QVERIFY(p->t.sink.messages.empty());

    // A save into a folder that does not exist says so; the name is not asked again.
    p->t.dialogs.answerSave(QString::fromStdString(p->folder.path()) + "no/such/folder/Ana.TXT");
    f->grabarClick();
    QCOMPARE(p->t.dialogs.execAsked.size(), 2);
    QCOMPARE(p->t.sink.messages.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(p->t.sink.messages.front()).startsWith("No se ha podido grabar"));

    const QString pdf = QString::fromStdString(p->folder.path()) + "results.pdf";
    p->t.dialogs.answerPrinter(true, pdf);
    f->ImpResulClick();
    const QString text = PdfText(pdf);
    QVERIFY2(text.contains("Ana/../x"), qPrintable(text));
    QVERIFY(text.contains("Texto 124"));
    QVERIFY(text.contains("Texto 240"));
  }

  void rankedLinesOpenTheirDetailAndEscapeClosesIt() {
    openFromDoor9();
    f->BotCuestio1Click();
    f->BotResCuesClick();
    f->ListresCuesClick(15);  // line 16 opens nothing
    QVERIFY(!f->PanelCar->isVisible());
    f->ListresCuesClick(22);  // line 23 neither
    QVERIFY(!f->PanelCar->isVisible());
    f->ListresCuesClick(16);  // line 17: rank 1, area 1
    QVERIFY(f->PanelCar->isVisible());
    const QStringList detail = ListTexts(f->ListCar);
    QVERIFY2(detail.first().startsWith("   "), qPrintable(detail.first()));
    QVERIFY(detail.contains("- Texto 84 Texto 46"));
    QTest::keyClick(f, Qt::Key_Escape);
    QVERIFY(!f->PanelCar->isVisible());
    f->ListresCues->setCurrentRow(17);
    QTest::keyClick(f->ListresCues, Qt::Key_Return);  // the keyboard opens it as well
    QVERIFY(f->PanelCar->isVisible());
    QVERIFY(f->ListCar->count() > 0);

    const QString pdf = QString::fromStdString(p->folder.path()) + "detail.pdf";
    p->t.dialogs.answerPrinter(true, pdf);
    f->BotImpTitMouseUp();
    QVERIFY(PdfText(pdf).contains("Texto 190"));
    f->grab().save(QString::fromStdString(p->folder.path()) + "form2_detail.png");
  }

  void theDiagramIsBuiltStageByStageAndItsButtonsOpenLists() {
    QTest::mouseClick(p->menu().LabelIti, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    f->BotItinerariosClick();
    QCOMPARE(f->PanelItiner->width(), f->help.panel->geometry().right() + 1 + 3);
    QVERIFY(f->diagramCanvas->isVisible());
    QCOMPARE(f->diagramState.step, 0);
    for (int click = 1; click <= 4; ++click) f->FormClick();
    QTest::keyClick(f->diagramCanvas, Qt::Key_Space);  // any key advances as well
    f->payudaClick();
    f->PanelMenuClick();
    QCOMPARE(f->diagramState.step, 7);
    QCOMPARE(f->assistant->lines()[0], std::string("Texto 258"));  // help message 19
    QToolButton* info = f->findChild<QToolButton*>("BitBtn2");
    QVERIFY(!info->isVisible());
    f->FormClick();
    QVERIFY(info->isVisible());
    QCOMPARE(f->findChildren<QToolButton*>().size(), 50);
    QVERIFY(f->diagramState.complete);
    QCOMPARE(f->assistant->lines()[0], std::string("Texto 192"));  // help message 9
    QVERIFY(f->diagramCanvas->accessibleDescription().contains("Texto 89"));

    QTest::mouseClick(info, Qt::LeftButton);
    f->FinishListAnimation();
    QVERIFY(f->List_Sel->isVisible());
    QCOMPARE(f->List_Sel->item(0)->text(), QString("Texto 72"));
    QCOMPARE(f->List_Sel->width(), 300);
    QVERIFY(f->BotCerrarV->isVisible());
    f->b48Click(23);  // any button closes the open list and opens nothing
    QVERIFY(!f->List_Sel->isVisible());
    QVERIFY(!f->diagramState.contentOpen);

    f->b48Click(3);
    f->FinishListAnimation();
    QCOMPARE(f->List_Sel->height(), 300);
    QVERIFY(f->botContextual->isVisible());
    for (int tick = 1; tick <= 8; ++tick) f->TimerParpadeoTimer();
    QCOMPARE(f->botContextual->text(), QString("Texto 43"));
    f->botContextualMouseMove();
    QVERIFY(f->botContextual->styleSheet().contains("#800000"));  // maroon under the pointer
    f->FormMouseMove();
    QVERIFY(f->botContextual->styleSheet().contains("#000080"));  // navy again over the form
    QVERIFY(!f->TimerParpadeo->isActive());
    f->botContextualMouseUp();
    f->FinishListAnimation();
    QCOMPARE(f->List_Sel->item(0)->text(), QString("Texto 58"));
    QCOMPARE(f->List_Sel->item(1)->text(), QString("-Texto 65"));
    f->grab().save(QString::fromStdString(p->folder.path()) + "diagram.png");
    QTest::keyClick(f, Qt::Key_Escape);
    QVERIFY(!f->List_Sel->isVisible());

    // A printed summary opens no list.
    const QString pdf = QString::fromStdString(p->folder.path()) + "summary.pdf";
    p->t.dialogs.answerPrinter(true, pdf);
    f->b48Click(5);
    QVERIFY(!f->diagramState.contentOpen);
    QVERIFY(PdfText(pdf).contains("Texto 59"));

    f->b48Click(44);
    f->FinishListAnimation();
    f->botContextualMouseUp();
    QCOMPARE(p->shownScreens(), QStringList({"Form2", "Certifica"}));
    p->t.ctx.navigation.Return(ScreenId::Certifica);
    // The basic-grade buttons open that screen in its initial view, also after it was left with its own back
    // button (the first click of each closes the open list).
    BasicFpScreen* basic = p->t.ctx.screens.FIniPro;
    for (int button : {46, 48}) {
      f->b48Click(button);
      QVERIFY(!f->diagramState.contentOpen);
      f->b48Click(button);
      f->FinishListAnimation();
      f->botContextualMouseUp();
      QCOMPARE(p->shownScreens(), QStringList({"Form2", "FIniPro"}));
      QVERIFY(basic->ListSelFp->isVisible());
      QVERIFY(basic->BotLug->isVisible());
      QVERIFY(basic->BotRetrocederFP->isVisible());
      basic->BotRetrocederFPClick();
      QCOMPARE(p->shownScreens(), QStringList{"Form2"});
    }
    f->BitAcabarLogseClick();
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
    QCOMPARE(f->diagramState.step, -1);
    QVERIFY(!info->isVisible());
  }

  void startingAfreshForgetsTheAnswersOfTheWholeQuestionnaire() {
    openFromDoor9();
    click(f->BotCuestio1);
    answerRowsFromTheKeyboard(37, 38, 2);
    QCOMPARE(f->answers[38], 3);
    click(f->AcabarCues);
    // The first part afresh, then the whole questionnaire with the answers of that round kept.
    p->t.dialogs.answerExec(QuestionDialog::kYes);
    click(f->botCuestio);
    click(f->BotCuestio3);
    QCOMPARE(f->Gcuestio->rowCount(), 35);
    click(f->AcabarCues);
    p->t.dialogs.answerExec(QuestionDialog::kNo);
    click(f->botCuestio);
    click(f->BotCuestio1);
    QCOMPARE(f->Gcuestio->rowCount(), 40);
    QCOMPARE(f->answers[38], 1);
    QVERIFY(f->Gcuestio->item(37, 1));
    QCOMPARE(f->Gcuestio->item(37, 1)->text(), QString());
  }

  void answersKeptFromTheFirstPartShowEveryRowOfTheWholeQuestionnaire() {
    openFromDoor9();
    click(f->BotCuestio3);
    answerRowsFromTheKeyboard(0, 1, 1);
    click(f->AcabarCues);
    p->t.dialogs.answerExec(QuestionDialog::kNo);
    click(f->botCuestio);
    click(f->BotCuestio1);
    QCOMPARE(f->Gcuestio->rowCount(), 40);
    QCOMPARE(f->Gcuestio->item(0, 1)->text(), QString("Texto 137"));  // kept
    for (int row = 35; row < 40; ++row) {
      QVERIFY2(f->Gcuestio->item(row, 0), qPrintable(QString::number(row)));
      QCOMPARE(f->Gcuestio->item(row, 0)->text().trimmed(), QString("Pregunta %1").arg(row + 1));
    }
    f->Gcuestio->scrollToItem(f->Gcuestio->item(37, 0));
    const QRect cell = f->Gcuestio->visualRect(f->Gcuestio->model()->index(37, 0));
    QTest::mouseClick(f->Gcuestio->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(f->Gcuestio->item(37, 1)->text(), QString("Texto 137"));
    QCOMPARE(f->answers[38], 2);
  }

  // While the diagram is built, one click anywhere adds one stage: on the diagram, on the menu panel, on
  // the help panel or on the screen beside them; a double click is one click.
  void oneClickAddsOneStageWhereverItFalls() {
    QTest::mouseClick(p->menu().LabelIti, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    click(f->BotItinerarios);
    QCOMPARE(f->diagramState.step, 0);
    const QPoint free(f->PanelMenu->width() / 2, f->PanelMenu->height() - 20);  // below its buttons
    QTest::mouseClick(f->PanelMenu, Qt::LeftButton, {}, free);
    QCOMPARE(f->diagramState.step, 1);
    QTest::mouseClick(f->help.panel, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(f->diagramState.step, 2);
    QTest::mouseClick(f->diagramCanvas, Qt::LeftButton, {}, QPoint(600, 700));
    QCOMPARE(f->diagramState.step, 3);
    testing::DoubleClickAt(f->diagramCanvas, QPoint(600, 700));
    QCOMPARE(f->diagramState.step, 4);
    testing::DoubleClickAt(f->PanelMenu, free);
    QCOMPARE(f->diagramState.step, 5);
  }

  void theEighthClickCompletesTheDiagramAndItsButtonsAnswerAtOnce() {
    QTest::mouseClick(p->menu().LabelIti, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    click(f->BotItinerarios);
    QToolButton* info = f->findChild<QToolButton*>("BitBtn2");
    for (int k = 1; k <= 8; ++k) {
      QVERIFY(!info->isVisible());
      QTest::mouseClick(f->diagramCanvas, Qt::LeftButton, {}, QPoint(1000, 740));
    }
    QVERIFY(info->isVisible());
    QCOMPARE(f->assistant->lines()[0], std::string("Texto 192"));  // help message 9
    QTest::mouseClick(info, Qt::LeftButton);
    f->FinishListAnimation();
    QVERIFY(f->List_Sel->isVisible());
    QCOMPARE(f->List_Sel->item(0)->text(), QString("Texto 72"));
    // Later clicks on the form leave the diagram as it is.
    QTest::mouseClick(f->diagramCanvas, Qt::LeftButton, {}, QPoint(1000, 740));
    QVERIFY(info->isVisible());
    QTest::mouseClick(f->BotCerrarV, Qt::LeftButton);
    QVERIFY(!f->List_Sel->isVisible());
  }

  // Left by its back button or with the window's close button, the screen comes back by either door
  // with a clean menu, or with the kept answers the restart question asks about.
  void leftHalfWayTheScreenComesBackCleanByEitherDoor() {
    QTest::mouseClick(p->menu().LabelIti, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    click(f->BotItinerarios);
    for (int k = 1; k <= 3; ++k) QTest::mouseClick(f->diagramCanvas, Qt::LeftButton, {}, QPoint(1000, 740));
    QCOMPARE(f->diagramState.step, 3);
    click(f->BitAcabarLogse);
    QCOMPARE(p->shownScreens(), QStringList{"form0"});

    openFromDoor9();
    QVERIFY(!f->diagramCanvas->isVisible());
    QCOMPARE(f->diagramState.step, -1);
    QCOMPARE(f->help.labels[0]->text(), QString("Texto 840"));  // the hint, not the diagram's message
    QVERIFY(f->PanelMenu2->isVisible());
    click(f->BitAcabarLogse);
    QTest::mouseClick(p->menu().LabelIti, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    QVERIFY(!f->PanelMenu2->isVisible());  // the questionnaire choice stayed behind
    QVERIFY(!f->botCuestio->isVisible());
    QCOMPARE(f->help.labels[0]->text(), QString("Texto 841"));
    click(f->BitAcabarLogse);

    openFromDoor9();
    click(f->BotCuestio1);
    answerRowsFromTheKeyboard(2, 3, 2);
    // The close button asks to leave the program; No keeps the questionnaire as it was.
    p->t.dialogs.answerExec(QuestionDialog::kNo);
    f->close();
    QCOMPARE(p->shownScreens(), QStringList{"Form2"});
    QVERIFY(f->Gcuestio->isVisible());
    QCOMPARE(f->Gcuestio->item(2, 1)->text(), QString("Texto 138"));
    click(f->BotResCues);
    const QRect ranked = f->ListresCues->visualRect(f->ListresCues->model()->index(16, 0));
    QTest::mouseClick(f->ListresCues->viewport(), Qt::LeftButton, {}, ranked.center());
    QVERIFY(f->PanelCar->isVisible());
    QTest::keyClick(f, Qt::Key_Escape);  // Esc closes the detail, nothing more
    QVERIFY(!f->PanelCar->isVisible());
    QVERIFY(f->ListresCues->isVisible());
    click(f->AcabarCues);
    click(f->BitAcabarLogse);
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
    openFromDoor9();
    p->t.dialogs.answerExec(QuestionDialog::kNo);
    click(f->BotCuestio1);
    QCOMPARE(p->t.dialogs.execAsked.last().labels.first(), QString("Texto 329"));
    QCOMPARE(f->Gcuestio->item(2, 1)->text(), QString("Texto 138"));
    QVERIFY(!f->ListresCues->isVisible());
  }

 private:
  static void click(QWidget* w) {
    QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
  }
  void openFromDoor9() {
    QTest::mouseClick(p->menu().LabelCuesE, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    click(f->botCuestio);
    QVERIFY(f->PanelMenu2->isVisible());
  }
  // Each row from `first` (0-based) up to `last` (exclusive) gets `presses` Enter presses.
  void answerRowsFromTheKeyboard(int first, int last, int presses) {
    for (int row = first; row < last; ++row) {
      f->Gcuestio->setCurrentCell(row, 1);
      for (int k = 0; k < presses; ++k) QTest::keyClick(f->Gcuestio, Qt::Key_Return);
    }
  }

  std::unique_ptr<StartedProgram> p;
  ItinerariesScreen* f = nullptr;
};

QTEST_MAIN(TestItinerariesScreen)
#include "test_itineraries_screen.moc"
