/*
 * Checks the dialog that asks yes/no questions and names: its drawn layout, the answer each key
 * gives and the state it is left in. QtTest runs init and cleanup round every test and data row,
 * so each starts with a new scripted context and a dialog built on it. The scripted dialogs answer
 * from a queue and record what was shown; the last test uses real ones and a real modal loop
 * instead. Yes is 6 and no is 2 throughout. One dialog object serves many questions, so several
 * tests also check that the optional second line or name field is hidden again afterwards.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "gui/platform/gradient_button.h"
#include "gui/screens/dialogs/question_dialog.h"
#include "helpers/test_context.h"

using namespace brujula::gui;
using brujula::gui::testing::TestContext;

class TestQuestionDialog : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    t = std::make_unique<TestContext>();
    // 141 holds 15 characters: sixteen "á" lose only their last one.
    t->setTexts({{141, QString(16, QChar(0xE1)).toStdString()}, {140, "No"}});
    form = std::make_unique<QuestionDialog>(t->ctx);
  }
  void cleanup() {
    // The dialog was built on t's context, so it goes first.
    form.reset();
    t.reset();
  }

  void buildsTheDialogAsDrawn() {
    QCOMPARE(form->objectName(), QString("Form4"));
    QCOMPARE(form->size(), QSize(382, 144));
    QCOMPARE(form->windowTitle(), QString());
    QCOMPARE(form->palette().color(QPalette::Window), QColor(0xFF, 0xEF, 0xCE));
    // The text given is 32 bytes in UTF-8 (16 characters of two bytes), and 15 characters are
    // expected, so the limit counts characters, not bytes.
    QCOMPARE(form->ShadowSi->text(), QString(15, QChar(0xE1)));
    QCOMPARE(form->ShadowNo->text(), QString("No"));
    QCOMPARE(form->LabelNombre->pos(), QPoint(40, 24));
    QCOMPARE(form->LabelNombre2->pos(), QPoint(40, 56));
    // Same corner as LabelNombre2, so a question shows one or the other; both start hidden.
    QCOMPARE(form->EditNombre->geometry(), QRect(40, 56, 213, 25));
    QCOMPARE(form->ShadowSi->geometry(), QRect(40, 100, 89, 33));
    QCOMPARE(form->ShadowNo->geometry(), QRect(168, 100, 89, 33));
    for (QWidget* w : {static_cast<QWidget*>(form->LabelNombre), static_cast<QWidget*>(form->EditNombre),
                       static_cast<QWidget*>(form->ShadowSi)})
      QCOMPARE(w->font().family(), QString("Arial"));
    // The form is not shown in this test, so isVisible would be false for every child; isVisibleTo
    // tells whether the child would appear with it.
    QVERIFY(!form->EditNombre->isVisibleTo(form.get()));
    QVERIFY(!form->LabelNombre2->isVisibleTo(form.get()));
    QVERIFY(form->ShadowNo->isVisibleTo(form.get()));
  }

  void keysAnswer_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("nameField");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Return on the dialog is yes") << "Form4" << false << int(Qt::Key_Return) << 6;
    QTest::newRow("keypad Enter is yes") << "Form4" << false << int(Qt::Key_Enter) << 6;
    QTest::newRow("Esc is no") << "Form4" << false << int(Qt::Key_Escape) << 2;
    QTest::newRow("Return in the name field is yes") << "EditNombre" << true << int(Qt::Key_Return) << 6;
    QTest::newRow("Esc in the name field is no") << "EditNombre" << true << int(Qt::Key_Escape) << 2;
    QTest::newRow("Space on the yes button") << "ShadowSi" << false << int(Qt::Key_Space) << 6;
    QTest::newRow("Space on the no button") << "ShadowNo" << false << int(Qt::Key_Space) << 2;
    // A focused button answers for itself: Return gives 2 here, but 6 on the dialog.
    QTest::newRow("Return on the no button") << "ShadowNo" << false << int(Qt::Key_Return) << 2;
  }
  void keysAnswer() {
    QFETCH(QString, target);
    QFETCH(bool, nameField);
    QFETCH(int, key);
    QFETCH(int, result);
    form->LabelNombre->setText("Pregunta");
    form->EditNombre->setVisible(nameField);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // findChild searches only the descendants, so the form itself has to be picked by name.
    QWidget* w = target == "Form4" ? form.get() : form->findChild<QWidget*>(target);
    QVERIFY(w);
    QTest::keyClick(w, static_cast<Qt::Key>(key));
    QCOMPARE(form->result(), result);
    QVERIFY(!form->isVisible());
    // Closing resets the dialog for the next caller.
    QVERIFY(!form->EditNombre->isVisibleTo(form.get()));
  }

  void closeButtonAnswersNo() {
    form->AskTwoLines("a", "b");  // scripted: leaves it reset
    // Shown by hand so that closing has something to reset.
    form->LabelNombre2->show();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->close();
    QCOMPARE(form->result(), 2);
    QVERIFY(!form->LabelNombre2->isVisibleTo(form.get()));
  }

  void askSetsUpTheDialogAndLeavesItReset() {
    // Answers are used in the order queued, one for each Ask call below; this one also types the
    // name while the dialog is being asked.
    t->dialogs.answerExec(6, [](QDialog& d) { d.findChild<QLineEdit*>("EditNombre")->setText("Ana"); });
    t->dialogs.answerExec(2);
    t->dialogs.answerExec(6);
    t->dialogs.answerExec(6);

    QString name = "previous";
    QCOMPARE(form->AskName("Nombre:", name), 6);
    QCOMPARE(name, QString("Ana"));
    QCOMPARE(form->AskTwoLines("Line one", "Line two"), 2);
    QCOMPARE(form->AskYesNo("Leave?"), 6);
    QString empty;
    // The last answer types nothing, so an "Ana" left over in the field would come back in
    // `empty`.
    QCOMPARE(form->AskName("Nombre:", empty), 6);

    QCOMPARE(t->dialogs.execAsked.size(), 4);
    QCOMPARE(t->dialogs.execAsked[0].dialog, QString("Form4"));
    QCOMPARE(t->dialogs.execAsked[0].labels, QStringList({"Nombre:"}));
    QCOMPARE(t->dialogs.execAsked[0].fields, QStringList({"EditNombre"}));
    QCOMPARE(t->dialogs.execAsked[1].labels, QStringList({"Line one", "Line two"}));
    QCOMPARE(t->dialogs.execAsked[1].fields, QStringList());
    // After a name prompt and a two-line question, a plain confirmation shows one line and no field.
    QCOMPARE(t->dialogs.execAsked[2].labels, QStringList({"Leave?"}));
    QCOMPARE(t->dialogs.execAsked[2].fields, QStringList());
    // The field starts with what the caller passes: "previous" was shown, then emptied for the next one.
    QCOMPARE(empty, QString());
    QCOMPARE(t->dialogs.unanswered, 0);
    QVERIFY(!form->EditNombre->isVisibleTo(form.get()));
  }

  void realModalNamePrompt() {
    QtDialogs real;
    // Only the dialogs are swapped for real ones; the rest is still the test context's.
    AppContext realCtx{t->state, t->pictures, real, t->opener, t->printer};
    QuestionDialog dialog(realCtx);
    // Queued before AskName, which blocks in its modal loop until the Return typed here closes the
    // dialog.
    QTimer::singleShot(0, [] {
      QWidget* modal = QApplication::activeModalWidget();
      QVERIFY(modal);
      auto* edit = modal->findChild<QLineEdit*>("EditNombre");
      QVERIFY(edit);
      QTest::keyClicks(edit, "Luis");
      QTest::keyClick(edit, Qt::Key_Return);
    });
    QString name;
    QCOMPARE(dialog.AskName("Nombre:", name), 6);
    QCOMPARE(name, QString("Luis"));
  }

 private:
  std::unique_ptr<TestContext> t;
  std::unique_ptr<QuestionDialog> form;
};

QTEST_MAIN(TestQuestionDialog)
#include "test_question_dialog.moc"
