// The intermediate-grade screen on the sample content, opened by its door of the main menu: a title found
// by group and family with its details, the regions that teach it and a region's centres, printed to PDF;
// a place walked from the map to its towns and centres, in all grades, and a title row opening its title;
// the back rules and what a screen reader reads.
#include <QAccessible>
#include <QLabel>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "core/text/text.h"
#include "core/views/fp/fp_places.h"
#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/screens/fp/fp_titles_screen.h"
#include "gui/screens/fp/fp_places_view.h"
#include "gui/screens/fp/fp_region_choice.h"
#include "gui/screens/fp/fp_widgets.h"
#include "helpers/fp_walks.h"
#include "helpers/sample_folder.h"
#include "helpers/started_program.h"
#include "helpers/user_input.h"
#include "gui/screens/guidance/itineraries_screen.h"
#include "gui/screens/guidance/guidance_assistant_screen.h"
#include "gui/screens/dialogs/question_dialog.h"

using namespace brujula;
using namespace brujula::gui;
using brujula::gui::testing::StartedProgram;

class TestFpTitlesScreen : public QObject {
  Q_OBJECT

  std::unique_ptr<StartedProgram> p;
  FpTitlesScreen* f = nullptr;

  std::pair<int, int> titleWithCentres() { return testing::TitleWithCentres(p->t.state, FpGrade::Middle); }
  void snap(const char* name) { testing::SaveShot(f, QString("form3_") + name); }
  void clickRegion(int region) { testing::ClickMapRegion(*f->places, *p->t.state.masks, region); }
  // By clicks from the start: the search by place, a region, a province with towns, its first town.
  void centresOfAPlaceByClicks(int region) {
    QVERIFY(testing::CentresOfAPlaceByClicks(*f, f->botLug2, *p->t.state.masks, region));
  }
  // By clicks from the start: the search by title, the title's group, family and title.
  void openTitle(int title) {
    QVERIFY(testing::OpenFpTitleByLists(p->t.state, *f, FpGrade::Middle, f->botTit2, f->ListTit, title));
    QCOMPARE(f->selectedTitle(), title);
  }
  // The questionnaires screen's button of the intermediate-grade questionnaire.
  void openQuestionnaire() {
    if (!p->t.ctx.screens.Form2->isVisible()) p->t.ctx.navigation.Open(ScreenId::Form2, ScreenId::form0);
    p->t.ctx.screens.Form2->BotCuestio2Click();
    QCOMPARE(p->shownScreens(), QStringList{"Form3"});
  }
  // The questionnaire by clicks up to its last step: the first area, its first statement.
  void questionnaireToItsTitles() {
    QCOMPARE(f->questionnaireStep(), 1);
    QVERIFY(testing::ClickRow(f->ListGM, 0));
    QVERIFY(f->ListGM->item(0)->isSelected());
    QVERIFY(testing::Click(f->BitFleGMde));
    QCOMPARE(f->questionnaireStep(), 2);
    QVERIFY(testing::ClickRow(f->ListGM2, 0));
    QVERIFY(testing::Click(f->BitFleGMde));
    QCOMPARE(f->questionnaireStep(), 3);
    QVERIFY(f->ListGM->isVisible());
  }
  // The start buttons and nothing of a title, a place or the questionnaire.
  void verifyFreshStart() {
    QVERIFY(f->botTit2->isVisible());
    QVERIFY(f->botLug2->isVisible());
    QVERIFY(f->botSalir->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{f->PanelSelec, f->ListGM, f->ListGM2, f->ListPeque, f->LabelPeque,
                                                      f->LabAyuGM, f->HeliPeque, f->BitFleGMde, f->BitFleGMiz,
                                                      f->BotSalirCues, f->BotImprimirCuesGM, f->BotRetrocederFP,
                                                      f->botRequisitos, f->BotImprimir, f->places->PanelEstrellas})
      QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    QVERIFY(!f->questionnaireMode());
  }
  // From the search by place: a region with centres, a province with towns, its first town's centres.
  void showCentresOfAPlace() {
    const auto [title, region] = titleWithCentres();
    clickRegion(region);
    QVERIFY(!f->places->PanelEstrellas->isVisible());
    if (!f->places->townsShown()) f->places->ListSelLugFPClick(0);
    for (int q = 1; f->places->ListSelLugFP->count() == 0 && q < f->places->provinceCount(); ++q) {
      f->BotRetrocederFPClick();
      f->places->ListSelLugFPClick(q);
    }
    QVERIFY(f->places->townsShown());
    QVERIFY(f->places->ListSelLugFP->count() > 0);
    snap("towns");
    f->places->ListSelLugFPClick(0);
    QVERIFY(f->places->placeChosen());
  }

