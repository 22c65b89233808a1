#include "gui/screens/professions/certificates_screen.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>

#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/platform/report_printer.h"
#include "gui/resources/icons.h"
#include "gui/screens/common/decoration.h"
#include "gui/screens/common/help_assistant.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/common/user_actions.h"

namespace brujula::gui {
namespace {

constexpr Colour kAqua = 0x00FFFF00;
constexpr int kFamilyItemHeight = 30;
constexpr int kGroupItemHeight = 26;
constexpr int kCertificateItemHeight = 22;
constexpr int kListLeft = 40;
constexpr int kListTop = 104;
constexpr int kGroupsWidth = 470;
constexpr int kCertificatesLeft = 530;
constexpr int kCertificatesWidth = 454;
constexpr int kTitleBarHeight = 34;
constexpr int kIconRole = Qt::UserRole + 1;
constexpr int kLineRole = Qt::UserRole + 2;

// The family list: an icon of the main menu's list at 2 pixels from the left, the name 35 pixels from
// the left and 2 below the top, on aqua (the texts stay in the items, so screen readers read them).
class FamilyDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect, selected ? ToQColor(ColorNavy) : ToQColor(kAqua));
    const QPixmap& icon = MenuIcon(index.data(kIconRole).toInt());
    if (!icon.isNull()) painter->drawPixmap(option.rect.left() + 2, option.rect.top(), icon);
    painter->setFont(option.font);
    painter->setPen(selected ? Qt::white : Qt::black);
    const QRect text = option.rect.adjusted(35, 2, -2, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kFamilyItemHeight};
  }
};

// A list row of fixed height.
class RowDelegate : public QStyledItemDelegate {
 public:
  RowDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

 private:
  int height_;
};

QListWidget* MakeList(QWidget* parent, const char* name, const QFont& font, Colour background) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setFont(font);
  list->setMouseTracking(true);
  list->viewport()->setMouseTracking(true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setFrameShape(QFrame::Box);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  SetColours(list, Qt::black, ToQColor(background));
  return list;
}

QFrame* MakeTitleBar(QWidget* parent, const char* name, const QRect& geometry, QLabel*& label, const char* labelName,
                     const QString& caption) {
  auto* bar = new QFrame(parent);
  bar->setObjectName(name);
  bar->setGeometry(geometry);
  bar->setFrameShape(QFrame::Panel);
  bar->setFrameShadow(QFrame::Raised);
  SetBackground(bar, ColorDarkGreen);
  label = new QLabel(caption, bar);
  label->setObjectName(labelName);
  label->setFont(NamedFont("Comic Sans MS", 13, true));
  SetTextColour(label, ColorWhite);
  label->setGeometry(30, 4, geometry.width() - 34, geometry.height() - 8);
  return bar;
}

QLabel* MakeResultLabel(QWidget* parent, const char* name, const QRect& geometry, const QFont& font,
                        Colour colour = 0) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setFont(font);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  SetTextColour(label, colour);
  return label;
}

GradientButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
  auto* button = new GradientButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  button->setFont(ScreenFont(10, true));
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace

CertificatesScreen::CertificatesScreen(AppContext& app) : ContentScreen(app, ScreenId::Certifica) {
  FormCreate();
  app.services.certificateResult = this;
}

CertificatesScreen::~CertificatesScreen() {
  if (app().services.certificateResult == this) app().services.certificateResult = nullptr;
}

void CertificatesScreen::FormCreate() {
  DecorateScreen(*this);
  setWindowTitle(Ui(state().text(580)));
  buildControls();
  const auto names = CertificateFamilyNames(state().content.certificates);
  for (int f = 1; f <= kCertificateFamilies; ++f) {
    auto* item = new QListWidgetItem(Ui(names[static_cast<std::size_t>(f - 1)]), ListSelFp);
    item->setData(kIconRole, CertificateFamilyIcon(state().content.certificates, f));
  }
}

