#include "helpers/test_platform.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>

namespace brujula::gui::testing {

void ScriptedDialogs::answerExec(int result, std::function<void(QDialog&)> before) {
  execAnswers_.append({result, std::move(before)});
}

void ScriptedDialogs::answerSave(const QString& fileName) { saveAnswers_.append(fileName); }

void ScriptedDialogs::answerPrinter(bool accepted, const QString& pdfFile) {
  printerAnswers_.append({accepted, pdfFile});
}

int ScriptedDialogs::exec(QDialog& dialog) {
  ExecRequest request;
  request.dialog = dialog.objectName();
  for (QLabel* label : dialog.findChildren<QLabel*>())
    if (label->isVisibleTo(&dialog)) request.labels.append(label->text());
  for (QLineEdit* field : dialog.findChildren<QLineEdit*>())
    if (field->isVisibleTo(&dialog)) request.fields.append(field->objectName());
  execAsked.append(request);

  if (execAnswers_.isEmpty()) {
    ++unanswered;
    return defaultExecResult;
  }
  ExecAnswer answer = execAnswers_.takeFirst();
  if (answer.before) answer.before(dialog);
  return answer.result;
}

QString ScriptedDialogs::saveFileName(QWidget*, const QString& caption, const QString& suggestedName,
                                      const QString& filter) {
  saveAsked.append({caption, suggestedName, filter});
  if (saveAnswers_.isEmpty()) {
    ++unanswered;
    return {};
  }
  return saveAnswers_.takeFirst();
}

bool ScriptedDialogs::choosePrinter(QWidget*, QPrinter& printer) {
  ++printerAsked;
  if (printerAnswers_.isEmpty()) {
    ++unanswered;
    return false;
  }
  const PrinterAnswer answer = printerAnswers_.takeFirst();
  if (answer.accepted && !answer.pdfFile.isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(answer.pdfFile);
  }
  return answer.accepted;
}

bool RecordingOpener::openWebAddress(const QString& address) {
  addresses.append(address);
  return result;
}

bool RecordingOpener::openDocument(const QString& path) {
  documents.append(path);
  return result;
}

}  // namespace brujula::gui::testing
