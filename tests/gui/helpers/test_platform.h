#pragma once
// Test doubles for the platform services: dialogs answered from a script, an opener that only records.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "gui/platform/platform.h"

namespace brujula::gui::testing {

// What a modal dialog showed when it was asked: its objectName, the labels and text fields shown.
struct ExecRequest {
  QString dialog;
  QStringList labels;  // texts of the labels that are not hidden, in creation order
  QStringList fields;  // objectNames of the text fields that are not hidden
};

struct SaveRequest {
  QString caption;
  QString suggestedName;
  QString filter;
};

class ScriptedDialogs : public Dialogs {
 public:
  // Queues the result of the next modal dialog; `before` may act on the dialog first (type a name).
  void answerExec(int result, std::function<void(QDialog&)> before = {});
  void answerSave(const QString& fileName);
  // Queues the answer of the next printer choice; with a file name the printer writes that PDF file.
  void answerPrinter(bool accepted, const QString& pdfFile = {});

  int exec(QDialog& dialog) override;
  QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestedName,
                       const QString& filter) override;
  bool choosePrinter(QWidget* parent, QPrinter& printer) override;

  QList<ExecRequest> execAsked;
  QList<SaveRequest> saveAsked;
  int printerAsked = 0;
  // Questions asked with nothing queued; they get "no", an empty file name, or a cancelled printer.
  int unanswered = 0;
  int defaultExecResult = 2;

 private:
  struct ExecAnswer {
    int result;
    std::function<void(QDialog&)> before;
  };
  struct PrinterAnswer {
    bool accepted;
    QString pdfFile;
  };
  QList<ExecAnswer> execAnswers_;
  QStringList saveAnswers_;
  QList<PrinterAnswer> printerAnswers_;
};

class RecordingOpener : public DesktopOpener {
 public:
  bool openWebAddress(const QString& address) override;
  bool openDocument(const QString& path) override;

  QStringList addresses;
  QStringList documents;
  bool result = true;  // what every call returns
};

}  // namespace brujula::gui::testing
