/*
 * Runs the questionnaire in one panel where the lists, the ranking and the detail take turns: a
 * step hides what belonged to the one before and shows its own widgets. OpenList fills a list,
 * VerResulClick turns its selection into marks, ShowRanking puts the ranked areas in the grid, and
 * a row or its button opens ListCarreras in the same place. The member mode tells which ranking is
 * open and lastRanking maps grid rows to areas. Both lists' marks outlive their rankings, because
 * MenuMediaClick averages them for the report. Keys and mouse moves arrive through eventFilter.
 */
#include "gui/screens/guidance/advice_screen.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "core/text/text.h"
#include "core/views/guidance/result_explanations.h"
#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/platform/shadow_label.h"
#include "gui/resources/icons.h"
#include "gui/screens/common/decoration.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/common/why_button.h"
#include "gui/screens/dialogs/question_dialog.h"
#include "gui/screens/guidance/guidance_common.h"

namespace brujula::gui {
namespace {

// Text colour of a menu button whose list or average has been opened; MarkMenuButton goes back to
// black for the others.
constexpr Colour kPurple = 0x00800080;
// ShowRanking stores the area's icon number under this role in the column 0 items, and
// RankingDelegate reads it back when painting.
constexpr int kAreaIconRole = Qt::UserRole + 1;

// The ranking grid: column 0 the area's icon at the cell's top left and its line 35 pixels in, column
// 1 the mark 5 pixels in; both 6 pixels below the top. The texts stay in the model.
class RankingDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Paints the whole cell without calling the base class, so the selection shows only through the
  // darker background filled here. The save and restore pair keeps this cell's font and pen from
  // reaching the next one.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(r, selected ? ToQColor(kAqua).darker(115) : ToQColor(kAqua));
    painter->setFont(option.font);
    painter->setPen(Qt::black);
    const int left = index.column() == 0 ? 35 : 5;
    if (index.column() == 0) {
      const QPixmap icon = MenuIcon(index.data(kAreaIconRole).toInt());
      // An icon number without a picture leaves the 35-pixel gap empty, so the texts of column 0
      // stay aligned.
      if (!icon.isNull()) painter->drawPixmap(r.left(), r.top(), icon);
    }
    // The width shrinks by the same amount as the left edge moves, so the text rectangle ends at
    // the cell's right edge and not in the next column.
    painter->drawText(QRect(r.left() + left, r.top() + 6, r.width() - left, r.height() - 6),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
    painter->restore();
  }
};

// Both questionnaire lists get the same rectangle and start hidden; OpenList shows one and hides
// the other. MultiSelection makes a plain click toggle one row and leave the others as they are,
// with no modifier key.
QListWidget* ItemList(QWidget* parent, const char* name, int fontSize) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setGeometry(10, 52, 640, 508);
  list->setSelectionMode(QAbstractItemView::MultiSelection);
  list->setCursor(Qt::PointingHandCursor);
  list->setFont(ScreenFont(fontSize));
  SetBackground(list, ColorCream);
  list->hide();
  return list;
}

}  // namespace

