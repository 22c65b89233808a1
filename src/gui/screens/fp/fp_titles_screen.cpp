/*
 * Runs the intermediate-grade titles screen, where the user looks for a title by name, by place on
 * the maps, or through a questionnaire that recommends titles. The constructor builds the controls
 * of all these ways once, and from then on each handler moves between views by hiding and showing
 * them. The flags byTitle_ and byPlace_ and the pair questionnaireMode_ and questionnaireStep_ say
 * where the user is, and the back, print and Esc handlers branch on them, so whoever changes the
 * view must keep them in step. Map, grid and caption work goes to the shared places view, which
 * calls back when a place or a region's centres are shown.
 */
#include "gui/screens/fp/fp_titles_screen.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>

#include "core/tables/links.h"
#include "core/text/text.h"
#include "core/views/fp/fp_questionnaire.h"
#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/resources/icons.h"
#include "gui/screens/common/decoration.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/dialogs/question_dialog.h"
#include "gui/screens/fp/fp_controls.h"
#include "gui/screens/fp/fp_family_lists.h"
#include "gui/screens/fp/fp_places_view.h"
#include "gui/screens/fp/fp_region_choice.h"
#include "gui/screens/fp/fp_widgets.h"

namespace brujula::gui {
namespace {

// Labeltitulo and ListTit are placed from this height, so that they fall under a first list of
// 169: the label at 74 + 169 + 6 = 249 and the title list at 74 + 169 + 33 = 276, inside
// PanelSelec.
constexpr int kFamiliesHeight = 169;
constexpr int kGroupsHeight = 301;
const QRect kPanelSelec(40, 130, 489, 433);
// Shared by listSelFP and the centres grid, which lie on top of each other in PanelSelec; code
// that shows one of them has to hide the other.
const QRect kListArea(7, 74, 474, 352);

}  // namespace

// Each service pointer is cleared only if it still points to this screen, so that destroying it
// does not wipe out another object registered in the meantime.
FpTitlesScreen::~FpTitlesScreen() {
  if (app().services.fpQuestionnaire == this) app().services.fpQuestionnaire = nullptr;
  if (app().services.middleTitleResult == this) app().services.middleTitleResult = nullptr;
  if (app().services.townCentres == this) app().services.townCentres = nullptr;
}

// Builds every control, then hides what does not belong to the start. The start buttons are left
// out of that last loop because FormActivate decides how they appear. The places view must be
// attached before its callbacks are set, and the callbacks capture this, so they count on the
// screen being alive when the view calls them.
FpTitlesScreen::FpTitlesScreen(AppContext& app) : FpGradeScreen(app, ScreenId::Form3, FpGrade::Middle) {
  app.services.fpQuestionnaire = this;
  app.services.middleTitleResult = this;
  app.services.townCentres = this;
  DecorateScreen(*this);
  QWidget* c = client();
  LabelFP1 = MakeFpLabel(c, "LabelFP1", QRect(40, 28, 700, 50), text(512), NamedFont("Times New Roman", 28, true),
                         ColorNavy);
  LabelAno = MakeFpLabel(c, "LabelAno", QRect(40, 80, 400, 30), text(175) + "  2015/16", ScreenFont(14, true),
                         ColorMaroon);

  botTit2 = MakeFpButton(c, "botTit2", QRect(433, 280, 158, 45), text(190));
  botLug2 = MakeFpButton(c, "botLug2", QRect(433, 345, 158, 45), text(276));
  botSalir = MakeFpButton(c, "botSalir", QRect(433, 410, 158, 45), text(54));
  connect(botTit2, &QAbstractButton::clicked, this, &FpTitlesScreen::botTit2Click);
  connect(botLug2, &QAbstractButton::clicked, this, &FpTitlesScreen::botLug2Click);
  connect(botSalir, &QAbstractButton::clicked, this, &FpTitlesScreen::botSalirClick);

  PanelSelec = MakeFpFrame(c, "PanelSelec", kPanelSelec, ColorPaleYellow);
  const QFont heading = NamedFont("Times New Roman", 16, true);
  PanelSelTit = MakeFpPanel(PanelSelec, "PanelSelTit", QRect(7, 4, 474, 30), ColorGreen, ColorNavy, heading);
  PanelCarSel = MakeFpPanel(PanelSelec, "PanelCarSel", QRect(7, 37, 474, 32), ColorGreen, ColorNavy, heading);
  ListPreFam = MakeFpList(PanelSelec, "ListPreFam", QRect(7, 74, 474, kGroupsHeight), 30, ScreenFont(15, true));
  Labeltitulo = MakeFpLabel(PanelSelec, "Labeltitulo", QRect(7, 74 + kFamiliesHeight + 6, 474, 26), text(307),
                            NamedFont("Comic Sans MS", 13), ColorRed);
  ListTit = MakeFpList(PanelSelec, "ListTit", QRect(7, 74 + kFamiliesHeight + 33, 474, 424 - kFamiliesHeight - 74),
                       23, ListFont(10));
  attachTitleSearch(ListTit, kFamiliesHeight, kGroupsHeight, [this](int row) { ListTitMouseUp(row); });
  listSelFP = MakeFpList(PanelSelec, "listSelFP", kListArea, 18, ListFont(10));

  botRequisitos = MakeFpButton(c, "botRequisitos", QRect(40, 578, 153, 35), text(29));
  BotPuesto = MakeFpButton(c, "BotPuesto", QRect(208, 578, 153, 35), text(191));
  botAsig = MakeFpButton(c, "botAsig", QRect(376, 578, 153, 35), text(30));
  BotImprimir = MakeFpButton(c, "BotImprimir", QRect(560, 578, 120, 35), text(36));
  BotTelefono = MakeFpButton(c, "BotTelefono", QRect(690, 578, 120, 35), text(391));
  BotRetrocederFP = MakeFpButton(c, "BotRetrocederFP", QRect(830, 578, 145, 35), text(82));
  connect(botRequisitos, &QAbstractButton::clicked, this, &FpTitlesScreen::BotRequisitosClick);
  connect(BotPuesto, &QAbstractButton::clicked, this, &FpTitlesScreen::BotPuestoClick);
  connect(botAsig, &QAbstractButton::clicked, this, &FpTitlesScreen::botAsigClick);
  connect(BotImprimir, &QAbstractButton::clicked, this, &FpTitlesScreen::BotImprimirClick);
  connect(BotTelefono, &QAbstractButton::clicked, this, &FpTitlesScreen::BotTelefonoClick);
  connect(BotRetrocederFP, &QAbstractButton::clicked, this, &FpTitlesScreen::BotRetrocederFPClick);

  FpPlacesConfig config;
  config.grade = FpGrade::Middle;
  FpPlacesGeometry g;
  g.mapPanel = QRect(580, 130, 300, 215);
  g.detailMap = QRect(580, 130, 300, 380);
  g.barcelona = QRect(600, 360, 180, 257);
  g.closeButton = QRect(790, 360, 80, 28);
  g.grid = kListArea;
  attachPlaces(config, g, PanelSelec, QRect(580, 360, 300, 250));
  places->onPlaceShown = [this] {
    listSelFP->hide();
    PanelSelec->show();
    BotRetrocederFP->show();
    // A province's town list has nothing to print yet: the print button waits for the centres.
    BotImprimir->setVisible(places->placeChosen());
    BotTelefono->show();
    // The panel names the mode in force and the button the mode a click would lead to: with all
    // grades on, the panel ends in text 391 and the button reads 390; in normal mode it is the
    // other way round.
    PanelSelTit->setText(text(190) + " - " + text(places->allGrades() ? 391 : 390));
    BotTelefono->setText(text(places->allGrades() ? 390 : 391));
  };

  ListGM = MakeFpList(c, "ListGM", QRect(40, 130, 500, 440), 30, ListFont(10));
  // Several areas can be marked in the first step. The same list later shows the recommended
  // titles with single selection, and showAreas puts the multiple selection back.
  ListGM->setSelectionMode(QAbstractItemView::MultiSelection);
  OnRowChosen(ListGM, [this](int row) { ListGMClick(row); });
  ListGM2 = MakeFpList(c, "ListGM2", QRect(40, 130, 500, 440), 22, ListFont(9));
  ListGM2->setSelectionMode(QAbstractItemView::MultiSelection);
  connect(ListGM2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListGM2Click(ListGM2->row(item)); });
  LabelPeque = MakeFpLabel(c, "LabelPeque", QRect(600, 370, 380, 24), text(395), ScreenFont(10, true), ColorNavy);
  ListPeque = MakeFpList(c, "ListPeque", QRect(580, 400, 400, 160), 18, ListFont(9));
  OnRowChosen(ListPeque, [this](int row) { ListPequeClick(row); });
  LabAyuGM = MakeFpLabel(c, "LabAyuGM", QRect(560, 670, 420, 80), QString(), NamedFont("Comic Sans MS", 12), ColorNavy);
  LabAyuGM->setWordWrap(true);
  SetBackground(LabAyuGM, ColorYellow);
  BitFleGMiz = MakeFpButton(c, "BitFleGMiz", QRect(40, 578, 60, 35), "<");
  BitFleGMde = MakeFpButton(c, "BitFleGMde", QRect(480, 578, 60, 35), ">");
  BotImprimirCuesGM = MakeFpButton(c, "BotImprimirCuesGM", QRect(560, 578, 120, 35), text(36));
  BotSalirCues = MakeFpButton(c, "BotSalirCues", QRect(830, 625, 145, 35), text(82));
  connect(BitFleGMiz, &QAbstractButton::clicked, this, &FpTitlesScreen::BitFleGMizClick);
  connect(BitFleGMde, &QAbstractButton::clicked, this, &FpTitlesScreen::BitFleGMdeClick);
  connect(BotImprimirCuesGM, &QAbstractButton::clicked, this, &FpTitlesScreen::BotImprimirCuesGMClick);
  connect(BotSalirCues, &QAbstractButton::clicked, this, &FpTitlesScreen::BotSalirCuesClick);
  heliPicture = new QLabel(c);
  heliPicture->setObjectName("heli");
  heliPicture->setPixmap(QPixmap::fromImage(app.pictures[SharedPicture::Heli]));
  heliPicture->adjustSize();
  heliPicture->setAccessibleName("heli");
  heliPicture->hide();
  LabelBocadillo = MakeFpLabel(c, "LabelBocadillo", QRect(0, 0, 260, 60), QString(), NamedFont("Comic Sans MS", 10),
                               ColorNavy);
  LabelBocadillo->setWordWrap(true);
  LabelBocadillo->setFrameShape(QFrame::Box);
  SetBackground(LabelBocadillo, ColorWhite);
  LabelBocadillo->hide();
  HeliPeque = new QLabel(c);
  HeliPeque->setObjectName("HeliPeque");
  HeliPeque->setPixmap(QPixmap::fromImage(app.pictures[SharedPicture::Heli]).scaledToHeight(60));
  HeliPeque->adjustSize();
  HeliPeque->hide();
  TimerAyu = new QTimer(this);
  TimerAyu->setObjectName("TimerAyu");
  TimerAyu->setInterval(100);
  connect(TimerAyu, &QTimer::timeout, this, &FpTitlesScreen::TimerAyuTimer);
  TimerReduce = new QTimer(this);
  TimerReduce->setObjectName("TimerReduce");
  TimerReduce->setInterval(100);
  connect(TimerReduce, &QTimer::timeout, this, &FpTitlesScreen::TimerReduceTimer);
  heli = new QTimer(this);
  heli->setObjectName("TimerHeli");
  heli->setInterval(1);
  connect(heli, &QTimer::timeout, this, &FpTitlesScreen::heliTimer);
  piloto = new QTimer(this);
  piloto->setObjectName("piloto");
  piloto->setInterval(200);
  connect(piloto, &QTimer::timeout, this, &FpTitlesScreen::pilotoTimer);

