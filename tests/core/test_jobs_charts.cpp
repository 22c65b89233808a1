// The jobs-versus-studies charts: rows, bar lengths, sorting, scrolling and the growing bar.
#include <gtest/gtest.h>

#include "core/views/statistics/jobs_charts.h"

using namespace brujula;

namespace {

TextSlots Texts() {
  LineTable table = MakeLongTextTable();
  for (std::size_t n = 1; n < table.entries(); ++n) table.set(n, "T" + std::to_string(n));
  TextSlots slots;
  slots.fill(table);
  return slots;
}

StatisticsTables Figures() {
  StatisticsTables s;
  s.familyLines.assign(1, "");
  for (int k = 1; k <= kStatisticsFamilies; ++k) {
    s.familyLines.push_back("XFamily " + std::to_string(k));
    s.figures[static_cast<std::size_t>(k)] = {"7.5", 7.5, 12.0, 1000 * k};
  }
  s.figures[3].jobOffers = 26000;  // the same as family 26
  s.note = "  Fuente 2015 ";
  for (int k = 1; k <= 20; ++k) {
    s.titleLines.push_back(k == 1 ? "-Familia" : "Titulo " + std::to_string(k));
    s.titleFamily.push_back(1);
  }
  return s;
}

TEST(JobsCharts, ATitleWithoutCentresHasATwelvePixelBarAndDashes) {
  FpTables fp;
  const Chart c = CentresPerTitleChart(fp, Figures(), Texts(), 3);
  EXPECT_EQ(BarLength(ChartKind::CentresPerTitle, 0), 12);
  EXPECT_EQ(c.rows[2].valueText, "----");
  EXPECT_TRUE(c.rows[0].red);
  EXPECT_EQ(c.subtitle, "T325: Titulo 3");
  // Line 3 - 8 clamps to the scroll bar's minimum.
  EXPECT_EQ(c.scrollPosition, 1);
  EXPECT_EQ(c.scrollMaximum, 6);
  EXPECT_EQ(DrawnRows(c, 1).size(), 15u);
  EXPECT_EQ(DrawnRows(c, 1)[0].barEnd, 450 + 12);
  EXPECT_EQ(DrawnRows(c, 6).size(), 15u);
}

TEST(JobsCharts, SharesAndJobOffers) {
  FpTables fp;
  const StatisticsTables s = Figures();
  const Chart shares = FamilyChart(fp, s, Texts(), 5, false);
  EXPECT_EQ(shares.rows[0].value, 75);
  EXPECT_EQ(shares.rows[0].valueText, "7,5%");  // the screen writes the decimal comma
  EXPECT_EQ(shares.rows[0].name, "Family 1");
  EXPECT_EQ(shares.subtitle, "T583: Family 5");
  EXPECT_EQ(BarLength(ChartKind::StudentShares, 0), 11);
  const Chart jobs = FamilyChart(fp, s, Texts(), 5, true);
  EXPECT_EQ(jobs.title, "T398: Fuente 2015");
  // Equal numbers of offers keep their file order: family 3 before family 26.
  EXPECT_EQ(jobs.rows[0].order, 3);
  EXPECT_EQ(jobs.rows[1].order, 26);
  EXPECT_EQ(jobs.rows[2].order, 25);
  EXPECT_EQ(jobs.rows[0].valueText, "26.000");
  // The bars are scaled to the most offers, so small and large figures both show their differences.
  EXPECT_EQ(jobs.largest, 26000);
  EXPECT_EQ(BarLength(ChartKind::JobOffers, 26000, jobs.largest), kLongestJobsBar + 11);
  EXPECT_EQ(BarLength(ChartKind::JobOffers, 13000, jobs.largest), kLongestJobsBar / 2 + 11);
  EXPECT_EQ(BarLength(ChartKind::JobOffers, 0, jobs.largest), 11);
  EXPECT_EQ(BarLength(ChartKind::JobOffers, 0, 0), 11);
  EXPECT_EQ(DrawnRows(jobs, 1)[0].barEnd, 350 + kLongestJobsBar + 11);
  EXPECT_EQ(DrawnRows(jobs, jobs.scrollMaximum).back().barEnd, 350 + 12 + 11);  // 1000 offers: 300 / 26
  EXPECT_EQ(WithThousands(1234567), "1.234.567");
  EXPECT_EQ(WithThousands(999), "999");
}

TEST(JobsCharts, StudiesAgainstJobsWritesTheFileTextAndOneDecimal) {
  FpTables fp;
  const Chart c = StudiesAndJobsChart(fp, Figures(), Texts(), 1);
  EXPECT_EQ(c.rows[0].valueText, "7,5%");
  EXPECT_EQ(c.rows[0].jobsText, "12,0%");
  EXPECT_EQ(c.scrollMaximum, 17);
  EXPECT_EQ(c.scrollPosition, 1);
  const auto drawn = DrawnRows(c, 1);
  EXPECT_EQ(drawn[0].y, 30);
  EXPECT_EQ(drawn[0].barEnd, 400 + 75 + 11);
  EXPECT_EQ(drawn[0].jobsBarEnd, 400 + 120 + 11);
  EXPECT_EQ(OneDecimal(0), "0,0");
}

TEST(JobsCharts, TheBarGrowsAndStopsAtItsEnd) {
  BarAnimation a{460, 560, 0, true, 20};
  std::vector<int> xs;
  while (a.running && xs.size() < 50) xs.push_back(StepBar(a));
  EXPECT_EQ(xs.front(), 470);
  EXPECT_EQ(xs.back(), 560);
  EXPECT_EQ(xs.size(), 13u);  // 470 ... 580, then past 580 it ends at 560
  BarAnimation small{460, 461, 0, true, 10};
  EXPECT_EQ(StepBar(small), 463);  // a short bar still moves 3 pixels a tick
}

TEST(JobsCharts, MissingLinesGiveEmptyNamesAndZeroValues) {
  FpTables fp;
  const StatisticsTables empty;
  const Chart shares = FamilyChart(fp, empty, Texts(), 5, false);
  ASSERT_EQ(shares.rows.size(), 26u);
  EXPECT_EQ(shares.rows[25].name, "");
  EXPECT_EQ(shares.rows[25].value, 0);
  EXPECT_EQ(shares.rows[25].valueText, "%");
  EXPECT_TRUE(CentresPerTitleChart(fp, empty, Texts(), 1).rows.empty());
  EXPECT_EQ(StudiesAndJobsChart(fp, empty, Texts(), 30).scrollPosition, 17);
}

TEST(JobsCharts, WheelMovesTheScrollBarByNotches) {
  EXPECT_EQ(WheelScroll(3, -240, 1, 12), 5);
  EXPECT_EQ(WheelScroll(3, 120, 1, 12), 2);
  EXPECT_EQ(WheelScroll(1, 360, 1, 12), 1);
  EXPECT_EQ(WheelScroll(12, -120, 1, 12), 12);
}

}  // namespace