AdviceScreen::AdviceScreen(AppContext& app) : ContentScreen(app, ScreenId::FormCon) {
  DecorateScreen(*this);
  const ProgramState& s = state();
  auto T = [&s](int n) { return Ui(s.text(n)); };
  // Added to the base sizes below, each with a floor so that a strongly negative adjustment stays
  // legible: with -5, a list font of 10 would become 5 and is held at 6.
  const int adjust = s.fontSizeAdjust;

  PanelMenuCon = new QFrame(client());
  PanelMenuCon->setObjectName("PanelMenuCon");
  PanelMenuCon->setGeometry(40, 72, 250, 250);
  PanelMenuCon->setFrameShape(QFrame::Panel);
  PanelMenuCon->setFrameShadow(QFrame::Raised);
  SetBackground(PanelMenuCon, ColorPaleYellow);
  Menucua = MenuButton(PanelMenuCon, "Menucua", T(301), QRect(12, 14, 226, 44), false);
  MenuGus = MenuButton(PanelMenuCon, "MenuGus", T(302), QRect(12, 70, 226, 44), false);
  MenuMedia = MenuButton(PanelMenuCon, "MenuMedia", T(303), QRect(12, 126, 226, 44), false);
  MenuRetroCon = MenuButton(PanelMenuCon, "MenuRetroCon", T(82), QRect(12, 192, 226, 44), false);
  connect(Menucua, &QAbstractButton::clicked, this, &AdviceScreen::MenucuaClick);
  connect(MenuGus, &QAbstractButton::clicked, this, &AdviceScreen::MenuGusClick);
  connect(MenuMedia, &QAbstractButton::clicked, this, &AdviceScreen::MenuMediaClick);
  connect(MenuRetroCon, &QAbstractButton::clicked, this, &AdviceScreen::MenuRetroConClick);

  help = BuildHelpPanel(client(), "payuda", QRect(20, 360, 300, 210), kHelpLines, this);
  // The assistant works on the parts in help, so the panel has to be built first. The panel then
  // stays hidden until there is something to say.
  assistant = std::make_unique<HelpAssistant>(AssistantVariant::Advice, help, state().assistant, state(),
                                              app.pictures.assistantFrames);
  connect(help.TimerAyuda, &QTimer::timeout, this, &AdviceScreen::TimerAyudaTimer);
  help.panel->hide();

  labelCentro = new ShadowLabel(QStringLiteral("2015/16"), client());
  labelCentro->setObjectName("labelCentro");
  labelCentro->setGeometry(60, 610, 240, 70);
  labelCentro->setFont(ScreenFont(std::max(8, 30 + adjust), true));
  labelCentro->setCaptionColour(ToQColor(ColorPaleYellow));
  labelCentro->setShadowColour(Qt::black);
  labelCentro->setShadowSize(2);

  PanelListCon = new QFrame(client());
  PanelListCon->setObjectName("PanelListCon");
  PanelListCon->setGeometry(330, 72, 660, 620);
  PanelListCon->setFrameShape(QFrame::Panel);
  PanelListCon->setFrameShadow(QFrame::Raised);
  SetBackground(PanelListCon, ColorDarkGreen);
  // Without tracking, Qt sends moves only while a button is held, and the hint label would stay up
  // after the pointer had left the grid for the panel's margin.
  PanelListCon->setMouseTracking(true);
  PanelListCon->installEventFilter(this);

  ListCua = ItemList(PanelListCon, "ListCua", std::max(6, 10 + adjust));
  Listint = ItemList(PanelListCon, "Listint", std::max(6, 10 + adjust));
  ListCua->installEventFilter(this);
  // Only the qualities list has rows that imply others, so Listint needs no click handler. The
  // signal comes after Qt has toggled the row, which ListCuaClick relies on.
  connect(ListCua, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListCuaClick(ListCua->row(item)); });

  PanelResCon = new QLabel(PanelListCon);
  PanelResCon->setObjectName("PanelResCon");
  PanelResCon->setGeometry(10, 10, 640, 34);
  PanelResCon->setAlignment(Qt::AlignCenter);
  PanelResCon->setFont(ScreenFont(std::max(6, 11 + adjust), true));
  SetColours(PanelResCon, ToQColor(ColorNavy), ToQColor(0x00FFC080));
  PanelResCon->hide();

  ListResul = new QTableWidget(12, 2, PanelListCon);
  ListResul->setObjectName("ListResul");
  // Twelve rows of 32 pixels and 4 more make 388, so the whole ranking fits without scrolling. The
  // row count and the section size set below have to change together with this height.
  ListResul->setGeometry(10, 52, 640, 12 * 32 + 4);
  ListResul->setColumnWidth(0, 560);
  ListResul->setColumnWidth(1, 60);
  ListResul->horizontalHeader()->hide();
  ListResul->verticalHeader()->hide();
  ListResul->verticalHeader()->setDefaultSectionSize(32);
  ListResul->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListResul->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListResul->setSelectionMode(QAbstractItemView::SingleSelection);
  ListResul->setFont(NamedFont("Courier New", std::max(6, 10 + adjust), true));
  // A view does not take ownership of its delegate, so the grid is passed as the parent that
  // deletes it.
  ListResul->setItemDelegate(new RankingDelegate(ListResul));
  ListResul->setMouseTracking(true);
  // Mouse events go to the viewport and key events to the grid itself, so the filter is installed
  // on both.
  ListResul->viewport()->installEventFilter(this);
  ListResul->installEventFilter(this);
  SetBackground(ListResul, kAqua);
  connect(ListResul, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { ListResulClick(row); });
  ListResul->hide();
  whyButtons = new WhyColumn(ListResul, 0);

  ListCarreras = new QListWidget(PanelListCon);
  ListCarreras->setObjectName("ListCarreras");
  ListCarreras->setGeometry(10, 52, 640, 508);
  ListCarreras->setFont(NamedFont("Courier New", std::max(6, 10 + adjust)));
  SetBackground(ListCarreras, ColorCream);
  // A click on any line of the detail closes it and brings the ranking back.
  connect(ListCarreras, &QListWidget::itemClicked, this, [this] { ListCarrerasClick(); });
  ListCarreras->installEventFilter(this);
  ListCarreras->hide();

  VerResul = PushButton(PanelListCon, "VerResul", T(287), QRect(10, 572, 124, 34));
  revisa = PushButton(PanelListCon, "revisa", T(328), QRect(140, 572, 124, 34));
  acabarCua = PushButton(PanelListCon, "acabarCua", T(511), QRect(270, 572, 124, 34));
  ImpResul = PushButton(PanelListCon, "ImpResul", T(273), QRect(396, 572, 124, 34));
  grabar = PushButton(PanelListCon, "grabar", T(330), QRect(526, 572, 124, 34));
  connect(VerResul, &QPushButton::clicked, this, &AdviceScreen::VerResulClick);
  connect(revisa, &QPushButton::clicked, this, &AdviceScreen::revisaClick);
  connect(acabarCua, &QPushButton::clicked, this, &AdviceScreen::acabarCuaClick);
  connect(ImpResul, &QPushButton::clicked, this, &AdviceScreen::ImpResulClick);
  connect(grabar, &QPushButton::clicked, this, &AdviceScreen::grabarClick);
  // No list is open yet, so none of these buttons applies. VerResul comes with a list, revisa and
  // acabarCua with its ranking, and ImpResul and grabar with the average.
  for (QWidget* w : std::initializer_list<QWidget*>{VerResul, revisa, acabarCua, ImpResul, grabar}) w->hide();

  // A child of the client area and not of the grid, so it can be placed past the grid's edges. It
  // is created last, after the panel's event filter is already active, which is why eventFilter
  // tests it for null.
  LabelAviso = HintLabel(client(), T(283));
}

