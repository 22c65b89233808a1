// The guidance assistant on a started program: the start panel opened by the main menu's door, both
// paths with the yellow panel sliding in and the three explanation steps, an arrow clicked during the
// explanation and the flight to its buttons, every button's screen opened and coming back by its own
// back button, the two list panels, leaving guided mode, the keyboard and what assistive technology reads.
#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "core/views/guidance/assistant_animation.h"
#include "gui/platform/gradient_button.h"
#include "gui/screens/guidance/assistant_widgets.h"
#include "gui/screens/guidance/guidance_assistant_screen.h"
#include "helpers/started_program.h"
#include "helpers/user_input.h"

using namespace brujula;
using namespace brujula::gui;
using brujula::gui::testing::StartedProgram;

// Drives the guidance assistant inside a whole started program and calls its timer slots by hand,
// so slides, explanations and flights need no real waiting. Each test gets a new program with the
// assistant already opened from the main menu. The helpers follow the order the screen expects:
// choose a path, finish the slide, tick the explanation, click an arrow, finish the flight. After
// each stage the tests look at positions, visibility, running timers and the list of shown
// screens. The macro lets ScreenId travel through the QTest data tables.
Q_DECLARE_METATYPE(brujula::ScreenId)

class TestGuidanceAssistantScreen : public QObject {
  Q_OBJECT

 private:
  // Owns the whole program, screens included. It is replaced for each test, so pointers taken from
  // f() or nav() must not outlive the test that took them.
  std::unique_ptr<StartedProgram> p;
  GuidanceAssistantScreen& f() { return *p->t.ctx.screens.Form5; }
  Navigator& nav() { return p->t.ctx.navigation; }

