#include "gui/screens/professions/titles_catalogue_screen.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <algorithm>

#include "core/text/text.h"
#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/platform/report_printer.h"
#include "gui/resources/icons.h"
#include "gui/screens/common/decoration.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/common/user_actions.h"
#include "gui/screens/professions/list_helpers.h"

namespace brujula::gui {
namespace {

constexpr brujula::Colour kLabelBackground = 0x00000080;  // maroon
constexpr int kHelpStart = 300;
constexpr int kHelpStop = 101;
constexpr int kSlideStep = 4;
constexpr int kPanelHeight = 300;
constexpr int kListsLeft = 400;
constexpr int kListsWidth = 590;

// Headings (a leading blank) in blue; items ("-" or "<") with a bullet and the rest of the line.
void FillDetailLines(QListWidget* list, const std::vector<std::string>& lines) {
  FillLines(list, lines);
  for (int k = 0; k < list->count(); ++k) {
    QListWidgetItem* item = list->item(k);
    const std::string& line = lines[static_cast<std::size_t>(k)];
    if (!line.empty() && line[0] == ' ') {
      item->setForeground(ToQColor(ColorBlue));
      item->setText(item->text().trimmed());
      QFont bold = list->font();
      bold.setBold(true);
      item->setFont(bold);
    } else if (!line.empty() && (line[0] == '-' || line[0] == '<')) {
      item->setIcon(QIcon(UniversityIcon(3)));
      item->setText(item->text().mid(1).trimmed());
    }
  }
}

}  // namespace

TitlesCatalogueScreen::TitlesCatalogueScreen(AppContext& app) : ContentScreen(app, ScreenId::FormCat) {
  DecorateScreen(*this);
  const ProgramState& s = state();
  QWidget* area = client();

  LabelFami = MakeLabel(area, "LabelFami", QRect(32, 80, 345, 26), Ui(s.text(575)), 11);
  ListFam = MakeLineList(area, "ListFam", QRect(32, 109, 345, 596), 30);
  ListFam->setFont(ScreenFont(10));
  ListFam->setIconSize(QSize(kMenuIconSize, kMenuIconSize));

  const auto captions = CatalogueCaptions(s.textSlots);
  const char* labelNames[] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
  const char* listNames[] = {"ListCat1", "ListCat2", "ListCat3", "ListCat4", "ListCat5"};
  for (int g = 0; g < kCatalogueGroups; ++g) {
    const auto i = static_cast<std::size_t>(g);
    const int top = 80 + g * 125;
    labels_[i] = MakeLabel(area, labelNames[i], QRect(kListsLeft, top, kListsWidth, 22), Ui(captions[i]), 11);
    lists_[i] = MakeLineList(area, listNames[i], QRect(kListsLeft, top + 22, kListsWidth, 100), 16, 8);
    OnItemClick(lists_[i], [this, g](const QModelIndex&) { ListCatMouseUp(g); });
  }
  for (QLabel* label : labels_) SetColours(label, Qt::white, ToQColor(kLabelBackground));
  SetColours(LabelFami, Qt::white, ToQColor(kLabelBackground));
  Label1 = labels_[0];
  Label2 = labels_[1];
  Label3 = labels_[2];
  Label4 = labels_[3];
  Label5 = labels_[4];
  ListCat1 = lists_[0];
  ListCat2 = lists_[1];
  ListCat3 = lists_[2];
  ListCat4 = lists_[3];
  ListCat5 = lists_[4];

  PanListSel = MakePanel(area, "PanListSel", QRect(kListsLeft, 200, kListsWidth, kPanelHeight), ColorPaleYellow);
  ListSel = MakeLineList(PanListSel, "ListSel", QRect(6, 6, kListsWidth - 12, kPanelHeight - 46), 18);
  ListSel->setFont(ScreenFont(10));
  botcerrar = MakeButton(PanListSel, "botcerrar", QRect(kListsWidth - 126, kPanelHeight - 36, 120, 30), s.text(13));
  PanListSel->hide();

  LabelAyu0 = MakeLabel(area, "LabelAyu0", QRect(kHelpStart, 44, 600, 26), Ui(s.text(578) + s.text(442)), 11);
  SetTextColour(LabelAyu0, ColorNavy);
  BotRetroceder = MakeButton(area, "BotRetroceder", QRect(32, 715, 145, 33), s.text(82));
  BotImprimir = MakeButton(area, "BotImprimir", QRect(232, 715, 145, 33), s.text(36));

  TimerAyu = new QTimer(this);
  TimerAyu->setObjectName("TimerAyu");
  TimerAyu->setInterval(50);
  connect(TimerAyu, &QTimer::timeout, this, &TitlesCatalogueScreen::TimerAyuTimer);
  connect(botcerrar, &QAbstractButton::clicked, this, &TitlesCatalogueScreen::botcerrarClick);
  connect(BotRetroceder, &QAbstractButton::clicked, this, &TitlesCatalogueScreen::BotRetrocederMouseUp);
  connect(BotImprimir, &QAbstractButton::clicked, this, &TitlesCatalogueScreen::BotImprimirMouseUp);
  connect(ListFam, &QListWidget::currentRowChanged, this, &TitlesCatalogueScreen::ListFamClick);
  degradeMapa2->installEventFilter(this);

  FillLines(ListFam, FamilyListLines(s.content.fp));
  for (int k = 0; k < ListFam->count(); ++k)
    ListFam->item(k)->setIcon(QIcon(MenuIcon(FamilyCodeIcon(FamilyCode(s.content.fp, k + 1)))));
  if (ListFam->count() > 0) ListFam->setCurrentRow(0);
  TimerAyu->start();
  app.services.professionResult = this;
}

TitlesCatalogueScreen::~TitlesCatalogueScreen() {
  if (app().services.professionResult == this) app().services.professionResult = nullptr;
}

void TitlesCatalogueScreen::showSearchDetail(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  // The panel takes the place of the lists' lower half, as a qualification's detail does.
  PanListSel->move(kListsLeft, std::min(ListCat1->y() + ListCat1->height(), kClientHeight - kPanelHeight - 4));
  PanListSel->show();
  PanListSel->raise();
  FillDetailLines(ListSel, lines);
  ListSel->setCurrentRow(0);
  ListSel->setFocus();
}

void TitlesCatalogueScreen::ShowProfession(int profession) { showSearchDetail(ProfessionDetailLines(state(), profession)); }

void TitlesCatalogueScreen::ShowActivity(int activity) { showSearchDetail(ActivityDetailLines(state(), activity)); }

void TitlesCatalogueScreen::showEvent(QShowEvent* event) {
  ContentScreen::showEvent(event);
  FormActivate();
}

// A hidden screen runs no timer; the next showing slides the instruction in afresh.
void TitlesCatalogueScreen::hideEvent(QHideEvent* event) {
  TimerAyu->stop();
  ContentScreen::hideEvent(event);
}

void TitlesCatalogueScreen::FormActivate() {
  LabelAyu0->move(kHelpStart, LabelAyu0->y());
  TimerAyu->start();
}

void TitlesCatalogueScreen::TimerAyuTimer() {
  if (LabelAyu0->x() < kHelpStop) {
    TimerAyu->stop();
    return;
  }
  LabelAyu0->move(LabelAyu0->x() - kSlideStep, LabelAyu0->y());
}

void TitlesCatalogueScreen::ListFamClick(int row) {
  if (row < 0 || row >= ListFam->count()) return;
  familyRow = row;
  catalogue = BuildCatalogue(state(), FamilyCode(state().content.fp, row + 1));
  PanListSel->hide();
  for (int g = 0; g < kCatalogueGroups; ++g) {
    QListWidget* list = lists_[static_cast<std::size_t>(g)];
    FillLines(list, catalogue.lists[static_cast<std::size_t>(g)].items);
    if (list->count() > 0) list->setCurrentRow(0);
  }
}

void TitlesCatalogueScreen::ListCatMouseUp(int group) {
  if (group < 0 || group >= kCatalogueGroups) return;
  QListWidget* list = lists_[static_cast<std::size_t>(group)];
  const int row = list->currentRow();
  if (row < 0) return;
  // Just below the list, kept inside the screen.
  const int top = std::min(list->y() + list->height(), kClientHeight - kPanelHeight - 4);
  PanListSel->move(kListsLeft, top);
  PanListSel->show();
  PanListSel->raise();
  FillDetailLines(ListSel, CatalogueDetailLines(state(), catalogue, static_cast<CatalogueGroup>(group), row));
  if (ListSel->count() > 0) ListSel->setCurrentRow(0);
}

void TitlesCatalogueScreen::botcerrarClick() { PanListSel->hide(); }

bool TitlesCatalogueScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == degradeMapa2 && event->type() == QEvent::MouseButtonPress) degradeMapa2Click();
  return ContentScreen::eventFilter(watched, event);
}

void TitlesCatalogueScreen::BotRetrocederMouseUp() {
  // What the search showed here goes with it.
  if (openedFromSearch()) PanListSel->hide();
  navigation().Return(screenId());
}

void TitlesCatalogueScreen::BotImprimirMouseUp() {
  if (familyRow < 0) return;
  const ProgramState& s = state();
  const std::string family = ListFam->item(familyRow)->text().toStdString();
  const ReportLines report = CatalogueReport(s, catalogue, family, CatalogueCaptions(s.textSlots));
  const int n = FillPrintTable(report, printTable, printTitles);
  if (!app().printer.ChooseTarget(app().dialogs, this)) {
    printTitles.clear();
    return;
  }
  app().printer.PrintListReport(printTable, n, false, 12, printTitles);
}

bool TitlesCatalogueScreen::FormCloseQuery() {
  TimerAyu->stop();
  navigation().ReturnToMenu(screenId());
  return false;
}

}  // namespace brujula::gui
