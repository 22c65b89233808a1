#include "gui/screens/dialogs/question_dialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/screens/common/screen_style.h"

namespace brujula::gui {

namespace {

constexpr int kClientWidth = 382;
constexpr int kClientHeight = 144;
constexpr int kFontSize = 10;

}  // namespace

QuestionDialog::QuestionDialog(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(ctx) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(QString());
  setFixedSize(kClientWidth, kClientHeight);
  SetColours(this, Qt::black, ToQColor(ColorCream));

  const QFont screenFont = ScreenFont(kFontSize);

  LabelNombre = new QLabel(this);
  LabelNombre->setObjectName(QStringLiteral("LabelNombre"));
  LabelNombre->setFont(screenFont);
  LabelNombre->setGeometry(40, 24, kClientWidth - 50, 25);

  LabelNombre2 = new QLabel(this);
  LabelNombre2->setObjectName(QStringLiteral("LabelNombre2"));
  LabelNombre2->setFont(screenFont);
  LabelNombre2->setGeometry(40, 56, kClientWidth - 50, 25);

  EditNombre = new QLineEdit(this);
  EditNombre->setObjectName(QStringLiteral("EditNombre"));
  EditNombre->setFont(screenFont);
  EditNombre->setGeometry(40, 56, 213, 25);

  ShadowSi = new GradientButton(Ui(ctx_.state.text(141)), this);
  ShadowSi->setObjectName(QStringLiteral("ShadowSi"));
  ShadowSi->setFont(screenFont);
  ShadowSi->setGeometry(40, 100, 89, 33);
  connect(ShadowSi, &QAbstractButton::clicked, this, &QuestionDialog::ShadowSiClick);

  ShadowNo = new GradientButton(Ui(ctx_.state.text(140)), this);
  ShadowNo->setObjectName(QStringLiteral("ShadowNo"));
  ShadowNo->setFont(screenFont);
  ShadowNo->setGeometry(168, 100, 89, 33);
  connect(ShadowNo, &QAbstractButton::clicked, this, &QuestionDialog::ShadowNoClick);

  // The yes button comes first when tabbing, after the name field.
  setTabOrder(EditNombre, ShadowSi);
  setTabOrder(ShadowSi, ShadowNo);
  FormClose();
}

int QuestionDialog::AskYesNo(const QString& question) {
  LabelNombre->setText(question);
  LabelNombre2->hide();
  EditNombre->hide();
  return run();
}

int QuestionDialog::AskTwoLines(const QString& question, const QString& secondLine) {
  LabelNombre->setText(question);
  LabelNombre2->setText(secondLine);
  LabelNombre2->show();
  EditNombre->hide();
  return run();
}

int QuestionDialog::AskName(const QString& question, QString& name) {
  LabelNombre->setText(question);
  LabelNombre2->hide();
  EditNombre->setText(name);
  EditNombre->show();
  const int result = run();
  name = EditNombre->text();
  return result;
}

int QuestionDialog::run() {
  const int result = ctx_.dialogs.exec(*this);
  // A dialog answered without being shown never closed: reset it all the same.
  FormClose();
  return result;
}

void QuestionDialog::ShadowSiClick() { done(kYes); }

void QuestionDialog::ShadowNoClick() { done(kNo); }

void QuestionDialog::FormClose() {
  EditNombre->hide();
  LabelNombre2->hide();
  ShadowNo->show();
}

void QuestionDialog::reject() { done(kNo); }

void QuestionDialog::done(int result) {
  QDialog::done(result);
  // FormClose only hides the field, so a caller can still read the name typed.
  FormClose();
}

void QuestionDialog::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        ShadowSiClick();
        return;
      case Qt::Key_Escape:
        ShadowNoClick();
        return;
      default:
        break;
    }
  }
  QDialog::keyPressEvent(event);
}

void QuestionDialog::showEvent(QShowEvent* event) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  if (EditNombre->isVisibleTo(this))
    EditNombre->setFocus();
  else
    ShadowSi->setFocus();
  QDialog::showEvent(event);
}

}  // namespace brujula::gui
