#include "gui/screens/fp/fp_by_region_screen.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>

#include "core/tables/links.h"
#include "core/text/text.h"
#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/platform/shadow_label.h"
#include "gui/screens/common/decoration.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/fp/fp_controls.h"
#include "gui/screens/fp/fp_family_lists.h"
#include "gui/screens/fp/fp_places_view.h"
#include "gui/screens/fp/fp_region_choice.h"
#include "gui/screens/fp/fp_widgets.h"
#include "gui/screens/common/app_context.h"

namespace brujula::gui {
namespace {

constexpr int kFamiliesHeight = 202;
constexpr int kGroupsHeight = 301;
const QRect kListArea(6, 6, 480, 440);
constexpr brujula::Colour kChosenMenu = 0x800080;
// The heading over the empty centres list says what to do until a region is chosen on the map.
constexpr int kTextChooseRegion = 905;

}  // namespace

FpByRegionScreen::FpByRegionScreen(AppContext& app) : FpGradeScreen(app, ScreenId::Form8, FpGrade::Higher) {
  app.services.higherTitleResult = this;
  DecorateScreen(*this);
  QWidget* c = client();
  LabelFP1 = new ShadowLabel(text(513), c);
  LabelFP1->setObjectName("LabelFP1");
  LabelFP1->setGeometry(40, 14, 720, 90);
  QFont big = NamedFont("Times New Roman", 48, true);
  big.setItalic(true);
  LabelFP1->setFont(big);
  LabelFP1->setCaptionColour(ToQColor(ColorYellow));
  LabelFP1->setShadowColour(ToQColor(ColorMaroon));
  LabelFP1->setShadowSize(3);
  labelCentro = new ShadowLabel("2015/16", c);
  labelCentro->setObjectName("labelCentro");
  labelCentro->setGeometry(800, 40, 180, 40);
  labelCentro->setFont(ScreenFont(15, true));
  labelCentro->setCaptionColour(ToQColor(ColorYellow));
  labelCentro->setShadowColour(ToQColor(ColorMaroon));

  PanelFP = MakeFpFrame(c, "PanelFP", QRect(392, 300, 260, 130), ColorPaleYellow);
  MenuFP1 = MakeFpButton(PanelFP, "MenuFP1", QRect(10, 10, 240, 33), text(316));
  MenuFP2 = MakeFpButton(PanelFP, "MenuFP2", QRect(10, 48, 240, 33), text(317));
  MenuFP3 = MakeFpButton(PanelFP, "MenuFP3", QRect(10, 86, 240, 33), text(82));
  connect(MenuFP1, &QAbstractButton::clicked, this, &FpByRegionScreen::MenuFP1Click);
  connect(MenuFP2, &QAbstractButton::clicked, this, &FpByRegionScreen::MenuFP2Click);
  connect(MenuFP3, &QAbstractButton::clicked, this, &FpByRegionScreen::menuFP3Click);

  PanelSelTit = MakeFpPanel(c, "PanelSelTit", QRect(30, 110, 492, 32), ColorGreen, ColorMaroon,
                            NamedFont("Times New Roman", 17, true));
  PanelCarSel = MakeFpPanel(c, "PanelCarSel", QRect(30, 145, 492, 36), ColorGreen, ColorMaroon,
                            NamedFont("Times New Roman", 20, true));
  PanelSel = MakeFpFrame(c, "PanelSel", QRect(30, 185, 492, 505), ColorGreen);
  ListPreFam = MakeFpList(PanelSel, "ListPreFam", QRect(6, 6, 480, kGroupsHeight), 30, ScreenFont(15, true));
  Labeltitulo = MakeFpLabel(PanelSel, "Labeltitulo", QRect(6, 6 + kFamiliesHeight + 4, 480, 22), text(307),
                            ScreenFont(10, true), ColorMaroon);
  ListTitFP = MakeFpList(PanelSel, "ListTitFP", QRect(6, 6 + kFamiliesHeight + 28, 480, 440 - kFamiliesHeight - 28),
                         23, ListFont(10));
  attachTitleSearch(ListTitFP, kFamiliesHeight, kGroupsHeight, [this](int row) { ListTitFPMouseUp(row); });
  listSelFP = MakeFpList(PanelSel, "listSelFP", kListArea, 18, ListFont(10));
  BotRetrocederFP = MakeFpButton(PanelSel, "BotRetrocederFP", QRect(6, 456, 110, 40), text(82));
  BotImprimir = MakeFpButton(PanelSel, "BotImprimir", QRect(122, 456, 110, 40), text(36));
  botTodaFP = MakeFpButton(PanelSel, "botTodaFP", QRect(238, 456, 120, 40), text(391));
  // It opens the education web page of the region chosen on the map.
  BotInternetC = MakeFpButton(PanelSel, "BotInternetC", QRect(364, 456, 122, 40), text(821));
  BotInternetC->setToolTip(text(174));
  BotInternetC->setAccessibleDescription(text(174));
  connect(BotRetrocederFP, &QAbstractButton::clicked, this, &FpByRegionScreen::BotRetrocederFPClick);
  connect(BotImprimir, &QAbstractButton::clicked, this, &FpByRegionScreen::BotImprimirClick);
  connect(botTodaFP, &QAbstractButton::clicked, this, &FpByRegionScreen::botTodaFPMouseUp);
  connect(BotInternetC, &QAbstractButton::clicked, this, &FpByRegionScreen::BotInternetCMouseUp);

  PanelFpTit = MakeFpFrame(c, "PanelFpTit", QRect(560, 185, 260, 262), ColorPaleYellow);
  const char* menuNames[] = {"", "MenuFpTit1", "MenuFpTit2", "MenuFpTit3", "MenuFpTit4", "MenuFpTit5", "MenuFpTit6",
                             "MenuFPTitEst"};
  const QString menuTexts[] = {QString(), text(317), text(277), text(319), text(298) + " " + text(46),
                               text(321), text(322), text(227)};
  MenuFpTit.assign(8, nullptr);
  for (int k = 1; k <= 7; ++k) {
    MenuFpTit[static_cast<std::size_t>(k)] =
        MakeFpButton(PanelFpTit, menuNames[k], QRect(10, 8 + (k - 1) * 36, 240, 32), menuTexts[k]);
  }
  connect(MenuFpTit[1], &QAbstractButton::clicked, this, &FpByRegionScreen::MenuFpTit1Click);
  connect(MenuFpTit[2], &QAbstractButton::clicked, this, &FpByRegionScreen::MenuFpTit2Click);
  connect(MenuFpTit[3], &QAbstractButton::clicked, this, &FpByRegionScreen::MenuFpTit3Click);
  connect(MenuFpTit[4], &QAbstractButton::clicked, this, &FpByRegionScreen::MenuFpTit4Click);
  connect(MenuFpTit[5], &QAbstractButton::clicked, this, &FpByRegionScreen::MenuFpTit5Click);
  connect(MenuFpTit[6], &QAbstractButton::clicked, this, &FpByRegionScreen::MenuFpTit6Click);
  connect(MenuFpTit[7], &QAbstractButton::clicked, this, &FpByRegionScreen::MenuFPTitEstClick);

  PanelEstadistica = MakeFpFrame(c, "PanelEstadistica", QRect(560, 455, 260, 154), ColorPaleYellow);
  ButtonEstad1 = MakeFpButton(PanelEstadistica, "ButtonEstad1", QRect(10, 8, 240, 32), text(228));
  ButtonEstad2 = MakeFpButton(PanelEstadistica, "ButtonEstad2", QRect(10, 44, 240, 32), text(231));
  ButtonEstadTrabajo = MakeFpButton(PanelEstadistica, "ButtonEstadTrabajo", QRect(10, 80, 240, 32), text(397));
  ButtonEstad3 = MakeFpButton(PanelEstadistica, "ButtonEstad3", QRect(10, 116, 240, 32), text(232));
  connect(ButtonEstad1, &QAbstractButton::clicked, this, &FpByRegionScreen::ButtonEstad1Click);
  connect(ButtonEstad2, &QAbstractButton::clicked, this, &FpByRegionScreen::ButtonEstad2Click);
  connect(ButtonEstadTrabajo, &QAbstractButton::clicked, this, &FpByRegionScreen::ButtonEstadTrabajoClick);
  connect(ButtonEstad3, &QAbstractButton::clicked, this, &FpByRegionScreen::ButtonEstad3Click);

  FpPlacesConfig config;
  config.grade = FpGrade::Higher;
  config.oneProvinceShortcut = false;
  config.gridModeText = 392;
  FpPlacesGeometry g;
  g.mapPanel = QRect(600, 185, 300, 215);
  g.detailMap = QRect(600, 185, 300, 380);
  g.barcelona = QRect(600, 410, 180, 257);
  g.closeButton = QRect(790, 410, 80, 28);
  g.grid = kListArea;
  attachPlaces(config, g, PanelSel, QRect(600, 410, 300, 250));
  places->onProvincesShown = [this] {
    BotInternetC->show();
    if (PanelSelTit->text() == text(kTextChooseRegion)) PanelSelTit->clear();  // the region is chosen
  };
  places->onPlaceShown = [this] {
    listSelFP->hide();
    // A province's town list has nothing to print yet: the print button waits for the centres.
    BotImprimir->setVisible(places->placeChosen());
    botTodaFP->show();
    PanelSelTit->setText(text(190) + " - " + text(places->allGrades() ? 391 : 392));
    botTodaFP->setText(text(places->allGrades() ? 392 : 391));
  };
  stopTimersWhileHidden({});

  for (QWidget* w : std::initializer_list<QWidget*>{PanelSel, PanelSelTit, PanelCarSel, PanelFpTit, PanelEstadistica,
                                                    PanelImp, BotImprimir, botTodaFP, BotInternetC, listSelFP,
                                                    ListTitFP, Labeltitulo})
    w->hide();
}

FpByRegionScreen::~FpByRegionScreen() {
  if (app().services.higherTitleResult == this) app().services.higherTitleResult = nullptr;
}

void FpByRegionScreen::resetToStart() {
  regionChoice->Close();
  places->HidePanelMapa();
  places->HideDetailMaps();
  places->StopMarkers();
  places->TimerParpadeo->stop();
  places->ClearGrid();
  places->ResetPlaces();
  places->setAllGrades(false);
  places->setGridTitlesEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{PanelSel, PanelSelTit, PanelCarSel, PanelFpTit, PanelEstadistica,
                                                    BotImprimir, botTodaFP, BotInternetC, listSelFP, ListTitFP,
                                                    Labeltitulo, ListPreFam, BotRetrocederFP, places->PanelEstrellas,
                                                    places->reja, places->ListSelLugFP})
    w->hide();
  byPlace_ = false;
  PanelFP->show();
  LabelFP1->show();
}