AdviceScreen::~AdviceScreen() = default;

// Gathers the tables and texts from the current state at each call, so the explanations, the area
// detail and the report are all built from the same sources.
QuestionnaireSources AdviceScreen::sources() const {
  const ContentTables& c = state().content;
  return {c.guidance, c.university, c.fp, state().textSlots};
}

void AdviceScreen::ShowHelpMessage(int n) { assistant->ShowHelpMessage(n); }

void AdviceScreen::TimerAyudaTimer() { assistant->Tick(); }

void AdviceScreen::showEvent(QShowEvent* event) {
  ContentScreen::showEvent(event);
  // A spontaneous show comes from the window system, for instance when a minimised window is
  // restored. It must not clear the name or ask about starting afresh in the middle of a
  // questionnaire.
  if (!event->spontaneous()) FormShow();
}

void AdviceScreen::FormShow() {
  // The name belongs to one visit; within it, printing and saving offer the name given before.
  StudentName.clear();
  if (qualitiesFilled || interestsFilled) AskStartAfresh();
  // With no list open yet, the help panel says where to begin.
  const std::initializer_list<QWidget*> lists{ListCua, Listint, ListResul, ListCarreras};
  // isHidden reads each list's own flag, so the result does not depend on whether the screen
  // around it is on display yet.
  if (std::all_of(lists.begin(), lists.end(), [](QWidget* w) { return w->isHidden(); }))
    ShowHelpHint(help, Ui(state().text(842)));
}

