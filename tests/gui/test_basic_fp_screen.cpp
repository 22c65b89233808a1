// The basic-grade screen on the sample content from its door: a family's titles with the jobs under the
// mouse, a title's details and a region's centres, the title report to PDF, the place search and the way
// back to the menu.
#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "core/views/fp/fp_places.h"
#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/screens/fp/basic_fp_screen.h"
#include "gui/screens/fp/fp_places_view.h"
#include "gui/screens/fp/fp_widgets.h"
#include "helpers/fp_walks.h"
#include "helpers/sample_folder.h"
#include "helpers/started_program.h"
#include "helpers/user_input.h"
#include "gui/screens/guidance/guidance_assistant_screen.h"
#include "core/text/text.h"
#include "gui/screens/dialogs/question_dialog.h"

using namespace brujula;
using namespace brujula::gui;
using brujula::gui::testing::StartedProgram;

class TestBasicFpScreen : public QObject {
  Q_OBJECT

  std::unique_ptr<StartedProgram> p;
  BasicFpScreen* f = nullptr;

  void snap(const char* name) { testing::SaveShot(f, QString("fini_pro_") + name); }
  void clickRegion(int region) { testing::ClickMapRegion(*f->places, *p->t.state.masks, region); }
  // The first family with titles, and the row of its first title that is not a sub-heading.
  std::pair<int, int> familyAndTitleRow() {
    const FpTables& fp = p->t.state.content.fp;
    for (int family = 1; family <= 9; ++family) {
      if (BasicFamilyIsPlaceSearch(fp, family)) continue;
      const auto items = BasicFamilyTitles(fp, family);
      for (std::size_t row = 0; row < items.size(); ++row)
        if (!items[row].subheading) return {family, static_cast<int>(row)};
    }
    return {0, 0};
  }
  // By clicks: a family, its first title, the title's jobs and a region that teaches it.
  void aTitleByClicks() {
    const auto [family, row] = familyAndTitleRow();
    QVERIFY(family > 0);
    QVERIFY(testing::ClickRow(f->ListSelFp, family - 1));
    QVERIFY(testing::ClickRow(f->ListTitFP, row));
    QVERIFY(f->byTitle());
    QVERIFY(testing::Click(f->BotTra));
    const FpPlaces places{p->t.state.content.university, p->t.state.content.fp, FpGrade::Basic};
    const auto offers = RegionsOfferingTitle(places, f->selectedTitle());
    for (int region = 1; region <= kRegionCount; ++region)
      if (offers[static_cast<std::size_t>(region)]) {
        clickRegion(region);
        QVERIFY(f->places->reja->isVisible());
        break;
      }
  }
  // The family list as the screen first shows it, and nothing of a title or place.
  void verifyFreshStart() {
    QVERIFY(f->ListSelFp->isVisible());
    QVERIFY(f->PanelSelTit0->isVisible());
    QVERIFY(f->BotLug->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{f->ListTitFP, f->Labeltitulo, f->ListFPExpli, f->Listsel,
                                                      f->PanelSelTit, f->PanelCarSel, f->BotRequisitos, f->BotTra,
                                                      f->BotAsig, f->BotImprimir, f->places->reja,
                                                      f->places->PanelEstrellas})
      QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    QVERIFY(!f->byTitle());
    QVERIFY(!f->byPlace());
  }

 private slots:
  void init() {
    p = std::make_unique<StartedProgram>(768, [](fixtures::TempFolder& folder) {
      return testing::CopySampleFolder(folder);
    });
    QVERIFY(!p->t.state.startupFailed());
    p->menu().show();
    f = p->t.ctx.screens.FIniPro;
  }
  void cleanup() { p.reset(); }

