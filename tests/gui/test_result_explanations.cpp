// Every result of the three questionnaires says why, on the compiled sample: the student answers, opens
// a result's explanation with its "¿Por qué?" button (by mouse and by Enter), and finds the explanations
// after the results in the printed PDF and in the saved file.
#include <QAccessible>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "core/views/guidance/result_explanations.h"
#include "gui/platform/gradient_button.h"
#include "gui/screens/common/why_button.h"
#include "gui/screens/dialogs/question_dialog.h"
#include "gui/screens/guidance/itineraries_screen.h"
#include "gui/screens/guidance/advice_screen.h"
#include "gui/screens/professions/professions_screen.h"
#include "helpers/read_back.h"
#include "helpers/started_program.h"

using namespace brujula;
using namespace brujula::gui;
using brujula::gui::testing::ListTexts;
using brujula::gui::testing::PdfText;
using brujula::gui::testing::StartedProgram;

namespace {

QString SampleProgramDir() { return QFileInfo(BRUJULA_SAMPLE_DATA_DIR).absolutePath(); }

QString ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// With BRUJULA_SCREENSHOTS=folder, a picture of the screen.
void Snapshot(QWidget* screen, const char* name) {
  const QString folder = qEnvironmentVariable("BRUJULA_SCREENSHOTS");
  if (!folder.isEmpty()) screen->grab().save(folder + "/" + name + ".png");
}

}  // namespace

class TestResultExplanations : public QObject {
  Q_OBJECT

 private slots:
  void init() { p = std::make_unique<StartedProgram>(SampleProgramDir().toStdString()); }
  void cleanup() { p.reset(); }

