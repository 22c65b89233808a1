#include "gui/screens/search/search_screen.h"

#include "core/search/castilian_names.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/screens/common/decoration.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/common/user_actions.h"

namespace brujula::gui {
namespace {

constexpr int kEntryRole = Qt::UserRole + 1;        // the result's entry in the index; -1 on a heading
constexpr int kDescriptionRole = Qt::UserRole + 2;  // what it is, and the other name it was found by
constexpr int kHeadingHeight = 28;
constexpr int kResultHeight = 42;
constexpr int kLeft = 40;
constexpr int kWidth = 944;

// Interface texts of the group headings, by SearchKind.
constexpr int kGroupTexts[kSearchKinds] = {923, 924, 925, 926, 927, 928};

// Headings on a maroon band; a result's name in bold with what it is below it, in grey. The texts stay in
// the items (name, description and the accessible text), so a screen reader reads them.
class ResultDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    const QRect r = option.rect;
    const QString text = index.data(Qt::DisplayRole).toString();
    if (index.data(kEntryRole).toInt() < 0) {
      painter->fillRect(r, ToQColor(ColorMaroon));
      painter->setPen(Qt::white);
      painter->setFont(ScreenFont(11, true));
      painter->drawText(r.adjusted(10, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    } else {
      const bool chosen = option.state & QStyle::State_Selected;
      painter->fillRect(r, chosen ? ToQColor(ColorNavy) : ToQColor(ColorWhite));
      painter->setPen(chosen ? Qt::white : Qt::black);
      painter->setFont(ScreenFont(11, true));
      painter->drawText(r.adjusted(20, 3, -10, -r.height() / 2), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                        text);
      painter->setPen(chosen ? QColor(220, 220, 255) : QColor(90, 90, 90));
      painter->setFont(ScreenFont(9));
      painter->drawText(r.adjusted(20, r.height() / 2, -10, -3), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                        index.data(kDescriptionRole).toString());
    }
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int height = index.data(kEntryRole).toInt() < 0 ? kHeadingHeight : kResultHeight;
    return {QStyledItemDelegate::sizeHint(option, index).width(), height};
  }
};

}  // namespace

SearchScreen::SearchScreen(AppContext& app) : ContentScreen(app, ScreenId::FormBuscar) { FormCreate(); }

void SearchScreen::FormCreate() {
  DecorateScreen(*this);
  setWindowTitle(Ui(state().text(920)));
  buildControls();
  // In another language the Castilian names are found too; they are only needed while the index is built.
  const std::unique_ptr<CastilianNames> castilian = ReadCastilianNames(state());
  index_ = BuildSearchIndex(state(), castilian ? castilian->catalogue() : CastilianCatalogue{});
  fillResults();
}

void SearchScreen::buildControls() {
  const ProgramState& s = state();
  QWidget* area = client();
  LabelTituloBuscar = new QLabel(Ui(s.text(920)), area);
  LabelTituloBuscar->setObjectName("LabelTituloBuscar");
  LabelTituloBuscar->setGeometry(kLeft, 28, 300, 34);
  LabelTituloBuscar->setFont(NamedFont("Comic Sans MS", 18, true));
  SetTextColour(LabelTituloBuscar, ColorNavy);

  EditBuscar = new QLineEdit(area);
  EditBuscar->setObjectName("EditBuscar");
  EditBuscar->setGeometry(kLeft, 66, kWidth, 36);
  EditBuscar->setFont(ScreenFont(16));
  EditBuscar->setPlaceholderText(Ui(s.text(921)));
  EditBuscar->setAccessibleName(Ui(s.text(920)));
  EditBuscar->setAccessibleDescription(Ui(s.text(921)));
  EditBuscar->setClearButtonEnabled(true);
  EditBuscar->installEventFilter(this);
  LabelTituloBuscar->setBuddy(EditBuscar);

  LabelAyuda = new QLabel(Ui(s.text(921)), area);
  LabelAyuda->setObjectName("LabelAyuda");
  LabelAyuda->setGeometry(kLeft, 104, kWidth, 20);
  LabelAyuda->setFont(ScreenFont(9));
  SetTextColour(LabelAyuda, ColorNavy);

  LabelNada = new QLabel(Ui(s.text(922)), area);
  LabelNada->setObjectName("LabelNada");
  LabelNada->setGeometry(kLeft, 130, kWidth, 30);
  LabelNada->setFont(ScreenFont(13, true));
  SetTextColour(LabelNada, ColorMaroon);
  LabelNada->hide();

  ListResultados = new QListWidget(area);
  ListResultados->setObjectName("ListResultados");
  ListResultados->setAccessibleName(Ui(s.text(920)));
  ListResultados->setGeometry(kLeft, 130, kWidth, 570);
  ListResultados->setFont(ScreenFont(11));
  ListResultados->setItemDelegate(new ResultDelegate(ListResultados));
  ListResultados->setSelectionMode(QAbstractItemView::SingleSelection);
  ListResultados->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListResultados->setUniformItemSizes(false);
  ListResultados->installEventFilter(this);

  BotRetroceder = new GradientButton(Ui(s.text(82)), area);
  BotRetroceder->setObjectName("BotRetroceder");
  BotRetroceder->setGeometry(kLeft, 715, 145, 33);
  BotRetroceder->setFont(ScreenFont(10, true));
  BotRetroceder->setCursor(Qt::PointingHandCursor);

  connect(EditBuscar, &QLineEdit::textChanged, this, &SearchScreen::EditBuscarChange);
  // A click on a result, or Enter on the chosen one, opens it (the field's Enter is its own, below).
  OnItemClick(ListResultados, [this](const QModelIndex& index) { ListResultadosClick(index.row()); });
  connect(BotRetroceder, &QAbstractButton::clicked, this, &SearchScreen::BotRetrocederClick);
}

void SearchScreen::EditBuscarChange() {
  results_ = index_.Find(EditBuscar->text().toStdString(), kShownPerGroup);
  fillResults();
}

void SearchScreen::fillResults() {
  const ProgramState& s = state();
  ListResultados->clear();
  for (const SearchGroup& group : results_.groups) {
    const QString heading = Ui(s.text(kGroupTexts[static_cast<std::size_t>(group.kind)])) +
                            QStringLiteral(" (%1)").arg(group.count);
    auto* head = new QListWidgetItem(heading, ListResultados);
    head->setData(kEntryRole, -1);
    head->setFlags(Qt::ItemIsEnabled);
    for (const SearchHit& hit : group.hits) {
      const SearchEntry& entry = index_.entry(hit.entry);
      QString description = Ui(entry.description);
      if (!hit.alsoCalled.empty())
        description += QStringLiteral(" \u00B7 ") + Ui(s.text(948)) + QStringLiteral(" \u00AB") + Ui(hit.alsoCalled) +
                       QStringLiteral("\u00BB");
      auto* item = new QListWidgetItem(Ui(entry.name), ListResultados);
      item->setData(kEntryRole, hit.entry);
      item->setData(kDescriptionRole, description);
      item->setData(Qt::AccessibleTextRole, Ui(entry.name) + QStringLiteral(". ") + description);
    }
  }
  const bool typed = !EditBuscar->text().trimmed().isEmpty();
  LabelNada->setVisible(typed && results_.empty());
  ListResultados->setVisible(!results_.empty());
  if (!results_.empty()) MoveChoice(1);
}

const SearchEntry* SearchScreen::entryAt(int row) const {
  const QListWidgetItem* item = ListResultados->item(row);
  if (!item) return nullptr;
  const int entry = item->data(kEntryRole).toInt();
  return entry >= 0 && entry < index_.size() ? &index_.entry(entry) : nullptr;
}

void SearchScreen::MoveChoice(int step) {
  const int rows = ListResultados->count();
  int row = ListResultados->currentRow();
  if (row < 0) row = step > 0 ? -1 : rows;
  for (int next = row + step; next >= 0 && next < rows; next += step) {
    if (entryAt(next)) {
      ListResultados->setCurrentRow(next);
      ListResultados->scrollToItem(ListResultados->item(next));
      return;
    }
  }
  // Upwards past the first result, the group heading above it shows.
  if (step < 0) ListResultados->scrollToTop();
}

void SearchScreen::ListResultadosClick(int row) {
  if (const SearchEntry* entry = entryAt(row)) {
    ListResultados->setCurrentRow(row);
    open(entry->target);
  }
}

void SearchScreen::OpenChosen() {
  if (entryAt(ListResultados->currentRow()) == nullptr) MoveChoice(1);
  if (const SearchEntry* entry = entryAt(ListResultados->currentRow())) open(entry->target);
}

void SearchScreen::open(const SearchTarget& t) {
  ScreenServices& services = app().services;
  // The screen is made if need be (it registers its service then), shown through the navigator with this
  // screen as its caller, and put in the state that shows the result.
  auto openWith = [&](ScreenId screen, auto service, auto&& show) {
    EnsureScreen(app(), screen);
    auto* offered = services.*service;  // null while the screen offers nothing
    if (!offered) return;
    resultScreen_ = screen;
    navigation().Open(screen, screenId());
    show(*offered);
  };
  switch (t.kind) {
    case SearchKind::Degree:
      openWith(ScreenId::Form1, &ScreenServices::degreeResult, [&](DegreeResultService& s) { s.ShowDegree(t.number); });
      break;
    case SearchKind::University:
      openWith(ScreenId::Form1, &ScreenServices::degreeResult, [&](DegreeResultService& s) { s.ShowUniversity(t.number); });
      break;
    case SearchKind::FpTitle:
      if (t.grade == FpGrade::Basic)
        openWith(ScreenId::FIniPro, &ScreenServices::basicTitleResult,
                 [&](BasicTitleResultService& s) { s.ShowBasicTitle(t.number); });
      else if (t.grade == FpGrade::Higher)
        openWith(ScreenId::Form8, &ScreenServices::higherTitleResult,
                 [&](FpTitleResultService& s) { s.ShowTitle(t.number); });
      else
        openWith(ScreenId::Form3, &ScreenServices::middleTitleResult,
                 [&](FpTitleResultService& s) { s.ShowTitle(t.number); });
      break;
    case SearchKind::Certificate:
      openWith(ScreenId::Certifica, &ScreenServices::certificateResult,
               [&](CertificateResultService& s) { s.ShowCertificate(t.number); });
      break;
    case SearchKind::Profession:
      openWith(ScreenId::FormCat, &ScreenServices::professionResult, [&](ProfessionResultService& s) {
        if (t.detail == 0)
          s.ShowProfession(t.number);
        else
          s.ShowActivity(t.number);
      });
      break;
    case SearchKind::Town:
      openWith(ScreenId::Form3, &ScreenServices::townCentres,
               [&](TownCentresService& s) { s.ShowTownCentres(t.province, t.number); });
      break;
  }
}

void SearchScreen::BotRetrocederClick() { navigation().Return(screenId()); }

void SearchScreen::showEvent(QShowEvent* event) {
  ContentScreen::showEvent(event);
  // Back from a result: the list keeps the query's results and the result chosen, ready for the arrows.
  const std::deque<std::string>& trail = state().navigation.trail;
  const bool back = resultScreen_ && trail.size() >= 2 &&
                    trail[trail.size() - 2] == std::string("hide ") + ScreenName(*resultScreen_);
  resultScreen_.reset();
  if (back && entryAt(ListResultados->currentRow())) {
    ListResultados->setFocus();
    ListResultados->scrollToItem(ListResultados->currentItem());
    return;
  }
  EditBuscar->setFocus();
  EditBuscar->selectAll();
}

bool SearchScreen::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == EditBuscar || watched == ListResultados) && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Down:
        MoveChoice(1);
        return true;
      case Qt::Key_Up:
        MoveChoice(-1);
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (watched != EditBuscar) break;
        OpenChosen();
        return true;
      case Qt::Key_Escape:
        EscapePressed();
        return true;
      default:
        break;
    }
  }
  return ContentScreen::eventFilter(watched, event);
}

}  // namespace brujula::gui