void FpByRegionScreen::ShowTitle(int line) {
  if (line < 1 || line > state().content.fp.HigherTitles.Count) return;
  resetToStart();
  MenuFP1Click();
  chooseTitle(line);
  MenuFpTit1Click();
}

void FpByRegionScreen::ReturnToSearch() {
  resetToStart();
  navigation().Return(screenId());
}

void FpByRegionScreen::PrepareFromMenu() {
  PanelFP->setVisible(!PanelSel->isVisible());
  LabelFP1->show();
}

void FpByRegionScreen::MenuFP1Click() {
  PanelFP->hide();
  PanelSel->show();
  PanelSelTit->show();
  PanelCarSel->hide();
  places->ResetPlaces();
  places->setByTitle(true);
  listSelFP->hide();
  places->reja->hide();
  titleSearch_->ShowGroups();
  ListPreFam->show();
  ListPreFam->setFocus();
  BotRetrocederFP->show();
  byPlace_ = false;
}

void FpByRegionScreen::MenuFP2Click() {
  byPlace_ = true;
  places->setByTitle(false);
  places->ResetPlaces();
  ListPreFam->hide();
  ListTitFP->hide();
  Labeltitulo->hide();
  listSelFP->hide();
  PanelFpTit->hide();
  PanelFP->hide();
  PanelSelTit->setText(text(kTextChooseRegion));
  PanelSelTit->show();
  PanelCarSel->clear();
  PanelCarSel->show();
  PanelSel->show();
  places->ClearGrid();
  places->reja->show();
  places->PanelEstrellas->show();
  BotRetrocederFP->show();
  places->setGridTitlesEnabled(true);
  places->setAllGrades(false);
  places->mapa->setFocus();
}