  // Only the last questionnaire step takes the centres of a clicked region into the printed
  // answers. In an ordinary search by title the same callback arrives and is ignored, so the
  // buffer stays untouched.
  places->onRegionCentres = [this](const std::vector<RegionCentreRow>& rows) {
    if (questionnaireMode_ && questionnaireStep_ == 3)
      AppendQuestionnaireCentres(questionnaireBuffer_, state().textSlots,
                                 TitleCaption(state().content.fp.MiddleTitles, selectedTitle_), rows);
  };
  stopTimersWhileHidden({TimerAyu, TimerReduce, heli, piloto});

  for (QWidget* w : std::initializer_list<QWidget*>{PanelSelec, botRequisitos, BotPuesto, botAsig, BotImprimir,
                                                    BotTelefono, BotRetrocederFP, PanelImp, ListGM, ListGM2, ListPeque,
                                                    LabelPeque, LabAyuGM, BitFleGMiz, BitFleGMde, BotImprimirCuesGM,
                                                    BotSalirCues})
    w->hide();
}

// Runs at each show, not just the first, so FormActivate has to cope with a screen that already
// has a search under way.
void FpTitlesScreen::showEvent(QShowEvent* event) {
  ContentScreen::showEvent(event);
  FormActivate();
}

// Picks what the user meets when the screen appears. The questionnaire comes first and is started
// only from step 0, so showing the screen again does not lose the answers; a search by title or
// place already under way is left as it was. Only an idle screen gets the start buttons, brought
// by the helicopter when it was opened from the assistant and placed at once otherwise.
void FpTitlesScreen::FormActivate() {
  if (questionnaireMode_) {
    if (questionnaireStep_ == 0) startQuestionnaire();
    return;
  }
  if (byTitle_ || byPlace_) return;
  if (navigation().openedFromAssistant(screenId())) {
    // The helicopter brings the start buttons.
    hideStartButtons();
    // The flight state is kept between ticks, so without a fresh one a second visit would go on
    // from where the last flight ended.
    flight_ = HeliFlight{};
    heli->start();
    return;
  }
  showStart();
}

