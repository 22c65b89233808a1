// Real reports printed to PDF files and read back with poppler's pdftotext and pdfinfo. Where each
// entry lands and which are bold is checked on the core layout; here we check what reaches the page.
#include <QImage>
#include <QProcess>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QtTest>
#include <string>

#include "core/base/line_table.h"
#include "core/base/messages.h"
#include "fixtures/temp_folder.h"
#include "gui/platform/report_printer.h"
#include "helpers/test_platform.h"

using namespace brujula;
using brujula::gui::ReportPrinter;

namespace {

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Text of pages first..last, laid out as on the page.
QString PageText(const QString& pdf, int first, int last) {
  return Run("pdftotext", {"-layout", "-f", QString::number(first), "-l", QString::number(last), pdf, "-"});
}

QString Info(const QString& pdf, const QString& key) {
  const QRegularExpression line("^" + key + ":\\s*(.*)$", QRegularExpression::MultilineOption);
  return line.match(Run("pdfinfo", {pdf})).captured(1).trimmed();
}

// True when the page is wider than high ("Page size: 842 x 595 pts (A4)").
bool IsLandscape(const QString& pdf) {
  const QRegularExpression size("([\\d.]+) x ([\\d.]+) pts");
  const QRegularExpressionMatch m = size.match(Info(pdf, "Page size"));
  return m.hasMatch() && m.captured(1).toDouble() > m.captured(2).toDouble();
}

// The line of the page text that holds `needle`.
QString LineWith(const QString& text, const QString& needle) {
  for (const QString& line : text.split('\n'))
    if (line.contains(needle)) return line;
  return {};
}

LineTable ReportTable(const std::string& title, int n) {
  LineTable table = MakePrintTable();
  table.set(0, title + "   ");
  for (int i = 1; i <= n; ++i) {
    table.set(static_cast<std::size_t>(i), QString("Carrera %1").arg(i, 3, 10, QChar('0')).toStdString());
  }
  return table;
}

QImage Picture() {
  QImage picture(40, 60, QImage::Format_RGB32);
  picture.fill(Qt::red);
  return picture;
}

}  // namespace

class TestReportPrinter : public QObject {
  Q_OBJECT

 private slots:
  void columnsReportOnOneLandscapePage();
  void listReportBreaksAfter71Lines();
  void multiPageColumnsReportNumbersItsPages();
  void noPrinterIsReportedAsFailure();
  void unwritableFileIsReportedAsFailure();
  void printDialogCanSendTheReportToAPdfFile();
};

void TestReportPrinter::columnsReportOnOneLandscapePage() {
  fixtures::TempFolder folder;
  const QString pdf = QString::fromStdString(folder.path()) + "columns.pdf";
  LineTable table = ReportTable("Grados de la rama de Ciencias", 120);
  table.set(2, "Dise\xC3\xB1o y \xC3\xA1rbol");
  // A 65-byte cut that falls inside "ñ": the half character must not show.
  table.set(3, std::string(64, 'x') + "\xC3\xB1");
  table.set(200, "left over from a longer report");
  TitleLines titles;
  titles.add(41);

  RecordingSink sink;
  ReportPrinter printer(sink, Picture(), "Orientaci\xC3\xB3n");
  printer.setOutputFile(pdf);
  QVERIFY(printer.PrintColumnsReport(table, 120, false, titles));
  QCOMPARE(sink.messages.size(), std::size_t(0));
  QCOMPARE(titles.count, 0);
  QCOMPARE(table[200], std::string());

  QCOMPARE(Info(pdf, "Pages"), QString("1"));
  QCOMPARE(Info(pdf, "Title"), QString("el Brujula"));
  QVERIFY(IsLandscape(pdf));
  const QString text = PageText(pdf, 1, 1);
  QVERIFY2(text.contains("Grados de la rama de Ciencias"), qPrintable(text));
  QVERIFY(text.contains(QString::fromUtf8("Orientación")));
  QVERIFY(text.contains("2015/16"));
  QVERIFY(text.contains(QString::fromUtf8("Diseño y árbol")));
  QVERIFY(text.contains(QString(64, 'x')));
  QVERIFY(!text.contains(QChar(0xFFFD)));
  QVERIFY(!text.contains("left over"));
  // Three columns of 40 rows: entries 1, 41 and 81 share the first row, 40, 80 and 120 the last.
  const QString first = LineWith(text, "Carrera 001");
  QVERIFY2(first.contains("Carrera 041") && first.contains("Carrera 081"), qPrintable(first));
  const QString last = LineWith(text, "Carrera 040");
  QVERIFY2(last.contains("Carrera 080") && last.contains("Carrera 120"), qPrintable(last));
  QVERIFY(first.indexOf("Carrera 001") < first.indexOf("Carrera 041"));
}

