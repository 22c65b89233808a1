/*
 * Gives the university screen's sources common includes, sizes, control builders and line rules. A
 * table line carries its kind in its first character, "-" for a heading and "<" for a bullet.
 * Shown makes the visible text from such a line, while the look functions turn the same raw line
 * into a LineLook that callers store in the item under kLineLookRole. The look must therefore be
 * taken from the raw line, before Shown drops the "<". The builders create controls owned by their
 * Qt parent, so callers keep plain pointers and don't delete them.
 */
#pragma once
// What the university screen's files share: its sizes and texts, the look of its lines and the small
// builders of its controls.
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

#include "core/startup/web_addresses.h"
#include "core/tables/links.h"
#include "core/tables/loaders.h"
#include "core/text/text.h"
#include "core/views/university/arts_views.h"
#include "core/views/university/double_degrees.h"
#include "core/views/university/university_reports.h"
#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/platform/report_printer.h"
#include "gui/platform/shadow_label.h"
#include "gui/screens/common/decoration.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/common/user_actions.h"
#include "gui/resources/icons.h"
#include "gui/screens/university/admission_panel.h"
#include "gui/screens/university/line_delegate.h"
#include "gui/screens/common/app_context.h"
#include "gui/screens/university/university_screen.h"

namespace brujula::gui::university_parts {

constexpr int kMapWidth = kMaskWidth;  // the regions map and its mask
constexpr int kMapHeight = kMapaHeight;
constexpr int kTreeShift = 100;
constexpr int kListItemHeight = 17;
constexpr int kGridRowHeight = 19;
constexpr int kPrintFontSize = 10;
// The hints of the empty panel beside the region map: choose a region, then a university.
constexpr int kTextChooseRegion = 800;
constexpr int kTextChooseUniversity = 801;

// Regions count from 1. The value 0, which mapaMouseMove stores when there is no mask, is
// therefore not a region.
inline bool IsRegion(int r) { return r >= 1 && r <= kRegionCount; }

// A line as the lists show it: a leading "<" becomes the bullet, trailing blanks are not read out.
inline QString Shown(const std::string& line) {
  // Only one leading "<" goes and a heading keeps its "-": "<Law  " is shown as "Law", and "-Law"
  // stays "-Law".
  const std::string text = line.rfind('<', 0) == 0 ? line.substr(1) : line;
  return Ui(TrimTrailingSpaces(text));
}

inline GradientButton* MenuButton(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h) {
  auto* b = new GradientButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(x, y, w, h);
  b->setFont(ScreenFont(8, true));
  b->setRoundness(4);
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

inline QPushButton* Button(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(geometry);
  b->setFont(ScreenFont(10));
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

// The frame and the pale yellow are defaults that a caller may replace afterwards, as buildContent
// does with the map's frame and buildMenu with the colour of PanelMenu2.
inline QFrame* Panel(QWidget* parent, const char* name, const QRect& geometry) {
  auto* p = new QFrame(parent);
  p->setObjectName(QString::fromLatin1(name));
  p->setGeometry(geometry);
  p->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SetBackground(p, ColorPaleYellow);
  return p;
}

inline QLabel* TitlePanel(QWidget* parent, const char* name, const QRect& geometry, int size) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(geometry);
  l->setFont(NamedFont("Times New Roman", size, true));
  l->setAlignment(Qt::AlignCenter);
  l->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SetColours(l, ToQColor(ColorNavy), ToQColor(ColorPaleYellow));
  return l;
}

// Takes the common base class, so that lists and tables get the same look.
inline void StyleList(QAbstractItemView* view) {
  view->setFont(ListFont(10));
  SetColours(view, Qt::black, ToQColor(ColorCream));
  // The view doesn't take ownership of a delegate set on it; having the view as parent is what
  // frees it.
  view->setItemDelegate(new LineDelegate(view));
}

inline QListWidget* OwnerDrawnList(QWidget* parent, const char* name, const QRect& geometry) {
  auto* l = new QListWidget(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(geometry);
  // Qt may measure one item and use its size for all, so the rows of one list need the same
  // height. fillList gives them a common size hint.
  l->setUniformItemSizes(true);
  StyleList(l);
  return l;
}

// The heading test comes first, so a line with "-" is a heading in each mode; after that
// degreesMode wins over doublesMode. With degreesMode set, "-Public" gives CoralHeading and
// "Public" gives University.
inline LineLook RegionListLook(const std::string& line, bool degreesMode, bool doublesMode) {
  if (line.rfind('-', 0) == 0) return LineLook::CoralHeading;
  if (degreesMode) return LineLook::University;
  if (doublesMode) return LineLook::Bullet;
  return LineLook::Plain;
}

// Used by fillList. Here the bullet comes from the line's own "<", whereas in RegionListLook it
// comes from the mode.
inline LineLook SelectionLook(const std::string& line) {
  if (line.rfind('-', 0) == 0) return LineLook::MaroonHeading;
  if (line.rfind('<', 0) == 0) return LineLook::Bullet;
  return LineLook::Plain;
}

// Asked for each cell and not for each row, so a name and its mark may have different looks.
inline LineLook GridLook(const std::string& cell) {
  if (cell.rfind('-', 0) == 0) return LineLook::MaroonBoldHeading;
  if (cell.rfind('<', 0) == 0) return LineLook::Bullet;
  return LineLook::Plain;
}


}  // namespace brujula::gui::university_parts
