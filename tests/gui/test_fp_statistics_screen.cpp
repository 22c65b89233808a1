// The jobs-versus-studies charts opened by the higher-grade screen for a title on the sample content, all
// through the mouse and keys: the four charts, the window they fill, the growing bar, the job offers bars
// that show their differences, the wheel, the decimal comma, the readable rows and the ways back.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "core/tables/links.h"
#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/screens/fp/fp_by_region_screen.h"
#include "gui/screens/statistics/fp_statistics_screen.h"
#include "helpers/sample_folder.h"
#include "helpers/started_program.h"
#include "helpers/user_input.h"

using namespace brujula;
using namespace brujula::gui;
using namespace brujula::gui::testing;

class TestFpStatisticsScreen : public QObject {
  Q_OBJECT

  std::unique_ptr<StartedProgram> p;
  FpByRegionScreen* f8 = nullptr;
  FpStatisticsScreen* e = nullptr;

  // A title of the sample chosen on the higher-grade screen (the first title of the first group's first
  // family), and its statistics panel.
  void chooseTitle() {
    QVERIFY(Click(f8->MenuFP1));
    QVERIFY(ClickRow(f8->ListPreFam, 0));
    QVERIFY(ClickRow(f8->ListPreFam, 1));
    QVERIFY(ClickRow(f8->ListTitFP, 0));
    QVERIFY(f8->selectedTitle() > 0);
    QVERIFY(Click(f8->MenuFpTit[7]));
    QVERIFY(f8->PanelEstadistica->isVisible());
  }
  void finishAnimation(QTimer* timer) {
    for (int i = 0; i < 200 && timer->isActive(); ++i) timer == e->Timer1 ? e->Timer1Timer() : e->Timer2Timer();
    QVERIFY(!timer->isActive());
  }

 private slots:
  void init() {
    p = std::make_unique<StartedProgram>(768, [](fixtures::TempFolder& folder) { return CopySampleFolder(folder); });
    QVERIFY(!p->t.state.startupFailed());
    f8 = p->t.ctx.screens.Form8;
    e = p->t.ctx.screens.Estadisticas;
    QCOMPARE(p->t.ctx.services.jobsCharts, static_cast<JobsChartsService*>(e));
    p->t.ctx.navigation.Open(ScreenId::Form8, ScreenId::form0);
    chooseTitle();
  }
  void cleanup() { p.reset(); }

  // A double click on the observatory's link opens its page once.
  void aDoubleClickOnTheLinkOpensItOnce() {
    QVERIFY(Click(f8->ButtonEstad1));
    QVERIFY(e->LabelInfo2->isVisible());
    DoubleClickAt(e->LabelInfo2, e->LabelInfo2->rect().center());
    QCOMPARE(p->t.opener.addresses.size(), 1);
  }

  void theChartsFillAContentScreenWindow() {
    QVERIFY(Click(f8->ButtonEstad1));
    QCOMPARE(p->shownScreens(), QStringList{"Estadisticas"});
    QCOMPARE(e->size(), QSize(ContentScreen::kClientWidth, ContentScreen::kClientHeight));
    QCOMPARE(e->windowTitle(), Ui(p->t.state.text(338)));
    QVERIFY(!e->scrollArea()->verticalScrollBar()->isVisible());
  }

  void theCentresChartOfATitleAndTheWheelOverIt() {
    QVERIFY(Click(f8->ButtonEstad1));
    QVERIFY(e->PanelEst1->isVisible());
    QCOMPARE(e->LabelEst1->text(), Ui(p->t.state.text(228)));
    QCOMPARE(e->chart().selected, f8->selectedTitle());
    QVERIFY(e->LabelEst2->text().startsWith(Ui(p->t.state.text(325)) + ": "));
    finishAnimation(e->Timer1);
    const ChartRow& row = e->chart().rows[static_cast<std::size_t>(f8->selectedTitle() - 1)];
    QCOMPARE(e->animatedBarEnd(), 450 + BarLength(ChartKind::CentresPerTitle, row.value));
    e->chart1->grab();  // paints the rows; they become readable
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(e->chart1);
    QVERIFY(chart->text(QAccessible::Description).contains(Ui(row.name) + ": " + Ui(row.valueText)));
    SaveShot(e, "estadisticas_centres");
    // Two notches towards the user move two rows on, over the chart or over its scroll bar.
    e->ScrollBar1->setValue(1);
    TurnWheel(e->chart1, -240);
    QCOMPARE(e->ScrollBar1->value(), 3);
    TurnWheel(e->ScrollBar1, 120);
    QCOMPARE(e->ScrollBar1->value(), 2);
    TurnWheel(e->LabelEst1, -120);
    QCOMPARE(e->ScrollBar1->value(), 3);
  }

