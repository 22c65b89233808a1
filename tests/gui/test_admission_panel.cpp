// The admission-mark calculator on the sample content: opened from the university screen's information
// menu, filled from the keyboard, a degree's list checked against the calculator, a refused mark, the
// list printed to PDF, the texts read through accessibility, and Esc back to the menu.
// With BRUJULA_SHOTS set to a folder, the panel with its list is also written there as a PNG.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "core/tables/links.h"
#include "core/text/text.h"
#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/screens/university/admission_panel.h"
#include "gui/screens/university/university_screen.h"
#include "helpers/accessible_texts.h"
#include "helpers/pdf_text.h"
#include "helpers/started_program.h"

using namespace brujula;
using namespace brujula::gui;
using brujula::gui::testing::StartedProgram;

class TestAdmissionPanel : public QObject {
  Q_OBJECT

  std::unique_ptr<StartedProgram> p;
  UniversityScreen* f = nullptr;
  AdmissionPanel* c = nullptr;
  QString text(int n) const { return Ui(TrimTrailingSpaces(p->t.state.text(n))); }
  void shot(const char* name) {
    const QString folder = qEnvironmentVariable("BRUJULA_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    f->show();
    QVERIFY(f->grab().save(folder + "/admission_panel_" + name + ".png"));
  }
  QString cell(int row, int col) const {
    const QTableWidgetItem* item = c->GridOfertas->item(row, col);
    return item ? item->text() : QString();
  }

 private slots:
  void init() {
    p = std::make_unique<StartedProgram>(QFileInfo(BRUJULA_SAMPLE_DATA_DIR).absolutePath().toStdString());
    QVERIFY(!p->t.state.startupFailed());
    QVERIFY(p->t.state.content.weightings.Count > 0);
    p->menu().show();
    QTest::mouseClick(p->menu().LabelCarreras, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    f = p->t.ctx.screens.Form1;
    c = f->PanelCalculadora;
    // The keyboard reaches only the active window.
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
  }
  void cleanup() { p.reset(); }

  void marksGiveADegreesListThatPrints() {
    // The entry sits in the information menu, beside the entrance exam and the grants.
    QTest::mouseClick(f->Botinfo, Qt::LeftButton);
    QVERIFY(f->botinfo4->isVisible());
    QCOMPARE(f->botinfo4->text(), text(kTextCalculatorTitle));
    QTest::mouseClick(f->botinfo4, Qt::LeftButton);
    QVERIFY(c->isVisible());
    QVERIFY(!f->PanelMenu->isVisible());
    QCOMPARE(QApplication::focusWidget(), c->EditMedia);

    // The first weighting row gives a degree, a place of it and a subject weighted there.
    const ContentTables& content = p->t.state.content;
    const WeightingRow& w = content.weightings.Rows[1];
    const int subject = c->ComboMateria[0]->findData(w.Subject);
    const int degree = c->ComboGrado->findData(w.Degree);
    QVERIFY(subject > 0 && degree >= 0);

    // From the keyboard: a decimal comma, Tab, a decimal point, Tab to the first subject.
    QTest::keyClicks(c->EditMedia, "8,5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c->EditFaseGeneral);
    QTest::keyClicks(c->EditFaseGeneral, "7.25");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c->ComboMateria[0]);
    c->ComboMateria[0]->setCurrentIndex(subject);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c->EditNota[0]);
    QTest::keyClicks(c->EditNota[0], "9");
    c->ComboGrado->setCurrentIndex(degree);
    QTest::keyClick(c->EditNota[0], Qt::Key_Return);

    QVERIFY(c->GridOfertas->rowCount() > 0);
    QCOMPARE(c->LabelAcceso->text(), text(kTextAccessMark) + ": 8,000");  // 0.6 × 8.5 + 0.4 × 7.25
    const StudentMarks student{false, 8500, 7250, {{w.Subject, 9000}}};
    const AccessResult access = ComputeAccess(student);
    bool placeSeen = false;
    for (int r = 0; r < c->GridOfertas->rowCount(); ++r) {
      const OfferRow& row = c->shownRows[static_cast<std::size_t>(r)];
      QCOMPARE(cell(r, AdmissionPanel::ColUniversity), Ui(TrimBlanks(PlaceName(content.university, row.place))));
      const AdmissionResult expected = ComputeAdmission(content.weightings, row.place, w.Degree, student, access);
      QCOMPARE(cell(r, AdmissionPanel::ColAdmission), Ui(FormatThousandths(expected.mark)));
      QCOMPARE(cell(r, AdmissionPanel::ColReached), text(OfferStateText(row)));
      if (row.place == w.Place) {
        placeSeen = true;
        QCOMPARE(expected.mark, 8000 + w.Weight * 90);  // the subject weighted there counts
      }
    }
    QVERIFY(placeSeen);
    QVERIFY(c->GridOfertas->isColumnHidden(AdmissionPanel::ColDegree));

    // What a screen reader reads: the fields by their labels, the rows' texts.
    QCOMPARE(QAccessible::queryAccessibleInterface(c->EditMedia)->text(QAccessible::Name), c->LabelMedia->text());
    const QStringList read = testing::AccessibleChildNames(c->GridOfertas);
    QVERIFY(read.contains(cell(0, AdmissionPanel::ColUniversity)));
    QVERIFY(read.contains(text(kTextReachedColumn)));
    QCOMPARE(c->GridOfertas->accessibleName(), c->ComboGrado->currentText());

    shot("degree");

    const QString pdf = QString::fromStdString(p->folder.path()) + "admission.pdf";
    p->t.dialogs.answerPrinter(true, pdf);
    QTest::mouseClick(c->BotImprimirCalc, Qt::LeftButton);
    if (!qEnvironmentVariableIsEmpty("BRUJULA_SHOTS"))
      QFile::copy(pdf, qEnvironmentVariable("BRUJULA_SHOTS") + "/admission_panel.pdf");
    const QString printed = testing::PdfText(pdf);
    QVERIFY2(printed.contains(text(kTextYourMarks)), qPrintable(printed));
    QVERIFY(printed.contains("8,500"));
    QVERIFY(printed.contains(c->ComboGrado->currentText()));
    QVERIFY(printed.contains(cell(0, AdmissionPanel::ColUniversity).left(20)));

    // A mark of 11 is refused beside its field, and nothing is computed.
    c->EditNota[0]->setText("11");
    QTest::mouseClick(c->BotVerOfertas, Qt::LeftButton);
    QCOMPARE(c->ErrorNota[0]->text(), text(kTextErrorMarkRange));
    QCOMPARE(c->EditNota[0]->accessibleDescription(), text(kTextErrorMarkRange));
    QCOMPARE(c->GridOfertas->rowCount(), 0);
    QVERIFY(c->LabelAcceso->text().isEmpty());
    QVERIFY(!c->BotImprimirCalc->isEnabled());
    c->EditFaseGeneral->setText("7,2505");
    c->BotVerOfertasClick();
    QCOMPARE(c->ErrorFaseGeneral->text(), text(kTextErrorDecimals));
    shot("refused");
    c->EditFaseGeneral->setText("7.25");

    // An FP title's average is the access mark: the general phase is not asked for.
    c->EditNota[0]->setText("9");
    c->CheckFP->click();
    QVERIFY(!c->EditFaseGeneral->isEnabled());
    QCOMPARE(c->LabelMedia->text(), text(kTextFpAverage));
    c->BotVerOfertasClick();
    QCOMPARE(c->LabelAcceso->text(), text(kTextAccessMark) + ": 8,500");
    c->CheckFP->click();

    // A branch lists the degrees too, some out of reach with these marks; Esc closes the panel and
    // the menu is back.
    c->EditMedia->setText("6");
    c->EditFaseGeneral->setText("5");
    c->RadioRama->setChecked(true);
    c->BotVerOfertasClick();
    QVERIFY(c->ErrorNota[0]->text().isEmpty());
    QVERIFY(c->GridOfertas->findItems(text(kTextNotReached), Qt::MatchExactly).size() > 0);
    QVERIFY(!c->GridOfertas->isColumnHidden(AdmissionPanel::ColDegree));
    c->GridOfertas->scrollToBottom();
    shot("branch");
    QTest::keyClick(c->EditMedia, Qt::Key_Escape);
    QVERIFY(!c->isVisible());
    QVERIFY(f->PanelMenu->isVisible());
  }
};

QTEST_MAIN(TestAdmissionPanel)
#include "test_admission_panel.moc"