void AdviceScreen::AskStartAfresh() {
  QuestionDialog* form4 = app().screens.Form4;
  // Without the dialog, or with any answer but yes, everything stays as the earlier visit left it,
  // open list or ranking included.
  if (!form4 || form4->AskYesNo(Ui(state().text(329))) != QuestionDialog::kYes) return;
  for (GradientButton* b : {Menucua, MenuGus, MenuMedia}) MarkMenuButton(b, false);
  // The rows are not removed here: a cleared flag makes the next OpenList rebuild its list, and
  // the old selection goes with the old rows.
  qualitiesFilled = false;
  interestsFilled = false;
  // Afresh is the start: the menu whole and no list, ranking or detail of the earlier visit.
  for (GradientButton* b : {Menucua, MenuGus, MenuMedia, MenuRetroCon}) b->show();
  for (QWidget* w : std::initializer_list<QWidget*>{ListCua, Listint, revisa, VerResul, ListResul, PanelResCon, acabarCua,
                                                    ListCarreras, ImpResul, grabar, LabelAviso})
    w->hide();
}

void AdviceScreen::MarkMenuButton(GradientButton* button, bool marked) {
  button->setFontColour(marked ? ToQColor(kPurple) : QColor(Qt::black));
  // Works on a copy of the button's font, so only the italic changes and the size and family stay.
  QFont font = button->font();
  font.setItalic(marked);
  button->setFont(font);
}

// Average has no list of its own and falls to ListCua. The callers, VerResulClick and revisaClick,
// belong to buttons that MenuMediaClick hides, so they run with one of the two list modes.
QListWidget* AdviceScreen::modeList() const { return mode == Mode::Interests ? Listint : ListCua; }

// Shared by both questionnaires. The pressed button stays visible as a title for the open list
// while the other two choices are hidden; MenuRetroCon is not touched, so leaving is still
// possible.
void AdviceScreen::OpenList(Mode listMode) {
  const bool qualities = listMode == Mode::Qualities;
  GradientButton* pressed = qualities ? Menucua : MenuGus;
  MarkMenuButton(pressed, true);
  ShowHelpMessage(qualities ? 4 : 5);
  mode = listMode;
  for (GradientButton* b : {Menucua, MenuGus, MenuMedia}) b->setVisible(b == pressed);
  revisa->hide();
  VerResul->show();
  QListWidget* list = qualities ? ListCua : Listint;
  QListWidget* other = qualities ? Listint : ListCua;
  // A reference to the member, so setting it below is remembered. A list is filled once and later
  // openings keep the student's selection.
  bool& filled = qualities ? qualitiesFilled : interestsFilled;
  if (!filled) {
    const GuidanceTables& g = state().content.guidance;
    const LineTable& table = qualities ? g.QualityTable : g.InterestTable;
    // Entry 0 of the table is not shown and entries count from 1, so the last usable one is
    // entries() - 1: a table of 21 entries gives at most 20 rows, even if the stored count says
    // 25. A negative count gives an empty list.
    const int count = std::clamp(qualities ? g.QualityCount : g.InterestCount, 0, static_cast<int>(table.entries()) - 1);
    list->clear();
    for (int n = 1; n <= count; ++n) list->addItem(Ui(table[static_cast<std::size_t>(n)]));
    filled = true;
  }
  list->show();
  list->setFocus();
  other->hide();
  ListResul->hide();
  PanelResCon->hide();
  ListCarreras->hide();
}

void AdviceScreen::MenucuaClick() { OpenList(Mode::Qualities); }

void AdviceScreen::MenuGusClick() { OpenList(Mode::Interests); }

