#include "gui/screens/fp/basic_fp_screen.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>

#include "core/text/text.h"
#include "core/views/fp/fp_print.h"
#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/resources/icons.h"
#include "gui/screens/common/decoration.h"
#include "gui/screens/common/help_assistant.h"
#include "gui/screens/common/hidden_timers.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/fp/fp_controls.h"
#include "gui/screens/fp/fp_places_view.h"
#include "gui/screens/fp/fp_widgets.h"

namespace brujula::gui {
namespace {

constexpr int kFamilyItemHeight = 27;
constexpr int kTitleItemHeight = 18;
// The family list is as wide as its longest name in any language; the titles open to its right.
const QRect kFamilies(40, 170, 505, 9 * kFamilyItemHeight + 6);
constexpr int kTitlesLeft = 560;
constexpr int kTitlesWidth = 420;
const QRect kDetails(40, 170, 470, 400);

}  // namespace

BasicFpScreen::BasicFpScreen(AppContext& app) : ContentScreen(app, ScreenId::FIniPro) {
  app.services.basicGrade = this;
  app.services.basicTitleResult = this;
  DecorateScreen(*this);
  QWidget* c = client();
  const ProgramState& s = state();
  const std::string line53 = s.informaLCount >= 53 ? TrimBlanks(Utf8Mid(s.informaL[53], 4, 100)) : std::string();
  LabelFPIp1 = MakeFpLabel(c, "LabelFPIp1", QRect(40, 18, 760, 42), Ui(line53), ScreenFont(22, true), ColorNavy);
  LabelAno = MakeFpLabel(c, "LabelAno", QRect(40, 58, 500, 38), text(175) + "  2015/16", ScreenFont(22), ColorMaroon);

  PanelSelTit0 = MakeFpPanel(c, "PanelSelTit0", QRect(40, 130, kFamilies.width(), 34), ColorGreen, ColorNavy,
                             NamedFont("Times New Roman", 16, true));
  PanelSelTit0->setText(text(577).trimmed());
  ListSelFp = MakeFpList(c, "ListSelFp", kFamilies, kFamilyItemHeight, NamedFont("Comic Sans MS", 16));
  ListSelFp->setCursor(Qt::PointingHandCursor);
  ListSelFp->setMouseTracking(true);
  const std::vector<std::string> names = BasicFamilyNames(s.content.fp);
  for (std::size_t k = 0; k < names.size(); ++k) {
    FpItemLook look;
    look.icon = MenuIcon(BasicFamilyIcon(s.content.fp, static_cast<int>(k) + 1));
    look.textLeft = 35;
    AddFpItem(ListSelFp, Ui(names[k]), look);
  }
  connect(ListSelFp, &QListWidget::itemEntered, this,
          [this](QListWidgetItem* item) { ListSelFpMouseMove(ListSelFp->row(item)); });
  OnRowChosen(ListSelFp, [this](int row) { ListSelFpMouseUp(row); });

  Labeltitulo = MakeFpLabel(c, "Labeltitulo", QRect(kTitlesLeft, 150, kTitlesWidth, 24), text(487), NamedFont("Comic Sans MS", 12),
                            ColorRed);
  ListTitFP = MakeFpList(c, "ListTitFP", QRect(kTitlesLeft, 175, kTitlesWidth, 200), kTitleItemHeight,
                         NamedFont("Times New Roman", 11, true));
  ListTitFP->setMouseTracking(true);
  connect(ListTitFP, &QListWidget::itemEntered, this,
          [this](QListWidgetItem* item) { ListTitFPMouseMove(ListTitFP->row(item)); });
  connect(ListTitFP, &QListWidget::currentRowChanged, this, [this](int row) { ListTitFPMouseMove(row); });
  OnRowChosen(ListTitFP, [this](int row) { ListTitFPMouseUp(row); });
  ListFPExpli = MakeFpList(c, "ListFPExpli", QRect(kTitlesLeft, 380, kTitlesWidth, 6 * 15 + 8), 15, ListFont(9));
  ListFPExpli->setCursor(Qt::ForbiddenCursor);

  PanelSelTit = MakeFpPanel(c, "PanelSelTit", QRect(40, 100, 470, 32), ColorGreen, ColorYellow,
                            NamedFont("Times New Roman", 16, true));
  PanelCarSel = MakeFpPanel(c, "PanelCarSel", QRect(40, 134, 470, 34), ColorGreen, ColorYellow,
                            NamedFont("Times New Roman", 16, true));
  Listsel = MakeFpList(c, "Listsel", kDetails, 18, ListFont(10));

  BotLug = MakeFpButton(c, "BotLug", QRect(40, 600, 180, 35), text(584));
  BotRequisitos = MakeFpButton(c, "BotRequisitos", QRect(40, 600, 150, 35), text(277));
  BotTra = MakeFpButton(c, "BotTra", QRect(200, 600, 150, 35), text(278));
  BotAsig = MakeFpButton(c, "BotAsig", QRect(360, 600, 150, 35), text(30));
  BotImprimir = MakeFpButton(c, "BotImprimir", QRect(560, 600, 120, 35), text(36));
  BotRetrocederFP = MakeFpButton(c, "BotRetrocederFP", QRect(830, 600, 145, 35), text(82));
  connect(BotLug, &QAbstractButton::clicked, this, &BasicFpScreen::BotLugClick);
  connect(BotRequisitos, &QAbstractButton::clicked, this, &BasicFpScreen::BotRequisitosClick);
  connect(BotTra, &QAbstractButton::clicked, this, &BasicFpScreen::BotTraClick);
  connect(BotAsig, &QAbstractButton::clicked, this, &BasicFpScreen::botAsigClick);
  connect(BotImprimir, &QAbstractButton::clicked, this, &BasicFpScreen::BotImprimirClick);
  connect(BotRetrocederFP, &QAbstractButton::clicked, this, &BasicFpScreen::BotRetrocederFPClick);

  FpPlacesConfig config;
  config.grade = FpGrade::Basic;
  config.detailMaps = false;
  config.markers = false;
  config.gridModeText = 294;
  FpPlacesGeometry g;
  g.mapPanel = QRect(600, 170, 303, 223);
  g.detailMap = QRect(600, 170, 303, 400);
  g.barcelona = QRect(600, 400, 180, 257);
  g.closeButton = QRect(790, 400, 80, 28);
  g.grid = kDetails;
  places = new FpPlacesView(*this, config, g, c, PanelSelTit, PanelCarSel, Listsel);
  places->onPlaceShown = [this] {
    Listsel->hide();
    // A province's town list has nothing to print yet: the print button waits for the centres.
    BotImprimir->setVisible(places->placeChosen());
    BotRetrocederFP->show();
    PanelSelTit->setText(text(190) + " - " + text(294));
  };

  HelpAssistantParts parts = BuildHelpPanel(c, "PanelAyuda", QRect(40, 430, kFamilies.width(), 150), 7, this);
  PanelAyuda = parts.panel;
  TimerAyuda = parts.TimerAyuda;
  connect(TimerAyuda, &QTimer::timeout, this, &BasicFpScreen::TimerAyudaTimer);
  TimerAyu = new QTimer(this);
  TimerAyu->setObjectName("TimerAyu");
  TimerAyu->setInterval(200);
  connect(TimerAyu, &QTimer::timeout, this, &BasicFpScreen::TimerAyuTimer);
  parts.secondTimer = TimerAyu;
  assistant_ = std::make_unique<HelpAssistant>(AssistantVariant::InitialQualification, parts, state().assistant,
                                               state(), app.pictures.assistantFrames);

  for (QWidget* w : std::initializer_list<QWidget*>{ListTitFP, Labeltitulo, ListFPExpli, Listsel, PanelSelTit,
                                                    PanelCarSel, BotRequisitos, BotTra, BotAsig, BotImprimir})
    w->hide();
  hiddenTimers_ = new HiddenTimers(this, {TimerAyuda, TimerAyu, places->TimerParpadeo});
  // The assistant speaks when the screen first shows, not while it waits hidden.
  assistant_->Start();
  hiddenTimers_->Pause();
}

BasicFpScreen::~BasicFpScreen() {
  if (app().services.basicGrade == this) app().services.basicGrade = nullptr;
  if (app().services.basicTitleResult == this) app().services.basicTitleResult = nullptr;
}

QString BasicFpScreen::text(int n) const { return Display(state().text(n)); }

void BasicFpScreen::PrepareFromMenu() {
  if (byTitle_ || byPlace_) return;
  ListSelFp->show();
  BotLug->show();
  BotRetrocederFP->show();
  PanelSelTit0->show();
}

void BasicFpScreen::TimerAyudaTimer() { assistant_->Tick(); }

void BasicFpScreen::TimerAyuTimer() {
  const BlinkTick tick = StepBlink(headingBlink_, 12);
  PanelSelTit0->setText(tick.shown ? text(577).trimmed() : QString());
  if (tick.stop) TimerAyu->stop();
}

void BasicFpScreen::ListSelFpMouseMove(int position) {
  if (ListTitFP->isVisible() || position < 0) return;
  ListSelFp->setCurrentRow(position);
}

void BasicFpScreen::ListSelFpMouseUp(int position) {
  if (position < 0 || position >= kBasicFamilies) return;
  family_ = position + 1;
  ListSelFp->setCurrentRow(position);
  const FpTables& fp = state().content.fp;
  if (BasicFamilyIsPlaceSearch(fp, family_)) {
    BotLugClick();
    return;
  }
  titleItems_ = BasicFamilyTitles(fp, family_);
  ListTitFP->clear();
  for (const BasicTitleItem& item : titleItems_) {
    FpItemLook look;
    if (item.onMaroon) {
      look.fill = ToQColor(ColorMaroon);
      look.text = ToQColor(ColorCream);
      look.textLeft = 2;
    } else {
      look.icon = UniversityIcon(3);
    }
    look.value = item.title;
    AddFpItem(ListTitFP, Ui(item.text), look);
  }
  // The list opens beside the clicked family; kept inside the screen when it would run past its bottom.
  const int itemTop = kFamilies.top() + position * kFamilyItemHeight;
  const int height = kTitleItemHeight * static_cast<int>(titleItems_.size()) + 16;
  const int maxHeight = 560 - 24 - 100;
  const int shown = std::min(height, maxHeight);
  const int top = std::clamp(itemTop, 150 + 25, 560 - shown - 100);
  ListTitFP->setGeometry(kTitlesLeft, top, kTitlesWidth, shown);
  Labeltitulo->move(kTitlesLeft, top - 25);
  ListFPExpli->move(kTitlesLeft, top + shown + 5);
  ListFPExpli->clear();
  hoverRow_ = -1;
  ListTitFP->show();
  Labeltitulo->show();
  ListFPExpli->show();
  ListTitFP->setFocus();
}

void BasicFpScreen::ListTitFPMouseMove(int position) {
  if (position < 0 || position >= static_cast<int>(titleItems_.size()) || position == hoverRow_) return;
  hoverRow_ = position;
  ListTitFP->setCurrentRow(position);
  const BasicTitleItem& item = titleItems_[static_cast<std::size_t>(position)];
  if (item.subheading) return;
  ListFPExpli->clear();
  for (const std::string& line : BasicHoverLines(state().content.fp, state().textSlots, item.title)) {
    FpItemLook look;
    look.textLeft = 4;
    AddFpItem(ListFPExpli, Ui(TrimTrailingSpaces(line)), look);
  }
}

void BasicFpScreen::ListTitFPMouseUp(int position) {
  if (position < 0 || position >= static_cast<int>(titleItems_.size())) return;
  const BasicTitleItem& item = titleItems_[static_cast<std::size_t>(position)];
  if (item.subheading) return;
  selectedTitle_ = item.title;
  for (QWidget* w : std::initializer_list<QWidget*>{BotLug, ListTitFP, ListFPExpli, Labeltitulo, ListSelFp, PanelAyuda,
                                                    PanelSelTit0})
    w->hide();
  places->PanelEstrellas->show();
  Listsel->clear();
  Listsel->show();
  PanelSelTit->clear();
  PanelSelTit->show();
  for (QWidget* w : std::initializer_list<QWidget*>{BotRequisitos, BotAsig, BotTra, BotImprimir, PanelCarSel,
                                                    BotRetrocederFP})
    w->show();
  byTitle_ = true;
  byPlace_ = false;
  places->setByTitle(true, selectedTitle_);
  places->StartBlink(Ui(BasicTitleCaption(state().content.fp, selectedTitle_)));
  BotRequisitos->setFocus();
}

void BasicFpScreen::showDetails(const std::vector<std::string>& lines, int heading) {
  PanelSelTit->setText(text(heading));
  places->reja->hide();
  Listsel->show();
  Listsel->clear();
  Listsel->setFont(ListFont(10));
  for (const BasicDetailLine& line : BasicDetailMarks(lines)) {
    FpItemLook look;
    look.textLeft = 18;
    if (line.bullet) look.icon = UniversityIcon(3);
    if (line.blue) look.text = ToQColor(ColorBlue);
    AddFpItem(Listsel, Ui(line.text), look);
  }
  Listsel->scrollToTop();
}

void BasicFpScreen::BotRequisitosClick() {
  showDetails(BasicRequirementTexts(state().informaL, state().informaLCount), 29);
}

void BasicFpScreen::BotTraClick() {
  // The jobs go under the jobs heading, not the modules' one.
  showDetails(BasicJobTexts(state().content.fp, state().informaL, state().informaLCount, state().textSlots,
                            selectedTitle_),
              199);
}

void BasicFpScreen::botAsigClick() {
  showDetails(BasicSubjectTexts(state().content.fp, state().informaL, state().informaLCount, selectedTitle_), 312);
}

void BasicFpScreen::BotLugClick() {
  byPlace_ = true;
  byTitle_ = false;
  places->setByTitle(false);
  places->ResetPlaces();
  places->PanelEstrellas->show();
  PanelSelTit->setText(text(190));
  PanelSelTit->show();
  for (QWidget* w : std::initializer_list<QWidget*>{ListSelFp, PanelSelTit0, PanelAyuda, ListTitFP, ListFPExpli,
                                                    Labeltitulo, BotLug, Listsel})
    w->hide();
  places->ClearGrid();
  places->reja->show();
  BotRetrocederFP->show();
  PanelCarSel->clear();
  PanelCarSel->show();
  places->mapa->setFocus();
}

void BasicFpScreen::resetToStart() {
  places->HidePanelMapa();
  places->TimerParpadeo->stop();
  places->ClearGrid();
  places->ResetPlaces();
  for (QWidget* w : std::initializer_list<QWidget*>{BotRequisitos, BotAsig, BotTra, BotImprimir, ListTitFP, ListFPExpli,
                                                    Labeltitulo, Listsel, places->reja, places->PanelEstrellas,
                                                    places->ListSelLugFP, PanelSelTit, PanelCarSel})
    w->hide();
  byTitle_ = byPlace_ = false;
  hoverRow_ = -1;
  PrepareFromMenu();
}

void BasicFpScreen::ShowBasicTitle(int title) {
  const FpTables& fp = state().content.fp;
  for (int family = 1; family <= kBasicFamilies; ++family) {
    if (BasicFamilyIsPlaceSearch(fp, family)) continue;
    const std::vector<BasicTitleItem> items = BasicFamilyTitles(fp, family);
    for (std::size_t row = 0; row < items.size(); ++row) {
      if (items[row].subheading || items[row].title != title) continue;
      // As the student gets there: the family, then the title in its list. The assistant's greeting is
      // about choosing a family: it does not come back over the title.
      resetToStart();
      TimerAyuda->stop();
      ListSelFpMouseUp(family - 1);
      ListTitFP->setCurrentRow(static_cast<int>(row));
      ListTitFPMouseUp(static_cast<int>(row));
      return;
    }
  }
}

void BasicFpScreen::ReturnToSearch() {
  resetToStart();
  returnToCaller();
}

void BasicFpScreen::returnToCaller() {
  PanelAyuda->hide();
  PanelSelTit0->hide();
  BotRetrocederFP->hide();
  byTitle_ = byPlace_ = false;
  navigation().Return(screenId());
}

void BasicFpScreen::BotRetrocederFPClick() {
  if (openedFromSearch()) {
    ReturnToSearch();
    return;
  }
  places->HidePanelMapa();
  if (places->townsShown() && places->provinceCount() == 1) places->ResetPlaces();
  if (byPlace_ && places->townsShown() && places->provinceCount() > 1) {
    places->BackToProvinces();
    BotImprimir->hide();
    return;
  }
  if (byPlace_) {
    const bool mapShown = places->PanelEstrellas->isVisible();
    for (QWidget* w : std::initializer_list<QWidget*>{places->ListSelLugFP, places->reja, PanelSelTit, PanelCarSel,
                                                      BotImprimir, Listsel})
      w->hide();
    places->ClearGrid();
    places->ResetPlaces();
    if (mapShown) {
      places->PanelEstrellas->hide();
      ListSelFp->show();
      BotLug->show();
      PanelSelTit0->show();
      returnToCaller();
    } else {
      places->PanelEstrellas->show();
      places->reja->show();
      PanelSelTit->show();
      PanelSelTit->setText(text(190));
      PanelCarSel->show();
      places->mapa->setFocus();
    }
    return;
  }
  for (QWidget* w : std::initializer_list<QWidget*>{BotRequisitos, BotAsig, BotTra, BotImprimir, BotLug, ListFPExpli,
                                                    places->reja, Listsel, Labeltitulo, places->PanelEstrellas,
                                                    PanelSelTit, PanelCarSel})
    w->hide();
  places->TimerParpadeo->stop();
  if (ListSelFp->isVisible()) {
    ListTitFP->hide();
    returnToCaller();
    return;
  }
  byTitle_ = false;
  ListSelFp->show();
  PanelSelTit0->show();
  BotLug->show();
  BotRetrocederFP->show();
  ListSelFp->setFocus();
}

void BasicFpScreen::BotImprimirClick() {
  const FpPlaces tables = places->places();
  if (byTitle_) {
    TitleReport report = BasicTitleReport(tables, state().informaL, state().informaLCount, state().textSlots,
                                          selectedTitle_);
    places->reja->hide();
    PreviewAndPrint(*this, report.buffer, Listsel);
    return;
  }
  ShowPlaceReport(*this, *places, FpGrade::Basic, false, Listsel);
}

bool BasicFpScreen::FormCloseQuery() {
  return hiddenTimers_->PausedWhile([this] { return navigation().ConfirmLeave(this); });
}

}  // namespace brujula::gui