// One tick of the flight. StepHeliFlight advances flight_ and gives the position; the button of
// the current stage is moved there and the picture is drawn with its bottom edge on the button's
// top. When the button is dropped this timer stops, the balloon shows text 154 for stage 0 or 155
// for stage 1, and piloto takes over for the pause.
void FpTitlesScreen::heliTimer() {
  const HeliTick tick = StepHeliFlight(flight_);
  if (flight_.done) {
    heli->stop();
    return;
  }
  GradientButton* carried = tick.stage == 0 ? botTit2 : tick.stage == 1 ? botLug2 : nullptr;
  if (carried) {
    carried->move(tick.left, tick.top);
    carried->show();
  }
  heliPicture->move(tick.left, tick.top - heliPicture->height());
  heliPicture->show();
  heliPicture->raise();
  if (!tick.dropped) return;
  heli->stop();
  // The exit button is not carried: it appears 120 pixels below the second button once that one
  // has been dropped.
  if (tick.stage == 1) {
    botSalir->move(botLug2->x(), botLug2->y() + 120);
    botSalir->show();
  }
  LabelBocadillo->setText(text(154 + tick.stage));
  LabelBocadillo->move(std::max(0, heliPicture->x() + heliPicture->width()), std::max(0, heliPicture->y()));
  LabelBocadillo->show();
  LabelBocadillo->raise();
  piloto->start();
}

