#pragma once
// Where every line of a printed report goes: pages, grid cells, fonts and header bands of the
// single-column portrait report and the three-column landscape report. The printer only draws this.
#include <string>
#include <vector>

#include "core/base/line_table.h"

namespace brujula {

// Entry numbers of the print table that are printed in bold. Screens append while they fill the
// table; the print routines empty the list (count := 0) once the report has been sent.
struct TitleLines {
  std::vector<int> entries;
  int count = 0;

  void add(int entry);
  bool contains(int entry) const;
  void clear() { count = 0; }
};

enum class PageOrientation { Portrait, Landscape };

enum class HeaderKind {
  None,              // pages after the first of a list report
  Band,              // the header band with picture, interface text 175, "2015/16" and the title
  BandWithPageNumber // the same, plus the page number right of the band
};

// Header geometry in inches from the page's top-left corner, font sizes in points.
struct HeaderGeometry {
  double bandLeft = 0.5;
  double bandTop = 0.1;
  double bandRight = 7.3;
  double bandBottom = 0.8;
  double textsRight = 7.25;  // interface text 175 and "2015/16" end here
  double text175Top = 0.2;
  double yearTop = 0.5;
  int textsFontSize = 10;
  double titleLeft = 1.0;
  double titleTop = 0.5;
  int titleFontSize = 12;
  double pageNumberLeft = 10.7;
  double pageNumberTop = 0.3;
  int pageNumberFontSize = 16;
};

struct PrintedEntry {
  int entry = 0;   // number in the print table
  int page = 0;    // from 1
  int column = 0;  // grid column
  int row = 0;     // grid row
  bool bold = false;
};

struct ReportLayout {
  PageOrientation orientation = PageOrientation::Portrait;
  std::string fontName;
  int fontSize = 10;
  int gridColumns = 0;
  int gridRows = 0;
  int pages = 1;
  std::vector<HeaderKind> headers;     // one per page
  std::vector<PrintedEntry> entries;   // in drawing order: page by page, row by row
  HeaderGeometry header;
};

// Entries above this number do not exist in a print table.
constexpr int kLastPrintEntry = 1500;

// Single-column portrait report of entries 1 to n: L = 50 lines at size 12, else 70, and L + 1 lines
// on each page; only the first page has a header.
ReportLayout ListReportLayout(int n, bool monospaced, int fontSize, const TitleLines& titles);

// Three-column landscape report; for n of 74 or less the list report in "Courier New" size 10.
ReportLayout ColumnsReportLayout(int n, bool monospaced, const TitleLines& titles);

// What the print routines do around the drawing: empty the entries n + 1 to 1500 of the table, take
// the layout (with its bold lines), and empty the title-line list for the next report.
ReportLayout PrepareListReport(LineTable& table, int n, bool monospaced, int fontSize, TitleLines& titles);
ReportLayout PrepareColumnsReport(LineTable& table, int n, bool monospaced, TitleLines& titles);

// A printed entry's text: trailing blanks removed.
std::string PrintedText(const LineTable& table, int entry);

}  // namespace brujula
