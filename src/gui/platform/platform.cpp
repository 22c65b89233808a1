#include "gui/platform/platform.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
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

int QtDialogs::exec(QDialog& dialog) { return dialog.exec(); }

QString QtDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& suggestedName,
                                const QString& filter) {
  return QFileDialog::getSaveFileName(parent, caption, suggestedName, filter);
}

bool QtDialogs::choosePrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  return dialog.exec() == QDialog::Accepted;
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
