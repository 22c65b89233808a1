#pragma once
// What the questionnaire screens share: their menu and push buttons, the hint label and the area icons;
// around their reports the name prompt repeated until a name is typed, a print table sent to the printer
// the user chooses, and the save dialog with its atomic save that says so when it fails; and the list
// delegate that paints result lines.
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStyledItemDelegate>
#include <string>
#include <vector>

#include "core/views/guidance/result_file.h"
#include "gui/screens/common/app_context.h"

class QLabel;
class QPushButton;
class QWidget;

namespace brujula::gui {

class GradientButton;
struct HelpAssistantParts;

constexpr brujula::Colour kAqua = 0x00FFFF00;

// A gradient menu button with the hand cursor, the screen font at size 10.
GradientButton* MenuButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                           bool bold);
// A push button with the hand cursor.
QPushButton* PushButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);
// LabelAviso: the yellow hint with interface text 283, hidden.
QLabel* HintLabel(QWidget* parent, const QString& text);
// The icon of interest area 1 to 13 from the main menu's icon list; null outside.
QPixmap AreaIcon(int area);
int AreaIconNumber(int area);

// The help panel before its first message: the assistant stops talking and the hint is written across
// the panel's labels, broken between words to fit each label's width.
void ShowHelpHint(const HelpAssistantParts& help, const QString& hint);

// Form4 as name prompt with `question`, the field starting with `name`, until a non-empty name is
// confirmed. False when the user ends it any other way; `name` then stays as it was.
bool AskStudentName(AppContext& app, QWidget* parent, const QString& question, QString& name);

// Lets the user choose the printer (or a PDF file) and prints the lines as a list report. False when
// cancelled or when the printer failed (the printer then says why).
bool PrintReportLines(AppContext& app, QWidget* parent, const PrintLines& report, bool monospaced, int fontSize);

// Where the user chose to print: a printer by name, or a PDF file.
struct PrintTarget {
  QString printerName;
  QString pdfFile;
};
// The print dialog; false when cancelled.
bool ChoosePrintTarget(AppContext& app, QWidget* parent, PrintTarget& target);
// Prints the lines as a list report on the chosen target.
bool PrintReportLinesTo(AppContext& app, const PrintTarget& target, const PrintLines& report, bool monospaced,
                        int fontSize);
// The target of a report's further part: the same printer, or a file beside the chosen one ("name-2.pdf"),
// so that one choice serves both parts and the second does not overwrite the first.
PrintTarget FollowingPartTarget(const PrintTarget& target, int part);

enum class SaveOutcome { Cancelled, Saved, Failed };
// The save dialog proposes the name, made safe, with extension "TXT"; the lines are written atomically.
// A failed save shows a message naming the file.
SaveOutcome SaveReportLines(AppContext& app, QWidget* parent, const QString& name,
                            const std::vector<std::string>& lines);

// The message of a failed save.
std::string SaveFailedMessage(const std::string& path);

// Paints a result line: the item filled in its background, the text 24 pixels from the left and 2 below
// the top, in maroon when the line starts with two blanks; an area icon when the item carries one
// (IconRole, drawn between IconLeftRole and IconRightRole). The texts stay in the model.
class ResultLineDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  static constexpr int IconRole = Qt::UserRole + 1;
  static constexpr int IconLeftRole = Qt::UserRole + 2;
  static constexpr int IconRightRole = Qt::UserRole + 3;

  ResultLineDelegate(QColor background, QColor text, int height, int textLeft, QObject* parent);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  QColor background_;
  QColor text_;
  int height_;
  int textLeft_;
};

}  // namespace brujula::gui
