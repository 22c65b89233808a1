// The cut-off marks screen and the education statistics screen, opened from the university screen and
// returning to it: thresholds, the universities of a degree, the weighting documents (local, then web),
// the three graphs with their documents, and what a screen reader reads of them.
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "core/text/text.h"
#include "fixtures/degree_cells.h"
#include "gui/platform/gradient_button.h"
#include "gui/screens/statistics/education_statistics_screen.h"
#include "gui/screens/university/university_screen.h"
#include "gui/screens/university/cutoff_marks_screen.h"
#include "helpers/started_program.h"
#include "helpers/user_input.h"

using namespace brujula;
using namespace brujula::gui;
using brujula::gui::testing::StartedProgram;
using namespace brujula::gui::testing;

namespace {

std::size_t I(int n) { return static_cast<std::size_t>(n); }

void FillMarks(UniversityTables& u) {
  u = UniversityTables{};
  for (int p = 1; p <= 2; ++p) u.places.names.set(I(p), PadToWidth(p == 1 ? "Uni Uno" : "Uni Dos", 35));
  u.PlaceCount = 2;
  u.DegreeNames.set(1, PadToWidth("Medicina", 60));
  u.DegreeNames.set(2, PadToWidth("Historia", 60));
  u.DegreeCount = 2;
  fixtures::SetDegreeCell(u.DegreePlaces, 1, {1, 2});
  fixtures::SetDegreeCell(u.DegreeMarks, 1, {125, 81});
  fixtures::SetDegreeCell(u.DegreePlaces, 2, {1, 2});
  fixtures::SetDegreeCell(u.DegreeMarks, 2, {59, 10});
  // Medicina is the one degree of branch 2, so that the branch list opens its degree panel.
  u.DegreeFacts[1].Branch = 2;
  u.DegreeBranch[1] = 2;
}

QStringList Column(QTableWidget* grid, int col) {
  QStringList out;
  for (int r = 0; r < grid->rowCount(); ++r) out << (grid->item(r, col) ? grid->item(r, col)->text() : QString());
  return out;
}

}  // namespace

