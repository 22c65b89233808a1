#include "gui/screens/fp/fp_widgets.h"

#include "gui/screens/common/user_actions.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/tables/constants.h"
#include "core/text/text.h"
#include "gui/platform/colours.h"
#include "gui/platform/report_printer.h"
#include "gui/resources/icons.h"
#include "gui/screens/common/content_screen.h"
#include "gui/screens/common/screen_style.h"

namespace brujula::gui {

void FpItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  painter->save();
  const QRect r = option.rect;
  const QColor fill = index.data(FpFillRole).value<QColor>();
  const bool selected = option.state & QStyle::State_Selected;
  if (selected)
    painter->fillRect(r, option.palette.highlight());
  else if (fill.isValid())
    painter->fillRect(r, fill);
  else
    painter->fillRect(r, option.palette.base());
  const QPixmap icon = index.data(FpIconRole).value<QPixmap>();
  if (!icon.isNull()) {
    const int left = index.data(FpIconLeftRole).toInt();
    const int top = index.data(FpIconTopRole).toInt();
    const int side = std::min(icon.height(), r.height() - top);
    painter->drawPixmap(QRect(r.left() + left, r.top() + top + std::max(0, (r.height() - top - side) / 2), side, side), icon);
  }
  QColor text = index.data(Qt::ForegroundRole).value<QColor>();
  if (selected) text = option.palette.highlightedText().color();
  if (!text.isValid()) text = option.palette.text().color();
  painter->setPen(text);
  painter->setFont(option.font);
  const int left = index.data(FpTextLeftRole).toInt();
  const int top = index.data(FpTextTopRole).toInt();
  painter->drawText(QRect(r.left() + left, r.top() + top, r.width() - left - 2, r.height() - top),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
  painter->restore();
}

QSize FpItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  if (const auto* list = qobject_cast<const QListWidget*>(option.widget)) {
    const int height = list->property("itemHeight").toInt();
    if (height > 0) size.setHeight(height);
  }
  return size;
}

QListWidget* MakeFpList(QWidget* parent, const char* name, const QRect& geometry, int itemHeight, const QFont& font) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setGeometry(geometry);
  list->setFont(font);
  list->setProperty("itemHeight", itemHeight);
  list->setItemDelegate(new FpItemDelegate(list));
  list->setUniformItemSizes(true);
  QPalette palette = list->palette();
  palette.setColor(QPalette::Base, ToQColor(ColorCream));
  list->setPalette(palette);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return list;
}

QListWidgetItem* AddFpItem(QListWidget* list, const QString& text, const FpItemLook& look) {
  auto* item = new QListWidgetItem(text, list);
  if (!look.icon.isNull()) item->setData(FpIconRole, look.icon);
  item->setData(FpIconLeftRole, look.iconLeft);
  item->setData(FpIconTopRole, look.iconTop);
  item->setData(FpTextLeftRole, look.textLeft);
  item->setData(FpTextTopRole, look.textTop);
  if (look.fill.isValid()) item->setData(FpFillRole, look.fill);
  if (look.text.isValid()) item->setData(Qt::ForegroundRole, look.text);
  item->setData(FpValueRole, look.value);
  return item;
}

void OnRowChosen(QListWidget* list, const std::function<void(int row)>& chosen) {
  OnItemClick(list, [chosen](const QModelIndex& index) { chosen(index.row()); });
}

void OnGridRowChosen(QTableWidget* grid, const std::function<void(int row)>& chosen) {
  OnItemDoubleClick(grid, [chosen](const QModelIndex& index) { chosen(index.row()); });
}

int ItemValue(const QListWidgetItem* item) { return item ? item->data(FpValueRole).toInt() : 0; }