void FpByRegionScreen::menuFP3Click() {
  if (openedFromSearch()) {
    ReturnToSearch();
    return;
  }
  LabelFP1->hide();
  PanelFP->hide();
  navigation().Return(screenId());
}

void FpByRegionScreen::ListTitFPMouseUp(int position) { titleAt(position); }

void FpByRegionScreen::chooseTitle(int title) {
  ListPreFam->hide();
  ListTitFP->hide();
  Labeltitulo->hide();
  places->reja->hide();
  listSelFP->clear();
  listSelFP->show();
  BotRetrocederFP->show();
  selectedTitle_ = title;
  PanelCarSel->show();
  places->setByTitle(true, title);
  places->StartBlink(Ui(TitleCaption(state().content.fp.HigherTitles, title)));
  PanelSelTit->clear();
  PanelFpTit->show();
  for (int k = 1; k <= 7; ++k) {
    MenuFpTit[static_cast<std::size_t>(k)]->setFontColour(Qt::black);
    QFont f = MenuFpTit[static_cast<std::size_t>(k)]->font();
    f.setItalic(false);
    MenuFpTit[static_cast<std::size_t>(k)]->setFont(f);
  }
  MenuFpTit[1]->setFocus();
}

void FpByRegionScreen::markMenu(int button) {
  for (int k = 1; k <= 7; ++k) {
    GradientButton* b = MenuFpTit[static_cast<std::size_t>(k)];
    QFont f = b->font();
    f.setItalic(k == button);
    b->setFont(f);
    b->setFontColour(k == button ? ToQColor(kChosenMenu) : QColor(Qt::black));
  }
  PanelEstadistica->hide();
}