  void aFamilyTitleItsDetailsCentresAndReport() {
    QTest::mouseClick(p->menu().LabelFPip, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    QCOMPARE(p->shownScreens(), QStringList{"FIniPro"});
    QCOMPARE(f->ListSelFp->count(), 9);
    const FpTables& fp = p->t.state.content.fp;
    int family = 1;
    while (family <= 9 && (BasicFamilyIsPlaceSearch(fp, family) || BasicFamilyTitles(fp, family).empty())) ++family;
    QVERIFY(family <= 9);
    f->ListSelFpMouseUp(family - 1);
    QVERIFY(f->ListTitFP->isVisible());
    const auto items = BasicFamilyTitles(fp, family);
    int row = 0;
    while (items[static_cast<std::size_t>(row)].subheading) ++row;
    f->ListTitFPMouseMove(row);
    QCOMPARE(f->ListFPExpli->count(), 6);
    QAccessibleInterface* expli = QAccessible::queryAccessibleInterface(f->ListFPExpli);
    QCOMPARE(expli->child(1)->text(QAccessible::Name), f->ListFPExpli->item(1)->text());
    QCOMPARE(f->ListFPExpli->item(0)->text(), "    " + Ui(p->t.state.text(271)).trimmed());
    snap("titles");
    // A sub-heading leaves the explanation as it is and cannot be chosen.
    const auto sub = std::find_if(items.begin(), items.end(), [](const BasicTitleItem& i) { return i.subheading; });
    if (sub != items.end()) {
      const QStringList before = ItemTexts(f->ListFPExpli);
      f->ListTitFPMouseMove(static_cast<int>(sub - items.begin()));
      QCOMPARE(ItemTexts(f->ListFPExpli), before);
      f->ListTitFPMouseUp(static_cast<int>(sub - items.begin()));
      QVERIFY(!f->byTitle());
    }
    f->ListTitFPMouseUp(row);
    QVERIFY(f->byTitle());
    QCOMPARE(f->selectedTitle(), items[static_cast<std::size_t>(row)].title);
    f->BotTraClick();
    QVERIFY(f->Listsel->count() >= 7);
    f->botAsigClick();
    f->BotRequisitosClick();
    snap("details");

    const FpPlaces places{p->t.state.content.university, fp, FpGrade::Basic};
    const auto offers = RegionsOfferingTitle(places, f->selectedTitle());
    int region = 1;
    while (region <= kRegionCount && !offers[static_cast<std::size_t>(region)]) ++region;
    if (region <= kRegionCount) {
      clickRegion(region);
      QVERIFY(f->places->reja->isVisible());
      QVERIFY(f->places->reja->rowCount() >= 1);
      snap("centres");
    }
    const QString pdf = QString::fromStdString(p->folder.path()) + "basic.pdf";
    p->t.dialogs.answerPrinter(true, pdf);
    f->BotImprimirClick();
    const QString text = testing::PdfText(pdf);
    QVERIFY2(text.contains("** " + Ui(p->t.state.text(29)) + " **"), qPrintable(text.left(300)));
    QVERIFY(text.contains(Ui(p->t.state.text(263))));

    f->BotRetrocederFPClick();
    QVERIFY(f->ListSelFp->isVisible());
    f->BotRetrocederFPClick();
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
  }

  void thePlaceSearchFromItsFamilyAndDownToTheCentres() {
    p->t.ctx.navigation.Open(ScreenId::FIniPro, ScreenId::form0);
    const FpTables& fp = p->t.state.content.fp;
    int family = 1;
    while (family <= 9 && !BasicFamilyIsPlaceSearch(fp, family)) ++family;
    if (family <= 9)
      f->ListSelFpMouseUp(family - 1);
    else
      f->BotLugClick();
    QVERIFY(f->byPlace());
    QVERIFY(f->places->PanelEstrellas->isVisible());
    // The first region with a centre of the grade.
    for (int r = 1; r <= kRegionCount && !f->places->placeChosen(); ++r) {
      clickRegion(r);
      if (!f->places->townsShown()) f->places->ListSelLugFPClick(0);
      if (f->places->townsShown() && f->places->ListSelLugFP->count() > 0) f->places->ListSelLugFPClick(0);
      if (!f->places->placeChosen()) {
        while (f->places->PanelEstrellas->isHidden()) f->BotRetrocederFPClick();
      }
    }
    QVERIFY(f->places->placeChosen());
    QCOMPARE(f->PanelSelTit->text(), Ui(p->t.state.text(190)) + " - " + Ui(p->t.state.text(294)));
    QVERIFY(GridColumnTexts(f->places->reja).first().startsWith('-'));
    snap("grid");
  }
  // A job or module without the marker blank is shown whole ("Auxiliar de oficina", not "uxiliar ...").
  void aTitlesJobsAndModulesKeepTheirFirstLetter() {
    QTest::mouseClick(p->menu().LabelFPip, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    const auto [family, row] = familyAndTitleRow();
    QVERIFY(testing::ClickRow(f->ListSelFp, family - 1));
    QVERIFY(testing::ClickRow(f->ListTitFP, row));
    const FpTables& fp = p->t.state.content.fp;
    const auto title = static_cast<std::size_t>(f->selectedTitle());
    const QString job = Ui(TrimBlanks(fp.BasicBlocks.at(title, 1)));
    const QString module = Ui(TrimBlanks(fp.BasicBlocks.at(title, 6)));
    QVERIFY(!job.isEmpty() && !module.isEmpty());
    QVERIFY(testing::Click(f->BotTra));
    QVERIFY2(ItemTexts(f->Listsel).contains(job), qPrintable(ItemTexts(f->Listsel).join(" | ")));
    QCOMPARE(f->PanelSelTit->text(), Ui(p->t.state.text(199)));  // jobs, not the modules' heading
    QVERIFY(testing::Click(f->BotAsig));
    QVERIFY2(ItemTexts(f->Listsel).contains(module), qPrintable(ItemTexts(f->Listsel).join(" | ")));
    QCOMPARE(f->PanelSelTit->text(), Ui(p->t.state.text(312)));
    QVERIFY(testing::Click(f->BotTra));
    QCOMPARE(f->PanelSelTit->text(), Ui(p->t.state.text(199)));
    snap("modules");
  }

  // The help assistant waits for the screen: it speaks when the screen shows, and stops when it hides.
  void noTimerRunsWhileTheScreenIsHidden() {
    QVERIFY(!f->isVisible());
    QVERIFY(!f->TimerAyuda->isActive());
    QTest::mouseClick(p->menu().LabelFPip, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    QVERIFY(f->TimerAyuda->isActive());
    QVERIFY(testing::Click(f->BotRetrocederFP));
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
    QVERIFY(!f->TimerAyuda->isActive());
    QVERIFY(!f->TimerAyu->isActive());
    QVERIFY(!f->places->TimerParpadeo->isActive());
  }

  // Left from a region's centres of a title by the back button or by Esc, step by step to the caller; the
  // next visit, by the menu's door or by the guidance assistant, finds the family list afresh.
  void leftHalfWayAndComingBack_data() {
    QTest::addColumn<bool>("byEsc");
    QTest::addColumn<bool>("fromAssistant");
    QTest::newRow("back button, door") << false << false;
    QTest::newRow("Esc, door") << true << false;
    QTest::newRow("back button, assistant") << false << true;
    QTest::newRow("Esc, assistant") << true << true;
  }
  void leftHalfWayAndComingBack() {
    QFETCH(bool, byEsc);
    QFETCH(bool, fromAssistant);
    Navigator& nav = p->t.ctx.navigation;
    const auto comeIn = [&] {
      if (fromAssistant) {
        nav.Open(ScreenId::Form5, ScreenId::form0);
        nav.setGuidedMode(true);
        p->t.ctx.screens.Form5->BGarantiaClick();
      } else {
        QTest::mouseClick(p->menu().LabelFPip, Qt::LeftButton, {}, QPoint(5, 5));
        p->finishDoor();
      }
    };
    comeIn();
    aTitleByClicks();
    QVERIFY(testing::LeaveStepByStep(f, byEsc, f->BotRetrocederFP, nullptr, 4));
    QVERIFY(!f->isVisible());
    QCOMPARE(p->shownScreens(), QStringList{fromAssistant ? "Form5" : "form0"});
    QVERIFY(!f->places->TimerParpadeo->isActive());
    comeIn();
    QCOMPARE(p->shownScreens(), QStringList{"FIniPro"});
    verifyFreshStart();
  }

  // The window's close button asks whether to leave the program; answered no, the screen stays as it was
  // and its title caption goes on blinking.
  void theCloseButtonAnsweredNoKeepsTheTitle() {
    QTest::mouseClick(p->menu().LabelFPip, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    aTitleByClicks();
    const int title = f->selectedTitle();
    QVERIFY(f->places->TimerParpadeo->isActive());
    p->t.dialogs.answerExec(QuestionDialog::kNo);
    testing::CloseWindow(f);
    QCOMPARE(p->shownScreens(), QStringList{"FIniPro"});
    QCOMPARE(f->selectedTitle(), title);
    QVERIFY(f->PanelCarSel->isVisible());
    QVERIFY(f->places->TimerParpadeo->isActive());
  }
};

QTEST_MAIN(TestBasicFpScreen)
#include "test_basic_fp_screen.moc"
