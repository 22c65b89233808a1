#pragma once
// The outside effects of the screens, behind small interfaces so that tests can answer and observe them:
// modal answers and file choices (Dialogs), opening addresses and documents (DesktopOpener), printing
// (ReportPrinter, see report_printer.h).
#include <QString>
#include <QStringList>

class QDialog;
class QPrinter;
class QWidget;

namespace brujula::gui {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Runs a modal dialog and returns its result (Form4: 6 = yes, 2 = no).
  virtual int exec(QDialog& dialog) = 0;
  // The file to save to, or an empty text when the user cancelled.
  virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestedName,
                               const QString& filter) = 0;
  // Lets the user choose the printer (or a PDF file); false when cancelled.
  virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
};

class DesktopOpener {
 public:
  virtual ~DesktopOpener() = default;
  // Opens a web address with the default browser; only http and https addresses are opened.
  virtual bool openWebAddress(const QString& address) = 0;
  // Opens a local document (a path inside the data folder) with the default viewer.
  virtual bool openDocument(const QString& path) = 0;
};

// True for an address that may be opened: http:// or https:// followed by a host.
bool IsWebAddress(const QString& address);

// The user's documents folder (the desktop's standard place), or the home folder when it does not exist.
QString DocumentsFolder();

// The real implementations. The save and print-to-file dialogs start in `startFolder` (by default the
// user's documents folder) and then in the folder last chosen in either of them during the run.
class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QString startFolder = DocumentsFolder());
  int exec(QDialog& dialog) override;
  QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestedName,
                       const QString& filter) override;
  bool choosePrinter(QWidget* parent, QPrinter& printer) override;
  // Where the next save or print-to-file dialog starts.
  QString folder() const { return folder_; }

 private:
  void remember(const QString& chosenFile);
  QString folder_;
  bool printedToFile_ = false;
};

class QtDesktopOpener : public DesktopOpener {
 public:
  bool openWebAddress(const QString& address) override;
  bool openDocument(const QString& path) override;
};

}  // namespace brujula::gui