  void theJobOffersBarsShowTheirDifferences() {
    QVERIFY(Click(f8->ButtonEstadTrabajo));
    const Chart& c = e->chart();
    QCOMPARE(c.kind, ChartKind::JobOffers);
    for (std::size_t k = 1; k < c.rows.size(); ++k) QVERIFY(c.rows[k - 1].value >= c.rows[k].value);
    // The sample's most offers get a long bar whose value box stays inside the chart; the fewest (ten
    // times fewer) a bar a tenth as long; each family's bar is shorter than the one above it or as long.
    const std::vector<DrawnRow> first = DrawnRows(c, 1);
    const std::vector<DrawnRow> last = DrawnRows(c, c.scrollMaximum);
    const int longest = first.front().barEnd - c.margin;
    const int shortest = last.back().barEnd - c.margin;
    QVERIFY2(longest >= 200, qPrintable(QString::number(longest)));
    QVERIFY(first.front().barEnd + 15 + 70 < e->chart1->width());
    QVERIFY(c.rows.back().value * 10 < c.rows.front().value);
    QVERIFY2(shortest - 11 <= (longest - 11) / 10 + 1, qPrintable(QString::number(shortest)));
    QVERIFY(first[1].barEnd < first[0].barEnd);
    e->Timer1Timer();
    QVERIFY(!e->Timer1->isActive());  // the job offers chart does not animate
    SaveShot(e, "estadisticas_jobs");
  }

  void sharesAndStudiesAgainstJobsWithTheDecimalComma() {
    const int family = f8->statisticsFamily();
    QVERIFY(Click(f8->ButtonEstad2));
    QCOMPARE(e->chart().kind, ChartKind::StudentShares);
    QCOMPARE(e->chart().selected, family);
    QCOMPARE(e->chart().rows.size(), std::size_t{26});
    for (const ChartRow& row : e->chart().rows) {
      QVERIFY2(!Ui(row.valueText).contains('.'), row.valueText.c_str());
      QVERIFY2(Ui(row.valueText).contains(','), row.valueText.c_str());
    }
    SaveShot(e, "estadisticas_shares");
    QVERIFY(Click(e->ButtonRetroEsta));
    QVERIFY(Click(f8->ButtonEstad3));
    QVERIFY(e->PanelEst2->isVisible());
    QVERIFY(!e->PanelEst1->isVisible());
    QCOMPARE(e->ScrollBar2->maximum(), 17);
    for (const ChartRow& row : e->chart().rows) {
      QVERIFY(Ui(row.valueText).contains(',') && !Ui(row.valueText).contains('.'));
      QVERIFY(Ui(row.jobsText).contains(',') && !Ui(row.jobsText).contains('.'));
    }
    finishAnimation(e->Timer2);
    QVERIFY(e->animatedBarEnd() > 400);
    SaveShot(e, "estadisticas_studies_jobs");
    const int before = e->ScrollBar2->value();
    TurnWheel(e->Chart2, 120);
    QCOMPARE(e->ScrollBar2->value(), std::max(1, before - 1));
  }

  // Left while the bar grows, by the back button, Esc and the window's close button: the higher-grade
  // screen is back with its statistics panel, no timer runs, and each chart opens afresh.
  void leftHalfWayAndOpenedAgain() {
    const QList<std::function<void()>> leave = {
        [&] { QVERIFY(Click(e->ButtonRetroEsta)); },
        [&] { PressKey(e, Qt::Key_Escape); },
        [&] { CloseWindow(e); },
    };
    QList<GradientButton*> ways = {f8->ButtonEstad1, f8->ButtonEstad2, f8->ButtonEstadTrabajo, f8->ButtonEstad3};
    for (const auto& way : leave) {
      for (GradientButton* in : ways) {
        QVERIFY(Click(in));
        QCOMPARE(p->shownScreens(), QStringList{"Estadisticas"});
        const bool four = in == f8->ButtonEstad3;
        QCOMPARE(e->PanelEst2->isVisible(), four);
        QCOMPARE(e->PanelEst1->isVisible(), !four);
        QTimer* timer = four ? e->Timer2 : e->Timer1;
        QVERIFY(timer->isActive());
        if (!four) e->Timer1Timer();  // half-way
        way();
        QCOMPARE(p->shownScreens(), QStringList{"Form8"});
        QVERIFY(!e->Timer1->isActive());
        QVERIFY(!e->Timer2->isActive());
        QVERIFY(f8->PanelEstadistica->isVisible());
      }
    }
  }
};

QTEST_MAIN(TestFpStatisticsScreen)
#include "test_fp_statistics_screen.moc"
