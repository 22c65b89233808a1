// The professions questionnaire on the sample content: opened by door 7, long statements answered and
// kept, short statements picked page by page and a final one, the results with their hover and freeze
// rules, printing to a PDF file with the student's name, and leaving with its question.
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>
#include <memory>

#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/screens/dialogs/question_dialog.h"
#include "gui/screens/guidance/guidance_assistant_screen.h"
#include "gui/screens/professions/professions_screen.h"
#include "helpers/accessible_texts.h"
#include "helpers/pdf_text.h"
#include "helpers/sample_folder.h"
#include "helpers/layout_check.h"
#include "helpers/started_program.h"
#include "helpers/user_input.h"

using namespace brujula;
using namespace brujula::gui;
using brujula::gui::testing::PdfText;
using brujula::gui::testing::StartedProgram;

namespace {

void Click(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

int SelectedCount(QListWidget* list) { return static_cast<int>(list->selectedItems().size()); }

// The layout check's faults of the named controls only.
QStringList FaultsOf(QWidget* window, const QStringList& names) {
  QStringList out;
  for (const QString& fault : testing::LayoutFaults(window, {}))
    for (const QString& name : names)
      if (fault.startsWith(name + " ")) out << fault;
  return out;
}

}  // namespace

class TestProfessionsScreen : public QObject {
  Q_OBJECT

  std::unique_ptr<StartedProgram> p;
  ProfessionsScreen* profe = nullptr;
  QString text(int n) const { return Ui(p->t.state.text(n)); }

  // From the introduction: Yes to the statements given (1-based), No to the others, up to the closing
  // message.
  void answer(std::initializer_list<int> yes) {
    profe->botSiClick();  // leaves the introduction
    const int n = profe->ListCues->count();
    for (int k = 1; k <= n; ++k) {
      if (std::find(yes.begin(), yes.end(), k) != yes.end())
        profe->botSiClick();
      else
        profe->BotNoClick();
    }
  }

  // The statement panel opened to its full height, as the student sees it after a moment.
  void letThePanelOpen() {
    for (int i = 0; i < 60 && profe->TimerFrase->isActive(); ++i) profe->TimerFraseTimer();
  }

  // As above, by clicks: past the introduction, Yes to the statements given (1-based), No to the others.
  void answerByClicks(std::initializer_list<int> yes) {
    letThePanelOpen();
    QVERIFY(testing::Click(profe->BotSi));
    const int n = profe->ListCues->count();
    for (int k = 1; k <= n; ++k) {
      letThePanelOpen();
      const bool kept = std::find(yes.begin(), yes.end(), k) != yes.end();
      QVERIFY(testing::Click(kept ? profe->BotSi : profe->BotNo));
    }
  }

  // By clicks: the first statement of every page and of the final list, then the results.
  void pickByClicks() {
    QVERIFY(testing::Click(profe->BotFraSig));
    for (int guard = 0; guard < 50 && !profe->FinalMode; ++guard) {
      if (profe->ListSel->count() > 0) QVERIFY(testing::ClickRow(profe->ListSel, 0));
      QVERIFY(testing::Click(profe->BotFraSig));
    }
    QVERIFY(testing::ClickRow(profe->ListSel, 0));
    QVERIFY(testing::Click(profe->BotFraSig));
    QVERIFY(profe->PanelResul->isVisible());
  }

  // A clean start: the introduction, nothing kept, no page, no results.
  void verifyTheIntroduction() {
    QCOMPARE(p->shownScreens(), QStringList{"profe"});
    QVERIFY(profe->PanelFrase->isVisible());
    QCOMPARE(profe->LabelFrase0->text(), text(631));
    QCOMPARE(SelectedCount(profe->ListCues), 0);
    QCOMPARE(profe->page, 0);
    QVERIFY(!profe->FinalMode);
    QVERIFY(!profe->ListSel->isVisible());
    QVERIFY(!profe->PanelResul->isVisible());
  }

  void openByDoor() {
    QTest::mouseClick(p->menu().LabelProfe, Qt::LeftButton);
    p->finishDoor();
  }

  // Picks the first statement of every page, then the first of the final list, and shows the results.
  void pickThroughPages() {
    while (!profe->FinalMode) {
      if (profe->ListSel->count() > 0) Click(profe->ListSel, 0);
      profe->BotFraSigClick();
    }
    QVERIFY(profe->ListSel->count() > 0);
    Click(profe->ListSel, 0);
    profe->BotFraSigClick();
  }