  void interestsResultsSayWhyOnScreenInPrintAndInTheFile() {
    ItinerariesScreen* f = openInterestsQuestionnaire();
    QTest::mouseClick(f->BotCuestio1, Qt::LeftButton);
    // Every question answered from the keyboard: question n gets n % 4 + 1 presses of Enter.
    f->Gcuestio->setFocus();
    for (int row = 0; row < f->Gcuestio->rowCount(); ++row) {
      f->Gcuestio->setCurrentCell(row, 1);
      for (int press = 0; press < row % 4 + 1; ++press) QTest::keyClick(f->Gcuestio, Qt::Key_Return);
    }
    QTest::mouseClick(f->BotResCues, Qt::LeftButton);
    QVERIFY(f->ListresCues->isVisible());
    QCoreApplication::processEvents();

    // A "¿Por qué?" beside the first-part mark, the recommendation, each ranked area and the advice.
    for (int line : {6, 10, 17, 18, 22, 25, 26, 29}) {
      auto* why = f->findChild<WhyButton*>(QStringLiteral("BotPorQue%1").arg(line));
      QVERIFY2(why, qPrintable(QString::number(line)));
      QCOMPARE(why->text(), QString("\u00BFPor qu\u00E9?"));
      QVERIFY(why->accessibleName().startsWith("\u00BFPor qu\u00E9? "));
    }
    QVERIFY(!f->findChild<WhyButton*>("BotPorQue16"));
    // The buttons are controls of the questionnaire panel a screen reader lists, shown while their line is.
    auto* firstPartWhy = f->findChild<WhyButton*>("BotPorQue6");
    QVERIFY(firstPartWhy->isVisible());
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(f->PanelCuestio);
    QStringList names;
    for (int i = 0; i < panel->childCount(); ++i)
      if (panel->child(i)->role() == QAccessible::Button) names << panel->child(i)->text(QAccessible::Name);
    QVERIFY2(names.contains(firstPartWhy->accessibleName()), qPrintable(names.join('\n')));
    f->ListresCues->scrollToBottom();
    QVERIFY(!firstPartWhy->isVisible());
    f->ListresCues->scrollToTop();
    QVERIFY(firstPartWhy->isVisible());
    QVERIFY(firstPartWhy->geometry().right() <= f->ListresCues->geometry().right());
    // It stands inside the frame drawn round the first lines, clear of the frame's right side.
    const QPoint end = f->ListresCues->viewport()->mapFrom(f->PanelCuestio, firstPartWhy->geometry().topRight());
    QVERIFY2(end.x() < f->ListresCues->viewport()->width() - 22 - 1, qPrintable(QString::number(end.x())));

    // The first ranked area: the explanation opens in the detail panel and its points give the mark shown.
    auto* first = f->findChild<WhyButton*>("BotPorQue17");
    f->ListresCues->scrollToItem(f->ListresCues->item(16));
    Snapshot(f, "form2_results");
    QTest::mouseClick(first, Qt::LeftButton);
    QVERIFY(f->PanelCar->isVisible());
    QVERIFY(!f->BotImpTit->isVisible());
    const QStringList why = ListTexts(f->ListCar);
    const QString rankedLine = f->ListresCues->item(16)->text();
    const QString shownMark = rankedLine.right(4).trimmed();
    QVERIFY2(why[0].endsWith(": nota " + shownMark), qPrintable(why.join('\n')));
    const QRegularExpressionMatch sums = QRegularExpression("Sumaste (\\d+) puntos de (\\d+) posibles").match(why[1]);
    QVERIFY2(sums.hasMatch(), qPrintable(why[1]));
    const double mark = 10.0 * sums.captured(1).toInt() / (sums.captured(2).toInt() + kAreaMaxBase);
    QCOMPARE(QString::fromStdString(FormatMarkW41(mark)).trimmed(), shownMark);
    QVERIFY(why.join('\n').contains("Respondiste \u00AB"));
    Snapshot(f, "form2_why");

    // Escape closes it and the focus goes back to the button; Enter on the next button opens its own.
    QTest::keyClick(f, Qt::Key_Escape);
    QVERIFY(!f->PanelCar->isVisible());
    QCOMPARE(QApplication::focusWidget(), first);
    auto* second = f->findChild<WhyButton*>("BotPorQue18");
    second->setFocus();
    QTest::keyClick(second, Qt::Key_Return);
    QVERIFY(f->PanelCar->isVisible());
    QVERIFY(ListTexts(f->ListCar).contains("Lo que la dej\u00F3 m\u00E1s abajo:"));
    QTest::mouseClick(f->BotCerrar, Qt::LeftButton);

    // A click on the line itself, beside its button, still opens the area's studies.
    const QRect row = f->ListresCues->visualItemRect(f->ListresCues->item(16));
    QTest::mouseClick(f->ListresCues->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 60, row.center().y()));
    QVERIFY(f->PanelCar->isVisible());
    QVERIFY(f->BotImpTit->isVisible());
    QCOMPARE(f->ListCar->item(0)->text().trimmed(), rankedLine.left(45).trimmed());
    // The studies come first, as before; the same explanation follows them, on screen and in its print.
    const QStringList detail = ListTexts(f->ListCar);
    const int whyAt = detail.indexOf(why[0]);
    QVERIFY2(whyAt > 1, qPrintable(detail.join('\n')));
    QCOMPARE(detail.mid(whyAt), why);
    QVERIFY(detail[whyAt - 1].isEmpty());
    const QString detailPdf = QString::fromStdString(p->folder.path()) + "detail.pdf";
    p->t.dialogs.answerPrinter(true, detailPdf);
    QTest::mouseClick(f->BotImpTit, Qt::LeftButton);
    const QString detailPrinted = PdfText(detailPdf);
    QVERIFY2(detailPrinted.indexOf(why[0]) > detailPrinted.indexOf(detail[0].trimmed()), qPrintable(detailPrinted));
    QVERIFY(detailPrinted.contains("Respondiste \u00AB"));
    QTest::mouseClick(f->BotCerrar, Qt::LeftButton);

    // Print: the results as before, then the explanations.
    p->t.dialogs.answerExec(QuestionDialog::kYes, [](QDialog& d) { d.findChild<QLineEdit*>("EditNombre")->setText("Ana"); });
    const QString pdf = QString::fromStdString(p->folder.path()) + "results.pdf";
    p->t.dialogs.answerPrinter(true, pdf);
    QTest::mouseClick(f->ImpResul, Qt::LeftButton);
    const QString printed = PdfText(pdf);
    QVERIFY2(printed.contains("Por qu\u00E9 salen estos resultados:"), qPrintable(printed));
    QVERIFY(printed.contains("Respondiste \u00AB"));
    QVERIFY(printed.indexOf("Por qu\u00E9 salen") > printed.indexOf(f->ListresCues->item(f->ListresCues->count() - 1)->text().trimmed()));