void AdviceScreen::ListCuaClick(int row) {
  QListWidgetItem* clicked = ListCua->item(row);
  // The row has already been toggled, so an unselected row here means the click took the selection
  // away. Qualities it implied earlier then stay selected.
  if (!clicked || !clicked->isSelected()) return;
  // Quality numbers start at 1 and rows at 0: a click on row 4 asks for quality 5, and an implied
  // quality 8 selects row 7. Selecting from code sends no itemClicked, so implications do not
  // chain. Numbers outside the list give a null item and are passed over.
  for (int item : ImpliedQualities(row + 1))
    if (QListWidgetItem* implied = ListCua->item(item - 1)) implied->setSelected(true);
}

void AdviceScreen::ListCuaKeyPress(int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
  if (QListWidgetItem* current = ListCua->currentItem()) current->setSelected(!current->isSelected());
}

void AdviceScreen::VerResulClick() {
  VerResul->hide();
  revisa->show();
  acabarCua->show();
  ShowHelpMessage(6);
  QListWidget* list = modeList();
  // Indexed by quality or interest number, with place 0 left false: for a list of 20 rows it has
  // 21 places, and row 0 is read into place 1.
  std::vector<bool> selected(static_cast<std::size_t>(list->count()) + 1, false);
  for (int i = 0; i < list->count(); ++i) selected[static_cast<std::size_t>(i) + 1] = list->item(i)->isSelected();
  const bool qualities = mode == Mode::Qualities;
  const UniversityTables& u = state().content.university;
  AdviceMarks& kept = qualities ? qualityMarks : interestMarks;
  // Marks and selection are stored together, so a later explanation is worked out from the same
  // answers as the marks. The other list's pair is untouched and remains ready for the average.
  kept = AdviceAreaMarks(qualities ? u.QualityGroups : u.InterestGroups, selected);
  (qualities ? qualitySelection : interestSelection) = selected;
  ListCua->hide();
  Listint->hide();
  ShowRanking(kept, Ui(state().text(286)) + "    " + Ui(state().text(qualities ? 279 : 280)));
}

// Replaces lastRanking before anything else, because the row handlers look up their area there.
// The caller chooses the marks and sets mode, which this method does not read.
void AdviceScreen::ShowRanking(const AdviceMarks& marks, const QString& title) {
  lastRanking = RankAdviceAreas(state().content.guidance, marks);
  PanelResCon->setText(title);
  PanelResCon->show();
  for (int r = 0; r < kAdviceAreas; ++r) {
    const auto i = static_cast<std::size_t>(r);
    auto* name = new QTableWidgetItem(Ui(lastRanking.names[i]));
    name->setData(kAreaIconRole, AreaIconNumber(lastRanking.areas[i]));
    // The grid owns its items and deletes the one it held at this place, so repeated rankings do
    // not pile up.
    ListResul->setItem(r, 0, name);
    ListResul->setItem(r, 1, new QTableWidgetItem(Ui(lastRanking.marks[i])));
  }
  // The buttons carry the text of the ranking they were made for, so the old ones go before a new
  // set is added.
  whyButtons->clear();
  const ProgramState& s = state();
  for (int r = 0; r < kAdviceAreas; ++r) {
    const std::string line = TrimBlanks(lastRanking.names[static_cast<std::size_t>(r)]) + " " +
                             TrimBlanks(lastRanking.marks[static_cast<std::size_t>(r)]);
    // The button remembers its row and not an area; BotPorQueClick finds the area in lastRanking
    // when it is pressed. Names count from 1, so row 0 has "BotPorQue1".
    auto* button = new WhyButton(QStringLiteral("BotPorQue%1").arg(r + 1), Ui(s.text(kWhyCaptionText)),
                                 Ui(FillPattern(s.text(kWhyNameText), {line})), [this, r] { BotPorQueClick(r); });
    whyButtons->add(r, button);
  }
  ListResul->show();
}

AdviceSelections AdviceScreen::Selections() const {
  return {qualitySelection, interestSelection, qualityMarks, interestMarks};
}

