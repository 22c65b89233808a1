#include "gui/platform/platform.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QUrl>

namespace brujula::gui {

namespace {

// Addresses come from data files, where a line may end in blanks.
QUrl WebUrl(const QString& address) { return QUrl(address.trimmed(), QUrl::StrictMode); }

}  // namespace

bool IsWebAddress(const QString& address) {
  const QString text = address.trimmed();
  if (!text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
      !text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
    return false;
  const QUrl url = WebUrl(text);
  return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
         !url.host().isEmpty();
}

QString DocumentsFolder() {
  // The working directory is the data folder, read-only once the program is installed: never a place to
  // offer for the user's files.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

QtDialogs::QtDialogs(QString startFolder) : folder_(std::move(startFolder)) {}

int QtDialogs::exec(QDialog& dialog) { return dialog.exec(); }

void QtDialogs::remember(const QString& chosenFile) {
  if (chosenFile.isEmpty()) return;
  const QString folder = QFileInfo(chosenFile).absolutePath();
  if (QFileInfo(folder).isDir()) folder_ = folder;
}

QString QtDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& suggestedName,
                                const QString& filter) {
  const QString start = QFileInfo(suggestedName).isAbsolute() ? suggestedName : QDir(folder_).filePath(suggestedName);
  const QString chosen = QFileDialog::getSaveFileName(parent, caption, start, filter);
  remember(chosen);
  return chosen;
}

bool QtDialogs::choosePrinter(QWidget* parent, QPrinter& printer) {
  // After a report printed to a file, the dialog offers a file again, in the same folder. Otherwise Qt's
  // dialog offers its file in the working directory when that lies in the home folder (else in the home
  // folder): it is made while the working directory is the folder to start in, and the data folder is
  // the working directory again before any event is handled.
  if (printedToFile_) {
    const QString name = printer.docName().isEmpty() ? QStringLiteral("print") : printer.docName();
    printer.setOutputFileName(QDir(folder_).filePath(name + QStringLiteral(".pdf")));
  }
  const QString dataFolder = QDir::currentPath();
  const bool moved = !printedToFile_ && QDir::setCurrent(folder_);
  QPrintDialog dialog(&printer, parent);
  if (moved) QDir::setCurrent(dataFolder);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  if (accepted) {
    printedToFile_ = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    if (printedToFile_) remember(printer.outputFileName());
  }
  return accepted;
}

bool QtDesktopOpener::openWebAddress(const QString& address) {
  if (!IsWebAddress(address)) return false;
  return QDesktopServices::openUrl(WebUrl(address));
}

bool QtDesktopOpener::openDocument(const QString& path) {
  // The data folder names its documents with Windows separators ("pdf\est\...").
  QString local = path.trimmed();
  local.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QFileInfo info(local);
  if (local.isEmpty() || !info.isFile()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

}  // namespace brujula::gui
