// Screens showing one another through the navigator on a started program: a door and its back button,
// a screen opened by the guidance assistant coming back to it, a screen opened from the itineraries
// diagram leaving the diagram shown, the leave question, and content screens made when first opened.
#include <QtTest>
#include <memory>

#include "gui/platform/gradient_button.h"
#include "gui/screens/dialogs/question_dialog.h"
#include "gui/screens/fp/fp_by_region_screen.h"
#include "gui/screens/guidance/itineraries_screen.h"
#include "gui/screens/guidance/guidance_assistant_screen.h"
#include "gui/screens/university/university_screen.h"
#include "helpers/started_program.h"

using namespace brujula;
using namespace brujula::gui;
using brujula::gui::testing::StartedProgram;

class TestNavigation : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    p = std::make_unique<StartedProgram>();
    p->menu().show();
  }
  void cleanup() { p.reset(); }

  void aDoorOpensItsScreenAndBackReturnsToTheMenu() {
    QTest::mouseClick(p->menu().LabelCat, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    QCOMPARE(p->shownScreens(), QStringList{"FormCat"});
    const QStringList trail = p->t.ctx.navigation.trail();
    QCOMPARE(trail.mid(trail.size() - 2), QStringList({"hide form0", "show FormCat"}));
    auto* back = p->window(ScreenId::FormCat)->findChild<GradientButton*>("BotRetroceder");
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
  }

  void aScreenOpenedByTheAssistantReturnsToIt() {
    Navigator& nav = p->t.ctx.navigation;
    nav.Open(ScreenId::Form5, ScreenId::form0);
    nav.setGuidedMode(true);
    nav.Open(ScreenId::FormCat, ScreenId::Form5);
    QVERIFY(nav.openedFromAssistant(ScreenId::FormCat));
    QCOMPARE(p->shownScreens(), QStringList{"FormCat"});
    // Esc is the screen's own back.
    QTest::keyClick(p->window(ScreenId::FormCat), Qt::Key_Escape);
    QCOMPARE(p->shownScreens(), QStringList{"Form5"});
    QVERIFY(!nav.openedFromAssistant(ScreenId::FormCat));
    QVERIFY(nav.guidedMode());
  }

  void aScreenOpenedFromTheDiagramLeavesItShown() {
    Navigator& nav = p->t.ctx.navigation;
    nav.Open(ScreenId::Form2, ScreenId::form0);
    nav.Open(ScreenId::FormCat, ScreenId::Form2, true);
    QVERIFY(nav.openedFromDiagram(ScreenId::FormCat));
    QCOMPARE(p->shownScreens(), QStringList({"Form2", "FormCat"}));
    nav.Return(ScreenId::FormCat);
    QCOMPARE(p->shownScreens(), QStringList{"Form2"});
    QCOMPARE(p->t.ctx.navigation.trail().last(), QString("hide FormCat"));
  }

  void closingAShellScreenGoesBackInsteadOfLeaving() {
    Navigator& nav = p->t.ctx.navigation;
    nav.Open(ScreenId::Flomce, ScreenId::form0);
    p->window(ScreenId::Flomce)->close();
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
    QCOMPARE(p->t.dialogs.execAsked.size(), 0);
  }

  void theLeaveQuestionEndsTheProgramOnlyOnYes() {
    Navigator& nav = p->t.ctx.navigation;
    nav.Open(ScreenId::Form1, ScreenId::form0);
    p->t.dialogs.answerExec(QuestionDialog::kNo);
    QVERIFY(!nav.ConfirmLeave(p->window(ScreenId::Form1)));
    QVERIFY(!p->t.state.navigation.quitRequested);
    QCOMPARE(p->shownScreens(), QStringList{"Form1"});
    p->t.dialogs.answerExec(QuestionDialog::kYes);
    QVERIFY(nav.ConfirmLeave(p->window(ScreenId::Form1)));
    QVERIFY(p->t.state.navigation.quitRequested);
    QVERIFY(!p->t.state.startupFailed());
    QCOMPARE(p->t.dialogs.execAsked.last().labels.first(), QString("Texto 49"));
  }

  // As the program starts: only the main menu and the question dialog exist until a screen is opened.
  void eachDoorMakesItsScreenWhenFirstOpened() {
    p.reset();
    StartedProgram lazy(ScreenCreation::OnFirstUse);
    MainMenu& menu = lazy.menu();
    menu.show();
    for (ScreenId id : {ScreenId::form0, ScreenId::Form4}) QVERIFY(lazy.window(id));
    QVERIFY(!lazy.window(ScreenId::Form1));
    QVERIFY(!lazy.window(ScreenId::Certifica));
    const struct {
      void (MainMenu::*door)();
      const char* shown;
    } doors[] = {{&MainMenu::LabelCarrerasClick, "Form1"}, {&MainMenu::LabelCatClick, "FormCat"},
                 {&MainMenu::LabelFpSClick, "Form8"},      {&MainMenu::LabelItiClick, "Form2"},
                 {&MainMenu::LabelFPMClick, "Form3"},      {&MainMenu::LabelFPipClick, "FIniPro"},
                 {&MainMenu::LabelProfeClick, "profe"},    {&MainMenu::LabelCuesBClick, "FormCon"},
                 {&MainMenu::LabelCuesEClick, "Form2"},    {&MainMenu::LabelAsistenteClick, "Form5"}};
    for (const auto& d : doors) {
      (menu.*d.door)();
      lazy.finishDoor();
      QCOMPARE(lazy.shownScreens(), QStringList{d.shown});
      lazy.t.ctx.navigation.ReturnToMenu(ScreenIdOf(lazy, d.shown));
      QCOMPARE(lazy.shownScreens(), QStringList{"form0"});
    }
    menu.LabelDejarClick();
    QCOMPARE(lazy.shownScreens(), QStringList{"Certifica"});
    // A second opening uses the screen made the first time.
    const std::size_t made = lazy.t.ctx.screens.made.size();
    lazy.t.ctx.navigation.Open(ScreenId::Form1, ScreenId::Certifica);
    QCOMPARE(lazy.t.ctx.screens.made.size(), made);
  }

  // A screen asking another's service makes that screen first: marks panels, stars map, charts, the
  // intermediate questionnaire, and the assistant's buttons.
  void aServiceMakesTheScreenThatOffersIt() {
    p.reset();
    StartedProgram lazy(ScreenCreation::OnFirstUse);
    Navigator& nav = lazy.t.ctx.navigation;
    Screens& s = lazy.t.ctx.screens;
    nav.Open(ScreenId::Form1, ScreenId::form0);
    s.Form1->BotCorteClick();
    QVERIFY(s.Form6);
    QCOMPARE(lazy.shownScreens(), QStringList{"Form6"});
    nav.Open(ScreenId::Form8, ScreenId::Form6);
    s.Form8->ButtonEstad1Click();
    QVERIFY(s.Estadisticas);
    QVERIFY(lazy.t.ctx.services.jobsCharts);
    nav.Open(ScreenId::Form2, ScreenId::Estadisticas);
    s.Form2->BotCuestio2Click();
    QVERIFY(s.Form3);
    QVERIFY(lazy.t.ctx.services.fpQuestionnaire);
    nav.Open(ScreenId::Form5, ScreenId::Form3);
    nav.setGuidedMode(true);
    QVERIFY(!s.Certifica);
    s.Form5->BDejarClick();
    QVERIFY(s.Certifica);
    QCOMPARE(lazy.shownScreens(), QStringList{"Certifica"});
    QVERIFY(nav.openedFromAssistant(ScreenId::Certifica));
  }

 private:
  static ScreenId ScreenIdOf(StartedProgram& program, const char* name) {
    for (ScreenId id : program.t.ctx.screens.made)
      if (ScreenName(id) == std::string(name)) return id;
    return ScreenId::form0;
  }

  std::unique_ptr<StartedProgram> p;
};

QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
