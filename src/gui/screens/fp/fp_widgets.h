#pragma once
// The controls the FP screens share: owner-drawn lists whose items keep their texts (a delegate only paints
// the icon, the background and the text at its place), the centres grid with its place and title rows, the
// map pictures that report the mouse and draw the pulsing markers, and the small yellow caption panel.
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/views/fp/fp_print.h"
#include "core/views/fp/fp_titles.h"

namespace brujula::gui {

class ContentScreen;

// Item data read by FpItemDelegate.
enum FpItemRole {
  FpIconRole = Qt::UserRole + 1,  // QPixmap drawn at the icon place
  FpIconLeftRole,                 // int, from the item's left
  FpIconTopRole,
  FpTextLeftRole,                 // int, where the text starts
  FpTextTopRole,
  FpFillRole,                     // QColor: the item's background
  FpValueRole,                    // int: what the item stands for (a head, a title, a line)
};

class FpItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

struct FpItemLook {
  QPixmap icon;
  int iconLeft = 2;
  int iconTop = 0;
  int textLeft = 20;
  int textTop = 2;
  QColor fill;
  QColor text;
  int value = 0;
};
// An owner-drawn list with its name, place, item height and font.
QListWidget* MakeFpList(QWidget* parent, const char* name, const QRect& geometry, int itemHeight, const QFont& font);
QListWidgetItem* AddFpItem(QListWidget* list, const QString& text, const FpItemLook& look = {});
int ItemValue(const QListWidgetItem* item);
// One user action, one call: a click on a row (a double click is one click), or Enter on the current row.
void OnRowChosen(QListWidget* list, const std::function<void(int row)>& chosen);
// The centres grid: a double click on a row, or Enter on the current row.
void OnGridRowChosen(QTableWidget* grid, const std::function<void(int row)>& chosen);
// The texts of a list, for tests and for the screen reader check.
QStringList ItemTexts(const QListWidget* list);

// The centres grid: column 0 owner-drawn (place rows on maroon, title rows with the bullet), column 1 the
// telephone.
class FpGridDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
QTableWidget* MakeFpGrid(QWidget* parent, const QRect& geometry, int column0Width, int column1Width);
// Fills the grid with (column 0, column 1, title) rows; an empty list leaves one empty row.
struct FpGridRow {
  QString text;
  QString phone;
  int title = 0;
};
void FillFpGrid(QTableWidget* grid, const std::vector<FpGridRow>& rows, int topRow = 0);
// Column 0 of every row.
QStringList GridColumnTexts(const QTableWidget* grid);

// A map picture: reports the mouse position (1-based pixel of the picture) and clicks, draws the markers.
// Up and Down step through the areas from the keyboard, Enter clicks the one under the caption.
class FpMap : public QWidget {
  Q_OBJECT
 public:
  FpMap(QWidget* parent, const char* name, const QSize& size);
  void setPicture(const QImage& picture);
  struct Marker {
    int x = 0, y = 0, a = 0, b = 0;
    QColor pen, fill;
  };
  // Each tick's markers are painted over the ones before, as on a canvas; the last three ticks are kept (a
  // pulse), until cleared (the picture is then drawn plain).
  void addMarkers(const std::vector<Marker>& markers);
  void clearMarkers();
  int markerCount() const;

  std::function<void(int x, int y)> onMove;
  std::function<void()> onClick;
  std::function<void(int delta)> onKeyStep;
  std::function<void()> onLeave;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QImage picture_;
  std::vector<std::vector<Marker>> ticks_;
};

// A title's detail lines in a list: headings on yellow, bullets after a heading, text at left + 20.
void FillDetailList(QListWidget* list, const std::vector<DetailLine>& lines);
// Shows the report rows in the preview list in "Courier New", asks where to print and prints the rows as a
// fixed-pitch list report at size 10. False when the user cancelled or the printer failed.
bool PreviewAndPrint(ContentScreen& screen, PrintBuffer& buffer, QListWidget* preview);
// The same without the preview.
bool PrintFpBuffer(ContentScreen& screen, PrintBuffer& buffer);

}  // namespace brujula::gui
