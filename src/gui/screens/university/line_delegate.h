#pragma once
// Paints the university screen's lists and grids: the text of every item stays in the model (so screen
// readers read it) and its look is a role the screen sets: a coral heading with white text, a maroon
// (bold) heading, a line after the bullet or the university mark, or plain text.
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace brujula::gui {

enum class LineLook {
  Plain = 0,
  CoralHeading,
  MaroonHeading,
  MaroonBoldHeading,
  Bullet,
  University,
  CoralBold,
  CoralBoldHeading,  // white bold text on coral: the group headings of the branch lists
};

// The item data role that holds the look.
constexpr int kLineLookRole = Qt::UserRole + 1;

class LineDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // Items are 17 pixels high.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Where the text of a line of this look starts within its cell, and its font.
int LineTextOffset(LineLook look);
QFont LineFont(LineLook look, const QFont& viewFont);
// Whether `text` shows whole in a cell `width` pixels wide; when it does not, the item carries `whole`
// as its tooltip and accessible description (appended to what they already say).
bool ExplainIfCut(QAbstractItemView* view, int row, int column, const QString& whole);

// Icons 3 (a bullet) and 5 (a university mark) of the screen's icon set, 16 x 16, at (x, y).
void DrawBulletIcon(QPainter& painter, int x, int y);
void DrawUniversityIcon(QPainter& painter, int x, int y);

}  // namespace brujula::gui
