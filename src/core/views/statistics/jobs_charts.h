#pragma once
// The four jobs-versus-studies charts: their rows, values and value texts, the bar lengths, the rows drawn
// at a scroll position, and the growing bar of the selected row.
#include <string>
#include <vector>

#include "core/startup/text_slots.h"
#include "core/tables/fp_tables.h"
#include "core/tables/statistics_tables.h"

namespace brujula {

enum class ChartKind { CentresPerTitle = 1, StudentShares = 2, JobOffers = 3, StudiesAndJobs = 4 };

constexpr int kChartVisibleRows = 14;

struct ChartRow {
  std::string name;
  int value = 0;
  int order = 0;          // the family (or "fp" line) the row had before sorting
  std::string valueText;  // as written in the value box
  bool red = false;       // a family heading of the title list
  int icon = -1;          // main menu icon drawn left of the label; -1 none
  double studentsShare = 0;  // chart 4
  double jobsShare = 0;
  std::string jobsText;      // chart 4: the jobs share with one decimal and "%"
};

struct Chart {
  ChartKind kind = ChartKind::CentresPerTitle;
  int margin = 450;  // where the labels end
  std::string title;     // LabelEst1
  std::string subtitle;  // LabelEst2
  std::vector<ChartRow> rows;  // row i is rows[i - 1]
  int selected = 1;
  int scrollMaximum = 1;
  int scrollPosition = 1;
  int largest = 0;  // chart 3: the most job offers of any family, the longest bar
};

// Centres of the four place lists offering each "fp" line (1-170).
std::vector<int> CentresPerHigherTitle(const FpTables& fp);
// Chart 1: centres per higher-grade title, the selected "fp" line.
Chart CentresPerTitleChart(const FpTables& fp, const StatisticsTables& s, const TextSlots& texts, int line);
// Chart 2 (students' share by family) or 3 (job offers, largest first, equal numbers in file order).
Chart FamilyChart(const FpTables& fp, const StatisticsTables& s, const TextSlots& texts, int family, bool jobs);
// Chart 4: students' share beside the job offers' share.
Chart StudiesAndJobsChart(const FpTables& fp, const StatisticsTables& s, const TextSlots& texts, int family);

// The longest job offers bar past its start (chart 3), so that the chart shows the differences whatever
// the size of the figures.
constexpr int kLongestJobsBar = 300;
// The length of a bar past the margin: chart 1 (v + 40) / 3.4 rounded (halves to even), chart 2 v + 11,
// chart 3 v scaled so that `largest` gets kLongestJobsBar, + 11.
int BarLength(ChartKind kind, int value, int largest = 0);
// A figure as the screen writes it: the decimal comma ("7.5" -> "7,5").
std::string WithDecimalComma(std::string figure);
// 1234567 -> "1.234.567".
std::string WithThousands(int value);
// A share with one decimal and the decimal comma, at least three characters: 12 -> "12,0".
std::string OneDecimal(double value);
// Chart 4's bar ends past the margin: share x 10 rounded + 11.
int ShareBarLength(double share);

// The rows drawn at a scroll position: from it to it + 14, n = 1, 2, ...
struct DrawnRow {
  int index = 0;  // row number in the chart
  int n = 0;
  int y = 0;
  int barEnd = 0;     // X (chart 4: the studies bar XS)
  int jobsBarEnd = 0; // chart 4: XJ
};
std::vector<DrawnRow> DrawnRows(const Chart& chart, int scrollPosition);

// The bar of the selected row growing from the margin.
struct BarAnimation {
  int start = 0;  // M + 10
  int end = 0;    // X
  int progress = 0;
  bool running = false;
  int slack = 20;  // 10 in chart 4
};
// One tick: the bar's current end; the animation stops once it passes end + slack.
int StepBar(BarAnimation& a);

// The scroll bar after a wheel turn: delta / 120 notches, wheel down moves on.
int WheelScroll(int position, int delta, int minimum, int maximum);

}  // namespace brujula