void CertificatesScreen::buildControls() {
  const ProgramState& s = state();
  QWidget* c = client();

  PanelSelTit0 = MakeTitleBar(c, "PanelSelTit0", QRect(kListLeft, kListTop - kTitleBarHeight, kGroupsWidth, kTitleBarHeight),
                              LabelTit1, "LabelTit1", Ui(s.text(577)));
  PanelSelTit1 = MakeTitleBar(c, "PanelSelTit1", QRect(kListLeft, kListTop - kTitleBarHeight, kGroupsWidth, kTitleBarHeight),
                              LabelTit2, "LabelTit2", Ui(s.text(578)));
  PanelSelTit2 = MakeTitleBar(c, "PanelSelTit2", QRect(kCertificatesLeft, 0, kCertificatesWidth, kTitleBarHeight),
                              LabelTit3, "LabelTit3", Ui(s.text(579)));

  ListSelFp = MakeList(c, "ListSelFp", NamedFont("Comic Sans MS", 16), kAqua);
  ListSelFp->setItemDelegate(new FamilyDelegate(ListSelFp));
  ListSelFp->setGeometry(kListLeft, kListTop, kGroupsWidth, kCertificateFamilies * kFamilyItemHeight + 6);
  ListSelFp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListTitFP = MakeList(c, "ListTitFP", NamedFont("Comic Sans MS", 12), ColorPaleYellow);
  ListTitFP->setItemDelegate(new RowDelegate(kGroupItemHeight + 4, ListTitFP));
  ListTitFP->setGeometry(kListLeft, kListTop, kGroupsWidth, 100);
  ListFPExpli = MakeList(c, "ListFPExpli", ScreenFont(11), ColorCream);
  ListFPExpli->setItemDelegate(new RowDelegate(kCertificateItemHeight, ListFPExpli));
  ListFPExpli->setGeometry(kCertificatesLeft, kListTop, kCertificatesWidth, 100);
  for (QListWidget* list : {ListSelFp, ListTitFP, ListFPExpli}) {
    list->viewport()->installEventFilter(this);
    list->installEventFilter(this);
    // A click is a press and a release on the row: the second half of a double click is no second click
    // (on the groups it would unlock what the first half locked).
    OnWidgetClick(list->viewport(), [this, list](const QPoint& at) { listClicked(list, list->indexAt(at).row()); });
  }

  PanelResul = new QFrame(c);
  PanelResul->setObjectName("PanelResul");
  PanelResul->setGeometry(kListLeft, 452, 944, 222);
  PanelResul->setFrameShape(QFrame::Panel);
  PanelResul->setFrameShadow(QFrame::Raised);
  PanelResul->setLineWidth(2);
  SetBackground(PanelResul, ColorCream);
  LabelTitulo = MakeResultLabel(PanelResul, "LabelTitulo", QRect(16, 8, 912, 30), ScreenFont(14, true), ColorNavy);
  LabelReq = MakeResultLabel(PanelResul, "LabelReq", QRect(16, 44, 280, 22), ScreenFont(11, true), ColorMaroon);
  LabelReq->setText(Ui(s.text(581)));
  LabelRequisitos = MakeResultLabel(PanelResul, "LabelRequisitos", QRect(16, 68, 280, 80), ScreenFont(11));
  LabelHor = MakeResultLabel(PanelResul, "LabelHor", QRect(16, 156, 200, 22), ScreenFont(11, true), ColorMaroon);
  LabelHor->setText(Ui(s.text(582)));
  LabelHoras = MakeResultLabel(PanelResul, "LabelHoras", QRect(16, 180, 200, 24), ScreenFont(12, true));
  LabelDes = MakeResultLabel(PanelResul, "LabelDes", QRect(320, 44, 608, 160), ScreenFont(12));
  PanelResul->hide();

  BotRetrocederFP = MakeButton(c, "BotRetrocederFP", Ui(s.text(82)), QRect(kListLeft, 690, 145, 33));
  BotImprimir = MakeButton(c, "BotImprimir", Ui(s.text(36)), QRect(688, 690, 140, 33));
  BotInternet = MakeButton(c, "BotInternet", QStringLiteral("Internet"), QRect(844, 690, 140, 33));
  BotInternet->setToolTip(QString::fromStdString(s.web.certificates));
  BotInternet->setAccessibleDescription(QString::fromStdString(s.web.certificates));
  connect(BotRetrocederFP, &QAbstractButton::clicked, this, &CertificatesScreen::BotRetrocederFPClick);
  connect(BotImprimir, &QAbstractButton::clicked, this, &CertificatesScreen::BotImprimirClick);
  connect(BotInternet, &QAbstractButton::clicked, this, &CertificatesScreen::BotInternetMouseUp);

  HelpAssistantParts parts = BuildHelpPanel(c, "PanelAyuda", QRect(560, 104, 424, 196), 7, this);
  PanelAyuda = parts.panel;
  TimerAyuda = parts.TimerAyuda;
  TimerAyu = new QTimer(this);
  TimerAyu->setObjectName("TimerAyu");
  TimerAyu->setInterval(50);
  parts.secondTimer = TimerAyu;
  connect(TimerAyuda, &QTimer::timeout, this, &CertificatesScreen::TimerAyudaTimer);
  connect(TimerAyu, &QTimer::timeout, this, &CertificatesScreen::TimerAyuTimer);
  assistant_ = std::make_unique<HelpAssistant>(AssistantVariant::Certificates, parts, state().assistant, state(),
                                               app().pictures.assistantFrames);

  for (QWidget* w : std::initializer_list<QWidget*>{PanelSelTit1, PanelSelTit2, ListTitFP, ListFPExpli, BotImprimir,
                                                     BotInternet})
    w->hide();
}