 private slots:
  void init() {
    p = std::make_unique<StartedProgram>(768, [](fixtures::TempFolder& folder) {
      return testing::CopySampleFolder(folder);
    });
    QVERIFY(!p->t.state.startupFailed());
    p->menu().show();
    f = p->t.ctx.screens.Form3;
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
    QTest::mouseClick(p->menu().LabelFPM, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    QCOMPARE(p->shownScreens(), QStringList{"Form3"});
    QVERIFY(testing::BackFromTheTownsOfAProvince(*f, f->botLug2, *p->t.state.masks, "Lugo", byEsc));
  }

  void theDoorShowsTheStartChoicesAndLeavingReturnsToTheMenu() {
    QTest::mouseClick(p->menu().LabelFPM, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    QCOMPARE(p->shownScreens(), QStringList{"Form3"});
    QVERIFY(f->botTit2->isVisible());
    QVERIFY(f->botLug2->isVisible());
    QVERIFY(!f->PanelSelec->isVisible());
    f->botSalirClick();
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
  }

  void theAssistantOpensItWithTheHelicopterAndGetsItBack() {
    Navigator& nav = p->t.ctx.navigation;
    nav.Open(ScreenId::Form5, ScreenId::form0);
    nav.setGuidedMode(true);
    nav.Open(ScreenId::Form3, ScreenId::Form5);
    QVERIFY(!f->botTit2->isVisible());
    QVERIFY(f->heli->isActive());
    int bubbles = 0;
    for (int i = 0; i < 400 && (f->heli->isActive() || f->piloto->isActive()); ++i) {
      if (f->heli->isActive()) f->heliTimer();
      if (f->piloto->isActive()) {
        bubbles += f->LabelBocadillo->isVisible() && f->LabelBocadillo->text() == Ui(p->t.state.text(154 + bubbles));
        for (int k = 0; k < 8; ++k) f->pilotoTimer();
      }
    }
    QCOMPARE(bubbles, 3);
    QVERIFY(f->botTit2->isVisible());
    QVERIFY(f->botLug2->isVisible());
    QVERIFY(f->botSalir->isVisible());
    QCOMPARE(f->botSalir->y(), f->botLug2->y() + 120);
    QVERIFY(!f->heliPicture->isVisible());
    f->botSalirClick();
    QCOMPARE(p->shownScreens(), QStringList{"Form5"});
  }

  void aTitleByGroupAndFamilyWithItsDetailsCentresAndReport() {
    p->t.ctx.navigation.Open(ScreenId::Form3, ScreenId::form0);
    const auto [title, region] = titleWithCentres();
    QVERIFY(title > 0);
    f->botTit2Click();
    QCOMPARE(f->ListPreFam->count(), 8);
    // Find the group and family that hold the title.
    const FpTables& fp = p->t.state.content.fp;
    int group = 0, position = 0;
    for (int g = 1; g <= 8 && group == 0; ++g) {
      const auto items = GroupFamilies(fp, FpGrade::Middle, g, "");
      for (std::size_t k = 1; k < items.size(); ++k) {
        const auto lines = HeadTitleLines(fp.MiddleTitles, items[k].head);
        if (std::find(lines.begin(), lines.end(), title) != lines.end()) group = g, position = static_cast<int>(k);
      }
    }
    QVERIFY(group > 0);
    f->ListPreFamMouseUp(group - 1);
    QVERIFY(!f->groupLevel());
    QCOMPARE(f->ListPreFam->item(0)->text(), Ui(p->t.state.text(82)));
    f->ListPreFamMouseUp(position);
    QVERIFY(f->ListTit->isVisible());
    snap("families");
    const QString caption = Ui(TitleCaption(fp.MiddleTitles, title));
    const int row = testing::ItemRow(f->ListTit, caption);
    QVERIFY(row >= 0);
    f->ListTitMouseUp(row);
    QCOMPARE(f->selectedTitle(), title);
    QVERIFY(f->places->PanelEstrellas->isVisible());
    QVERIFY(f->places->TimerEstrellas->isActive());
    f->places->TimerEstrellasTimer();
    f->places->TimerEstrellasTimer();
    f->places->TimerEstrellasTimer();
    QVERIFY(f->places->mapa->markerCount() > 0);
    // The caption blinks four times and ends shown.
    for (int i = 0; i < 9; ++i) f->places->TimerParpadeoTimer();
    QCOMPARE(f->PanelCarSel->text(), caption);
    QVERIFY(!f->places->TimerParpadeo->isActive());

    f->BotPuestoClick();
    QCOMPARE(f->PanelSelTit->text(), Ui(p->t.state.text(199)));
    QCOMPARE(f->listSelFP->count(), 5);
    f->botAsigClick();
    QVERIFY(f->listSelFP->count() >= 20);
    snap("subjects");
    f->BotRequisitosClick();
    QVERIFY(f->listSelFP->count() > 0);

    clickRegion(region);
    QVERIFY(f->places->reja->isVisible());
    QCOMPARE(f->PanelSelTit->text(), Ui(p->t.state.text(323)));
    snap("region_centres");
    QVERIFY(f->places->reja->rowCount() > 1);
    QVERIFY(!f->places->reja->item(0, 1)->text().trimmed().isEmpty() ||
            !f->places->reja->item(1, 1)->text().trimmed().isEmpty());

    const QString pdf = QString::fromStdString(p->folder.path()) + "title.pdf";
    p->t.dialogs.answerPrinter(true, pdf);
    f->BotImprimirClick();
    if (f->PanelImp->isVisible()) {  // a long report asks for the regions first; its own button prints
      QVERIFY(!f->BotImprimir->isVisible());
      clickRegion(region);
      QCOMPARE(f->ListImp->count(), 1);
      p->t.dialogs.answerPrinter(true, pdf);
      f->BotAceptarClick();
      QVERIFY(f->BotImprimir->isVisible());
    }
    const QString text = testing::PdfText(pdf);
    QVERIFY2(text.contains(caption.left(30)), qPrintable(text.left(400)));
    QVERIFY(text.contains("** " + Ui(p->t.state.text(199)) + " **"));
    QVERIFY2(text.contains("***"), qPrintable(text));
    QVERIFY(f->listSelFP->item(0)->text().startsWith(caption));
    snap("print_preview");

    // Back: the title list, then the start.
    f->BotRetrocederFPClick();
    QVERIFY(f->ListTit->isVisible());
    QVERIFY(!f->places->TimerEstrellas->isActive());
    QCOMPARE(f->places->mapa->markerCount(), 0);
    f->BotRetrocederFPClick();
    QVERIFY(f->botTit2->isVisible());
    QVERIFY(!f->PanelSelec->isVisible());
  }

  void theRegionChoiceListsRegionsOnceAndPrintsTheRestInClickOrder() {
    p->t.ctx.navigation.Open(ScreenId::Form3, ScreenId::form0);
    const auto [title, region] = titleWithCentres();
    f->botTit2Click();
    for (int g = 1; g <= 8 && f->selectedTitle() == 0; ++g) {
      const auto items = GroupFamilies(p->t.state.content.fp, FpGrade::Middle, g, "");
      for (std::size_t k = 1; k < items.size(); ++k) {
        const auto lines = HeadTitleLines(p->t.state.content.fp.MiddleTitles, items[k].head);
        const auto at = std::find(lines.begin(), lines.end(), title);
        if (at == lines.end()) continue;
        f->ListPreFamMouseUp(g - 1);
        f->ListPreFamMouseUp(static_cast<int>(k));
        f->ListTitMouseUp(static_cast<int>(at - lines.begin()));
        break;
      }
    }
    QCOMPARE(f->selectedTitle(), title);
    f->regionChoice->Open();
    const int other = region == 1 ? 2 : 1;
    clickRegion(other);
    clickRegion(region);
    clickRegion(other);
    QCOMPARE(f->ListImp->count(), 2);
    QVERIFY(!f->places->reja->isVisible());  // a click while choosing lists no centres
    f->ListImpClick(0);
    QCOMPARE(ItemTexts(f->ListImp), QStringList{Ui(RegionCaption(p->t.state.content.university, region))});
    const QString pdf = QString::fromStdString(p->folder.path()) + "chosen.pdf";
    p->t.dialogs.answerPrinter(true, pdf);
    f->BotAceptarClick();
    QVERIFY(!f->PanelImp->isVisible());
    const QString text = testing::PdfText(pdf);
    QCOMPARE(text.count("***"), 2);  // one region heading: "***  NAME  ***"
  }

  void groupSixListsItsBarFamiliesAndBackReturnsToTheGroups() {
    p->t.ctx.navigation.Open(ScreenId::Form3, ScreenId::form0);
    f->botTit2Click();
    f->ListPreFamMouseUp(5);
    const QStringList items = ItemTexts(f->ListPreFam);
    QVERIFY(items.size() > 3);
    QVERIFY(!items[3].startsWith('|'));
    QCOMPARE(f->ListPreFam->height(), 301);
    f->ListPreFamMouseUp(0);
    QVERIFY(f->groupLevel());
    QCOMPARE(f->ListPreFam->count(), 8);
  }

  void aPlaceFromTheMapToItsCentresInAllGradesAndATitleRow() {
    p->t.ctx.navigation.Open(ScreenId::Form3, ScreenId::form0);
    f->botLug2Click();
    QVERIFY(f->places->PanelEstrellas->isVisible());
    QCOMPARE(f->PanelSelTit->text(), Ui(p->t.state.text(190)) + " - " + Ui(p->t.state.text(390)));
    showCentresOfAPlace();
    snap("grid");
    const QStringList rows = GridColumnTexts(f->places->reja);
    QVERIFY(rows.first().startsWith('-'));
    QVERIFY(f->BotTelefono->isVisible());
    QVERIFY(f->BotImprimir->isVisible());

    // The place report merges the telephones.
    const QString pdf = QString::fromStdString(p->folder.path()) + "place.pdf";
    p->t.dialogs.answerPrinter(true, pdf);
    f->BotImprimirClick();
    QVERIFY(testing::PdfText(pdf).contains(Ui(p->t.state.text(289)) + ": "));

    f->BotTelefonoClick();
    QVERIFY(f->places->allGrades());
    QCOMPARE(f->PanelSelTit->text(), Ui(p->t.state.text(190)) + " - " + Ui(p->t.state.text(391)));
    const QStringList all = GridColumnTexts(f->places->reja);
    QVERIFY(std::any_of(all.begin(), all.end(), [](const QString& t) { return t.startsWith("GM "); }));
    QCOMPARE(f->places->GridRowTitle(1), 0);  // no title jumps in all grades
    snap("all_grades");
    f->BotTelefonoClick();
    QVERIFY(!f->places->allGrades());

    // A place row does nothing; a title row opens its title.
    f->rejaDblClick(0);
    QVERIFY(f->byPlaceMode());
    f->rejaDblClick(1);
    QVERIFY(f->byTitleMode());
    QVERIFY(f->selectedTitle() > 0);
    QVERIFY(f->botRequisitos->isVisible());
  }

  // A title row of the centres grid opens its title; Back then shows the families of its group and the
  // titles of its family, the title current, and they answer clicks.
  void aGridTitleLeadsBackToItsFamilysTitles() {
    QTest::mouseClick(p->menu().LabelFPM, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    centresOfAPlaceByClicks(titleWithCentres().second);
    int row = 0;
    while (row < f->places->reja->rowCount() && f->places->GridRowTitle(row) == 0) ++row;
    QVERIFY(row < f->places->reja->rowCount());
    const int title = f->places->GridRowTitle(row);
    QVERIFY(testing::DoubleClickCell(f->places->reja, row));
    QCOMPARE(f->selectedTitle(), title);
    QVERIFY(f->byTitleMode());
    QVERIFY(testing::Click(f->BotRetrocederFP));
    QVERIFY(f->ListPreFam->isVisible());
    QVERIFY(f->ListTit->isVisible());
    QCOMPARE(f->ListPreFam->item(0)->text(), Ui(p->t.state.text(82)));
    const FpTables& fp = p->t.state.content.fp;
    QCOMPARE(f->ListTit->currentItem()->text(), Ui(TitleCaption(fp.MiddleTitles, title)));
    const int other = f->ListTit->count() > 1 ? (f->ListTit->currentRow() == 0 ? 1 : 0) : 0;
    const QString otherCaption = f->ListTit->item(other)->text();
    QVERIFY(testing::ClickRow(f->ListTit, other));
    QCOMPARE(Ui(TitleCaption(fp.MiddleTitles, f->selectedTitle())), otherCaption);
    QVERIFY(f->places->PanelEstrellas->isVisible());
    snap("grid_title_back");
  }

  void cataloniaByComarcaAndDistrictAndMadridByZone() {
    p->t.ctx.navigation.Open(ScreenId::Form3, ScreenId::form0);
    f->botLug2Click();
    // The keyboard names the regions one after the other.
    QTest::keyClick(f->places->mapa, Qt::Key_Down);
    QCOMPARE(f->places->hoverCode(), 1);
    QCOMPARE(f->places->PanelMapa->text(), Ui(RegionCaption(p->t.state.content.university, 1)));
    QTest::keyClick(f->places->mapa, Qt::Key_Up);
    QCOMPARE(f->places->hoverCode(), 19);
    clickRegion(9);
    QVERIFY(f->places->mapac->isVisible());
    QVERIFY(f->places->catalonia());
    const PointMasks& masks = *p->t.state.masks;
    // A comarca with centres of the grade fills the grid at once (no town list).
    const FpTables& fp = p->t.state.content.fp;
    int comarca = 0;
    for (int k = 1; k <= 41 && comarca == 0; ++k) {
      if (k == 37 || testing::MaskPixel(masks.mapac, k).isNull()) continue;
      PlaceSelection s;
      s.catalonia = true;
      s.comarca = k;
      if (!BuildCentresGrid({p->t.state.content.university, fp, FpGrade::Middle}, s, {}).rows.empty()) comarca = k;
    }
    QVERIFY(comarca > 0);
    const QPoint at = testing::MaskPixel(masks.mapac, comarca);
    f->places->mapacMouseMove(at.x(), at.y());
    QCOMPARE(f->places->PanelMapa->text(), Ui(ComarcaCaption(fp, comarca)));
    snap("catalonia");
    f->places->mapacClick();
    QVERIFY(f->places->placeChosen());
    QCOMPARE(f->PanelCarSel->text(), Ui(ComarcaCaption(fp, comarca)));
    // Comarca 37 lists its districts; position 4 does nothing.
    const QPoint district = testing::MaskPixel(masks.mapac, 37);
    if (!district.isNull()) {
      f->places->mapacMouseMove(district.x(), district.y());
      f->places->mapacClick();
      QVERIFY(f->places->listBarcelona->isVisible());
      const QString before = f->PanelCarSel->text();
      f->places->listBarcelonaClick(4);
      QCOMPARE(f->PanelCarSel->text(), before);
      f->places->BotCerrarClick();
      QVERIFY(!f->places->listBarcelona->isVisible());
    }
    // Back to the map, then Madrid.
    f->BotRetrocederFPClick();
    QVERIFY(f->places->PanelEstrellas->isVisible());
    clickRegion(13);
    QVERIFY(f->places->mapam->isVisible());
    // The keyboard steps through the zones and names each one.
    QTest::keyClick(f->places->mapam, Qt::Key_Down);
    QCOMPARE(f->places->hoverCode(), 1);
    QCOMPARE(f->places->PanelMapa->text(), Ui(ZoneCaption(fp, 1)));
    const QPoint zone = testing::MaskPixel(masks.mapam, 1);
    QVERIFY(!zone.isNull());
    f->places->mapamMouseMove(zone.x(), zone.y());
    QCOMPARE(f->places->PanelMapa->width(), 250);
    QVERIFY(!f->places->PanelMapa->text().isEmpty());
    snap("madrid");
    f->places->mapamClick();
    QCOMPARE(f->PanelCarSel->text(), QString("Madrid"));
  }

  void backStepsOutOfThePlaceView() {
    p->t.ctx.navigation.Open(ScreenId::Form3, ScreenId::form0);
    f->botLug2Click();
    const auto region = titleWithCentres().second;
    clickRegion(region);
    f->BotRetrocederFPClick();
    if (f->places->townsShown()) f->BotRetrocederFPClick();
    QVERIFY(f->places->PanelEstrellas->isVisible());
    f->BotRetrocederFPClick();
    QVERIFY(f->botLug2->isVisible());
    QVERIFY(!f->PanelSelec->isVisible());
  }

  void theQuestionnaireStepsToRecommendedTitlesAndTheirPrint() {
    f->setQuestionnaireMode(true);
    p->t.ctx.navigation.Open(ScreenId::Form3, ScreenId::form0);
    QCOMPARE(f->questionnaireStep(), 1);
    QCOMPARE(f->ListGM->count(), 11);
    f->BitFleGMdeClick();  // nothing marked: nothing happens
    QCOMPARE(f->questionnaireStep(), 1);
    for (int area = 0; area < 10; ++area) f->ListGM->item(area)->setSelected(true);
    f->BitFleGMdeClick();
    QCOMPARE(f->questionnaireStep(), 2);
    QVERIFY(f->ListGM2->count() > 0);
    for (int i = 0; i < 30 && f->TimerAyu->isActive(); ++i) f->TimerAyuTimer();
    snap("questionnaire_items");
    for (int i = 0; i < f->ListGM2->count(); ++i) f->ListGM2->item(i)->setSelected(true);
    f->BitFleGMdeClick();
    QCOMPARE(f->questionnaireStep(), 3);
    QVERIFY(f->ListGM->count() > 0);
    QVERIFY(!f->BitFleGMde->isVisible());
    for (int i = 0; i < 30 && f->TimerAyu->isActive(); ++i) f->TimerAyuTimer();
    QVERIFY(f->LabAyuGM->x() < 300);
    f->ListGMClick(0);
    QVERIFY(f->TimerReduce->isActive());
    for (int i = 0; i < 60 && f->TimerReduce->isActive(); ++i) f->TimerReduceTimer();
    QVERIFY(!f->TimerReduce->isActive());
    QVERIFY(!f->ListGM->isVisible());
    QCOMPARE(f->ListGM->geometry(), f->ListGM2->geometry());
    QVERIFY(f->ListPeque->isVisible());
    QVERIFY(f->places->PanelEstrellas->isVisible());
    QVERIFY(!f->botRequisitos->isVisible());
    const int before = f->questionnaireBuffer().lastRow();
    const FpPlaces places{p->t.state.content.university, p->t.state.content.fp, FpGrade::Middle};
    const auto offers = RegionsOfferingTitle(places, f->selectedTitle());
    for (int r = 1; r <= kRegionCount; ++r)
      if (offers[static_cast<std::size_t>(r)]) {
        clickRegion(r);
        QVERIFY(f->questionnaireBuffer().lastRow() > before + 5);
        break;
      }
    snap("questionnaire");
    // An empty name is asked again; the name heads the report.
    const QString pdf = QString::fromStdString(p->folder.path()) + "questionnaire.pdf";
    p->t.dialogs.answerExec(6, [](QDialog& d) { d.findChild<QLineEdit*>("EditNombre")->setText("  "); });
    p->t.dialogs.answerExec(6, [](QDialog& d) { d.findChild<QLineEdit*>("EditNombre")->setText("Ana Ruiz"); });
    p->t.dialogs.answerPrinter(true, pdf);
    f->BotImprimirCuesGMClick();
    QCOMPARE(p->t.dialogs.execAsked.size(), 2);
    const QString text = testing::PdfText(pdf);
    QVERIFY2(text.contains("Ana Ruiz"), qPrintable(text.left(300)));
    QVERIFY(text.contains(Ui(p->t.state.text(594)).trimmed()));
    f->BitFleGMizClick();
    QCOMPARE(f->questionnaireStep(), 2);
    f->BitFleGMizClick();
    QCOMPARE(f->questionnaireStep(), 1);
    QVERIFY(f->ListGM->item(9)->isSelected());  // the tenth area, kept as area 0, is marked again
    f->BotSalirCuesClick();
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
  }

  void theEleventhAreaOpensTheSearchByPlace() {
    f->setQuestionnaireMode(true);
    p->t.ctx.navigation.Open(ScreenId::Form3, ScreenId::form0);
    f->ListGM->item(0)->setSelected(true);
    f->ListGM->item(10)->setSelected(true);
    f->BitFleGMdeClick();
    QVERIFY(f->byPlaceMode());
    QVERIFY(f->places->PanelEstrellas->isVisible());
  }

  // The groups, families and titles from the keyboard: a current row shows, Down moves it, Enter chooses.
  void theTitleSearchFromTheKeyboard() {
    p->t.ctx.navigation.Open(ScreenId::Form3, ScreenId::form0);
    QVERIFY(testing::Click(f->botTit2));
    QCOMPARE(f->ListPreFam->currentRow(), 0);
    QTest::keyClick(f->ListPreFam, Qt::Key_Down);
    QCOMPARE(f->ListPreFam->currentRow(), 1);
    QTest::keyClick(f->ListPreFam, Qt::Key_Return);
    QVERIFY(!f->groupLevel());
    QCOMPARE(f->ListPreFam->item(0)->text(), Ui(p->t.state.text(82)));
    QCOMPARE(f->ListPreFam->currentRow(), 1);
    QTest::keyClick(f->ListPreFam, Qt::Key_Enter);
    QVERIFY(f->ListTit->isVisible());
    QCOMPARE(f->ListTit->currentRow(), 0);
    QTest::keyClick(f->ListTit, Qt::Key_Return);
    QVERIFY(f->selectedTitle() > 0);
    QVERIFY(f->places->PanelEstrellas->isVisible());
  }

  // A double click is one choice: on a group it lists the group's families and chooses none of them.
  void aDoubleClickChoosesOnce() {
    p->t.ctx.navigation.Open(ScreenId::Form3, ScreenId::form0);
    QVERIFY(testing::Click(f->botTit2));
    QVERIFY(testing::DoubleClickRow(f->ListPreFam, 1));
    QVERIFY(!f->groupLevel());
    QVERIFY(!f->ListTit->isVisible());
    QVERIFY(testing::DoubleClickRow(f->ListPreFam, 1));
    QVERIFY(f->ListTit->isVisible());
    QCOMPARE(f->selectedTitle(), 0);
  }

  // The questionnaire by clicks: a recommended title shows where it is taught with the questionnaire's own
  // way back (no back button); Esc steps back through the statements and the areas and then leaves the
  // questionnaire, so that the next visit by the door finds the start buttons alone.
  void theQuestionnaireByClicksAndEscBackOut() {
    openQuestionnaire();
    questionnaireToItsTitles();
    QVERIFY(f->ListGM->count() > 0);
    QVERIFY(testing::ClickRow(f->ListGM, 0));
    QVERIFY(f->selectedTitle() > 0);
    QVERIFY(f->places->PanelEstrellas->isVisible());
    QVERIFY(f->TimerReduce->isActive());
    QVERIFY(!f->BotRetrocederFP->isVisible());
    QVERIFY(f->BitFleGMiz->isVisible());
    testing::PressKey(f, Qt::Key_Escape);
    QCOMPARE(f->questionnaireStep(), 2);
    QVERIFY(f->ListGM2->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{f->PanelSelec, f->ListPreFam, f->ListGM, f->ListPeque,
                                                      f->places->PanelEstrellas})
      QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    QVERIFY(!f->TimerReduce->isActive());
    QCOMPARE(f->ListGM->geometry(), f->ListGM2->geometry());
    testing::PressKey(f, Qt::Key_Escape);
    QCOMPARE(f->questionnaireStep(), 1);
    QVERIFY(f->ListGM->isVisible());
    QVERIFY(f->ListGM->item(0)->isSelected());
    testing::PressKey(f, Qt::Key_Escape);
    QCOMPARE(p->shownScreens(), QStringList{"Form2"});
    QVERIFY(!f->TimerAyu->isActive());
    // Back by the questionnaires screen: the questionnaire afresh, nothing marked, no title left over.
    openQuestionnaire();
    QCOMPARE(f->questionnaireStep(), 1);
    QVERIFY(f->ListGM->selectedItems().isEmpty());
    for (QWidget* w : std::initializer_list<QWidget*>{f->PanelSelec, f->ListPeque, f->BitFleGMiz, f->botTit2,
                                                      f->places->PanelEstrellas})
      QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    testing::PressKey(f, Qt::Key_Escape);
    QCOMPARE(p->shownScreens(), QStringList{"Form2"});
    // Back by the menu's door: the start buttons alone.
    p->t.ctx.navigation.Return(ScreenId::Form2);
    QTest::mouseClick(p->menu().LabelFPM, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    QCOMPARE(p->shownScreens(), QStringList{"Form3"});
    verifyFreshStart();
  }

  // Statements that no title answers: the last step says so in its list and its help, and offers nothing
  // to click.
  void noTitleFitsTheStatementsAndTheLastStepSaysSo() {
    p->t.state.content.fp.MiddleTitleFacts = RecordBlock{kMiddleFactsBytes};
    openQuestionnaire();
    questionnaireToItsTitles();
    const QString none = Ui(p->t.state.text(820));
    QVERIFY(!none.isEmpty());
    QCOMPARE(ItemTexts(f->ListGM), QStringList{none});
    QCOMPARE(f->LabAyuGM->text(), none);
    QVERIFY(testing::ClickRow(f->ListGM, 0));
    QCOMPARE(f->selectedTitle(), 0);
    QVERIFY(!f->places->PanelEstrellas->isVisible());
    QVERIFY(f->BitFleGMiz->isVisible());
    snap("questionnaire_none");
  }

  // The window's close button asks whether to leave the program. Answered no, the questionnaire goes on
  // where it was (its list still shrinking); answered yes, the screen hides and none of its timers runs.
  void closingTheWindowDuringTheQuestionnaire() {
    openQuestionnaire();
    questionnaireToItsTitles();
    QVERIFY(f->TimerAyu->isActive());
    p->t.dialogs.answerExec(QuestionDialog::kNo);
    testing::CloseWindow(f);
    QVERIFY(f->isVisible());
    QVERIFY(f->TimerAyu->isActive());
    QVERIFY(testing::ClickRow(f->ListGM, 0));
    QVERIFY(f->TimerReduce->isActive());
    p->t.dialogs.answerExec(QuestionDialog::kYes);
    testing::CloseWindow(f);
    QVERIFY(!f->isVisible());
    for (QTimer* t : {f->TimerAyu, f->TimerReduce, f->heli, f->piloto, f->places->TimerEstrellas,
                      f->places->TimerParpadeo})
      QVERIFY2(!t->isActive(), qPrintable(t->objectName()));
  }

  // Left from a region's centres of a title by the back button or by Esc, step by step; the next visit, by
  // the door or by the guidance assistant, starts afresh and no timer ran while the screen was hidden.
  void leftHalfWayAndComingBack_data() {
    QTest::addColumn<bool>("byEsc");
    QTest::addColumn<bool>("fromAssistant");
    QTest::newRow("back button, door") << false << false;
    QTest::newRow("Esc, door") << true << false;
    QTest::newRow("back button, assistant") << false << true;
  }
  void leftHalfWayAndComingBack() {
    QFETCH(bool, byEsc);
    QFETCH(bool, fromAssistant);
    Navigator& nav = p->t.ctx.navigation;
    const auto comeIn = [&] {
      if (fromAssistant) {
        nav.Open(ScreenId::Form5, ScreenId::form0);
        nav.setGuidedMode(true);
        p->t.ctx.screens.Form5->BtGMClick();
        for (int i = 0; i < 400 && (f->heli->isActive() || f->piloto->isActive()); ++i) {
          if (f->heli->isActive()) f->heliTimer();
          if (f->piloto->isActive()) f->pilotoTimer();
        }
      } else {
        QTest::mouseClick(p->menu().LabelFPM, Qt::LeftButton, {}, QPoint(5, 5));
        p->finishDoor();
      }
    };
    comeIn();
    const auto [title, region] = titleWithCentres();
    openTitle(title);
    QVERIFY(f->places->TimerEstrellas->isActive());
    clickRegion(region);
    QVERIFY(f->places->reja->isVisible());
    QVERIFY(testing::LeaveStepByStep(f, byEsc, f->BotRetrocederFP, f->botSalir, 6));
    QCOMPARE(p->shownScreens(), QStringList{fromAssistant ? "Form5" : "form0"});
    QVERIFY(!f->places->TimerEstrellas->isActive());
    QVERIFY(!f->places->TimerParpadeo->isActive());
    comeIn();
    QCOMPARE(p->shownScreens(), QStringList{"Form3"});
    verifyFreshStart();
  }

  void shownTextsAreReadable() {
    p->t.ctx.navigation.Open(ScreenId::Form3, ScreenId::form0);
    f->botTit2Click();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(f->ListPreFam);
    QVERIFY(list);
    QVERIFY(list->childCount() >= 8);
    bool found = false;
    for (int i = 0; i < list->childCount(); ++i)
      found = found || list->child(i)->text(QAccessible::Name) == f->ListPreFam->item(0)->text();
    QVERIFY(found);
    QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(f->PanelSelTit);
    QCOMPARE(caption->text(QAccessible::Name), f->PanelSelTit->text());
  }
};

QTEST_MAIN(TestFpTitlesScreen)
#include "test_fp_titles_screen.moc"