// Explains the row for the ranking on display: the same area gives different lines for qualities,
// interests or their average, so mode must still be the one the ranking was made with.
void AdviceScreen::BotPorQueClick(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= lastRanking.areas.size()) return;
  const AdviceMode explained = mode == Mode::Qualities   ? AdviceMode::Qualities
                               : mode == Mode::Interests ? AdviceMode::Interests
                                                         : AdviceMode::Average;
  ListCarreras->clear();
  for (const std::string& line :
       AdviceExplanation(sources(), Selections(), explained, lastRanking.areas[static_cast<std::size_t>(row)]))
    ListCarreras->addItem(Ui(line));
  // Remembered so that ListCarrerasClick can return the focus to the button of this row.
  explainedRow = row;
  ListCarreras->setCurrentRow(0);
  ListCarreras->show();
  ListCarreras->setFocus();
  ListResul->hide();
  VerResul->hide();
  LabelAviso->hide();
}

void AdviceScreen::MenuMediaClick() {
  // The average needs both questionnaires. Until each list has been opened, only a help message
  // appears, and mode and the visible widgets stay as they were.
  if (!qualitiesFilled || !interestsFilled) {
    ShowHelpMessage(18);
    return;
  }
  mode = Mode::Average;
  MarkMenuButton(MenuMedia, true);
  Menucua->hide();
  MenuGus->hide();
  acabarCua->show();
  // Printing and saving are offered only here, so lastRanking holds the average when BuildReport
  // uses it.
  ImpResul->show();
  grabar->show();
  ListCua->hide();
  Listint->hide();
  ListCarreras->hide();
  VerResul->hide();
  revisa->hide();
  ShowRanking(AverageMarks(qualityMarks, interestMarks), Ui(state().text(288)));
  ShowHelpMessage(8);
}

void AdviceScreen::ListResulClick(int row) {
  // Enter with no current row arrives as -1, and before the first ranking there may be no areas at
  // all; both end here.
  if (row < 0 || static_cast<std::size_t>(row) >= lastRanking.areas.size()) return;
  // The detail was opened from the row and not from its button, so there is no button to go back
  // to.
  explainedRow = -1;
  ListCarreras->clear();
  for (const std::string& line : AdviceDetailLines(sources(), lastRanking.areas[static_cast<std::size_t>(row)]))
    ListCarreras->addItem(Ui(line));
  ListCarreras->setCurrentRow(0);
  ListCarreras->show();
  ListResul->hide();
  VerResul->hide();
  LabelAviso->hide();
}

void AdviceScreen::ListResulMouseMove(const QPoint& pos) {
  const QPoint at = ListResul->viewport()->mapTo(client(), pos);
  // The hint follows the pointer but is kept 4 pixels inside the right edge and 30 above the
  // bottom of the client area. The grid's top is at 72 + 52 = 124 there, so a pointer 100 pixels
  // down the grid puts the label at 124 + 100 + 80 = 304, unless the bottom limit is lower.
  LabelAviso->move(std::min(at.x(), kClientWidth - LabelAviso->width() - 4),
                   std::min(ListResul->mapTo(client(), QPoint(0, 0)).y() + pos.y() + 80, kClientHeight - 30));
  LabelAviso->show();
  LabelAviso->raise();
}

void AdviceScreen::ListCarrerasClick() {
  ListCarreras->hide();
  ListResul->show();
  // Back to the "¿Por qué?" button the explanation was opened from.
  if (WhyButton* button = whyButtons->button(explainedRow)) button->setFocus();
  explainedRow = -1;
}

void AdviceScreen::acabarCuaClick() {
  // Works in two stages: with a detail open, the first press only returns to the ranking, and the
  // next one goes back to the menu. Marks and selections are kept, so the other list or the
  // average can follow.
  if (ListCarreras->isVisible()) {
    ListCarrerasClick();
    return;
  }
  for (GradientButton* b : {Menucua, MenuGus, MenuMedia, MenuRetroCon}) b->show();
  for (QWidget* w :
       std::initializer_list<QWidget*>{revisa, VerResul, ListResul, PanelResCon, acabarCua, ListCarreras, ImpResul, grabar})
    w->hide();
  LabelAviso->hide();
}