void CertificatesScreen::showEvent(QShowEvent* event) {
  ContentScreen::showEvent(event);
  FormActivate();
}

// A hidden screen runs no timer; the next showing starts the assistant afresh.
void CertificatesScreen::hideEvent(QHideEvent* event) {
  TimerAyuda->stop();
  TimerAyu->stop();
  ContentScreen::hideEvent(event);
}

void CertificatesScreen::FormActivate() {
  PanelSelTit0->setVisible(ListSelFp->isVisible());
  LabelTit1->move(PanelSelTit0->width(), LabelTit1->y());
  LabelTit2->move(PanelSelTit1->width(), LabelTit2->y());
  LabelTit3->move(PanelSelTit2->width() + 250, LabelTit3->y());
  for (QLabel* label : PanelAyuda->findChildren<QLabel*>())
    if (label->objectName().startsWith("LabelAyu")) label->clear();
  PanelAyuda->show();
  assistant_->Start();
  if (ListSelFp->isVisible()) ListSelFp->setFocus();
}

void CertificatesScreen::TimerAyudaTimer() { assistant_->Tick(); }

void CertificatesScreen::TimerAyuTimer() {
  if (!isVisible()) return;
  LabelTit1->move(SlideStep(LabelTit1->x(), 30), LabelTit1->y());
  LabelTit2->move(SlideStep(LabelTit2->x(), 50), LabelTit2->y());
  LabelTit3->move(SlideStep(LabelTit3->x(), 80), LabelTit3->y());
  if (LabelTit3->x() <= 80) TimerAyu->stop();
}

void CertificatesScreen::sizeList(QListWidget* list, int rows, int extra) {
  const int itemHeight = list == ListTitFP ? kGroupItemHeight : kCertificateItemHeight;
  const int rowHeight = CertificateRowHeight(itemHeight, list->fontMetrics().height(), extra);
  // The list never runs past the client area: longer lists scroll.
  const int height = std::min(CertificateListHeight(rows, rowHeight), kClientHeight - 90 - list->y());
  list->resize(list->width(), std::max(height, 30));
}

void CertificatesScreen::ListSelFpMouseMove(int row) {
  if (view_.locked || row < 0 || row >= ListSelFp->count()) return;
  ListSelFp->setCurrentRow(row);
}

