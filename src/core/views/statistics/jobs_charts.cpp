#include "core/views/statistics/jobs_charts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/tables/links.h"
#include "core/text/text.h"
#include "core/views/fp/fp_titles.h"

namespace brujula {
namespace {

std::size_t Index(int n) { return static_cast<std::size_t>(n); }

int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

std::string FamilyLabel(const StatisticsTables& s, int k) {
  return Index(k) < s.familyLines.size() ? Utf8Mid(s.familyLines[Index(k)], 2, 60) : std::string();
}

const FamilyFigures& Figures(const StatisticsTables& s, int k) { return s.figures[Index(k)]; }

void SetScroll(Chart& c, int rows, int minus) {
  c.scrollMaximum = std::max(1, rows - kChartVisibleRows);
  c.scrollPosition = std::clamp(c.selected - minus, 1, c.scrollMaximum);
}

}  // namespace

std::vector<int> CentresPerHigherTitle(const FpTables& fp) {
  std::vector<int> counts(kMaxTitleLines + 1, 0);
  for (int file = 1; file <= 4; ++file)
    for (int m = 1; m <= kCentreRecords; ++m)
      for (const int t : PlaceTitleList(fp, FpGrade::Higher, file, m))
        if (t >= 1 && t <= kMaxTitleLines) ++counts[Index(t)];
  return counts;
}

Chart CentresPerTitleChart(const FpTables& fp, const StatisticsTables& s, const TextSlots& texts, int line) {
  Chart c;
  c.kind = ChartKind::CentresPerTitle;
  c.margin = 450;
  c.title = texts(228);
  c.selected = line;
  const std::string selectedName = Index(line) < s.titleLines.size() && line >= 1 ? s.titleLines[Index(line)] : "";
  c.subtitle = texts(325) + ": " + selectedName;
  const std::vector<int> counts = CentresPerHigherTitle(fp);
  int lastIcon = 9;
  for (std::size_t k = 1; k < s.titleLines.size(); ++k) {
    ChartRow row;
    row.name = s.titleLines[k];
    row.value = k < counts.size() ? counts[k] : 0;
    row.order = static_cast<int>(k);
    row.valueText = row.value == 0 ? "----" : std::to_string(row.value);
    row.red = !row.name.empty() && row.name[0] == '-';
    if (row.red) lastIcon = row.icon = HeadIcon(fp, FpGrade::Higher, s.titleFamily[k], lastIcon);
    c.rows.push_back(std::move(row));
  }
  SetScroll(c, static_cast<int>(c.rows.size()), 8);
  return c;
}

Chart FamilyChart(const FpTables& fp, const StatisticsTables& s, const TextSlots& texts, int family, bool jobs) {
  (void)fp;
  Chart c;
  c.kind = jobs ? ChartKind::JobOffers : ChartKind::StudentShares;
  c.margin = 350;
  for (int k = 1; k <= kStatisticsFamilies; ++k) {
    ChartRow row;
    row.name = FamilyLabel(s, k);
    row.order = k;
    row.icon = FamilyIcon(k);
    if (jobs) {
      row.value = Figures(s, k).jobOffers;
      row.valueText = WithThousands(row.value);
    } else {
      row.value = RoundHalfEven(Figures(s, k).studentsShare * 10);
      row.valueText = WithDecimalComma(Figures(s, k).percentText) + "%";
    }
    c.rows.push_back(std::move(row));
  }
  if (jobs) {
    c.title = texts(398) + ": " + TrimBlanks(s.note);
    c.subtitle = texts(399);
    c.selected = 1;
    for (const ChartRow& row : c.rows) c.largest = std::max(c.largest, row.value);
    std::stable_sort(c.rows.begin(), c.rows.end(), [](const ChartRow& a, const ChartRow& b) { return a.value > b.value; });
  } else {
    c.title = texts(231);
    c.subtitle = texts(583) + ": " + TrimTrailingSpaces(FamilyLabel(s, family));
    c.selected = family;
  }
  SetScroll(c, kStatisticsFamilies, 8);
  return c;
}

Chart StudiesAndJobsChart(const FpTables& fp, const StatisticsTables& s, const TextSlots& texts, int family) {
  (void)fp;
  Chart c;
  c.kind = ChartKind::StudiesAndJobs;
  c.margin = 400;
  c.title = texts(232);
  c.selected = family;
  for (int k = 1; k <= kStatisticsFamilies; ++k) {
    ChartRow row;
    row.name = FamilyLabel(s, k);
    row.order = k;
    row.icon = FamilyIcon(k);
    row.studentsShare = Figures(s, k).studentsShare;
    row.jobsShare = Figures(s, k).jobsShare;
    row.valueText = WithDecimalComma(Figures(s, k).percentText) + "%";
    row.jobsText = OneDecimal(row.jobsShare) + "%";
    c.rows.push_back(std::move(row));
  }
  c.scrollMaximum = kStatisticsFamilies - 9;
  c.scrollPosition = std::clamp(family - 5, 1, c.scrollMaximum);
  return c;
}

int BarLength(ChartKind kind, int value, int largest) {
  switch (kind) {
    case ChartKind::CentresPerTitle: return RoundHalfEven((value + 40) / 3.4);
    case ChartKind::StudentShares: return value + 11;
    case ChartKind::JobOffers:
      return largest > 0 ? RoundHalfEven(static_cast<double>(value) * kLongestJobsBar / largest) + 11 : 11;
    case ChartKind::StudiesAndJobs: return value + 11;
  }
  return 0;
}

std::string WithThousands(int value) {
  std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

std::string OneDecimal(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%3.1f", value);
  return WithDecimalComma(buffer);
}

std::string WithDecimalComma(std::string figure) {
  std::replace(figure.begin(), figure.end(), '.', ',');
  return figure;
}

int ShareBarLength(double share) { return RoundHalfEven(share * 10) + 11; }

std::vector<DrawnRow> DrawnRows(const Chart& chart, int scrollPosition) {
  std::vector<DrawnRow> rows;
  const bool four = chart.kind == ChartKind::StudiesAndJobs;
  int n = 0;
  for (int i = scrollPosition; i <= scrollPosition + kChartVisibleRows; ++i) {
    if (i < 1 || i > static_cast<int>(chart.rows.size())) continue;
    const ChartRow& row = chart.rows[Index(i - 1)];
    DrawnRow d;
    d.index = i;
    d.n = ++n;
    if (four) {
      d.y = 50 * n - 20;
      d.barEnd = chart.margin + ShareBarLength(row.studentsShare);
      d.jobsBarEnd = chart.margin + ShareBarLength(row.jobsShare);
    } else {
      d.y = 30 * n;
      d.barEnd = chart.margin + BarLength(chart.kind, row.value, chart.largest);
    }
    rows.push_back(d);
  }
  return rows;
}

int StepBar(BarAnimation& a) {
  const int step = std::max(a.end - a.start, 30) / 10;
  a.progress += step;
  int x = a.start + a.progress;
  if (x > a.end + a.slack) {
    x = a.end;
    a.running = false;
  }
  return x;
}

int WheelScroll(int position, int delta, int minimum, int maximum) {
  return std::clamp(position - delta / 120, minimum, std::max(minimum, maximum));
}

}  // namespace brujula
