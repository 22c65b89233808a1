#include "gui/screens/university/line_delegate.h"

#include <QAbstractItemView>
#include <QPainter>

#include "core/tables/constants.h"
#include "gui/platform/colours.h"
#include "gui/resources/icons.h"

namespace brujula::gui {

void DrawBulletIcon(QPainter& painter, int x, int y) { painter.drawPixmap(x, y, UniversityIcon(3)); }

void DrawUniversityIcon(QPainter& painter, int x, int y) { painter.drawPixmap(x, y, UniversityIcon(5)); }

QSize LineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 17);
}

int LineTextOffset(LineLook look) {
  switch (look) {
    case LineLook::CoralHeading:
    case LineLook::CoralBoldHeading:
    case LineLook::CoralBold:
    case LineLook::MaroonHeading: return 0;
    case LineLook::Bullet:
    case LineLook::University: return 20;
    case LineLook::MaroonBoldHeading:
    case LineLook::Plain: break;
  }
  return 2;
}

QFont LineFont(LineLook look, const QFont& viewFont) {
  QFont font = viewFont;
  if (look == LineLook::CoralBold || look == LineLook::CoralBoldHeading || look == LineLook::MaroonBoldHeading)
    font.setBold(true);
  return font;
}

bool ExplainIfCut(QAbstractItemView* view, int row, int column, const QString& whole) {
  QAbstractItemModel* model = view->model();
  const QModelIndex index = model->index(row, column);
  if (!index.isValid()) return true;
  const auto look = static_cast<LineLook>(index.data(kLineLookRole).toInt());
  const QString shown = index.data(Qt::DisplayRole).toString();
  const int room = view->visualRect(index).width() - LineTextOffset(look);
  const bool fits = shown == whole && QFontMetrics(LineFont(look, view->font())).horizontalAdvance(shown) <= room;
  if (fits) return true;
  for (const int role : {static_cast<int>(Qt::ToolTipRole), static_cast<int>(Qt::AccessibleDescriptionRole)}) {
    const QString before = index.data(role).toString();
    model->setData(index, before.isEmpty() ? whole : whole + QLatin1Char('\n') + before, role);
  }
  return false;
}

void LineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const auto look = static_cast<LineLook>(index.data(kLineLookRole).toInt());
  const QString text = index.data(Qt::DisplayRole).toString();
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  const QRect r = option.rect;

  painter->save();
  QColor background = selected ? option.palette.color(QPalette::Highlight) : option.palette.color(QPalette::Base);
  const QVariant own = index.data(Qt::BackgroundRole);
  if (!selected && own.canConvert<QBrush>() && own.value<QBrush>().style() != Qt::NoBrush)
    background = own.value<QBrush>().color();
  QColor pen = selected ? option.palette.color(QPalette::HighlightedText) : option.palette.color(QPalette::Text);
  switch (look) {
    case LineLook::CoralHeading:
    case LineLook::CoralBoldHeading:
      background = ToQColor(ColorCoral);
      pen = Qt::white;
      break;
    case LineLook::CoralBold: pen = ToQColor(ColorCoral); break;
    case LineLook::MaroonHeading:
    case LineLook::MaroonBoldHeading: pen = ToQColor(ColorMaroon); break;
    case LineLook::Bullet:
    case LineLook::University:
    case LineLook::Plain: break;
  }
  const int textX = r.left() + LineTextOffset(look);
  painter->fillRect(r, background);
  if (look == LineLook::Bullet) DrawBulletIcon(*painter, r.left() + 2, r.top() + (r.height() - 16) / 2);
  if (look == LineLook::University) DrawUniversityIcon(*painter, r.left() + 2, r.top() + (r.height() - 16) / 2);
  painter->setFont(LineFont(look, option.font));
  painter->setPen(pen);
  painter->drawText(QRect(textX, r.top(), r.right() - textX, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                    text);
  painter->restore();
}

}  // namespace brujula::gui