// The pause after a drop. Nothing happens until StepHeliHover reports its end; then the balloon
// goes and either the picture leaves with it or the flight timer is started again for the next
// stage.
void FpTitlesScreen::pilotoTimer() {
  if (!StepHeliHover(flight_)) return;
  piloto->stop();
  LabelBocadillo->hide();
  if (flight_.done)
    heliPicture->hide();
  else
    heli->start();
}

// The buffer is emptied before the first step so that a print carries only the answers of this
// run. showAreas sets the step to 1, which keeps FormActivate from starting the questionnaire
// again.
void FpTitlesScreen::startQuestionnaire() {
  hideStartButtons();
  BotSalirCues->show();
  BitFleGMde->show();
  questionnaireBuffer_ = PrintBuffer{};
  showAreas();
  slideHelp(text(163));
}

// Puts the help just beyond the right edge and lets TimerAyu bring it in. A call during a slide
// starts it again from the edge with the new text.
void FpTitlesScreen::slideHelp(const QString& caption) {
  LabAyuGM->setText(caption);
  LabAyuGM->setGeometry(kClientWidth, LabAyuGM->y(), 200, LabAyuGM->height());
  LabAyuGM->show();
  HeliPeque->show();
  TimerAyu->start();
}

void FpTitlesScreen::TimerAyuTimer() {
  // The help slides in from the right with the little helicopter before it.
  const int left = LabAyuGM->x() - 40;
  // Each tick moves the label 40 pixels left and widens it so that its right end stays 80 pixels
  // from the client's edge. The minimum of 40 matters on the first ticks: at 40 pixels from the
  // edge the formula gives 40 - 80 = -40, which is no valid width.
  LabAyuGM->setGeometry(left, LabAyuGM->y(), std::max(40, kClientWidth - left - 80), LabAyuGM->height());
  HeliPeque->move(left - std::max(85, HeliPeque->width() + 4), LabAyuGM->y());
  if (left < 300) TimerAyu->stop();
}

void FpTitlesScreen::TimerReduceTimer() {
  // The list of recommended titles shrinks towards the small list under the map.
  reduceStep_ += 2;
  const QRect g = ListGM->geometry();
  // The step grows by 2 each tick, so the list speeds up: it goes down 2, then 4, then 6 pixels.
  // From y 130 it has moved 16 * 17 = 272 pixels after 16 ticks, which at 402 passes ListPeque's
  // 400 and ends the movement. The lower limits of 10 keep width and height positive whatever the
  // start size.
  ListGM->setGeometry(g.x(), g.y() + reduceStep_, std::max(10, g.width() - reduceStep_ * 3 / 2),
                      std::max(10, g.height() - reduceStep_));
  if (ListGM->y() <= ListPeque->y()) return;
  TimerReduce->stop();
  ListGM->hide();
  // ListGM2 has the same place and is not resized by the animation, so it serves as the record of
  // the full size.
  ListGM->setGeometry(ListGM2->geometry());
}

// Fills the first step, on starting and on coming back from the second. The list is rebuilt
// because ListGM may have held titles in between, and the areas chosen before are marked again
// from chosenAreas_.
void FpTitlesScreen::showAreas() {
  questionnaireStep_ = 1;
  ListGM->clear();
  ListGM->setSelectionMode(QAbstractItemView::MultiSelection);
  const std::vector<std::string> areas = GmAreaTexts(state().content.guidance);
  for (std::size_t k = 0; k < areas.size(); ++k) {
    FpItemLook look;
    look.icon = MenuIcon(GmAreaIcon(static_cast<int>(k)));
    look.textLeft = 35;
    AddFpItem(ListGM, Ui(areas[k]), look);
  }
  for (const int area : chosenAreas_) {
    // Area numbers run from 1 with the tenth stored as 0: area 3 is row 2, and area 0 is row 9.
    const int row = area == 0 ? 9 : area - 1;
    if (row < ListGM->count()) ListGM->item(row)->setSelected(true);
  }
  ListGM2->hide();
  ListGM->show();
  BitFleGMde->show();
  ListGM->setFocus();
}

// Hides the controls but leaves questionnaireMode_ and questionnaireStep_ alone; the callers reset
// them. The timers are stopped here because a later tick would go on moving the help or the list,
// and ListGM gets its full size back in case the shrinking was cut short.
void FpTitlesScreen::hideQuestionnaire() {
  for (QWidget* w : std::initializer_list<QWidget*>{ListGM, ListGM2, ListPeque, LabelPeque, LabAyuGM, BitFleGMiz,
                                                    BitFleGMde, BotImprimirCuesGM, BotSalirCues, HeliPeque})
    w->hide();
  TimerAyu->stop();
  TimerReduce->stop();
  ListGM->setGeometry(ListGM2->geometry());
}