void CertificatesScreen::ListSelFpMouseUp(int row) {
  if (row < 0 || row >= kCertificateFamilies) return;
  const CertificateTables& tables = state().content.certificates;
  ListSelFp->clearSelection();
  ListSelFp->setCurrentRow(row);
  view_.family = row + 1;
  view_.locked = false;
  view_.groupRow = -1;
  view_.groups = CertificateGroups(tables, view_.family);
  ListTitFP->clear();
  for (const CertificateLine& g : view_.groups) ListTitFP->addItem(Ui(g.text));
  ListSelFp->hide();
  PanelSelTit0->hide();
  // The assistant's message is about choosing a family: it makes room for the certificates.
  PanelAyuda->hide();
  PanelSelTit1->show();
  ListTitFP->show();
  sizeList(ListTitFP, static_cast<int>(view_.groups.size()), 4);
  ListTitFP->setFocus();
}

void CertificatesScreen::showCertificates(int groupRow) {
  const CertificateTables& tables = state().content.certificates;
  view_.groupRow = groupRow;
  ListTitFP->setCurrentRow(groupRow);
  view_.certificates = CertificatesOfGroup(tables, view_.groups[static_cast<std::size_t>(groupRow)].line);
  ListFPExpli->clear();
  for (const CertificateLine& c : view_.certificates) ListFPExpli->addItem(Ui(c.text));
  // The certificates open beside the group under the pointer, their title bar just above them.
  const int visibleRow = groupRow - ListTitFP->indexAt(QPoint(2, 2)).row();
  const int top = ListTitFP->y() + std::max(visibleRow, 0) * (kGroupItemHeight + 4);
  ListFPExpli->move(ListFPExpli->x(), top);
  sizeList(ListFPExpli, static_cast<int>(view_.certificates.size()), 0);
  PanelSelTit2->move(PanelSelTit2->x(), top - PanelSelTit2->height() + 1);
  PanelSelTit2->show();
  ListFPExpli->show();
  PanelSelTit2->raise();
  ListFPExpli->raise();
}

void CertificatesScreen::ListTitFPMouseMove(int row) {
  if (view_.locked || row < 0 || row >= static_cast<int>(view_.groups.size()) || row == view_.groupRow) return;
  showCertificates(row);
}

void CertificatesScreen::ListTitFPMouseUp(int row) {
  if (row < 0 || row >= static_cast<int>(view_.groups.size())) return;
  view_.locked = !view_.locked;
  BotImprimir->show();
  BotInternet->show();
  // A click on a row the pointer has not shown yet (from the keyboard) shows its certificates first.
  if (row != view_.groupRow) showCertificates(row);
  ListTitFP->setCurrentRow(row);
}

void CertificatesScreen::ListFPExpliMouseUp(int row) {
  if (row < 0 || row >= static_cast<int>(view_.certificates.size())) return;
  view_.locked = false;
  ListFPExpli->clearSelection();
  ListFPExpli->setCurrentRow(row);
  view_.chosen = view_.certificates[static_cast<std::size_t>(row)].line;
  const CertificateDetail detail = CertificateDetailOf(state().content.certificates, view_.chosen);
  LabelTitulo->setText(Ui(detail.title).trimmed());
  LabelRequisitos->setText(Ui(detail.requirements).trimmed());
  LabelHoras->setText(Ui(detail.hours));
  LabelDes->setText(Ui(detail.description));
  BotImprimir->show();
  BotInternet->show();
  PanelResul->show();
  PanelResul->raise();
}

void CertificatesScreen::BotImprimirClick() {
  if (view_.groupRow < 0 || view_.groupRow >= static_cast<int>(view_.groups.size())) return;
  ReportPrinter& printer = app().printer;
  if (!printer.ChooseTarget(app().dialogs, this)) return;
  const ReportLines report =
      CertificateGroupReport(state().content.certificates, state().textSlots,
                             view_.groups[static_cast<std::size_t>(view_.groupRow)].line, view_.certificates);
  LineTable table = MakePrintTable();
  TitleLines titles;
  const int n = FillPrintTable(report, table, titles);
  printer.PrintListReport(table, n, false, 12, titles);
}

void CertificatesScreen::BotInternetMouseUp() { app().opener.openWebAddress(QString::fromStdString(state().web.certificates)); }