QStringList ItemTexts(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

void FpGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (index.column() != 0) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const QString text = index.data(Qt::DisplayRole).toString();
  if (text.mid(2, 3) == "---") {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  painter->save();
  const QRect r = option.rect;
  const bool selected = option.state & QStyle::State_Selected;
  if (text.startsWith('-')) {
    painter->fillRect(r, ToQColor(0x000080));
    painter->setPen(Qt::white);
    painter->setFont(option.font);
    painter->drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  } else {
    painter->fillRect(r, selected ? option.palette.highlight() : option.palette.base());
    if (!text.trimmed().isEmpty()) painter->drawPixmap(r.left(), r.top() + 3, UniversityIcon(3));
    painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    painter->setFont(option.font);
    painter->drawText(r.adjusted(20, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  }
  painter->restore();
}

QTableWidget* MakeFpGrid(QWidget* parent, const QRect& geometry, int column0Width, int column1Width) {
  auto* grid = new QTableWidget(1, 2, parent);
  grid->setObjectName("reja");
  grid->setGeometry(geometry);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(18);
  grid->setColumnWidth(0, column0Width);
  grid->setColumnWidth(1, column1Width);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setShowGrid(false);
  grid->setItemDelegate(new FpGridDelegate(grid));
  QPalette palette = grid->palette();
  palette.setColor(QPalette::Base, ToQColor(ColorCream));
  grid->setPalette(palette);
  return grid;
}

void FillFpGrid(QTableWidget* grid, const std::vector<FpGridRow>& rows, int topRow) {
  grid->clearContents();
  grid->setRowCount(rows.empty() ? 1 : static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    auto* text = new QTableWidgetItem(rows[static_cast<std::size_t>(r)].text);
    text->setData(FpValueRole, rows[static_cast<std::size_t>(r)].title);
    grid->setItem(r, 0, text);
    grid->setItem(r, 1, new QTableWidgetItem(rows[static_cast<std::size_t>(r)].phone));
  }
  if (rows.empty()) {
    grid->setItem(0, 0, new QTableWidgetItem(QString()));
    grid->setItem(0, 1, new QTableWidgetItem(QString()));
  }
  if (rows.empty()) {
    grid->clearSelection();
    grid->setCurrentItem(nullptr);
    return;
  }
  const int top = std::clamp(topRow, 0, grid->rowCount() - 1);
  grid->setCurrentCell(top, 0);
  grid->scrollToItem(grid->item(top, 0), QAbstractItemView::PositionAtTop);
}

QStringList GridColumnTexts(const QTableWidget* grid) {
  QStringList texts;
  for (int r = 0; r < grid->rowCount(); ++r) texts << (grid->item(r, 0) ? grid->item(r, 0)->text() : QString());
  return texts;
}

FpMap::FpMap(QWidget* parent, const char* name, const QSize& size) : QWidget(parent) {
  setObjectName(name);
  resize(size);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  // A press and release on the map; the click acts on the place it happens, even when no move came before
  // it (a first click, a touch).
  OnWidgetClick(this, [this](const QPoint& p) {
    if (onMove && rect().contains(p)) onMove(p.x() + 1, p.y() + 1);
    if (onClick) onClick();
  });
}

void FpMap::setPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void FpMap::addMarkers(const std::vector<Marker>& markers) {
  ticks_.push_back(markers);
  if (ticks_.size() > 3) ticks_.erase(ticks_.begin());
  update();
}

void FpMap::clearMarkers() {
  ticks_.clear();
  update();
}

int FpMap::markerCount() const {
  return ticks_.empty() ? 0 : static_cast<int>(ticks_.back().size());
}

void FpMap::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!picture_.isNull())
    painter.drawImage(rect(), picture_);
  else
    painter.fillRect(rect(), ToQColor(ColorPaleYellow));
  painter.setRenderHint(QPainter::Antialiasing);
  for (const auto& tick : ticks_)
    for (const Marker& m : tick) {
      painter.setPen(m.pen);
      painter.setBrush(m.fill);
      painter.drawEllipse(QRect(QPoint(m.x - m.a, m.y - m.b), QPoint(m.x + m.a, m.y + m.b)));
    }
}

void FpMap::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (onMove) onMove(p.x() + 1, p.y() + 1);
}

void FpMap::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  if (onLeave) onLeave();
}

void FpMap::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      if (onKeyStep) onKeyStep(-1);
      return;
    case Qt::Key_Down:
    case Qt::Key_Right:
      if (onKeyStep) onKeyStep(1);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (onClick) onClick();
      return;
    default: QWidget::keyPressEvent(event);
  }
}

void FillDetailList(QListWidget* list, const std::vector<DetailLine>& lines) {
  list->clear();
  list->setFont(ListFont(10));
  for (const DetailLine& line : lines) {
    FpItemLook look;
    if (line.mark == LineMark::Heading) look.fill = ToQColor(ColorYellow);
    if (line.mark == LineMark::Bullet) look.icon = UniversityIcon(3);
    AddFpItem(list, Ui(TrimTrailingSpaces(line.text)), look);
  }
  list->setCursor(Qt::ArrowCursor);
  list->scrollToTop();
}

bool PreviewAndPrint(ContentScreen& screen, PrintBuffer& buffer, QListWidget* preview) {
  preview->clear();
  preview->setFont(NamedFont("Courier New", 9));
  for (const std::string& row : buffer.rows) {
    FpItemLook look;
    look.textLeft = 2;
    AddFpItem(preview, Ui(TrimTrailingSpaces(row)), look);
  }
  preview->show();
  preview->scrollToTop();
  return PrintFpBuffer(screen, buffer);
}

bool PrintFpBuffer(ContentScreen& screen, PrintBuffer& buffer) {
  AppContext& app = screen.app();
  if (!app.printer.ChooseTarget(app.dialogs, &screen)) return false;
  LineTable table = MakePrintTable();
  buffer.copyTo(table);
  return app.printer.PrintListReport(table, buffer.lastRow(), true, 10, buffer.bold);
}

}  // namespace brujula::gui