void FpTitlesScreen::ListGMClick(int position) {
  // In the first step a click only marks an area, which the forward arrow reads later. The size
  // check also covers the row saying that nothing was found: recommended_ is then empty, so row 0
  // is refused.
  if (questionnaireStep_ != 3 || position < 0 || position >= static_cast<int>(recommended_.size())) return;
  // A recommended title: shown as a title chosen from its list, without the detail buttons.
  byTitle_ = true;
  byPlace_ = false;
  places->ResetPlaces();
  LabAyuGM->hide();
  HeliPeque->hide();
  TimerAyu->stop();
  chooseTitle(recommended_[static_cast<std::size_t>(position)]);
  // Has to follow chooseTitle, which shows these buttons for the ordinary search.
  hideTitleButtons();
  reduceStep_ = 0;
  ListGM->raise();
  TimerReduce->start();
  ListPeque->clear();
  // Filled in the order of recommended_, because ListPequeClick uses the row as an index into that
  // vector.
  for (const int line : recommended_) {
    FpItemLook look;
    look.icon = UniversityIcon(3);
    look.value = line;
    AddFpItem(ListPeque, Ui(TitleCaption(state().content.fp.MiddleTitles, line)), look);
  }
  ListPeque->show();
  LabelPeque->show();
  BotImprimirCuesGM->show();
}

// Nothing to do on a click: the list keeps the marks itself and BitFleGMdeClick reads them when
// the user goes on.
void FpTitlesScreen::ListGM2Click(int) {}

void FpTitlesScreen::ListPequeClick(int position) {
  if (position < 0 || position >= static_cast<int>(recommended_.size())) return;
  places->ClearGrid();
  chooseTitle(recommended_[static_cast<std::size_t>(position)]);
  hideTitleButtons();
  // hideTitleButtons has just moved the focus to the back arrow; giving it back lets the keyboard
  // user carry on along the small list.
  ListPeque->setFocus();
}

// In the questionnaire a title has no detail buttons, and the way back is the questionnaire's own arrow.
void FpTitlesScreen::hideTitleButtons() {
  for (QWidget* w : std::initializer_list<QWidget*>{botRequisitos, BotPuesto, botAsig, BotImprimir, BotRetrocederFP})
    w->hide();
  // chooseTitle left the focus on botRequisitos, which is now hidden, so it is moved to a control
  // that stays on screen.
  BitFleGMiz->setFocus();
}

// Goes from areas to statements and from statements to recommended titles. Each step adds its
// heading and the chosen lines to questionnaireBuffer_, which is what gets printed, and does
// nothing further when no row is marked. The arrow hides itself on reaching step 3, the last one.
void FpTitlesScreen::BitFleGMdeClick() {
  const GuidanceTables& g = state().content.guidance;
  if (questionnaireStep_ == 1) {
    std::vector<bool> marks;
    for (int i = 0; i < ListGM->count(); ++i) marks.push_back(ListGM->item(i)->isSelected());
    // Tested before the other marks, so this row wins even when ordinary areas are marked with it.
    // The mode and step are cleared before the search by place opens; otherwise Esc would still be
    // handled as the questionnaire's back arrow.
    if (marks.size() >= 11 && marks[10]) {
      // The eleventh area is the search by place.
      hideQuestionnaire();
      questionnaireMode_ = false;
      questionnaireStep_ = 0;
      botLug2Click();
      return;
    }
    chosenAreas_ = ChosenGmAreas(marks);
    if (chosenAreas_.empty()) return;
    BitFleGMiz->show();
    questionnaireBuffer_ = PrintBuffer{};
    questionnaireBuffer_.add(state().text(594));
    // Stops at ten rows because the one after them is the search by place, not an area to print.
    for (int i = 0; i < 10 && i < ListGM->count(); ++i)
      if (marks[static_cast<std::size_t>(i)]) questionnaireBuffer_.add(ListGM->item(i)->text().toStdString());
    slideHelp(text(164) + " " + text(165));
    const std::vector<GmItem> items = GmItemsOfAreas(g, chosenAreas_);
    ListGM2->clear();
    itemNumbers_.clear();
    for (const GmItem& item : items) {
      FpItemLook look;
      look.textLeft = 6;
      look.value = item.item;
      AddFpItem(ListGM2, Ui(item.text), look);
      // Kept parallel to the rows of ListGM2, so that a marked row can be turned back into its
      // statement number in step 2.
      itemNumbers_.push_back(item.item);
    }
    ListGM->hide();
    ListGM2->show();
    ListGM2->setFocus();
    questionnaireStep_ = 2;
    return;
  }
  if (questionnaireStep_ == 2) {
    std::vector<int> marked;
    std::vector<std::string> texts;
    for (int i = 0; i < ListGM2->count(); ++i)
      if (ListGM2->item(i)->isSelected()) {
        marked.push_back(itemNumbers_[static_cast<std::size_t>(i)]);
        texts.push_back(ListGM2->item(i)->text().toStdString());
      }
    if (marked.empty()) return;
    questionnaireBuffer_.add(state().text(595));
    for (const std::string& t : texts) questionnaireBuffer_.add(t);
    recommended_ = RecommendedMiddleTitles(state().content.fp, marked);
    ListGM->clear();
    ListGM->setSelectionMode(QAbstractItemView::SingleSelection);
    questionnaireBuffer_.add("");
    questionnaireBuffer_.add(state().text(190));
    for (const int line : recommended_) {
      FpItemLook look;
      look.icon = UniversityIcon(3);
      look.value = line;
      AddFpItem(ListGM, Ui(TitleCaption(state().content.fp.MiddleTitles, line)), look);
      questionnaireBuffer_.add(TitleCaption(state().content.fp.MiddleTitles, line));
    }
    // No title answers the statements chosen: the list and the help say so, and the back arrow stays.
    if (recommended_.empty()) {
      FpItemLook look;
      look.textLeft = 6;
      AddFpItem(ListGM, text(820), look);
      questionnaireBuffer_.add(state().text(820));
    }
    // Changed in place, without sliding the help in again.
    LabAyuGM->setText(text(recommended_.empty() ? 820 : 189));
    ListGM2->hide();
    ListGM->show();
    ListGM->setCurrentRow(0);
    ListGM->setFocus();
    BitFleGMde->hide();
    questionnaireStep_ = 3;
  }
}

