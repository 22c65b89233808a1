#include "gui/screens/guidance/guidance_common.h"

#include "gui/screens/common/help_assistant.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <array>

#include "core/tables/family_icons.h"
#include "core/views/print/report_layout.h"
#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/resources/icons.h"
#include "gui/screens/common/screen_style.h"
#include "gui/platform/report_printer.h"
#include "gui/screens/dialogs/question_dialog.h"

namespace brujula::gui {

GradientButton* MenuButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                           bool bold) {
  auto* b = new GradientButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(geometry);
  b->setFont(ScreenFont(10, bold));
  b->setRoundness(6);
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

QPushButton* PushButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(geometry);
  b->setFont(ScreenFont(10));
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

QLabel* HintLabel(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName("LabelAviso");
  label->setFont(ScreenFont(9));
  label->setFrameShape(QFrame::Box);
  SetColours(label, Qt::black, ToQColor(ColorYellow));
  label->adjustSize();
  label->hide();
  return label;
}

int AreaIconNumber(int area) { return InterestAreaIcon(area); }

QPixmap AreaIcon(int area) { return area >= 1 && area <= 13 ? MenuIcon(AreaIconNumber(area)) : QPixmap(); }

void ShowHelpHint(const HelpAssistantParts& help, const QString& hint) {
  if (help.TimerAyuda) help.TimerAyuda->stop();
  QStringList words = hint.split(' ', Qt::SkipEmptyParts);
  for (QLabel* label : help.labels) {
    const QFontMetrics metrics(label->font());
    const int width = label->contentsRect().width();
    QString line;
    while (!words.isEmpty()) {
      const QString longer = line.isEmpty() ? words.first() : line + ' ' + words.first();
      if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) break;
      line = longer;
      words.removeFirst();
    }
    label->setText(line);
  }
  if (help.panel) help.panel->show();
}

bool AskStudentName(AppContext& app, QWidget* parent, const QString& question, QString& name) {
  QuestionDialog* shared = app.screens.Form4;
  std::unique_ptr<QuestionDialog> own;
  if (!shared) {
    own = std::make_unique<QuestionDialog>(app, parent);
    shared = own.get();
  }
  QString typed = name;
  for (;;) {
    if (shared->AskName(question, typed) != QuestionDialog::kYes) return false;
    if (!typed.trimmed().isEmpty()) break;
  }
  name = typed;
  return true;
}

bool PrintReportLines(AppContext& app, QWidget* parent, const PrintLines& report, bool monospaced, int fontSize) {
  PrintTarget target;
  return ChoosePrintTarget(app, parent, target) && PrintReportLinesTo(app, target, report, monospaced, fontSize);
}

bool ChoosePrintTarget(AppContext& app, QWidget* parent, PrintTarget& target) {
  QPrinter choice(QPrinter::HighResolution);
  choice.setDocName(QStringLiteral("el Brujula"));
  if (!app.dialogs.choosePrinter(parent, choice)) return false;
  if (choice.outputFormat() == QPrinter::PdfFormat && !choice.outputFileName().isEmpty())
    target = {QString(), choice.outputFileName()};
  else
    target = {choice.printerName(), QString()};
  return true;
}

bool PrintReportLinesTo(AppContext& app, const PrintTarget& target, const PrintLines& report, bool monospaced,
                        int fontSize) {
  if (!target.pdfFile.isEmpty())
    app.printer.setOutputFile(target.pdfFile);
  else
    app.printer.setPrinterName(target.printerName);
  LineTable table = MakePrintTable();
  const int last = std::min(static_cast<int>(report.entries.size()) - 1, kLastPrintEntry);
  for (int n = 0; n <= last; ++n) table.set(static_cast<std::size_t>(n), report.entries[static_cast<std::size_t>(n)]);
  TitleLines titles;
  for (int entry : report.bold) titles.add(entry);
  return app.printer.PrintListReport(table, std::max(last, 0), monospaced, fontSize, titles);
}

PrintTarget FollowingPartTarget(const PrintTarget& target, int part) {
  if (target.pdfFile.isEmpty()) return target;
  const QFileInfo file(target.pdfFile);
  const QString suffix = file.suffix().isEmpty() ? QString() : "." + file.suffix();
  return {QString(), file.dir().filePath(file.completeBaseName() + "-" + QString::number(part) + suffix)};
}

std::string SaveFailedMessage(const std::string& path) {
  return "No se ha podido grabar el fichero (" + path + "). Los resultados no se han guardado";
}

SaveOutcome SaveReportLines(AppContext& app, QWidget* parent, const QString& name,
                            const std::vector<std::string>& lines) {
  const QString suggested = QString::fromStdString(SafeFileName(name.toStdString()));
  const QString chosen = app.dialogs.saveFileName(parent, QString(), suggested.isEmpty() ? QString() : suggested + ".TXT",
                                                  QStringLiteral("*.TXT"));
  if (chosen.isEmpty()) return SaveOutcome::Cancelled;
  const std::string path = WithDefaultExtension(chosen.toStdString());
  if (!SaveResultLines(path, lines)) {
    app.state.ctx.show(SaveFailedMessage(path));
    return SaveOutcome::Failed;
  }
  return SaveOutcome::Saved;
}

ResultLineDelegate::ResultLineDelegate(QColor background, QColor text, int height, int textLeft, QObject* parent)
    : QStyledItemDelegate(parent), background_(background), text_(text), height_(height), textLeft_(textLeft) {}

void ResultLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  painter->save();
  const QRect r = option.rect;
  const bool selected = option.state & QStyle::State_Selected;
  painter->fillRect(r, selected ? background_.darker(115) : background_);
  const QString text = index.data(Qt::DisplayRole).toString();
  painter->setFont(option.font);
  painter->setPen(text.startsWith(QStringLiteral("  ")) ? ToQColor(ColorMaroon) : text_);
  painter->drawText(QRect(r.left() + textLeft_, r.top() + 2, r.width() - textLeft_, r.height() - 2),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  const QVariant icon = index.data(IconRole);
  if (icon.isValid()) {
    const QPixmap pixmap = icon.value<QPixmap>();
    const int left = index.data(IconLeftRole).toInt();
    const int right = index.data(IconRightRole).toInt();
    if (!pixmap.isNull() && right > left)
      painter->drawPixmap(QRect(r.left() + left, r.top(), right - left, r.height()), pixmap);
  }
  painter->restore();
}

QSize ResultLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
}

}  // namespace brujula::gui