void FpByRegionScreen::showDetails(const std::vector<DetailLine>& lines, int heading) {
  PanelSelTit->setText(heading ? text(heading) : QString());
  places->reja->hide();
  listSelFP->show();
  FillDetailList(listSelFP, lines);
}

void FpByRegionScreen::MenuFpTit1Click() {
  markMenu(1);
  regionChoice->Close();
  places->MarkRegionsOfTitle(selectedTitle_, Ui(TitleCaption(state().content.fp.HigherTitles, selectedTitle_)));
  places->PanelEstrellas->show();
  PanelFpTit->hide();
  PanelFP->hide();
  BotRetrocederFP->show();
  places->mapa->setFocus();
}

void FpByRegionScreen::MenuFpTit2Click() {
  markMenu(2);
  showDetails(PlainLines(HigherRequirementTexts(state().content.fp, selectedTitle_)), 277);
}

void FpByRegionScreen::MenuFpTit3Click() {
  markMenu(3);
  showDetails(SubjectLines(HigherSubjectTexts(state().content.fp, state().textSlots, selectedTitle_)), 312);
}

void FpByRegionScreen::MenuFpTit4Click() {
  markMenu(4);
  showDetails(PlainLines(HigherInformationTexts(state().textSlots)), 717);
}

void FpByRegionScreen::MenuFpTit5Click() {
  markMenu(5);
  printTitleReport(std::nullopt);
}

void FpByRegionScreen::MenuFpTit6Click() {
  markMenu(6);
  BotRetrocederFP->show();
  listSelFP->hide();
  PanelFpTit->hide();
  PanelFP->hide();
  PanelCarSel->hide();
  places->TimerParpadeo->stop();
  titleSearch_->ShowAgain();
}

void FpByRegionScreen::MenuFPTitEstClick() {
  markMenu(7);
  PanelEstadistica->show();
}

int FpByRegionScreen::statisticsFamily() const {
  const int family = HigherTitleFact(state().content.fp, selectedTitle_, 24);
  return family == 0 ? 5 : family;
}

void FpByRegionScreen::openCharts() { navigation().Open(ScreenId::Estadisticas, screenId()); }

// The charts screen offers them; it is made the first time they are asked for.
JobsChartsService* FpByRegionScreen::jobsCharts() {
  EnsureScreen(app(), ScreenId::Estadisticas);
  return app().services.jobsCharts;
}

void FpByRegionScreen::ButtonEstad1Click() {
  if (JobsChartsService* charts = jobsCharts()) {
    charts->PrepareCentresChart(selectedTitle_);
    openCharts();
  }
}

void FpByRegionScreen::ButtonEstad2Click() {
  if (JobsChartsService* charts = jobsCharts()) {
    charts->PrepareFamilyChart(statisticsFamily(), false);
    openCharts();
  }
}

