#pragma once
// The program's modal yes/no dialog; with its text field shown it asks for the student's name.
// Created once and reused by every screen: each use leaves it reset for the next caller.
#include <QDialog>

#include "gui/screens/common/app_context.h"

class QLabel;
class QLineEdit;

namespace brujula::gui {

class GradientButton;

class QuestionDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kYes = 6;
  static constexpr int kNo = 2;

  explicit QuestionDialog(AppContext& ctx, QWidget* parent = nullptr);

  // A yes/no question; returns kYes or kNo.
  int AskYesNo(const QString& question);
  // A yes/no question on two lines.
  int AskTwoLines(const QString& question, const QString& secondLine);
  // A name prompt: the field starts with `name` (empty to empty it) and `name` receives what was typed.
  int AskName(const QString& question, QString& name);

  void ShadowSiClick();
  void ShadowNoClick();
  void FormClose();

  QLabel* LabelNombre;
  QLabel* LabelNombre2;
  QLineEdit* EditNombre;
  GradientButton* ShadowSi;
  GradientButton* ShadowNo;

  // Esc and the window's close button answer no.
  void reject() override;
  void done(int result) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  int run();

  AppContext& ctx_;
};

}  // namespace brujula::gui