// Step 3 returns to the statements, whose marks are still there because ListGM2 was only hidden;
// step 2 returns to the areas. In step 1 it does nothing, and the arrow is hidden there.
void FpTitlesScreen::BitFleGMizClick() {
  if (questionnaireStep_ == 3) {
    for (QWidget* w : std::initializer_list<QWidget*>{ListPeque, LabelPeque, PanelSelec, listSelFP,
                                                      places->PanelEstrellas, places->reja, BotRetrocederFP,
                                                      BotImprimirCuesGM, places->PanelMapa})
      w->hide();
    places->StopMarkers();
    places->TimerParpadeo->stop();
    // The back arrow can be pressed while the list is still shrinking, so the movement is stopped
    // and the full size restored before ListGM is used again.
    TimerReduce->stop();
    ListGM->setGeometry(ListGM2->geometry());
    LabAyuGM->setText(text(164) + " " + text(165));
    LabAyuGM->show();
    HeliPeque->show();
    ListGM->hide();
    ListGM2->setFocus();
    ListGM2->show();
    BitFleGMde->show();
    questionnaireStep_ = 2;
    return;
  }
  if (questionnaireStep_ == 2) {
    showAreas();
    BitFleGMiz->hide();
  }
}

// Clears the chosen areas as well, so the next run starts with nothing marked, and then leaves as
// the exit button does.
void FpTitlesScreen::BotSalirCuesClick() {
  hideQuestionnaire();
  questionnaireMode_ = false;
  questionnaireStep_ = 0;
  chosenAreas_.clear();
  botSalirClick();
}

// Asks for a name until one with visible characters is given; an answer other than yes gives up
// the print. The name replaces the first row of a copy, so the stored answers can be printed again
// under another name.
void FpTitlesScreen::BotImprimirCuesGMClick() {
  QuestionDialog* dialog = app().screens.Form4;
  if (!dialog) return;
  QString name;
  do {
    name.clear();
    if (dialog->AskName(text(339), name) != QuestionDialog::kYes) return;
  } while (name.trimmed().isEmpty());
  PrintBuffer buffer = questionnaireBuffer_;
  buffer.rows[0] = Utf8Left(name.trimmed().toStdString(), 45);
  PrintFpBuffer(*this, buffer);
}

void FpTitlesScreen::PrepareFromMenu() {
  stopFlight();
  if (!byTitle_ && !byPlace_) showStart();
}

// Stops both timers, since either one could start the other again. The buttons stay where the
// flight left them, and the caller hides or places them.
void FpTitlesScreen::stopFlight() {
  heli->stop();
  piloto->stop();
  heliPicture->hide();
  LabelBocadillo->hide();
}

void FpTitlesScreen::hideStartButtons() {
  botTit2->hide();
  botLug2->hide();
  botSalir->hide();
}

void FpTitlesScreen::showStart() {
  // The flight moves these buttons, so their positions are set again each time and must match
  // those given in the constructor.
  botTit2->move(433, 280);
  botLug2->move(433, 345);
  botSalir->move(433, 410);
  botTit2->show();
  botLug2->show();
  botSalir->show();
  botTit2->setFocus();
}

void FpTitlesScreen::hideDetailButtons() {
  botRequisitos->hide();
  BotPuesto->hide();
  botAsig->hide();
  BotImprimir->hide();
  BotTelefono->hide();
}

// Opens the search by title at the groups of families. The places view is told of the mode with no
// title yet; chooseTitle passes the number once one is picked.
void FpTitlesScreen::botTit2Click() {
  stopFlight();
  hideStartButtons();
  PanelSelec->show();
  PanelSelTit->show();
  PanelCarSel->hide();
  byTitle_ = true;
  byPlace_ = false;
  places->setByTitle(true);
  regionChoice->Close();
  BotRetrocederFP->show();
  places->ResetPlaces();
  places->reja->hide();
  listSelFP->hide();
  titleSearch_->ShowGroups();
  ListPreFam->show();
  ListPreFam->setFocus();
}

