// The higher-grade screen on the sample content from its door: a title through its menu (details, where it
// is taught, a region's centres, the title report to PDF, the charts it opens), a place down to its centres
// with the region's web page and the place report, and the back rules.
#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "core/tables/links.h"
#include "core/text/text.h"
#include "core/views/fp/fp_places.h"
#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/platform/shadow_label.h"
#include "gui/screens/fp/fp_by_region_screen.h"
#include "gui/screens/fp/fp_places_view.h"
#include "gui/screens/fp/fp_widgets.h"
#include "helpers/fp_walks.h"
#include "helpers/sample_folder.h"
#include "helpers/started_program.h"
#include "helpers/user_input.h"
#include "gui/screens/guidance/guidance_assistant_screen.h"
#include "gui/screens/common/navigator.h"

using namespace brujula;
using namespace brujula::gui;
using brujula::gui::testing::StartedProgram;

class TestFpByRegionScreen : public QObject {
  Q_OBJECT

  std::unique_ptr<StartedProgram> p;
  FpByRegionScreen* f = nullptr;

  void snap(const char* name) { testing::SaveShot(f, QString("form8_") + name); }
  std::pair<int, int> titleWithCentres() { return testing::TitleWithCentres(p->t.state, FpGrade::Higher); }
  void clickRegion(int region) { testing::ClickMapRegion(*f->places, *p->t.state.masks, region); }
  // By clicks from the start menu's search by place: a region, a province with towns, its first town.
  void centresOfAPlaceByClicks(int region) {
    QVERIFY(testing::CentresOfAPlaceByClicks(*f, f->MenuFP2, *p->t.state.masks, region));
  }
  // Opens the title through its group, family and title lists.
  void openTitle(int title) {
    QVERIFY(testing::OpenFpTitleByLists(p->t.state, *f, FpGrade::Higher, f->MenuFP1, f->ListTitFP, title));
  }

 private slots:
  void init() {
    p = std::make_unique<StartedProgram>(768, [](fixtures::TempFolder& folder) {
      return testing::CopySampleFolder(folder);
    });
    QVERIFY(!p->t.state.startupFailed());
    p->menu().show();
    f = p->t.ctx.screens.Form8;
  }
  void cleanup() {
    p.reset();
    f = nullptr;
  }

