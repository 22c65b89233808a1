#include "gui/platform/report_printer.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "core/text/text.h"
#include "gui/platform/colours.h"

namespace brujula::gui {

namespace {

const char* const kNoPrinterMessage = "No hay ninguna impresora instalada. No se puede imprimir el informe";
const char* const kPrintFailedMessage = "No se ha podido imprimir el informe";

QFont ReportFont(const std::string& name, int pointSize, bool bold) {
  QFont font(QString::fromStdString(name));
  font.setStyleHint(name == "Courier New" ? QFont::TypeWriter : QFont::SansSerif);
  font.setPointSize(pointSize);
  font.setBold(bold);
  return font;
}

// Inches and grid cells in device pixels of the page being drawn.
class PageUnits {
 public:
  PageUnits(const QPaintDevice& device, int columns, int rows)
      : dpiX_(device.logicalDpiX()), dpiY_(device.logicalDpiY()), width_(device.width()),
        height_(device.height()), columns_(std::max(columns, 1)), rows_(std::max(rows, 1)) {}

  int x(double inches) const { return qRound(inches * dpiX_); }
  int y(double inches) const { return qRound(inches * dpiY_); }
  int column(int c) const { return qRound(static_cast<double>(c) * width_ / columns_); }
  int row(int r) const { return qRound(static_cast<double>(r) * height_ / rows_); }
  int dpi() const { return dpiX_; }

 private:
  int dpiX_, dpiY_, width_, height_, columns_, rows_;
};

// Text placed by its top-left corner, as the reports give their positions.
void TextOut(QPainter& painter, int x, int top, const QString& text) {
  if (text.isEmpty()) return;
  painter.drawText(x, top + painter.fontMetrics().ascent(), text);
}

void TextOutRight(QPainter& painter, int right, int top, const QString& text) {
  TextOut(painter, right - painter.fontMetrics().horizontalAdvance(text), top, text);
}

}  // namespace

ReportPrinter::ReportPrinter(MessageSink& messages, QImage picture, std::string headerText)
    : messages_(messages), picture_(std::move(picture)), headerText_(std::move(headerText)) {}

bool ReportPrinter::PrintListReport(LineTable& table, int n, bool monospaced, int fontSize,
                                    TitleLines& titles) {
  return print(table, PrepareListReport(table, n, monospaced, fontSize, titles));
}

bool ReportPrinter::PrintColumnsReport(LineTable& table, int n, bool monospaced, TitleLines& titles) {
  return print(table, PrepareColumnsReport(table, n, monospaced, titles));
}

bool ReportPrinter::preparePrinter(QPrinter& printer, const QString& pdfPath, const QString& printerName,
                                   const ReportLayout& layout) {
  if (!pdfPath.isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    // A file has no unprintable border: inches then count from the sheet's corner.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
  } else {
    QPrinterInfo target = printerName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(printerName);
    if (target.isNull()) {
      const QStringList names = QPrinterInfo::availablePrinterNames();
      if (!names.isEmpty()) target = QPrinterInfo::printerInfo(names.first());
    }
    if (target.isNull()) {
      messages_.show(kNoPrinterMessage);
      return false;
    }
    printer.setPrinterName(target.printerName());
    // Without a usable printer Qt would quietly switch to a PDF file with no name.
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.isValid()) {
      messages_.show(kNoPrinterMessage);
      return false;
    }
  }
  printer.setDocName(QStringLiteral("el Brujula"));
  printer.setPageOrientation(layout.orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
  return true;
}

bool ReportPrinter::print(const LineTable& table, const ReportLayout& layout) {
  const QString pdfPath = std::exchange(outputFile_, QString());
  const QString printerName = std::exchange(printerName_, QString());
  QPrinter printer(QPrinter::HighResolution);
  if (!preparePrinter(printer, pdfPath, printerName, layout)) return false;

  QPainter painter;
  if (!painter.begin(&printer)) {
    messages_.show(kPrintFailedMessage);
    return false;
  }
  const PageUnits units(printer, layout.gridColumns, layout.gridRows);
  bool ok = true;
  auto entry = layout.entries.begin();
  for (int page = 1; page <= layout.pages; ++page) {
    if (page > 1 && !printer.newPage()) {
      ok = false;
      break;
    }
    drawHeader(painter, table, layout, page);
    for (; entry != layout.entries.end() && entry->page == page; ++entry) {
      painter.setFont(ReportFont(layout.fontName, layout.fontSize, entry->bold));
      TextOut(painter, units.column(entry->column), units.row(entry->row),
              Ui(PrintedText(table, entry->entry)));
    }
  }
  ok = painter.end() && ok;
  if (ok && !pdfPath.isEmpty()) ok = QFileInfo(pdfPath).size() > 0;
  if (!ok) messages_.show(kPrintFailedMessage);
  return ok;
}

bool ReportPrinter::ChooseTarget(Dialogs& dialogs, QWidget* parent) {
  QPrinter choice(QPrinter::HighResolution);
  choice.setDocName(QStringLiteral("el Brujula"));
  if (!dialogs.choosePrinter(parent, choice)) return false;
  if (choice.outputFormat() == QPrinter::PdfFormat && !choice.outputFileName().isEmpty())
    setOutputFile(choice.outputFileName());
  else
    setPrinterName(choice.printerName());
  return true;
}

void ReportPrinter::drawHeader(QPainter& painter, const LineTable& table, const ReportLayout& layout,
                               int page) const {
  const HeaderKind kind = layout.headers[static_cast<std::size_t>(page - 1)];
  if (kind == HeaderKind::None) return;
  const HeaderGeometry& h = layout.header;
  const PageUnits units(*painter.device(), layout.gridColumns, layout.gridRows);

  painter.save();
  painter.setPen(QPen(Qt::black, std::max(1, units.dpi() / 96)));
  painter.setBrush(Qt::white);
  const QRect band(QPoint(units.x(h.bandLeft), units.y(h.bandTop)),
                   QPoint(units.x(h.bandRight), units.y(h.bandBottom)));
  painter.drawRect(band);

  // The picture keeps its proportions inside the band, left of the title.
  if (!picture_.isNull() && picture_.height() > 0) {
    const int height = units.y(h.bandBottom - h.bandTop - 0.1);
    const int width = std::min(units.x(h.titleLeft - h.bandLeft - 0.1),
                               qRound(static_cast<double>(height) * picture_.width() / picture_.height()));
    painter.drawImage(QRect(units.x(h.bandLeft + 0.05), units.y(h.bandTop + 0.05), width, height), picture_);
  }

  painter.setFont(ReportFont(layout.fontName, h.textsFontSize, true));
  TextOutRight(painter, units.x(h.textsRight), units.y(h.text175Top), Ui(headerText_));
  TextOutRight(painter, units.x(h.textsRight), units.y(h.yearTop), QStringLiteral("2015/16"));

  if (kind == HeaderKind::BandWithPageNumber) {
    painter.setFont(ReportFont(layout.fontName, h.pageNumberFontSize, true));
    TextOut(painter, units.x(h.pageNumberLeft), units.y(h.pageNumberTop), QString::number(page));
  }

  painter.setFont(ReportFont(layout.fontName, h.titleFontSize, true));
  TextOut(painter, units.x(h.titleLeft), units.y(h.titleTop), Ui(PrintedText(table, 0)));
  painter.restore();
}

}  // namespace brujula::gui