void TestReportPrinter::listReportBreaksAfter71Lines() {
  fixtures::TempFolder folder;
  const QString pdf = QString::fromStdString(folder.path()) + "list.pdf";
  LineTable table = ReportTable("Dobles grados", 75);
  TitleLines titles;

  RecordingSink sink;
  ReportPrinter printer(sink, Picture(), "Orientaci\xC3\xB3n");
  printer.setOutputFile(pdf);
  QVERIFY(printer.PrintListReport(table, 75, true, 10, titles));

  QCOMPARE(Info(pdf, "Pages"), QString("2"));
  QVERIFY(!IsLandscape(pdf));
  const QString one = PageText(pdf, 1, 1);
  QVERIFY2(one.contains("Dobles grados") && one.contains("2015/16"), qPrintable(one));
  QVERIFY(one.contains("Carrera 001") && one.contains("Carrera 071"));
  QVERIFY(!one.contains("Carrera 072"));
  // Later pages of a list report carry no header.
  const QString two = PageText(pdf, 2, 2);
  QVERIFY2(two.contains("Carrera 072") && two.contains("Carrera 075"), qPrintable(two));
  QVERIFY(!two.contains("2015/16"));
  QVERIFY(!two.contains("Dobles grados"));
}

void TestReportPrinter::multiPageColumnsReportNumbersItsPages() {
  fixtures::TempFolder folder;
  const QString pdf = QString::fromStdString(folder.path()) + "long.pdf";
  LineTable table = ReportTable("Centros", 320);
  TitleLines titles;

  RecordingSink sink;
  ReportPrinter printer(sink);
  printer.setOutputFile(pdf);
  QVERIFY(printer.PrintColumnsReport(table, 320, true, titles));

  QCOMPARE(Info(pdf, "Pages"), QString("3"));
  const QRegularExpression pageNumber(QStringLiteral("^\\s*(\\d)\\s*$"), QRegularExpression::MultilineOption);
  for (int page = 1; page <= 3; ++page) {
    const QString text = PageText(pdf, page, page);
    QVERIFY2(text.contains("Centros") && text.contains("2015/16"), qPrintable(text));
    const QString header = text.left(text.indexOf("Carrera"));
    QCOMPARE(pageNumber.match(header).captured(1), QString::number(page));
  }
  const QString three = PageText(pdf, 3, 3);
  QVERIFY(three.contains("Carrera 301") && three.contains("Carrera 320"));
  QVERIFY(!three.contains("Carrera 300"));
}

void TestReportPrinter::noPrinterIsReportedAsFailure() {
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("a printer is installed: nothing to simulate");
  fixtures::TempFolder folder;
  const QString pdf = QString::fromStdString(folder.path()) + "once.pdf";
  LineTable table = ReportTable("Informe", 10);
  TitleLines titles;
  RecordingSink sink;
  ReportPrinter printer(sink);

  // The file is for one report only: the next goes to the (missing) default printer.
  printer.setOutputFile(pdf);
  QVERIFY(printer.PrintListReport(table, 10, false, 10, titles));
  titles.add(3);
  QVERIFY(!printer.PrintListReport(table, 10, false, 10, titles));
  QCOMPARE(sink.messages.size(), std::size_t(1));
  QCOMPARE(sink.messages[0],
           std::string("No hay ninguna impresora instalada. No se puede imprimir el informe"));
  QCOMPARE(titles.count, 0);
  QCOMPARE(table[10], std::string("Carrera 010"));
}

void TestReportPrinter::unwritableFileIsReportedAsFailure() {
  fixtures::TempFolder folder;
  LineTable table = ReportTable("Informe", 80);
  TitleLines titles;
  RecordingSink sink;
  ReportPrinter printer(sink);
  printer.setOutputFile(QString::fromStdString(folder.path()) + "missing/folder/report.pdf");
  QVERIFY(!printer.PrintColumnsReport(table, 80, false, titles));
  QCOMPARE(sink.messages.size(), std::size_t(1));
  QCOMPARE(sink.messages[0], std::string("No se ha podido imprimir el informe"));
}

QTEST_MAIN(TestReportPrinter)
// The user picks "print to file" in the print dialog: the next report is that PDF file, the one after
// goes back to the default printer.
void TestReportPrinter::printDialogCanSendTheReportToAPdfFile() {
  fixtures::TempFolder folder;
  const QString pdf = QString::fromStdString(folder.path()) + "chosen.pdf";
  gui::testing::ScriptedDialogs dialogs;
  dialogs.answerPrinter(true, pdf);
  dialogs.answerPrinter(false);
  RecordingSink sink;
  ReportPrinter printer(sink, Picture(), "Orientaci\xC3\xB3n");
  QVERIFY(printer.ChooseTarget(dialogs, nullptr));
  LineTable table = ReportTable("Informe elegido", 10);
  TitleLines titles;
  QVERIFY(printer.PrintListReport(table, 10, true, 10, titles));
  QVERIFY(PageText(pdf, 1, 1).contains("Informe elegido"));
  QVERIFY(!printer.ChooseTarget(dialogs, nullptr));  // cancelled: nothing chosen
}

#include "test_report_printer.moc"