  // Back from the towns of Lugo, by the back button or Esc: the "Lugo" heading goes with its towns.
  void backFromTheTownsOfAProvinceTakesItsHeading_data() {
    QTest::addColumn<bool>("byEsc");
    QTest::newRow("back button") << false;
    QTest::newRow("Esc") << true;
  }
  void backFromTheTownsOfAProvinceTakesItsHeading() {
    QFETCH(bool, byEsc);
    QTest::mouseClick(p->menu().LabelFpS, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    QCOMPARE(p->shownScreens(), QStringList{"Form8"});
    QVERIFY(testing::BackFromTheTownsOfAProvince(*f, f->MenuFP2, *p->t.state.masks, "Lugo", byEsc));
  }

  // A double click is one choice: on a group it lists the group's families and chooses none of them; on a
  // title it opens the title menu once.
  void aDoubleClickChoosesOnce() {
    p->t.ctx.navigation.Open(ScreenId::Form8, ScreenId::form0);
    QVERIFY(testing::Click(f->MenuFP1));
    QVERIFY(testing::DoubleClickRow(f->ListPreFam, 1));
    QCOMPARE(f->ListPreFam->item(0)->text(), Ui(p->t.state.text(82)));
    QVERIFY(!f->ListTitFP->isVisible());
    QVERIFY(testing::ClickRow(f->ListPreFam, 1));
    QVERIFY(f->ListTitFP->isVisible());
    QTest::keyClick(f->ListTitFP, Qt::Key_Return);
    QVERIFY(f->PanelFpTit->isVisible());
    QVERIFY(f->selectedTitle() > 0);
  }

  void theDoorShowsTheStartMenu() {
    QTest::mouseClick(p->menu().LabelFpS, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    QCOMPARE(p->shownScreens(), QStringList{"Form8"});
    QVERIFY(f->PanelFP->isVisible());
    QVERIFY(f->LabelFP1->isVisible());
    snap("start");
    f->menuFP3Click();
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
  }

  void aTitleThroughItsMenuToItsCentresAndReport() {
    p->t.ctx.navigation.Open(ScreenId::Form8, ScreenId::form0);
    const auto [title, region] = titleWithCentres();
    QVERIFY(title > 0);
    openTitle(title);
    QCOMPARE(f->selectedTitle(), title);
    QVERIFY(f->PanelFpTit->isVisible());
    const QString caption = Ui(TitleCaption(p->t.state.content.fp.HigherTitles, title));
    QCOMPARE(f->PanelCarSel->text(), caption);
    f->MenuFpTit3Click();
    QCOMPARE(f->PanelSelTit->text(), Ui(p->t.state.text(312)));
    QVERIFY(f->listSelFP->count() >= 14);
    QCOMPARE(f->MenuFpTit[3]->fontColour(), ToQColor(0x800080));
    snap("subjects");
    f->MenuFpTit4Click();
    QCOMPARE(f->listSelFP->count(), 5);
    f->MenuFpTit2Click();
    QCOMPARE(f->PanelSelTit->text(), Ui(p->t.state.text(277)));

    f->MenuFpTit1Click();
    QVERIFY(f->places->PanelEstrellas->isVisible());
    QVERIFY(!f->PanelFpTit->isVisible());
    for (int i = 0; i < 3; ++i) f->places->TimerEstrellasTimer();
    clickRegion(region);
    QVERIFY(f->places->reja->isVisible());
    QVERIFY(f->places->reja->rowCount() >= 1);
    snap("region_centres");
    // Back: the title menu again, markers stopped.
    f->BotRetrocederFPClick();
    QVERIFY(f->PanelFpTit->isVisible());
    QVERIFY(!f->places->TimerEstrellas->isActive());

    const QString pdf = QString::fromStdString(p->folder.path()) + "higher.pdf";
    p->t.dialogs.answerPrinter(true, pdf);
    f->MenuFpTit5Click();
    if (f->PanelImp->isVisible()) {
      // The region choice and its map stand where the title menu was, and give it back once accepted.
      QVERIFY(f->places->PanelEstrellas->isVisible());
      QVERIFY(!f->PanelFpTit->isVisible());
      clickRegion(region);
      p->t.dialogs.answerPrinter(true, pdf);
      f->BotAceptarClick();
      QVERIFY(f->PanelFpTit->isVisible());
      QVERIFY(!f->places->PanelEstrellas->isVisible());
    }
    const QString text = testing::PdfText(pdf);
    QVERIFY2(text.contains(caption.left(30)), qPrintable(text.left(300)));
    QVERIFY(text.contains("- " + Ui(p->t.state.text(277))));
    QVERIFY(text.contains("***"));

    // The statistics panel; without the charts screen's service nothing opens.
    f->MenuFPTitEstClick();
    QVERIFY(f->PanelEstadistica->isVisible());
    const int family = HigherTitleFact(p->t.state.content.fp, title, 24);
    QCOMPARE(f->statisticsFamily(), family == 0 ? 5 : family);

    f->MenuFpTit6Click();
    QVERIFY(f->ListTitFP->isVisible());
  }

  void aPlaceDownToItsCentresWithTheRegionsPage() {
    p->t.ctx.navigation.Open(ScreenId::Form8, ScreenId::form0);
    f->MenuFP2Click();
    QVERIFY(f->places->PanelEstrellas->isVisible());
    const int region = titleWithCentres().second;
    clickRegion(region);
    // The higher screen always lists the provinces, even a single one.
    QVERIFY(f->places->ListSelLugFP->isVisible());
    QVERIFY(f->BotInternetC->isVisible());
    f->BotInternetCMouseUp();
    const UniversityTables& u = p->t.state.content.university;
    if (!TrimBlanks(u.RegionWebs[static_cast<std::size_t>(region)]).empty()) {
      QCOMPARE(p->t.opener.addresses.size(), 1);
      QVERIFY(p->t.opener.addresses.first().startsWith("http"));
    }
    for (int q = 0; q < f->places->provinceCount(); ++q) {
      f->places->ListSelLugFPClick(q);
      if (f->places->ListSelLugFP->count() > 0) break;
      f->BotRetrocederFPClick();
    }
    QVERIFY(f->places->townsShown());
    f->places->ListSelLugFPClick(0);
    QVERIFY(f->places->placeChosen());
    QCOMPARE(f->PanelSelTit->text(), Ui(p->t.state.text(190)) + " - " + Ui(p->t.state.text(392)));
    snap("grid");
    const QString pdf = QString::fromStdString(p->folder.path()) + "place.pdf";
    p->t.dialogs.answerPrinter(true, pdf);
    f->BotImprimirClick();
    QVERIFY(testing::PdfText(pdf).contains(Ui(p->t.state.text(289)) + ": "));
    // A title row opens its title menu.
    f->rejaDblClick(1);
    QVERIFY(!f->byPlace());
    QVERIFY(f->PanelFpTit->isVisible());
  }

  void shownTextsAreReadable() {
    p->t.ctx.navigation.Open(ScreenId::Form8, ScreenId::form0);
    const auto [title, region] = titleWithCentres();
    openTitle(title);
    f->MenuFpTit1Click();
    f->places->TimerEstrellasTimer();
    // The map names the regions that teach the title; the grid's cells are its items.
    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(f->places->mapa);
    QVERIFY(map->text(QAccessible::Description).contains(Ui(RegionCaption(p->t.state.content.university, region))));
    clickRegion(region);
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(f->places->reja);
    QVERIFY(grid->childCount() > 0);
    bool found = false;
    const QString cell = f->places->reja->item(0, 0)->text();
    for (int i = 0; i < grid->childCount() && !found; ++i) found = grid->child(i)->text(QAccessible::Name) == cell;
    QVERIFY(found);
    QCOMPARE(QAccessible::queryAccessibleInterface(f->PanelCarSel)->text(QAccessible::Name), f->PanelCarSel->text());
  }

  void backFromTheMapReturnsToTheStartMenu() {
    p->t.ctx.navigation.Open(ScreenId::Form8, ScreenId::form0);
    f->MenuFP2Click();
    f->BotRetrocederFPClick();
    QVERIFY(f->PanelFP->isVisible());
    QVERIFY(!f->PanelSel->isVisible());
  }
  // By place, the empty heading over the empty list says what to do, read aloud too, until a region is
  // clicked on the map; back on the map it says so again.
  void theMapWaitsWithAHintUntilARegionIsChosen() {
    QTest::mouseClick(p->menu().LabelFpS, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    const QString hint = Ui(p->t.state.text(905));
    QVERIFY(!hint.isEmpty());
    const auto heading = [this] {
      return QAccessible::queryAccessibleInterface(f->PanelSelTit)->text(QAccessible::Name);
    };
    QVERIFY(testing::Click(f->MenuFP2));
    QVERIFY(f->PanelSelTit->isVisible());
    QCOMPARE(f->PanelSelTit->text(), hint);
    QCOMPARE(heading(), hint);
    snap("by_place_hint");
    clickRegion(titleWithCentres().second);
    QVERIFY(f->places->ListSelLugFP->isVisible() || f->places->mapac->isVisible() || f->places->mapam->isVisible());
    QVERIFY(f->PanelSelTit->text() != hint);
    QVERIFY(heading() != hint);
    QVERIFY(testing::Click(f->BotRetrocederFP));
    QVERIFY(f->places->PanelEstrellas->isVisible());
    QCOMPARE(heading(), hint);
  }
  // The region's web page button says what it opens; a title row of the grid opens its title, and the
  // menu's way back to the title list shows the titles of that title's family, which answer clicks.
  void aGridTitleLeadsToItsFamilysTitles() {
    QTest::mouseClick(p->menu().LabelFpS, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    const int region = titleWithCentres().second;
    QVERIFY(testing::Click(f->MenuFP2));
    clickRegion(region);
    QCOMPARE(f->BotInternetC->text(), Ui(p->t.state.text(821)));
    QVERIFY(f->BotInternetC->text() != "www");
    QVERIFY(testing::Click(f->BotRetrocederFP));
    QVERIFY(testing::Click(f->BotRetrocederFP));
    QVERIFY(f->PanelFP->isVisible());
    centresOfAPlaceByClicks(region);
    int row = 0;
    while (row < f->places->reja->rowCount() && f->places->GridRowTitle(row) == 0) ++row;
    QVERIFY(row < f->places->reja->rowCount());
    const int title = f->places->GridRowTitle(row);
    QVERIFY(testing::DoubleClickCell(f->places->reja, row));
    QCOMPARE(f->selectedTitle(), title);
    QVERIFY(f->PanelFpTit->isVisible());
    QVERIFY(testing::Click(f->MenuFpTit[6]));
    QVERIFY(f->ListTitFP->isVisible());
    QVERIFY(f->ListPreFam->isVisible());
    QCOMPARE(f->ListPreFam->item(0)->text(), Ui(p->t.state.text(82)));
    const QString caption = Ui(TitleCaption(p->t.state.content.fp.HigherTitles, title));
    QCOMPARE(f->ListTitFP->currentItem()->text(), caption);
    const int other = f->ListTitFP->count() > 1 ? (f->ListTitFP->currentRow() == 0 ? 1 : 0) : 0;
    const QString otherCaption = f->ListTitFP->item(other)->text();
    QVERIFY(testing::ClickRow(f->ListTitFP, other));
    QVERIFY(f->PanelFpTit->isVisible());
    QCOMPARE(Ui(TitleCaption(p->t.state.content.fp.HigherTitles, f->selectedTitle())), otherCaption);
    snap("grid_title_back");
  }

  // Left from a region's centres of a title (its caption blinking, the markers pulsing) by the back button
  // or by Esc, step by step; the next visit, by the door or by the guidance assistant, finds the start
  // menu and no timer ran while the screen was hidden.
  void leftHalfWayAndComingBack_data() {
    QTest::addColumn<bool>("byEsc");
    QTest::addColumn<bool>("fromAssistant");
    QTest::newRow("back button, door") << false << false;
    QTest::newRow("Esc, door") << true << false;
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
        p->t.ctx.screens.Form5->BFpTitGsAsisClick();
      } else {
        QTest::mouseClick(p->menu().LabelFpS, Qt::LeftButton, {}, QPoint(5, 5));
        p->finishDoor();
      }
    };
    comeIn();
    const auto [title, region] = titleWithCentres();
    openTitle(title);
    QVERIFY(testing::Click(f->MenuFpTit[1]));
    QVERIFY(f->places->TimerEstrellas->isActive());
    clickRegion(region);
    QVERIFY(testing::LeaveStepByStep(f, byEsc, f->BotRetrocederFP, f->MenuFP3, 6));
    QCOMPARE(p->shownScreens(), QStringList{fromAssistant ? "Form5" : "form0"});
    QVERIFY(!f->places->TimerEstrellas->isActive());
    QVERIFY(!f->places->TimerParpadeo->isActive());
    comeIn();
    QCOMPARE(p->shownScreens(), QStringList{"Form8"});
    QVERIFY(f->PanelFP->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{f->PanelSel, f->PanelFpTit, f->PanelEstadistica, f->PanelCarSel,
                                                      f->places->PanelEstrellas, f->BotImprimir})
      QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
  }
};

QTEST_MAIN(TestFpByRegionScreen)
#include "test_fp_by_region_screen.moc"