// Opens the search by place with the regions map, an empty grid and the normal mode. Since it
// switches the all-grades mode off, a caller that wants that mode on must set it after this call.
void FpTitlesScreen::botLug2Click() {
  stopFlight();
  byPlace_ = true;
  byTitle_ = false;
  places->setByTitle(false);
  regionChoice->Close();
  hideStartButtons();
  PanelSelec->show();
  ListPreFam->hide();
  ListTit->hide();
  Labeltitulo->hide();
  listSelFP->hide();
  places->PanelEstrellas->show();
  PanelCarSel->show();
  PanelCarSel->clear();
  PanelSelTit->setText(text(190) + " - " + text(390));
  PanelSelTit->show();
  places->ClearGrid();
  places->reja->show();
  BotRetrocederFP->show();
  places->ResetPlaces();
  places->setGridTitlesEnabled(true);
  places->setAllGrades(false);
  places->mapa->setFocus();
}

void FpTitlesScreen::botSalirClick() {
  // A screen opened from the search goes back there with everything reset, so this test comes
  // before the ordinary exit.
  if (openedFromSearch()) {
    ReturnToSearch();
    return;
  }
  stopFlight();
  for (QWidget* w : std::initializer_list<QWidget*>{PanelSelec, places->PanelEstrellas, places->ListSelLugFP,
                                                    places->listBarcelona, places->BotCerrar, places->PanelMapa,
                                                    PanelImp, BotRetrocederFP})
    w->hide();
  places->HideDetailMaps();
  hideDetailButtons();
  places->StopMarkers();
  places->TimerParpadeo->stop();
  // Both flags must be off before leaving: FormActivate returns early when either is set, and the
  // next visit would then show no start buttons.
  byTitle_ = byPlace_ = false;
  navigation().Return(screenId());
}

void FpTitlesScreen::BotRetroFamiClick() { titleSearch_->ShowGroups(); }

void FpTitlesScreen::ListTitMouseUp(int position) { titleAt(position); }

// Shows a chosen title: an empty detail list over the hidden grid, the detail buttons, and the map
// with the regions teaching it marked. The number goes to the places view so that a region click
// lists the centres of this title. It does not set byTitle_, which callers must do themselves, and
// questionnaire callers hide the buttons again afterwards.
void FpTitlesScreen::chooseTitle(int title) {
  PanelSelec->show();
  ListPreFam->hide();
  ListTit->hide();
  Labeltitulo->hide();
  places->reja->hide();
  listSelFP->clear();
  listSelFP->show();
  PanelSelTit->clear();
  PanelSelTit->show();
  PanelCarSel->show();
  selectedTitle_ = title;
  botRequisitos->show();
  BotPuesto->show();
  botAsig->show();
  BotImprimir->show();
  BotTelefono->hide();
  BotRetrocederFP->show();
  places->setByTitle(true, title);
  places->PanelEstrellas->show();
  places->MarkRegionsOfTitle(title, Ui(TitleCaption(state().content.fp.MiddleTitles, title)));
  botRequisitos->setFocus();
}

// The requirements come from the guidance tables without the title's number, unlike the jobs and
// subjects below, which are read for selectedTitle_.
void FpTitlesScreen::BotRequisitosClick() {
  PanelSelTit->clear();
  places->reja->hide();
  listSelFP->show();
  FillDetailList(listSelFP, PlainLines(MiddleRequirementTexts(state().content.guidance)));
}

void FpTitlesScreen::BotPuestoClick() {
  PanelSelTit->setText(text(199));
  places->reja->hide();
  listSelFP->show();
  FillDetailList(listSelFP, PlainLines(MiddleJobTexts(state().content.fp, selectedTitle_)));
}

void FpTitlesScreen::botAsigClick() {
  PanelSelTit->setText(text(312));
  places->reja->hide();
  listSelFP->show();
  FillDetailList(listSelFP, SubjectLines(MiddleSubjectTexts(state().content.fp, selectedTitle_)));
}

// Brings the screen back to its start from whatever view it was in, so that ShowTitle and
// ShowTownCentres can open theirs without knowing what was there. The questionnaire is closed
// first, and the first list gets back its full height for the groups.
void FpTitlesScreen::resetToStart() {
  stopFlight();
  if (questionnaireMode_) {
    hideQuestionnaire();
    questionnaireMode_ = false;
    questionnaireStep_ = 0;
    chosenAreas_.clear();
  }
  regionChoice->Close();
  for (QWidget* w : std::initializer_list<QWidget*>{PanelSelec, places->PanelEstrellas, places->ListSelLugFP,
                                                    places->listBarcelona, places->BotCerrar, places->PanelMapa,
                                                    places->reja, ListPreFam, ListTit, Labeltitulo, listSelFP,
                                                    PanelSelTit, PanelCarSel, BotRetrocederFP})
    w->hide();
  places->HideDetailMaps();
  hideDetailButtons();
  places->StopMarkers();
  places->TimerParpadeo->stop();
  places->ClearGrid();
  places->ResetPlaces();
  places->setAllGrades(false);
  ListPreFam->setFixedHeight(kGroupsHeight);
  byTitle_ = byPlace_ = false;
  showStart();
}