  // The main menu's assistant door, played to the end.
  void openFromMenu() {
    QTest::mouseClick(p->menu().LabelAsistente, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
  }
  void finishSlide() {
    // The loop ends when the slide stops its own timer; the limit only keeps a slide that never
    // ends from hanging the test. At 4 pixels a tick, 500 ticks would cover 2000 pixels.
    for (int i = 0; i < 500 && f().TimerComienzo->isActive(); ++i) f().TimerComienzoTimer();
  }
  // Gives the ticks without looking at the timer, so it also works when the explanation is not
  // running. The caller has to know where the count lands: a step lasts 34 ticks.
  void explanationTicks(AssistantPath path, int ticks) {
    for (int i = 0; i < ticks; ++i)
      path == AssistantPath::Eso ? f().TimerMueTexFleESOTimer() : f().TimerMueTexFleBACHITimer();
  }
  void finishFlight() {
    // The ESO arrows fly on TimerVuela and the Bachillerato arrows on TimerVuela2. Just the loop
    // whose timer is active does anything, so callers need not say which path they are on. A
    // flight takes 26 ticks, well under the limit.
    for (int i = 0; i < 100 && f().TimerVuela->isActive(); ++i) f().TimerVuelaTimer();
    for (int i = 0; i < 100 && f().TimerVuela2->isActive(); ++i) f().TimerVuela2Timer();
  }
  int runningTimers() {
    int n = 0;
    // findChildren searches the whole object tree below the screen, so timers owned by nested
    // widgets count too.
    for (QTimer* t : f().findChildren<QTimer*>()) n += t->isActive() ? 1 : 0;
    return n;
  }
  // The path chosen, the arrow clicked and the flight flown: the arrow's buttons show.
  void revealGroup(int arrow) {
    (ArrowPath(arrow) == AssistantPath::Eso ? f().BotEso : f().BotBachi)->click();
    // The slide is not finished first: an arrow has to answer as soon as its path is chosen. The
    // arrow is found by its object name, so ArrowName and the names set on the widgets must agree.
    f().findChild<AssistantArrow*>(QString::fromStdString(ArrowName(arrow)))->click();
    finishFlight();
  }
  static QString accessibleName(QObject* o) {
    // Qt returns null for an object without an accessible interface. The placeholder then shows in
    // the failed comparison instead of a crash. Qt keeps ownership of the interface.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
    return iface ? iface->text(QAccessible::Name) : QString("(none)");
  }

 private slots:
  void init() {
    // QtTest calls init before each test function and again before each data row, so no row
    // inherits the state of the one before.
    p = std::make_unique<StartedProgram>();
    p->menu().show();
    openFromMenu();
  }
  // Destroys the old program first. Without this, the assignment in init would build the new
  // program while the previous one was still alive.
  void cleanup() { p.reset(); }

  void theDoorOpensTheStartPanelInGuidedMode() {
    QCOMPARE(p->shownScreens(), QStringList{"Form5"});
    QVERIFY(nav().guidedMode());
    QVERIFY(f().PInicio->isVisible());
    QVERIFY(!f().PanelEso->isVisible());
    QVERIFY(!f().PanelBachi->isVisible());
    QCOMPARE(f().Textoinicio->text(),
             QString("Texto 457\n\nTexto 458\nTexto 459\nTexto 460\n\nTexto 461\nTexto 462\nTexto 463\nTexto 464\nTexto 465"));
    QCOMPARE(f().Panel2->text(), QString("ESO"));
    QCOMPARE(f().Panel3->text(), QString("BACHILL."));
    QCOMPARE(f().BotEso->text(), QString("Texto 12"));
    QCOMPARE(f().windowTitle(), QString("Texto 338"));
    QCOMPARE(f().PInicio->geometry(), QRect(232, 164, 560, 440));
    // A hidden panel keeps its geometry, so its place can be checked before the path is chosen.
    QCOMPARE(f().PanelEso->geometry().topLeft(), QPoint(42, 54));
    // The start text rises 2 pixels a tick from the yellow panel's height.
    QVERIFY(f().TimerMueTexBotBACHI->isActive());
    QCOMPARE(f().TimerMueTexBotBACHI->interval(), 70);
    QCOMPARE(f().Textoinicio->y(), 57);
    f().TimerMueTexBotBACHITimer();
    QCOMPARE(f().Textoinicio->y(), 55);
  }

  void theEsoPathSlidesInAndPlaysThreeSteps() {
    QTest::mouseClick(f().Panel2, Qt::LeftButton);
    QVERIFY(f().PanelEso->isVisible());
    QVERIFY(!f().PInicio->isVisible());
    // The start text must stop moving once its panel is gone; otherwise its timer would go on
    // working for a hidden label.
    QVERIFY(!f().TimerMueTexBotBACHI->isActive());
    QVERIFY(f().TimerComienzo->isActive());
    // The yellow panel starts kSlideDistance to the right of its resting place at x = 12 and moves
    // 4 pixels left on each tick.
    QCOMPARE(f().Panel1->x(), 12 + kSlideDistance);
    f().TimerComienzoTimer();
    QVERIFY(f().p4->isVisible());
    QCOMPARE(f().Panel1->x(), 12 + kSlideDistance - 4);
    finishSlide();
    QCOMPARE(f().Panel1->x(), 12);
    QVERIFY(f().texto4->isVisible());
    // The end of the slide starts the explanation by itself; nothing else is clicked between the
    // two.
    QVERIFY(f().TimerMueTexFleESO->isActive());
    QCOMPARE(f().texto4->text(), QString("Texto 498\nTexto 499"));

    // Step 1 at LabelT1 with Image4 blinking; after 34 ticks the yellow panel moves on to LabelT2.
    explanationTicks(AssistantPath::Eso, 3);
    // The arrow blinks once every 3 ticks, so the third tick hides it for the first time. isHidden
    // looks at the widget's own state, whatever its parents do.
    QVERIFY(f().Image4->isHidden());
    QCOMPARE(f().Panel1->pos(), f().LabelT1->pos());
    QVERIFY(f().LabelT1->isVisible());
    explanationTicks(AssistantPath::Eso, 31);
    // By tick 33 the arrow has toggled 11 times, an odd number, which would leave it hidden. The
    // change of step therefore has to show it again.
    QVERIFY(!f().Image4->isHidden());
    QCOMPARE(f().Panel1->pos(), f().LabelT2->pos());
    QCOMPARE(f().texto4->text(), QString("Texto 492"));
    QCOMPARE(f().texto4->y(), 57);
    // With the 34 ticks already given this makes 102, three steps of 34. The last one stops the
    // timer and takes the yellow panel away, leaving the three labels and arrows.
    explanationTicks(AssistantPath::Eso, 68);
    QVERIFY(!f().TimerMueTexFleESO->isActive());
    QVERIFY(!f().Panel1->isVisible());
    for (QLabel* l : {f().LabelT1, f().LabelT2, f().LabelT3}) QVERIFY(l->isVisible());
    for (AssistantArrow* a : {f().Image2, f().Image3, f().Image4}) QVERIFY(a->isVisible());
    QCOMPARE(f().LabelT3->text(), QString("Texto 485\nTexto 486"));
    QCOMPARE(f().LabelCentro->text(), QString("Texto 493"));
  }

  void theBachilleratoPathUsesItsOwnPanels() {
    QTest::mouseClick(f().Panel3, Qt::LeftButton);
    QVERIFY(f().PanelBachi->isVisible());
    QVERIFY(!f().PanelEso->isVisible());
    finishSlide();
    QVERIFY(f().TimerMueTexFleBACHI->isActive());
    QVERIFY(!f().TimerMueTexFleESO->isActive());
    QCOMPARE(f().Panel5->x(), 12);
    explanationTicks(AssistantPath::Bachillerato, 34);
    QCOMPARE(f().Panel5->pos(), f().LabelT6->pos());
    QCOMPARE(f().TextoBa->text(), QString("Texto 492"));
    QCOMPARE(f().Lb1->text(), QString("Texto 602"));
    QCOMPARE(f().Image6->toolTip(), QString("Texto 484"));
    // The path's title and its explanation picture start it over.
    QTest::mouseClick(f().Lb1, Qt::LeftButton);
    QVERIFY(f().TimerComienzo->isActive());
    QVERIFY(!f().LabelT5->isVisible());
    QCOMPARE(f().Panel5->x(), 12 + kSlideDistance);
    // Finishing the slide first stops TimerComienzo, so finding it active again below can only
    // come from the click on the picture.
    finishSlide();
    QTest::mouseClick(f().TiledBitmap1, Qt::LeftButton, {}, QPoint(200, 150));
    QVERIFY(f().TimerComienzo->isActive());
  }

  void clickingAnArrowDuringTheExplanationStartsTheFlightAtOnce() {
    f().BotEso->click();
    finishSlide();
    explanationTicks(AssistantPath::Eso, 9);  // Image4 toggled three times: hidden now
    QVERIFY(f().Image4->isHidden());
    QTest::mouseClick(f().Image3, Qt::LeftButton);
    // One timer means the click ended the explanation as well as starting the flight. If both ran,
    // the explanation could go on blinking arrows during the flight.
    QCOMPARE(runningTimers(), 1);
    QVERIFY(f().TimerVuela->isActive());
    // Image4 was hidden by its blinking when the click came, so ending the explanation early must
    // also bring it back.
    for (AssistantArrow* a : {f().Image2, f().Image3, f().Image4}) QVERIFY(a->isVisible());
    QCOMPARE(f().he->pos(), QPoint(409, f().p4->y() + f().p4->height() / 2));
    QVERIFY(!f().BtGM->isVisible());
    // The flight covers 104 pixels at 4 a tick, which is 26 ticks. After 25 the flying image is
    // still on its way and no button may show; the next tick ends the flight at 409 + 104 = 513.
    for (int i = 0; i < 25; ++i) f().TimerVuelaTimer();
    QVERIFY(f().he->isVisible());
    QVERIFY(!f().BtGM->isVisible());
    f().TimerVuelaTimer();
    QVERIFY(!f().TimerVuela->isActive());
    QCOMPARE(f().he->pos(), QPoint(409 + 104, f().p4->y() + f().p4->height() / 2));
    for (QPushButton* b : {f().BtGM, f().Biti, f().CatTit}) QVERIFY(b->isVisible());
    // Buttons of the path's other two arrows stay hidden until their own arrow is clicked.
    QVERIFY(!f().BGarantia->isVisible());
    QVERIFY(!f().BcBachi->isVisible());
  }

  void eachArrowRevealsItsGroup_data() {
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QStringList>("buttons");
    // Arrows 2 to 4 belong to the ESO path and 6 to 8 to Bachillerato. Arrow 3 has no row because
    // the flight test above already checks its buttons.
    QTest::newRow("Image2") << 2 << QStringList{"BGarantia", "BDejar", "BotDiversi"};
    QTest::newRow("Image4") << 4 << QStringList{"BcBachi", "BotProfe"};
    QTest::newRow("Image6") << 6 << QStringList{"BotFP", "BotFP2"};
    QTest::newRow("Image7") << 7 << QStringList{"BFpTitGsAsis", "BiCar", "CatTitB", "BitiB"};
    QTest::newRow("Image8") << 8 << QStringList{"BConsejoAsis", "BotProfeB"};
  }
  void eachArrowRevealsItsGroup() {
    QFETCH(int, arrow);
    QFETCH(QStringList, buttons);
    revealGroup(arrow);
    QStringList shown;
    // Buttons placed straight on the client area are left out, since they do not belong to an
    // arrow's group. Everything else visible is collected, so a button too many fails as surely as
    // one missing.
    for (QPushButton* b : f().findChildren<QPushButton*>())
      if (b->isVisible() && b->parentWidget() != f().client()) shown << b->objectName();
    // findChildren follows the object tree, not the table, so both lists are sorted before they
    // are compared.
    shown.sort();
    buttons.sort();
    QCOMPARE(shown, buttons);
  }

  void eachButtonOpensItsScreenAndItsBackComesHere_data() {
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QString>("button");
    // BotDiversi, BotFP and BotFP2 have no row here: they open lists inside the assistant rather
    // than another screen.
    QTest::addColumn<ScreenId>("screen");
    QTest::newRow("BGarantia") << 2 << "BGarantia" << ScreenId::FIniPro;
    QTest::newRow("BDejar") << 2 << "BDejar" << ScreenId::Certifica;
    QTest::newRow("BtGM") << 3 << "BtGM" << ScreenId::Form3;
    QTest::newRow("Biti") << 3 << "Biti" << ScreenId::Form2;
    QTest::newRow("CatTit") << 3 << "CatTit" << ScreenId::FormCat;
    QTest::newRow("BcBachi") << 4 << "BcBachi" << ScreenId::Form2;
    QTest::newRow("BotProfe") << 4 << "BotProfe" << ScreenId::profe;
    QTest::newRow("BFpTitGsAsis") << 7 << "BFpTitGsAsis" << ScreenId::Form8;
    QTest::newRow("BiCar") << 7 << "BiCar" << ScreenId::Form1;
    QTest::newRow("CatTitB") << 7 << "CatTitB" << ScreenId::FormCat;
    QTest::newRow("BitiB") << 7 << "BitiB" << ScreenId::Form2;
    QTest::newRow("BConsejoAsis") << 8 << "BConsejoAsis" << ScreenId::FormCon;
    QTest::newRow("BotProfeB") << 8 << "BotProfeB" << ScreenId::profe;
  }
  void eachButtonOpensItsScreenAndItsBackComesHere() {
    QFETCH(int, arrow);
    QFETCH(QString, button);
    QFETCH(ScreenId, screen);
    revealGroup(arrow);
    auto* b = f().findChild<QPushButton*>(button);
    QVERIFY(b && b->isVisible());
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(p->shownScreens(), QStringList{ScreenName(screen)});
    QVERIFY(nav().openedFromAssistant(screen));
    // While another screen is in front, the assistant must not keep any of its timers working.
    QCOMPARE(runningTimers(), 0);
    // The screen's own way out, by the name the screen gives it (a shell's is BotRetroceder).
    QAbstractButton* back = nullptr;
    // The first name found wins, so the names peculiar to one screen come before BotRetroceder,
    // which the shells share. A new screen with its own exit name needs adding ahead of it.
    for (const char* exit : {"menui5", "BitAcabarLogse", "MenuRetroCon", "BotAcabar", "botSalir", "MenuFP3", "BotRetrocederFP",
                             "BotRetroceder"})
      if (!back) back = p->window(screen)->findChild<QAbstractButton*>(exit);
    QVERIFY(back);
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(p->shownScreens(), QStringList{"Form5"});
    QVERIFY(nav().guidedMode());
    // Coming back clears the mark for that screen, while guided mode itself stays on.
    QVERIFY(!nav().openedFromAssistant(screen));
    // Back on the same path, its buttons still shown; the start panel stays away.
    QVERIFY(!f().PInicio->isVisible());
    QVERIFY(b->isVisible());
  }

  void theDoorShowsTheStartPanelAgain() {
    revealGroup(2);
    // Unlike a return from an opened screen, leaving by the assistant's own back button must not
    // keep the path and its buttons for the next visit.
    f().BotRetroAsisClick();
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
    QVERIFY(!nav().guidedMode());
    openFromMenu();
    QVERIFY(nav().guidedMode());
    QVERIFY(f().PInicio->isVisible());
    QVERIFY(!f().PanelEso->isVisible());
  }

  void leavingTheAssistantEndsGuidedModeByButtonCloseOrEsc() {
    QTest::mouseClick(f().BotRetroAsis, Qt::LeftButton);
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
    QVERIFY(!nav().guidedMode());
    QCOMPARE(f().BotRetroAsis->text(), QString("Texto 82"));
    openFromMenu();
    f().close();
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
    QVERIFY(!nav().guidedMode());
    // Closing the window leads back to the menu without a question, so no dialog may have been
    // asked for.
    QCOMPARE(p->t.dialogs.execAsked.size(), 0);
    openFromMenu();
    QTest::keyClick(&f(), Qt::Key_Escape);
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
  }

  void leftHalfWayTheDoorShowsACleanStart_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("listOpen");
    // Two states times three ways out give six rows. The number in "way" is 0 for the back button,
    // 1 for Esc and 2 for the close button.
    for (const bool list : {false, true}) {
      const char* where = list ? "arrow flown, list open" : "mid-explanation";
      QTest::newRow(qPrintable(QString("back button / ") + where)) << 0 << list;
      QTest::newRow(qPrintable(QString("Esc / ") + where)) << 1 << list;
      QTest::newRow(qPrintable(QString("close button / ") + where)) << 2 << list;
    }
  }
  // Left half-way along the ESO path (the explanation playing, or an arrow's buttons flown in with the
  // diversification list open) by the back button, Esc or the window's close button, the assistant runs
  // nothing while away and the main menu's door brings back its start panel, nothing of the path left.
  void leftHalfWayTheDoorShowsACleanStart() {
    QFETCH(int, way);
    QFETCH(bool, listOpen);
    QTest::mouseClick(f().Panel2, Qt::LeftButton);
    finishSlide();
    // 40 ticks end 6 ticks into the second step, so the panel, text and arrows have all moved from
    // their starting state.
    explanationTicks(AssistantPath::Eso, 40);
    QVERIFY(f().TimerMueTexFleESO->isActive());
    if (listOpen) {
      QTest::mouseClick(f().findChild<AssistantArrow*>(QString::fromStdString(ArrowName(2))), Qt::LeftButton);
      finishFlight();
      QTest::mouseClick(f().BotDiversi, Qt::LeftButton);
      QVERIFY(f().PanelDiversifi->isVisible());
    }
    // Makes sure something is running to be stopped; without it the later check for zero timers
    // could pass for nothing. With the list open the flight is over, so no timer is required.
    QVERIFY(runningTimers() > 0 || listOpen);
    if (way == 0) {
      QTest::mouseClick(f().BotRetroAsis, Qt::LeftButton);
    } else if (way == 1) {
      if (listOpen) {
        QTest::keyClick(&f(), Qt::Key_Escape);  // first the list
        QVERIFY(!f().PanelDiversifi->isVisible());
        QCOMPARE(p->shownScreens(), QStringList{"Form5"});
      }
      QTest::keyClick(&f(), Qt::Key_Escape);
    } else {
      testing::CloseWindow(&f());  // leaves without asking
    }
    QCOMPARE(p->t.dialogs.execAsked.size(), 0);
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
    QVERIFY(!nav().guidedMode());
    QCOMPARE(runningTimers(), 0);

    QTest::mouseClick(p->menu().LabelAsistente, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    QCOMPARE(p->shownScreens(), QStringList{"Form5"});
    QVERIFY(nav().guidedMode());
    QVERIFY(f().PInicio->isVisible());
    QVERIFY(!f().PanelEso->isVisible());
    QVERIFY(!f().PanelBachi->isVisible());
    QVERIFY(f().PanelDiversifi->isHidden());  // not only hidden with its path
    QVERIFY(f().PanelFP2->isHidden());
    QCOMPARE(f().Textoinicio->y(), 57);
    // The one timer allowed is the start text's. A second would be a leftover of the abandoned
    // path.
    QCOMPARE(runningTimers(), 1);
    QVERIFY(f().TimerMueTexBotBACHI->isActive());

    // Choosing the path again starts its explanation over.
    QTest::mouseClick(f().Panel2, Qt::LeftButton);
    QCOMPARE(f().Panel1->x(), 12 + kSlideDistance);
    QVERIFY(!f().BDejar->isVisible());
  }

  void theDiversificationListHoldsBlock34Only() {
    GuidanceTables& g = p->t.state.content.guidance;
    g.InfoTable.clear();
    const QStringList lines = {"34uno", "24no", "20general", "34dos"};
    // The table counts from 1, so line i of the list goes to entry i + 1. InfoCount must be set to
    // match, as it tells how many entries are in use.
    for (int i = 0; i < lines.size(); ++i) g.InfoTable.set(static_cast<std::size_t>(i + 1), lines[i].toStdString());
    g.InfoCount = static_cast<int>(lines.size());
    revealGroup(2);
    QTest::mouseClick(f().BotDiversi, Qt::LeftButton);
    QVERIFY(f().PanelDiversifi->isVisible());
    QCOMPARE(f().PanelDiversifi->geometry(), QRect(480, 0, 213, 170));
    // Of the four lines just those starting with 34 are kept, and the number is cut off: "34uno"
    // shows as "uno". Their order in the table is preserved although another block lies between
    // them.
    QCOMPARE(f().ListBox1->count(), 2);
    QCOMPARE(f().ListBox1->item(0)->text(), QString("uno"));
    QCOMPARE(f().ListBox1->item(1)->text(), QString("dos"));
    QCOMPARE(f().BotCerrar->text(), QString("Texto 13"));
    // Esc closes the list first, then leaves.
    QTest::keyClick(&f(), Qt::Key_Escape);
    QVERIFY(!f().PanelDiversifi->isVisible());
    QCOMPARE(p->shownScreens(), QStringList{"Form5"});
  }

  void theFpListsHoldTheirTexts() {
    GuidanceTables& g = p->t.state.content.guidance;
    g.InfoTable.clear();
    g.InfoCount = 0;  // no block 19: the five lines still come
    revealGroup(6);
    QTest::mouseClick(f().BotFP2, Qt::LeftButton);
    QCOMPARE(f().PanelFP2->geometry(), QRect(400, 0, 320, 240));
    QCOMPARE(f().ListFP2->count(), 5);
    QCOMPARE(f().ListFP2->item(3)->text(), QString());
    QCOMPARE(f().ListFP2->item(4)->text(), QString("Texto 483"));
    QCOMPARE(f().BotFP2->text(), QString("de FP_GM a FP_GS"));
    QTest::mouseClick(f().BotFP, Qt::LeftButton);
    // Both FP buttons share one panel and one list. The second click must resize the panel and
    // replace the lines: a list that was not emptied would hold 10 instead of 5.
    QCOMPARE(f().PanelFP2->geometry(), QRect(360, 0, 320, 190));
    QCOMPARE(f().ListFP2->count(), 5);
    QCOMPARE(f().ListFP2->item(0)->text(), QString("Texto 711"));
    QCOMPARE(f().BotFP->text(), QString("de FP_GS a Texto 46"));
    QTest::mouseClick(f().BotCerrar2, Qt::LeftButton);
    QVERIFY(!f().PanelFP2->isVisible());
    // Coming back to the screen hides a list left open.
    f().BotFP->click();
    // Hiding and showing the window stands for leaving the screen and returning to it.
    f().hide();
    f().show();
    QVERIFY(!f().PanelFP2->isVisible());
  }

  void theKeyboardChoosesThePathAndClicksArrows() {
    f().Panel3->setFocus();
    QTest::keyClick(f().Panel3, Qt::Key_Return);
    QVERIFY(f().PanelBachi->isVisible());
    finishSlide();
    QTest::keyClick(f().Image8, Qt::Key_Space);
    // The space key has to start the same flight as a click, and on the Bachillerato timer because
    // Image8 belongs to that path.
    QVERIFY(f().TimerVuela2->isActive());
    finishFlight();
    QVERIFY(f().BConsejoAsis->isVisible());
    f().BConsejoAsis->setFocus();
    QTest::keyClick(f().BConsejoAsis, Qt::Key_Return);
    QCOMPARE(p->shownScreens(), QStringList{"FormCon"});
  }

  void aLowDisplayOpensTheAssistantMaximisedWithScrolling() {
    // A second program on a display 600 pixels high, less than the 768 the client area needs. It
    // lives beside the one from init.
    StartedProgram low(600);
    auto* assistant = low.t.ctx.screens.Form5;
    QVERIFY(assistant->windowState() & Qt::WindowMaximized);
    QCOMPARE(assistant->scrollArea()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // The client area keeps its full size and is scrolled, so the fixed positions of its widgets
    // still hold.
    QCOMPARE(assistant->client()->size(), QSize(1024, 768));
    // f() is the assistant of the program built in init, not the low one, and shows the contrast:
    // there the window has no frame.
    QVERIFY(f().windowFlags() & Qt::FramelessWindowHint);
  }

  void everyTextIsReadable() {
    QCOMPARE(accessibleName(f().Textoinicio), f().Textoinicio->text());
    QCOMPARE(accessibleName(f().Panel2), QString("ESO"));
    revealGroup(2);
    QCOMPARE(accessibleName(f().BGarantia), QString("Texto 172"));
    QCOMPARE(accessibleName(f().BDejar), QString("Texto 587 Texto 588"));
    // The arrow reads out the texts of the buttons it reveals, one to a line, so a listener knows
    // what it leads to before clicking.
    QCOMPARE(accessibleName(f().Image2), QString("Texto 172\nTexto 587 Texto 588\nTexto 555"));
    QCOMPARE(accessibleName(f().L41), QString("Texto 601"));
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(f().Image3);
    // The arrow is a widget of the program's own, so its role is checked to be announced as a
    // button.
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Description), f().Image3->toolTip());
    QCOMPARE(f().BGarantia->toolTip(),
             QString("Texto 466\nTexto 467\nTexto 468\nTexto 469\nTexto 470\nTexto 471"));
    f().BotFP2Click();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(f().ListFP2);
    // The null check comes first and stops the evaluation, so a list without an interface fails
    // the test instead of crashing it.
    QVERIFY(list && list->childCount() >= 5);
  }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestGuidanceAssistantScreen)
#include "test_guidance_assistant_screen.moc"