    // Save: the same file as before, with the explanations after the last result line.
    const QString file = QString::fromStdString(p->folder.path()) + "Ana.TXT";
    p->t.dialogs.answerSave(file);
    QTest::mouseClick(f->grabar, Qt::LeftButton);
    const QStringList saved = ReadFile(file).split("\r\n");
    QCOMPARE(saved[0], QString("Ana"));
    const int count = f->ListresCues->count();
    for (int i = 0; i < count; ++i) QCOMPARE(saved[i + 2], f->ListresCues->item(i)->text());
    const QStringList after = saved.mid(count + 2);
    QVERIFY(after.contains("Por qu\u00E9 salen estos resultados:"));
    QVERIFY(after.contains(why[0]));
    QVERIFY(after.join('\n').contains("Respondiste \u00AB"));
  }

  void theFirstPartVerdictSaysWhichAnswersWeighedMost() {
    ItinerariesScreen* f = openInterestsQuestionnaire();
    QTest::mouseClick(f->BotCuestio3, Qt::LeftButton);
    f->Gcuestio->setFocus();
    f->Gcuestio->setCurrentCell(2, 1);
    QTest::keyClick(f->Gcuestio, Qt::Key_Return);
    QTest::mouseClick(f->BotResCues, Qt::LeftButton);
    QCoreApplication::processEvents();
    auto* why = f->findChild<WhyButton*>(QStringLiteral("BotPorQue%1").arg(kShortVerdictLine));
    QVERIFY(why);
    why->setFocus();
    QTest::keyClick(why, Qt::Key_Enter);
    QVERIFY(f->PanelCar->isVisible());
    const QStringList lines = ListTexts(f->ListCar);
    QVERIFY2(lines[0].startsWith("Tu actitud ante el estudio: nota"), qPrintable(lines.join('\n')));
    QVERIFY(lines.contains("Lo que m\u00E1s sum\u00F3:"));
    QVERIFY(lines.contains("Lo que la dej\u00F3 m\u00E1s abajo:"));
    // What a screen reader reads of the panel is what it shows.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(f->ListCar);
    QCOMPARE(list->childCount(), f->ListCar->count());
    QCOMPARE(list->child(0)->text(QAccessible::Name), lines[0]);
    // Back to the questions and to the results again: the panel is closed and the button is there.
    QTest::mouseClick(f->BotResCues, Qt::LeftButton);
    QVERIFY(!f->PanelCar->isVisible());
    QTest::mouseClick(f->BotResCues, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(f->findChild<WhyButton*>(QStringLiteral("BotPorQue%1").arg(kShortVerdictLine)));
  }

  void adviceRankingsSayWhichQualitiesAndInterestsCounted() {
    openDoor(p->menu().LabelCuesB);
    AdviceScreen* f = p->t.ctx.screens.FormCon;
    QTest::mouseClick(f->Menucua, Qt::LeftButton);
    click(f->ListCua, 2);  // quality 3 brings 1 and 2 along
    click(f->ListCua, 6);
    QTest::mouseClick(f->VerResul, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(f->ListResul->isVisible());
    QCOMPARE(f->whyButtons->buttons().size(), std::size_t{12});
    auto* first = f->findChild<WhyButton*>("BotPorQue1");
    QVERIFY(first);
    QCOMPARE(first->accessibleName(), "\u00BFPor qu\u00E9? " + f->ListResul->item(0, 0)->text().trimmed() + " " +
                                          f->ListResul->item(0, 1)->text().trimmed());
    Snapshot(f, "formcon_ranking");
    QTest::mouseClick(first, Qt::LeftButton);
    QVERIFY(f->ListCarreras->isVisible());
    QVERIFY(!f->ListResul->isVisible());
    const QStringList why = ListTexts(f->ListCarreras);
    QVERIFY2(why[0].endsWith(": nota " + f->ListResul->item(0, 1)->text().trimmed()), qPrintable(why.join('\n')));
    QCOMPARE(why[1], QString("Cualidades que elegiste y cuentan aqu\u00ED:"));
    Snapshot(f, "formcon_why");
    // Its count gives the mark shown: 10 x (0.01 + chosen) / items.
    const QRegularExpressionMatch counted = QRegularExpression("Elegiste (\\d+) de las (\\d+)").match(why[2]);
    QVERIFY2(counted.hasMatch(), qPrintable(why[2]));
    const double mark = 10.0 * (0.01 + counted.captured(1).toInt()) / counted.captured(2).toInt();
    QCOMPARE(QString::fromStdString(FormatMarkW41(mark)).trimmed(), f->ListResul->item(0, 1)->text().trimmed());
    QTest::keyClick(f->ListCarreras, Qt::Key_Escape);
    QVERIFY(f->ListResul->isVisible());
    QCOMPARE(QApplication::focusWidget(), first);

    // The interests, then the average: its explanation names both lists; implied qualities are marked.
    QTest::mouseClick(f->acabarCua, Qt::LeftButton);
    QTest::mouseClick(f->MenuGus, Qt::LeftButton);
    click(f->Listint, 0);
    QTest::mouseClick(f->VerResul, Qt::LeftButton);
    QTest::mouseClick(f->acabarCua, Qt::LeftButton);
    QTest::mouseClick(f->MenuMedia, Qt::LeftButton);
    QCoreApplication::processEvents();
    bool sawImplied = false;
    for (int row = 0; row < 12; ++row) {
      auto* why2 = f->findChild<WhyButton*>(QStringLiteral("BotPorQue%1").arg(row + 1));
      why2->setFocus();
      QTest::keyClick(why2, Qt::Key_Return);
      QVERIFY(f->ListCarreras->isVisible());
      const QStringList lines = ListTexts(f->ListCarreras);
      QVERIFY(lines[1].startsWith("Es la media de cualidades"));
      sawImplied = sawImplied || lines.join(' ').simplified().contains("(va incluida en otra que elegiste)");
      QTest::keyClick(f->ListCarreras, Qt::Key_Return);
    }
    QVERIFY(sawImplied);

    // Print: the rankings as before, then the explanations; the studies part is not wanted here.
    p->t.dialogs.answerExec(QuestionDialog::kYes, [](QDialog& d) { d.findChild<QLineEdit*>("EditNombre")->setText("Ana"); });
    p->t.dialogs.answerExec(QuestionDialog::kNo);
    const QString pdf = QString::fromStdString(p->folder.path()) + "advice.pdf";
    p->t.dialogs.answerPrinter(true, pdf);
    QTest::mouseClick(f->ImpResul, Qt::LeftButton);
    const QString printed = PdfText(pdf);
    QVERIFY2(printed.contains("Por qu\u00E9 salen estos resultados:"), qPrintable(printed));
    QVERIFY(printed.contains("Cualidades que elegiste y cuentan"));

    // Save: the report as before, then the explanations.
    p->t.dialogs.answerExec(QuestionDialog::kYes, [](QDialog& d) { d.findChild<QLineEdit*>("EditNombre")->setText("Ana"); });
    const QString file = QString::fromStdString(p->folder.path()) + "Ana.TXT";
    p->t.dialogs.answerSave(file);
    QTest::mouseClick(f->grabar, Qt::LeftButton);
    const QString saved = ReadFile(file);
    const int heading = saved.indexOf("Por qu\u00E9 salen estos resultados:");
    QVERIFY(heading > 0);
    QVERIFY(saved.lastIndexOf(QString(29, '_'), heading - 10) > 0);  // after the studies part
    QVERIFY(saved.indexOf("Intereses que elegiste y cuentan", heading) > heading);
  }

  void professionsResultsSayWhichChoicesLedToThem() {
    openDoor(p->menu().LabelProfe);
    ProfessionsScreen* f = p->t.ctx.screens.profe;
    auto answer = [&](GradientButton* button) {
      for (int tick = 0; tick < 40; ++tick) f->TimerFraseTimer();  // the panel opens
      QTest::mouseClick(button, Qt::LeftButton);
    };
    answer(f->BotSi);  // leaves the introduction
    for (int k = 1; k <= f->ListCues->count(); ++k) answer(k == 1 || k == 3 ? f->BotSi : f->BotNo);
    QTest::mouseClick(f->BotFraSig, Qt::LeftButton);
    while (!f->FinalMode) {
      if (f->ListSel->count() > 0) click(f->ListSel, 0);
      QTest::mouseClick(f->BotFraSig, Qt::LeftButton);
    }
    QVERIFY(f->ListSel->count() > 0);
    click(f->ListSel, 0);
    QTest::mouseClick(f->BotFraSig, Qt::LeftButton);
    QVERIFY(f->PanelResul->isVisible());
    QCoreApplication::processEvents();

    auto* activity = f->findChild<WhyButton*>("BotPorQueAct1");
    QVERIFY(activity);
    QCOMPARE(activity->accessibleName(), "\u00BFPor qu\u00E9? " + f->ListResulAct->item(1)->text());
    QTest::mouseClick(activity, Qt::LeftButton);
    const QStringList why = f->ListTit->toPlainText().split('\n');
    QCOMPARE(f->LabelTit3->text(), f->ListResulAct->item(1)->text());
    Snapshot(f, "profe_why");
    // The heading's points are the sum of the points each choice brought.
    const QRegularExpressionMatch heading = QRegularExpression(": ([0-9,]+) puntos$").match(why[0]);
    QVERIFY2(heading.hasMatch(), qPrintable(why.join('\n')));
    double sum = 0;
    for (const QString& line : why) {
      const QRegularExpressionMatch points = QRegularExpression("\\+([0-9,]+)$").match(line);
      if (points.hasMatch()) sum += points.captured(1).replace(',', '.').toDouble();
    }
    QCOMPARE(sum, heading.captured(1).replace(',', '.').toDouble());
    QVERIFY(why.contains("Frases con las que te quedaste:"));
    QVERIFY(why.contains("Frases que elegiste en las p\u00E1ginas:"));
    // The pointer passing over the professions leaves the explanation in place.
    const QRect row = f->ListResulProf->visualItemRect(f->ListResulProf->item(1));
    QTest::mouseMove(f->ListResulProf->viewport(), row.center());
    QCOMPARE(f->ListTit->toPlainText().split('\n'), why);

    auto* profession = f->findChild<WhyButton*>("BotPorQueProf1");
    QVERIFY(profession);
    profession->setFocus();
    QTest::keyClick(profession, Qt::Key_Return);
    QVERIFY(f->ListTit->toPlainText().contains("Sale de la frase que elegiste al final:"));

    p->t.dialogs.answerExec(QuestionDialog::kYes, [](QDialog& d) { d.findChild<QLineEdit*>("EditNombre")->setText("Ana"); });
    const QString pdf = QString::fromStdString(p->folder.path()) + "profe.pdf";
    p->t.dialogs.answerPrinter(true, pdf);
    QTest::mouseClick(f->BotImp, Qt::LeftButton);
    const QString printed = PdfText(pdf);
    QVERIFY2(printed.contains("Por qu\u00E9 salen estos resultados:"), qPrintable(printed));
    QVERIFY(printed.indexOf(why[0]) > printed.indexOf("Por qu\u00E9 salen"));
    QVERIFY(printed.contains("Sale de la frase que elegiste al final:"));
  }

 private:
  static void click(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }

  // The main menu's door clicked, and its animation played to the end.
  void openDoor(QLabel* door) {
    p->menu().show();
    QTest::mouseClick(door, Qt::LeftButton, {}, QPoint(10, 10));
    p->finishDoor();
  }

  ItinerariesScreen* openInterestsQuestionnaire() {
    openDoor(p->menu().LabelCuesE);
    ItinerariesScreen* f = p->t.ctx.screens.Form2;
    QTest::mouseClick(f->botCuestio, Qt::LeftButton);
    return f;
  }

  std::unique_ptr<StartedProgram> p;
};

QTEST_MAIN(TestResultExplanations)
#include "test_result_explanations.moc"