 private slots:
  void init() {
    if (testing::BuiltSampleFolder().empty()) QSKIP("the build has not written the sample data folder");
    p = std::make_unique<StartedProgram>(768, testing::CopySampleFolder);
    QVERIFY(!p->t.state.startupFailed());
    profe = p->t.ctx.screens.profe;
    p->menu().show();
    QTest::mouseClick(p->menu().LabelProfe, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    QCOMPARE(p->shownScreens(), QStringList{"profe"});
  }
  void cleanup() { p.reset(); }

  void theDoorStartsWithTheIntroduction() {
    QVERIFY(profe->PanelFrase->isVisible());
    QCOMPARE(profe->LabelFrase0->text(), text(631));
    QVERIFY(!profe->BotNo->isVisible());
    QVERIFY(!profe->ListCues->isEnabled());
    QCOMPARE(profe->ListCues->count(), p->t.state.content.professions.LongStatementCount);
    QVERIFY(testing::AccessibleChildNames(profe->ListCues).contains(profe->ListCues->item(0)->text()));
    // The panel opens from its middle.
    QCOMPARE(profe->PanelFrase->height(), 10);
    for (int i = 0; i < 40; ++i) profe->TimerFraseTimer();
    QCOMPARE(profe->PanelFrase->height(), 180);
    QVERIFY(!profe->TimerFrase->isActive());

    profe->botSiClick();
    QCOMPARE(profe->LabelFrase->text(), profe->ListCues->item(0)->text());
    QCOMPARE(profe->LabelFrase0->text(), text(626));
    QVERIFY(profe->BotNo->isVisible());
  }

  void fourKeptStatementsAreRefused() {
    answer({1, 2, 3, 4});
    QCOMPARE(SelectedCount(profe->ListCues), 4);
    QVERIFY(profe->ListCues->isEnabled());
    profe->BotFraSigClick();
    QCOMPARE(profe->LabelFrase->text(), text(634) + " " + text(635) + " " + text(636));
    QVERIFY(profe->ListCues->isVisible());
    QVERIFY(!profe->ListSel->isVisible());

    // Changing the selection in the list and going on shows the first page.
    profe->ListCues->item(3)->setSelected(false);
    profe->BotFraSigClick();
    QVERIFY(!profe->ListCues->isVisible());
    QVERIFY(profe->ListSel->isVisible());
    QCOMPARE(profe->LabelTit0->text(), text(629));
    QCOMPARE(profe->page, 1);
    QVERIFY(profe->pages.PageCount >= 1);
    QCOMPARE(profe->ListSel->count(), static_cast<int>(profe->pages.statements(1).size()));
  }

  void aPageKeepsTwoAndBackRestoresItsSelection() {
    answer({1, 3});
    profe->BotFraSigClick();
    QVERIFY(profe->ListSel->count() >= 3);
    Click(profe->ListSel, 0);
    Click(profe->ListSel, 1);
    Click(profe->ListSel, 2);
    QCOMPARE(SelectedCount(profe->ListSel), 2);
    QVERIFY(profe->ListSel->item(0)->isSelected());
    QVERIFY(profe->ListSel->item(2)->isSelected());

    QVERIFY(profe->pages.PageCount >= 2);
    profe->BotFraSigClick();
    QCOMPARE(profe->page, 2);
    QCOMPARE(SelectedCount(profe->ListSel), 0);
    profe->BotFraRetClick();
    QCOMPARE(profe->page, 1);
    QVERIFY(profe->ListSel->item(0)->isSelected());
    QVERIFY(profe->ListSel->item(2)->isSelected());
    profe->BotFraRetClick();
    QVERIFY(profe->ListCues->isVisible());
    QVERIFY(!profe->ListSel->isVisible());
  }

  void resultsHoverFreezeAndPrint() {
    answer({1, 2});
    profe->BotFraSigClick();
    pickThroughPages();
    QVERIFY(profe->PanelResul->isVisible());
    QVERIFY(profe->BotImp->isVisible());
    QCOMPARE(profe->ListResulAct->item(0)->text(), QString(9, ' ') + text(625));
    QVERIFY(profe->ListResulAct->count() >= 2);
    QVERIFY(profe->ListResulAct->item(1)->text().startsWith("1. "));
    QVERIFY(profe->ListResulProf->count() >= 2);
    QCOMPARE(profe->ListResulProf->item(0)->text(), QString());
    QVERIFY(profe->ListResulProf->item(1)->text().startsWith("- "));

    // The labels slide in: the professions title first, the activities after 70 ticks.
    for (int i = 0; i < 200 && profe->TimerAyu->isActive(); ++i) profe->TimerAyuTimer();
    QVERIFY(profe->LabelTit1->x() <= 20);
    QVERIFY(profe->LabelActi->x() <= 20);

    // Hover over a profession shows its studies; after a click the hover changes nothing.
    profe->ListResulProfMouseMove(1);
    QCOMPARE(profe->LabelTit3->text(), profe->ListResulProf->item(1)->text());
    const QString studies = profe->ListTit->toPlainText();
    profe->ListResulProfMouseUp(1);
    QVERIFY(profe->frozen);
    if (profe->ListResulProf->count() > 2) {
      profe->ListResulProfMouseMove(2);
      QCOMPARE(profe->LabelTit3->text(), profe->ListResulProf->item(1)->text());
      QCOMPARE(profe->ListTit->toPlainText(), studies);
    }
    profe->ListResulProfMouseUp(1);
    QVERIFY(!profe->frozen);
    profe->ListResulActMouseMove(1);
    QCOMPARE(profe->ListResProf->item(0)->text(), QString(5, ' ') + text(624) + " 1.");

    // Every shown text reads through the accessibility interface.
    for (QListWidget* list : {profe->ListResulAct, profe->ListResulProf, profe->ListResProf}) {
      const QStringList read = testing::AccessibleChildNames(list);
      for (int k = 0; k < list->count(); ++k) QVERIFY2(read.contains(list->item(k)->text()), qPrintable(list->objectName()));
    }

    // Printing asks for the name again while it is empty, then for the target.
    const QString pdf = QString::fromStdString(p->folder.path()) + "profesiones.pdf";
    p->t.dialogs.answerExec(QuestionDialog::kYes);
    p->t.dialogs.answerExec(QuestionDialog::kYes, [](QDialog& d) { d.findChild<QLineEdit*>("EditNombre")->setText("Ana"); });
    p->t.dialogs.answerPrinter(true, pdf);
    profe->BotImpClick();
    QCOMPARE(p->t.dialogs.execAsked.size(), 2);
    QCOMPARE(p->t.dialogs.execAsked.last().labels.first(), text(339));
    QCOMPARE(profe->studentName, QString("Ana"));
    const QString page = PdfText(pdf);
    QVERIFY2(page.contains("Ana"), qPrintable(page));
    QVERIFY(page.contains(text(124)));
    QVERIFY(page.contains(profe->ListResulProf->item(1)->text().mid(2)));
    QVERIFY(page.contains(text(642)));

    // Declining the name prints nothing.
    p->t.dialogs.answerExec(QuestionDialog::kNo);
    const int printerAsked = p->t.dialogs.printerAsked;
    profe->BotImpClick();
    QCOMPARE(p->t.dialogs.printerAsked, printerAsked);

    // Back from the results shows the final list again.
    profe->BotFraRetClick();
    QVERIFY(!profe->PanelResul->isVisible());
    QVERIFY(profe->ListSel->isVisible());
  }

  // The results headings wait where they read whole (clear of the heading and the list beside them) and
  // slide in from there; a click on a results list holds what it shows, a second click lets it go, and a
  // double click is one click.
  void byClicksToTheResultsWhoseHeadingsReadWholeAsTheySlide() {
    answerByClicks({1, 2});
    pickByClicks();
    const QStringList headings{"LabelTit1", "LabelActi"};
    QStringList faults = FaultsOf(profe, headings);
    for (int i = 0; i < 200 && profe->TimerAyu->isActive(); ++i) {
      profe->TimerAyuTimer();
      faults << FaultsOf(profe, headings);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY(profe->LabelActi->x() <= 20);
    QVERIFY(profe->LabelTit1->x() <= 20);

    QListWidget* jobs = profe->ListResulProf;
    QVERIFY(jobs->count() >= 3);
    testing::MoveMouse(jobs->viewport(), testing::ItemCentre(jobs, 1));
    QCOMPARE(profe->LabelTit3->text(), jobs->item(1)->text());
    QVERIFY(testing::ClickRow(jobs, 1));
    QVERIFY(profe->frozen);
    testing::MoveMouse(jobs->viewport(), testing::ItemCentre(jobs, 2));
    QCOMPARE(profe->LabelTit3->text(), jobs->item(1)->text());  // held
    QVERIFY(testing::ClickRow(jobs, 2));
    QVERIFY(!profe->frozen);
    QCOMPARE(profe->LabelTit3->text(), jobs->item(2)->text());
    testing::DoubleClickAt(jobs->viewport(), testing::ItemCentre(jobs, 1));
    QVERIFY(profe->frozen);  // held once, not held and let go
    QCOMPARE(profe->LabelTit3->text(), jobs->item(1)->text());
    QVERIFY(testing::ClickRow(jobs, 1));
    QVERIFY(!profe->frozen);
    // The keyboard moves through the professions.
    jobs->setFocus();
    testing::PressKey(profe, Qt::Key_Down);
    QCOMPARE(profe->LabelTit3->text(), jobs->item(2)->text());
  }

  // Left half-way by its back button, Esc or the window's close button, the questionnaire starts afresh
  // by the door and from the guidance assistant; No to the leave question keeps it as it was.
  void leftHalfWayItStartsAfreshByEachWayIn() {
    answerByClicks({1, 2});
    QVERIFY(testing::Click(profe->BotFraSig));
    QVERIFY(testing::ClickRow(profe->ListSel, 0));
    // Esc asks; No keeps the page and its choice.
    p->t.dialogs.answerExec(QuestionDialog::kNo);
    testing::PressKey(profe, Qt::Key_Escape);
    QCOMPARE(p->t.dialogs.execAsked.last().labels, QStringList({text(649), text(650)}));
    QCOMPARE(p->shownScreens(), QStringList{"profe"});
    QVERIFY(profe->ListSel->isVisible());
    QVERIFY(profe->ListSel->item(0)->isSelected());
    p->t.dialogs.answerExec(QuestionDialog::kYes);
    testing::PressKey(profe, Qt::Key_Escape);
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
    openByDoor();
    verifyTheIntroduction();

    // Half-way through the results, the close button.
    answerByClicks({1});
    pickByClicks();
    p->t.dialogs.answerExec(QuestionDialog::kYes);
    testing::CloseWindow(profe);
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
    QVERIFY(!profe->TimerAyu->isActive());
    openByDoor();
    verifyTheIntroduction();

    // Half-way through the statements, the back button; then in from the assistant.
    answerByClicks({});
    p->t.dialogs.answerExec(QuestionDialog::kYes);
    QVERIFY(testing::Click(profe->BotAcabar));
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
    Navigator& nav = p->t.ctx.navigation;
    nav.Open(ScreenId::Form5, ScreenId::form0);
    GuidanceAssistantScreen& assistant = *p->t.ctx.screens.Form5;
    assistant.BotProfeClick();  // what its professions button does
    verifyTheIntroduction();
    answerByClicks({2});
    pickByClicks();
    // From the assistant the way out asks nothing, and the next visit starts afresh again.
    const int asked = p->t.dialogs.execAsked.size();
    testing::PressKey(profe, Qt::Key_Escape);
    QCOMPARE(p->shownScreens(), QStringList{"Form5"});
    QCOMPARE(p->t.dialogs.execAsked.size(), asked);
    assistant.BotProfeClick();
    verifyTheIntroduction();
  }

  void withoutCandidatesTheResultsShowOnlyTheirHeader() {
    for (Profession& prof : p->t.state.content.professions.Professions) prof.codeA = prof.codeB = "    ";
    answer({1});
    profe->BotFraSigClick();
    QCOMPARE(profe->pages.PageCount, 0);
    QCOMPARE(profe->ListSel->count(), 0);
    profe->BotFraSigClick();
    QVERIFY(profe->FinalMode);
    QCOMPARE(profe->LabelTit0->text(), text(630));
    QCOMPARE(profe->ListSel->count(), 0);
    profe->BotFraSigClick();
    QVERIFY(profe->PanelResul->isVisible());
    QCOMPARE(profe->ListResulAct->count(), 1);
    QCOMPARE(profe->ListResulProf->count(), 0);
  }

  void leavingAsksFirst() {
    p->t.dialogs.answerExec(QuestionDialog::kNo);
    profe->BotAcabarClick();
    QCOMPARE(p->shownScreens(), QStringList{"profe"});
    QCOMPARE(p->t.dialogs.execAsked.last().labels, QStringList({text(649), text(650)}));
    p->t.dialogs.answerExec(QuestionDialog::kYes);
    profe->close();
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
    QVERIFY(!profe->ListCues->isVisible());
  }

  void fromTheAssistantItGoesBackWithoutAsking() {
    Navigator& nav = p->t.ctx.navigation;
    nav.Return(ScreenId::profe);
    nav.Open(ScreenId::Form5, ScreenId::form0);
    nav.Open(ScreenId::profe, ScreenId::Form5);
    const int asked = p->t.dialogs.execAsked.size();
    profe->BotAcabarClick();
    QCOMPARE(p->shownScreens(), QStringList{"Form5"});
    QCOMPARE(p->t.dialogs.execAsked.size(), asked);
  }
};

QTEST_MAIN(TestProfessionsScreen)
#include "test_professions_screen.moc"