void FpTitlesScreen::ShowTitle(int line) {
  const TitleList& titles = state().content.fp.MiddleTitles;
  // Title lines count from 1 up to and including Count. The check precedes the reset, so a number
  // out of range leaves the screen as it was.
  if (line < 1 || line > titles.Count) return;
  resetToStart();
  botTit2Click();
  chooseTitle(line);
}

void FpTitlesScreen::ShowTownCentres(int province, int firstLine) {
  resetToStart();
  botLug2Click();
  // Set after botLug2Click, which switches it off, and before ShowTown. If the town is not found
  // the mode is undone, and the user is left at the start of the search by place.
  places->setAllGrades(true);
  if (!places->ShowTown(province, firstLine)) places->setAllGrades(false);
}

void FpTitlesScreen::ReturnToSearch() {
  resetToStart();
  navigation().Return(screenId());
}

// Goes back one level, and the order of the cases decides which: towns to provinces, regions map
// to start, detail view to regions map, chosen title to the title lists, and finally the lists to
// the start. The map's visibility is read once at the top, before the cases change it.
void FpTitlesScreen::BotRetrocederFPClick() {
  if (openedFromSearch()) {
    ReturnToSearch();
    return;
  }
  places->HidePanelMapa();
  regionChoice->Close();
  const bool mapShown = places->PanelEstrellas->isVisible();
  // With a single province there is no province list worth returning to, so the place is forgotten
  // and the cases below take the user further back.
  if (places->townsShown() && places->provinceCount() == 1) places->ResetPlaces();
  if (byPlace_ && places->townsShown() && places->provinceCount() > 1) {
    places->BackToProvinces();
    BotImprimir->hide();
    BotTelefono->hide();
    return;
  }
  if (byPlace_ && mapShown) {
    places->StopMarkers();
    places->HideDetailMaps();
    for (QWidget* w : std::initializer_list<QWidget*>{places->PanelEstrellas, places->ListSelLugFP, places->reja,
                                                      PanelSelTit, PanelCarSel, BotRetrocederFP, PanelSelec, listSelFP})
      w->hide();
    places->ClearGrid();
    hideDetailButtons();
    byPlace_ = false;
    showStart();
    return;
  }
  // By place with the regions map hidden, something else stands in its place; the map returns, and
  // the panel stays hidden until a place is shown again.
  if (byPlace_) {
    places->ListSelLugFP->hide();
    hideDetailButtons();
    places->PanelEstrellas->show();
    places->HideDetailMaps();
    places->ClearGrid();
    places->reja->hide();
    PanelSelTit->clear();
    PanelCarSel->clear();
    PanelSelec->hide();
    listSelFP->hide();
    places->setAllGrades(false);
    places->ResetPlaces();
    places->mapa->setFocus();
    return;
  }
  if (byTitle_ && mapShown) {
    places->reja->hide();
    hideDetailButtons();
    places->HideDetailMaps();
    places->PanelEstrellas->hide();
    listSelFP->hide();
    places->StopMarkers();
    places->TimerParpadeo->stop();
    PanelCarSel->hide();
    // Returns to the lists the title was picked from; the start comes only with a further press,
    // through the last case.
    titleSearch_->ShowAgain();
    return;
  }
  for (QWidget* w : std::initializer_list<QWidget*>{ListPreFam, ListTit, places->PanelEstrellas, PanelSelec,
                                                    listSelFP, places->reja, Labeltitulo, BotRetrocederFP,
                                                    PanelSelTit, PanelCarSel})
    w->hide();
  ListPreFam->setFixedHeight(kGroupsHeight);
  hideDetailButtons();
  places->HideDetailMaps();
  byTitle_ = false;
  showStart();
}

// From here on BotImprimirClick prints the title report, since it looks at byTitle_ first.
void FpTitlesScreen::leaveGridForTitle() { byTitle_ = true; }

void FpTitlesScreen::BotTelefonoClick() {
  places->ToggleAllGrades();
  BotTelefono->setText(text(places->allGrades() ? 390 : 391));
}

TitleReport FpTitlesScreen::titleReport(const ReportRegions& regions) const {
  const FpTables& fp = state().content.fp;
  return MiddleTitleReport(places->places(), state().content.guidance, state().textSlots, selectedTitle_,
                           TitleCaption(fp.MiddleTitles, selectedTitle_), regions);
}

void FpTitlesScreen::regionChoiceShown(bool open) {
  // The region choice stands over the print button; its own button prints.
  BotImprimir->setVisible(!open);
}

void FpTitlesScreen::BotImprimirClick() {
  if (byTitle_) {
    printTitleReport(std::nullopt);
    return;
  }
  ShowPlaceReport(*this, *places, FpGrade::Middle, false, listSelFP);
}

void FpTitlesScreen::EscapePressed() {
  // In the questionnaire Esc is its back arrow, and from its first step it leaves the questionnaire.
  if (questionnaireMode_) {
    if (questionnaireStep_ >= 2)
      BitFleGMizClick();
    else
      BotSalirCuesClick();
    return;
  }
  // The back button is hidden while the start is shown, so its visibility tells whether there is a
  // level to go back to or the screen is to be left.
  if (BotRetrocederFP->isVisible())
    BotRetrocederFPClick();
  else
    botSalirClick();
}

}  // namespace brujula::gui
