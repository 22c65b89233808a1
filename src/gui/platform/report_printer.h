#pragma once
// Sends a print table to the printer as a portrait list report or a landscape three-column report.
// The layout (pages, grid cells, bold lines) comes from core; this class only draws it on a fresh
// QPrinter for each report.
#include <QImage>
#include <QString>
#include <string>

#include "core/base/line_table.h"
#include "core/base/messages.h"
#include "core/views/print/report_layout.h"
#include "gui/platform/platform.h"

class QPainter;
class QPrinter;
class QWidget;

namespace brujula::gui {

class ReportPrinter {
 public:
  // The picture is the assistant's (ChicaPicture); the header text is interface text 175.
  explicit ReportPrinter(MessageSink& messages, QImage picture = {}, std::string headerText = {});
  virtual ~ReportPrinter() = default;
  ReportPrinter(const ReportPrinter&) = delete;
  ReportPrinter& operator=(const ReportPrinter&) = delete;

  void setPicture(const QImage& picture) { picture_ = picture; }
  void setHeaderText(const std::string& text) { headerText_ = text; }
  // The next report goes to this PDF file instead of the default printer.
  void setOutputFile(const QString& pdfPath) { outputFile_ = pdfPath; }
  // The next report goes to this printer instead of the default one.
  void setPrinterName(const QString& name) { printerName_ = name; }
  // Lets the user choose where the next report goes (a printer or a PDF file); false when cancelled.
  bool ChooseTarget(Dialogs& dialogs, QWidget* parent);

  // Both empty the entries n + 1 to 1500 and the title-line list, and return true only when the
  // document was produced; otherwise a message says why.
  virtual bool PrintListReport(LineTable& table, int n, bool monospaced, int fontSize, TitleLines& titles);
  virtual bool PrintColumnsReport(LineTable& table, int n, bool monospaced, TitleLines& titles);

 private:
  bool print(const LineTable& table, const ReportLayout& layout);
  bool preparePrinter(QPrinter& printer, const QString& pdfPath, const QString& printerName,
                      const ReportLayout& layout);
  void drawHeader(QPainter& painter, const LineTable& table, const ReportLayout& layout, int page) const;

  MessageSink& messages_;
  QImage picture_;
  std::string headerText_;
  QString outputFile_;
  QString printerName_;
};

}  // namespace brujula::gui
