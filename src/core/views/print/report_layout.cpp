#include "core/views/print/report_layout.h"

#include <algorithm>

#include "core/text/text.h"

namespace brujula {

namespace {

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// A count of lines that the print table can hold.
int ClampCount(int n) { return std::clamp(n, 0, kLastPrintEntry); }

}  // namespace

void TitleLines::add(int entry) {
  const auto used = static_cast<std::size_t>(std::max(count, 0));
  if (used < entries.size()) {
    entries[used] = entry;
  } else {
    entries.push_back(entry);
  }
  count = static_cast<int>(used) + 1;
}

bool TitleLines::contains(int entry) const {
  const int used = std::clamp(count, 0, static_cast<int>(entries.size()));
  return ContainsValue(entries.data(), used, entry);
}

ReportLayout ListReportLayout(int n, bool monospaced, int fontSize, const TitleLines& titles) {
  n = ClampCount(n);
  const int linesPerPage = (fontSize == 12 ? 50 : 70) + 1;

  ReportLayout layout;
  layout.orientation = PageOrientation::Portrait;
  layout.fontName = monospaced ? "Courier New" : "Arial";
  layout.fontSize = fontSize;
  layout.gridColumns = 50;
  layout.gridRows = linesPerPage - 1 + 8;
  layout.pages = n == 0 ? 1 : CeilDiv(n, linesPerPage);
  layout.headers.assign(static_cast<std::size_t>(layout.pages), HeaderKind::None);
  layout.headers[0] = HeaderKind::Band;

  layout.entries.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    const int page = (i - 1) / linesPerPage + 1;
    const int row = (i - 1) % linesPerPage + 1;
    layout.entries.push_back({i, page, 5, row + 5, titles.contains(i)});
  }
  return layout;
}

ReportLayout ColumnsReportLayout(int n, bool monospaced, const TitleLines& titles) {
  n = ClampCount(n);
  if (n <= 74) return ListReportLayout(n, true, 10, titles);

  const int columns = monospaced ? 150 : 130;
  const int width = monospaced ? 50 : 40;
  const int margin = monospaced ? 0 : 2;

  int rows = 0;
  int pages = 1;
  if (n <= 150) {
    rows = CeilDiv(n, 3);
  } else if (monospaced) {
    rows = 50;
    pages = CeilDiv(n, 150);
  } else {
    const int k = CeilDiv(n, 50);
    rows = CeilDiv(n, k);
    pages = CeilDiv(k, 3);
  }

  ReportLayout layout;
  layout.orientation = PageOrientation::Landscape;
  layout.fontName = monospaced ? "Courier New" : "Arial";
  layout.fontSize = 8;
  layout.gridColumns = columns;
  layout.gridRows = rows + 8;
  layout.pages = pages;
  layout.headers.assign(static_cast<std::size_t>(pages),
                        pages > 1 ? HeaderKind::BandWithPageNumber : HeaderKind::Band);
  layout.header.bandRight = 10.2;
  layout.header.textsRight = 10.15;
  layout.header.titleFontSize = 11;

  const int columnAt[3] = {margin + 2, margin + width + margin, 3 * margin + 2 * width};
  layout.entries.reserve(static_cast<std::size_t>(n));
  for (int p = 1; p <= pages; ++p) {
    int j = (p - 1) * 3 * rows + 1;
    for (int r = 1; r <= rows; ++r, ++j) {
      for (int c = 0; c < 3; ++c) {
        const int entry = j + c * rows;
        if (entry > n) continue;
        layout.entries.push_back({entry, p, columnAt[c], r + 5, titles.contains(entry)});
      }
    }
  }
  return layout;
}

ReportLayout PrepareListReport(LineTable& table, int n, bool monospaced, int fontSize, TitleLines& titles) {
  table.clearFrom(static_cast<std::size_t>(ClampCount(n)) + 1);
  ReportLayout layout = ListReportLayout(n, monospaced, fontSize, titles);
  titles.clear();
  return layout;
}

ReportLayout PrepareColumnsReport(LineTable& table, int n, bool monospaced, TitleLines& titles) {
  table.clearFrom(static_cast<std::size_t>(ClampCount(n)) + 1);
  ReportLayout layout = ColumnsReportLayout(n, monospaced, titles);
  titles.clear();
  return layout;
}

std::string PrintedText(const LineTable& table, int entry) {
  if (entry < 0) return {};
  return TrimTrailingSpaces(table[static_cast<std::size_t>(entry)]);
}

}  // namespace brujula