class TestCutoffMarksScreen : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    p = std::make_unique<StartedProgram>();
    FillMarks(p->t.state.content.university);
    p->t.ctx.navigation.Open(ScreenId::Form1, ScreenId::form0);
    university = p->t.ctx.screens.Form1;
    marks = p->t.ctx.screens.Form6;
    graphs = p->t.ctx.screens.FormEstGra;
  }
  void cleanup() { p.reset(); }

  void thresholdsListDegreesAndTheirUniversities() {
    openDegreePanel();
    QVERIFY(Click(university->BotCorte));
    QCOMPARE(p->shownScreens(), QStringList{"Form6"});
    QVERIFY(marks->PanelCorte->isVisible());
    QVERIFY(!marks->L->isVisible());
    QTest::mouseClick(marks->Buttoncorte6, Qt::LeftButton);
    QCOMPARE(Column(marks->L, 0), QStringList{"Medicina"});
    QCOMPARE(Column(marks->L, 1), QStringList{" 2  ( 2)"});
    QCOMPARE(marks->LabelMasde->text(), QString("Texto 690"));
    QTest::mouseClick(marks->ButtonCorte8, Qt::LeftButton);
    QCOMPARE(Column(marks->L, 1), QStringList{" 1  ( 2)"});
    ClickItem(marks->L, 0);
    QCOMPARE(marks->LabelCorte3->text(), QString("Medicina"));
    QCOMPARE(Column(marks->listCalc, 0), QStringList{"Uni Uno"});
    QCOMPARE(Column(marks->listCalc, 1), QStringList{"12,5"});
    // A threshold that no degree reaches leaves an empty list.
    p->t.state.content.university.DegreeCount = 0;
    QTest::mouseClick(marks->Buttoncorte6, Qt::LeftButton);
    QCOMPARE(marks->L->rowCount(), 0);
    QTest::mouseClick(marks->BotCerrar3, Qt::LeftButton);
    QCOMPARE(p->shownScreens(), QStringList{"Form1"});
  }

  void weightingDocumentsOpenLocallyOrFromTheWeb() {
    const QString pdf = QString::fromStdString(p->t.state.ctx.resolve("pdf"));
    QDir().mkpath(pdf + "/carpeta.pdf");
    for (const char* name : {"b uni.Pdf", "a uni.PDF", "notas.txt"}) {
      QFile f(pdf + "/" + name);
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    openDegreePanel();
    QVERIFY(Click(university->BotPonde));
    QVERIFY(marks->PanelPonderacion->isVisible());
    QVERIFY(!marks->PanelCorte->isVisible());
    QStringList names;
    for (int i = 0; i < marks->ListUnis->count(); ++i) names << marks->ListUnis->item(i)->text();
    QCOMPARE(names, QStringList({"a uni.PDF", "b uni.Pdf"}));
    QVERIFY(!names.contains("carpeta.pdf"));
    // A double click opens the document once; a single click opens nothing; Enter opens the current one.
    ClickItem(marks->ListUnis, 1);
    QVERIFY(p->t.opener.documents.isEmpty());
    DoubleClickItem(marks->ListUnis, 0);
    QCOMPARE(p->t.opener.documents.size(), 1);
    QVERIFY(p->t.opener.documents.last().endsWith("pdf/a uni.PDF"));
    QVERIFY(p->t.opener.addresses.isEmpty());
    p->t.opener.result = false;
    marks->ListUnis->setCurrentRow(1);
    QTest::keyClick(marks->ListUnis, Qt::Key_Return);
    QCOMPARE(p->t.opener.documents.size(), 2);
    QCOMPARE(p->t.opener.addresses.size(), 1);
    QVERIFY(p->t.opener.addresses.last().startsWith("https://"));
    QVERIFY(p->t.opener.addresses.last().endsWith("b%20uni.Pdf"));
    QTest::keyClick(marks, Qt::Key_Escape);
    QCOMPARE(p->shownScreens(), QStringList{"Form1"});
  }

  // Left by its close buttons, Esc or the window's close button, the screen is back over the university
  // screen; opened again it keeps the marks it showed, on the panel it is asked for.
  void leftHalfWayAndOpenedAgainKeepsItsMarks_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("close button") << "BotCerrar3";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("window's close button") << "window";
  }
  void leftHalfWayAndOpenedAgainKeepsItsMarks() {
    QFETCH(QString, way);
    const auto leave = [&] {
      if (way == "Esc")
        QTest::keyClick(marks, Qt::Key_Escape);
      else if (way == "window")
        CloseWindow(marks);
      else
        QTest::mouseClick(marks->findChild<QPushButton*>(way), Qt::LeftButton);
      QCOMPARE(p->shownScreens(), QStringList{"Form1"});
    };
    openDegreePanel();
    QVERIFY(Click(university->BotCorte));
    QTest::mouseClick(marks->Buttoncorte6, Qt::LeftButton);
    ClickItem(marks->L, 0);
    QCOMPARE(Column(marks->listCalc, 0), QStringList({"Uni Uno", "Uni Dos"}));
    leave();
    QVERIFY(Click(university->BotCorte));
    QVERIFY(marks->PanelCorte->isVisible());
    QVERIFY(!marks->PanelPonderacion->isVisible());
    QCOMPARE(Column(marks->L, 0), QStringList{"Medicina"});
    QCOMPARE(Column(marks->listCalc, 0), QStringList({"Uni Uno", "Uni Dos"}));
    QCOMPARE(marks->LabelCorte3->text(), QString("Medicina"));
    QCOMPARE(marks->LabelMasde->text(), QString("Texto 690"));
    // The other way in shows the weighting panel alone; leaving it the same way, the marks wait.
    QTest::mouseClick(marks->BotCerrar3, Qt::LeftButton);
    QVERIFY(Click(university->BotPonde));
    QVERIFY(marks->PanelPonderacion->isVisible());
    QVERIFY(!marks->PanelCorte->isVisible());
    if (way == "BotCerrar3") {
      QTest::mouseClick(marks->Botcerrar4, Qt::LeftButton);
      QCOMPARE(p->shownScreens(), QStringList{"Form1"});
    } else {
      leave();
    }
    QVERIFY(Click(university->BotCorte));
    QVERIFY(marks->PanelCorte->isVisible());
    QVERIFY(!marks->PanelPonderacion->isVisible());
    QCOMPARE(Column(marks->listCalc, 1), QStringList({"12,5", " 8,1"}));
  }

  // A double click on either web link opens the page once.
  void aDoubleClickOnAWebLinkOpensItOnce() {
    QVERIFY(Click(university->Botinfo));
    QVERIFY(Click(university->ButEstadisticas));
    QCOMPARE(p->shownScreens(), QStringList{"FormEstGra"});
    QVERIFY(Click(graphs->ButtonMatricula));
    for (QLabel* link : {graphs->LabelWeb, graphs->LabelWeb2}) {
      p->t.opener.addresses.clear();
      QVERIFY2(link->isVisible(), qPrintable(link->objectName()));
      DoubleClickAt(link, link->rect().center());
      QCOMPARE(p->t.opener.addresses.size(), 1);
    }
  }

  void threeGraphsWithTheirDocuments() {
    QVERIFY(Click(university->Botinfo));
    QVERIFY(Click(university->ButEstadisticas));
    QCOMPARE(p->shownScreens(), QStringList{"FormEstGra"});
    QCOMPARE(graphs->LabelEst1->text(), QString("Texto 408"));
    QTest::mouseClick(graphs->ButtonMatricula, Qt::LeftButton);
    QCOMPARE(graphs->graphShown, 1);
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(graphs->chart1);
    QCOMPARE(chart->text(QAccessible::Name), QString("Texto 418   2014-15"));
    const QString description = chart->text(QAccessible::Description);
    QVERIFY2(description.contains("Texto 402: 87,60%"), qPrintable(description));
    QVERIFY(description.indexOf("Texto 517") < description.indexOf("Texto 518"));
    QVERIFY(graphs->findChild<QPushButton*>("ButtonMas1")->isVisible());
    QVERIFY(!graphs->findChild<QPushButton*>("ButtonMas31")->isVisible());
    p->t.opener.result = false;
    QVERIFY(Click(graphs->findChild<QPushButton*>("ButtonMas1")));
    QVERIFY(p->t.opener.documents.last().endsWith("pdf/est/Precios_Grado_Master.pdf"));
    QVERIFY(p->t.opener.addresses.last().endsWith("/Precios_Grado_Master.pdf"));
    QVERIFY(Click(graphs->ButtonTrabajo));
    QVERIFY(graphs->findChild<QPushButton*>("ButtonMas31")->isVisible());
    QVERIFY(!graphs->findChild<QPushButton*>("ButtonMas1")->isVisible());
    if (!qEnvironmentVariableIsEmpty("BRUJULA_SHOTS")) {
      for (int g = 1; g <= 3; ++g) {
        graphs->GraphButtonClick(g);
        graphs->client()->grab().save(qEnvironmentVariable("BRUJULA_SHOTS") + QString("/graph%1.png").arg(g));
      }
      university->BotCorteClick();
      marks->ButtoncorteClick(0);
      marks->LClick(0);
      marks->client()->grab().save(qEnvironmentVariable("BRUJULA_SHOTS") + "/form6_marks.png");
      university->BotPondeClick();
      marks->client()->grab().save(qEnvironmentVariable("BRUJULA_SHOTS") + "/form6_weighting.png");
      p->t.ctx.navigation.Return(ScreenId::Form6);
      university->ButEstadisticasClick();
    }
    QTest::mouseClick(graphs->ButtonRetroEsta, Qt::LeftButton);
    QCOMPARE(p->shownScreens(), QStringList{"Form1"});
    QVERIFY(!graphs->LabelPDF->isVisibleTo(graphs));
  }

 private:
  // The university screen's degree panel, reached as a student does: the branch column, branch 2, its
  // degree.
  void openDegreePanel() {
    QTest::mouseClick(university->menunuevo1, Qt::LeftButton);
    ClickItem(university->Listramas, 1);
    ClickItem(university->listgrados, 0);
    QVERIFY(university->BotCorte->isVisible());
  }

  std::unique_ptr<StartedProgram> p;
  UniversityScreen* university = nullptr;
  CutoffMarksScreen* marks = nullptr;
  EducationStatisticsScreen* graphs = nullptr;
};

QTEST_MAIN(TestCutoffMarksScreen)
#include "test_cutoff_marks_screen.moc"