bool CertificatesScreen::stepBack() {
  for (QWidget* w : std::initializer_list<QWidget*>{ListTitFP, ListFPExpli, PanelSelTit1, PanelSelTit2, BotImprimir,
                                                     BotInternet})
    w->hide();
  view_.locked = false;
  view_.groupRow = -1;
  if (!ListSelFp->isVisible()) {
    ListSelFp->show();
    PanelSelTit0->show();
    PanelAyuda->show();
    ListSelFp->setFocus();
    return false;
  }
  PanelResul->hide();
  return true;
}

void CertificatesScreen::BotRetrocederFPClick() {
  if (openedFromSearch()) {
    ReturnToSearch();
    return;
  }
  if (stepBack()) navigation().Return(screenId());
}

void CertificatesScreen::ShowCertificate(int line) {
  const CertificatePlace place = FindCertificate(state().content.certificates, line);
  if (place.family == 0) return;
  // As the student gets there: the family, its group kept, the certificate.
  stepBack();
  stepBack();
  ListSelFpMouseUp(place.family - 1);
  ListTitFPMouseUp(place.groupRow);
  ListFPExpli->setCurrentRow(place.row);
  ListFPExpliMouseUp(place.row);
  ListFPExpli->setFocus();
}

void CertificatesScreen::ReturnToSearch() {
  stepBack();
  stepBack();
  navigation().Return(screenId());
}

bool CertificatesScreen::FormCloseQuery() {
  TimerAyuda->stop();
  TimerAyu->stop();
  stepBack();
  stepBack();
  // Closing the window always ends at the main menu, except over the itineraries diagram, which stays.
  if (navigation().openedFromDiagram(screenId()))
    navigation().Return(screenId());
  else
    navigation().ReturnToMenu(screenId());
  return false;
}

void CertificatesScreen::listClicked(QListWidget* list, int row) {
  if (list == ListSelFp) ListSelFpMouseUp(row);
  if (list == ListTitFP) ListTitFPMouseUp(row);
  if (list == ListFPExpli) ListFPExpliMouseUp(row);
}

bool CertificatesScreen::eventFilter(QObject* watched, QEvent* event) {
  QListWidget* list = nullptr;
  for (QListWidget* l : {ListSelFp, ListTitFP, ListFPExpli})
    if (watched == l || watched == l->viewport()) list = l;
  if (!list) return ContentScreen::eventFilter(watched, event);

  auto rowAt = [list](const QPoint& at) { return list->indexAt(at).row(); };
  switch (event->type()) {
    case QEvent::MouseMove: {
      const int row = rowAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      if (list == ListSelFp) ListSelFpMouseMove(row);
      if (list == ListTitFP) ListTitFPMouseMove(row);
      break;
    }
    case QEvent::KeyPress: {
      // Enter chooses the current row; on the groups the arrows move as the pointer does.
      auto* key = static_cast<QKeyEvent*>(event);
      const int row = list->currentRow();
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        listClicked(list, row);
        return true;
      }
      if (key->key() == Qt::Key_Escape) {
        BotRetrocederFPClick();
        return true;
      }
      if (list == ListTitFP && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
        const int next = std::clamp(row + (key->key() == Qt::Key_Down ? 1 : -1), 0, ListTitFP->count() - 1);
        if (view_.locked) view_.locked = false;
        ListTitFPMouseMove(next);
        ListTitFP->setCurrentRow(next);
        return true;
      }
      if (list == ListFPExpli && key->key() == Qt::Key_Left) {
        ListTitFP->setFocus();
        return true;
      }
      if (list == ListTitFP && key->key() == Qt::Key_Right && ListFPExpli->isVisible() && ListFPExpli->count() > 0) {
        ListFPExpli->setFocus();
        if (ListFPExpli->currentRow() < 0) ListFPExpli->setCurrentRow(0);
        return true;
      }
      break;
    }
    default: break;
  }
  return ContentScreen::eventFilter(watched, event);
}

}  // namespace brujula::gui