void FpByRegionScreen::ButtonEstadTrabajoClick() {
  if (JobsChartsService* charts = jobsCharts()) {
    charts->PrepareFamilyChart(statisticsFamily(), true);
    openCharts();
  }
}

void FpByRegionScreen::ButtonEstad3Click() {
  if (JobsChartsService* charts = jobsCharts()) {
    charts->PrepareStudiesAndJobsChart(statisticsFamily());
    openCharts();
  }
}

void FpByRegionScreen::botTodaFPMouseUp() {
  places->ToggleAllGrades();
  botTodaFP->setText(text(places->allGrades() ? 392 : 391));
}

void FpByRegionScreen::BotInternetCMouseUp() {
  const int region = places->selectedRegion();
  const UniversityTables& u = state().content.university;
  if (region < 1 || region > u.RegionWebCount) return;
  const std::string address = TrimBlanks(u.RegionWebs[static_cast<std::size_t>(region)]);
  if (address.empty()) return;
  const bool hasScheme = address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
  app().opener.openWebAddress(QString::fromStdString(hasScheme ? address : "http://" + address));
}

TitleReport FpByRegionScreen::titleReport(const ReportRegions& regions) const {
  return HigherTitleReport(places->places(), state().textSlots, selectedTitle_, regions);
}

void FpByRegionScreen::regionChoiceShown(bool open) {
  // The region choice and its map take the title menu's place until the regions are accepted.
  if (open) {
    PanelFpTit->hide();
    BotRetrocederFP->show();
  } else if (!PanelFpTit->isVisible()) {
    places->PanelEstrellas->hide();
    PanelFpTit->show();
  }
}

void FpByRegionScreen::BotImprimirClick() {
  if (byPlace_) ShowPlaceReport(*this, *places, FpGrade::Higher, true, listSelFP);
}

void FpByRegionScreen::BotRetrocederFPClick() {
  if (openedFromSearch()) {
    ReturnToSearch();
    return;
  }
  regionChoice->Close();
  BotImprimir->hide();
  places->HidePanelMapa();
  const bool mapShown = places->PanelEstrellas->isVisible();
  if (byPlace_ && places->townsShown()) {
    places->BackToProvinces();
    botTodaFP->hide();
    return;
  }
  if (!byPlace_) {
    places->reja->hide();
    PanelEstadistica->hide();
    if (mapShown) {
      places->PanelEstrellas->hide();
      places->StopMarkers();
      places->HideDetailMaps();
      PanelFpTit->show();
      listSelFP->show();
      return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{listSelFP, ListTitFP, Labeltitulo, PanelFpTit, BotRetrocederFP,
                                                      ListPreFam, PanelSel, PanelSelTit, PanelCarSel})
      w->hide();
    places->TimerParpadeo->stop();
    PanelFP->show();
    return;
  }
  if (mapShown) {
    places->setGridTitlesEnabled(false);
    places->HideDetailMaps();
    places->StopMarkers();
    for (QWidget* w : std::initializer_list<QWidget*>{places->PanelEstrellas, PanelSel, places->reja, BotRetrocederFP,
                                                      PanelSelTit, PanelCarSel, places->ListSelLugFP, BotInternetC,
                                                      botTodaFP})
      w->hide();
    PanelFP->show();
    byPlace_ = false;
    return;
  }
  places->ClearGrid();
  places->reja->hide();
  places->PanelEstrellas->show();
  places->HideDetailMaps();
  places->ListSelLugFP->hide();
  BotInternetC->hide();
  botTodaFP->hide();
  places->setAllGrades(false);
  places->ResetPlaces();
  PanelCarSel->clear();
  PanelSelTit->setText(text(kTextChooseRegion));
  places->mapa->setFocus();
}

void FpByRegionScreen::leaveGridForTitle() {
  places->PanelEstrellas->hide();
  BotImprimir->hide();
  botTodaFP->hide();
  BotInternetC->hide();
}

void FpByRegionScreen::EscapePressed() {
  if (BotRetrocederFP->isVisible())
    BotRetrocederFPClick();
  else if (PanelFP->isVisible())
    menuFP3Click();
}

}  // namespace brujula::gui