// Goes back from a ranking to the list behind it. The list was only hidden, so its selection is
// intact and can be changed before VerResul computes the marks again.
void AdviceScreen::revisaClick() {
  for (QWidget* w : std::initializer_list<QWidget*>{revisa, acabarCua, ListResul, PanelResCon, ListCarreras}) w->hide();
  LabelAviso->hide();
  VerResul->show();
  QListWidget* list = modeList();
  list->show();
  list->setFocus();
}

bool AdviceScreen::BuildReport(AdviceReport& report) {
  // The dialog edits a copy, so cancelling leaves the name from an earlier print or save
  // unchanged.
  QString name = StudentName;
  if (!AskStudentName(app(), this, Ui(state().text(339)), name)) return false;
  StudentName = name;
  report = BuildAdviceReport(sources(), StudentName.toStdString(), qualityMarks, interestMarks, lastRanking);
  return true;
}

void AdviceScreen::ImpResulClick() {
  AdviceReport report;
  if (!BuildReport(report)) return;
  // The explanations follow the rankings the report prints.
  PrintLines first = report.first;
  for (std::string& line : AdviceReportExplanations(sources(), Selections())) first.entries.push_back(std::move(line));
  PrintTarget target;
  // A cancelled choice or a failed print ends here: the second part is not offered and the closing
  // help message is not shown.
  if (!ChoosePrintTarget(app(), this, target) || !PrintReportLinesTo(app(), target, first, true, 12)) return;
  // The second part goes where the first went, without asking for the printer again.
  QuestionDialog* form4 = app().screens.Form4;
  if (form4 && form4->AskYesNo(Ui(state().text(274)) + " ??") == QuestionDialog::kYes)
    PrintReportLinesTo(app(), FollowingPartTarget(target, 2), report.second, false, 10);
  ShowHelpMessage(17);
}

void AdviceScreen::grabarClick() {
  AdviceReport report;
  if (!BuildReport(report)) return;
  std::vector<std::string> lines = AdviceReportFileLines(report);
  for (std::string& line : AdviceReportExplanations(sources(), Selections())) lines.push_back(std::move(line));
  const SaveOutcome saved = SaveReportLines(app(), this, StudentName, lines);
  // Cancelling leaves the ranking on display. Any other outcome hides it, and the message that
  // follows is kept for a completed save.
  if (saved == SaveOutcome::Cancelled) return;
  ListResul->hide();
  if (saved == SaveOutcome::Saved) ShowHelpMessage(19);
}

void AdviceScreen::MenuRetroConClick() {
  help.panel->hide();
  navigation().Return(screenId());
}

bool AdviceScreen::FormCloseQuery() {
  // Stopped before the question, so the assistant does not go on ticking while the student is
  // deciding.
  help.TimerAyuda->stop();
  return navigation().ConfirmLeave(this);
}

// The key branches return true to consume the key, so the widget does not also handle it. Mouse
// moves are only observed and go on to the base class, which keeps normal selection working in the
// grid.
bool AdviceScreen::eventFilter(QObject* watched, QEvent* event) {
  if (ListCua && watched == ListCua && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ListCuaKeyPress(key);
      return true;
    }
  } else if (ListResul && watched == ListResul && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter does what a double click does, so the ranking can be used from the keyboard.
      ListResulClick(ListResul->currentRow());
      return true;
    }
  } else if (ListCarreras && watched == ListCarreras && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Escape closes the detail as Enter does; being consumed here, it does not reach the screen
    // around it.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
      ListCarrerasClick();
      return true;
    }
  } else if (ListResul && watched == ListResul->viewport() && event->type() == QEvent::MouseMove) {
    ListResulMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
  } else if (PanelListCon && watched == PanelListCon && event->type() == QEvent::MouseMove) {
    if (LabelAviso) LabelAviso->hide();
  }
  return ContentScreen::eventFilter(watched, event);
}

}  // namespace brujula::gui
