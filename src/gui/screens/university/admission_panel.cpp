#include "gui/screens/university/admission_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "core/tables/links.h"
#include "core/text/text.h"
#include "gui/platform/colours.h"
#include "gui/platform/report_printer.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/common/app_context.h"

namespace brujula::gui {
namespace {

constexpr int kPrintFontSize = 10;
constexpr int kBranches = 5;
constexpr int kFirstBranchText = 515;  // the names of branches 1 to 5
constexpr int kCloseText = 82;

// The look of an offer's state: a pale background and a dark text of the same hue. The state is also
// written in words in its own column, so the colour only repeats it.
struct StateLook {
  QColor background, text;
};
StateLook LookOf(const OfferRow& row) {
  if (row.open) return {QColor(0xDD, 0xEB, 0xF7), QColor(0x1F, 0x3A, 0x6E)};
  if (row.reached) return {QColor(0xC6, 0xEF, 0xCE), QColor(0x00, 0x61, 0x00)};
  return {QColor(0xFF, 0xC7, 0xCE), QColor(0x9C, 0x00, 0x06)};
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry, int size = 10,
                  bool bold = false) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(geometry);
  l->setFont(ScreenFont(size, bold));
  return l;
}

// The message beside a field: red, small, up to two lines; empty while the field is accepted.
QLabel* ErrorLabel(QWidget* parent, const QString& name, const QRect& geometry) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setGeometry(geometry);
  l->setFont(ScreenFont(8, true));
  l->setWordWrap(true);
  SetTextColour(l, ColorRed);
  return l;
}

QLineEdit* MarkEdit(QWidget* parent, const QString& name, const QRect& geometry, const QString& accessibleName) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setGeometry(geometry);
  e->setFont(ScreenFont(10));
  e->setMaxLength(8);
  e->setAlignment(Qt::AlignRight);
  e->setAccessibleName(accessibleName);
  return e;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(geometry);
  b->setFont(ScreenFont(10, true));
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

void ShowError(QLabel* label, QWidget* field, const QString& message) {
  label->setText(message);
  // A screen reader reads the refusal with the field itself.
  field->setAccessibleDescription(message);
}

}  // namespace

AdmissionPanel::AdmissionPanel(AppContext& app, QWidget* parent) : QFrame(parent), app_(app) {
  setObjectName("PanelCalculadora");
  setGeometry(40, 30, 952, 700);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  SetBackground(this, ColorPaleYellow);
  setAccessibleName(text(kTextCalculatorTitle));
  const UniversityTables& u = app_.state.content.university;

  LabelTitulo = MakeLabel(this, "LabelTitulo", text(kTextCalculatorTitle), QRect(12, 6, 700, 30), 15, true);
  SetTextColour(LabelTitulo, ColorNavy);

  // The student's averages and the general phase, on the left.
  CheckFP = new QCheckBox(text(kTextFpHolder), this);
  CheckFP->setObjectName("CheckFP");
  CheckFP->setGeometry(12, 44, 440, 24);
  CheckFP->setFont(ScreenFont(10));
  connect(CheckFP, &QCheckBox::toggled, this, &AdmissionPanel::CheckFPClick);
  LabelMedia = MakeLabel(this, "LabelMedia", text(kTextBachilleratoAverage), QRect(12, 76, 214, 26));
  EditMedia = MarkEdit(this, "EditMedia", QRect(228, 76, 64, 26), LabelMedia->text());
  ErrorMedia = ErrorLabel(this, "ErrorMedia", QRect(298, 72, 160, 34));
  LabelFaseGeneral = MakeLabel(this, "LabelFaseGeneral", text(kTextGeneralPhase), QRect(12, 110, 214, 26));
  EditFaseGeneral = MarkEdit(this, "EditFaseGeneral", QRect(228, 110, 64, 26), LabelFaseGeneral->text());
  ErrorFaseGeneral = ErrorLabel(this, "ErrorFaseGeneral", QRect(298, 106, 160, 34));
  LabelMedia->setBuddy(EditMedia);
  LabelFaseGeneral->setBuddy(EditFaseGeneral);
  LabelAcceso = MakeLabel(this, "LabelAcceso", QString(), QRect(12, 146, 446, 44), 11, true);
  LabelAcceso->setWordWrap(true);
  SetTextColour(LabelAcceso, ColorNavy);

  // Up to four specific-phase subjects with their marks, on the right.
  LabelMaterias = MakeLabel(this, "LabelMaterias", text(kTextSpecificSubjects), QRect(470, 44, 470, 24), 10, true);
  const std::vector<int> subjects = WeightedSubjects(app_.state.content.weightings);
  for (int k = 0; k < kMaxSpecificSubjects; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const int y = 72 + k * 30;
    const QString number = QStringLiteral(" %1").arg(k + 1);
    auto* combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("ComboMateria%1").arg(k + 1));
    combo->setGeometry(470, y, 256, 26);
    combo->setFont(ScreenFont(9));
    combo->setAccessibleName(text(kTextSubject) + number);
    combo->addItem(text(kTextNoSubject), 0);
    for (int s : subjects)
      if (s > 0 && s < static_cast<int>(u.SubjectNames.entries()))
        combo->addItem(Ui(TrimBlanks(u.SubjectNames[static_cast<std::size_t>(s)])), s);
    ComboMateria[i] = combo;
    EditNota[i] = MarkEdit(this, QStringLiteral("EditNota%1").arg(k + 1), QRect(730, y, 56, 26),
                           text(kTextMark) + number);
    ErrorNota[i] = ErrorLabel(this, QStringLiteral("ErrorNota%1").arg(k + 1), QRect(790, y - 4, 152, 34));
  }

  // A degree or a branch, and the button that lists its offers.
  choice_ = new QButtonGroup(this);
  RadioGrado = new QRadioButton(text(kTextDegree), this);
  RadioGrado->setObjectName("RadioGrado");
  RadioGrado->setGeometry(12, 200, 84, 26);
  RadioGrado->setFont(ScreenFont(10, true));
  RadioGrado->setChecked(true);
  ComboGrado = new QComboBox(this);
  ComboGrado->setObjectName("ComboGrado");
  ComboGrado->setGeometry(98, 200, 430, 26);
  ComboGrado->setFont(ScreenFont(9));
  ComboGrado->setAccessibleName(text(kTextDegree));
  ComboGrado->setMaxVisibleItems(20);
  for (int d : OfferedDegrees(u)) ComboGrado->addItem(Ui(TrimBlanks(DegreeName(u, d))), d);
  RadioRama = new QRadioButton(text(kTextBranch), this);
  RadioRama->setObjectName("RadioRama");
  RadioRama->setGeometry(540, 200, 76, 26);
  RadioRama->setFont(ScreenFont(10, true));
  ComboRama = new QComboBox(this);
  ComboRama->setObjectName("ComboRama");
  ComboRama->setGeometry(618, 200, 196, 26);
  ComboRama->setFont(ScreenFont(9));
  ComboRama->setAccessibleName(text(kTextBranch));
  for (int b = 1; b <= kBranches; ++b) ComboRama->addItem(Ui(TrimBlanks(app_.state.text(kFirstBranchText + b - 1))), b);
  choice_->addButton(RadioGrado);
  choice_->addButton(RadioRama);
  // Choosing in a box chooses its kind of list.
  connect(ComboGrado, &QComboBox::activated, RadioGrado, [this] { RadioGrado->setChecked(true); });
  connect(ComboRama, &QComboBox::activated, RadioRama, [this] { RadioRama->setChecked(true); });
  BotVerOfertas = MakeButton(this, "BotVerOfertas", text(kTextShowOffers), QRect(822, 198, 120, 30));
  BotVerOfertas->setDefault(true);
  connect(BotVerOfertas, &QPushButton::clicked, this, &AdmissionPanel::BotVerOfertasClick);
  for (QLineEdit* e : {EditMedia, EditFaseGeneral})
    connect(e, &QLineEdit::returnPressed, this, &AdmissionPanel::BotVerOfertasClick);
  for (QLineEdit* e : EditNota) connect(e, &QLineEdit::returnPressed, this, &AdmissionPanel::BotVerOfertasClick);

  // The offers.
  GridOfertas = new QTableWidget(this);
  GridOfertas->setObjectName("GridOfertas");
  GridOfertas->setGeometry(12, 238, 928, 412);
  GridOfertas->setColumnCount(ColumnCount);
  GridOfertas->setHorizontalHeaderLabels({text(kTextDegree), text(kTextUniversity), text(kTextAdmissionMark),
                                          text(kTextCutOff), text(kTextMargin), text(kTextReachedColumn)});
  GridOfertas->horizontalHeader()->setFont(ScreenFont(9, true));
  GridOfertas->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  GridOfertas->horizontalHeader()->setSectionResizeMode(ColUniversity, QHeaderView::Stretch);
  for (int col : {ColAdmission, ColCutOff, ColMargin})  // over their figures
    GridOfertas->horizontalHeaderItem(col)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  GridOfertas->verticalHeader()->hide();
  GridOfertas->verticalHeader()->setDefaultSectionSize(21);
  GridOfertas->setColumnWidth(ColDegree, 300);
  GridOfertas->setColumnWidth(ColAdmission, 118);
  GridOfertas->setColumnWidth(ColCutOff, 104);
  GridOfertas->setColumnWidth(ColMargin, 80);
  GridOfertas->setColumnWidth(ColReached, 80);
  GridOfertas->setColumnHidden(ColDegree, true);
  GridOfertas->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridOfertas->setSelectionBehavior(QAbstractItemView::SelectRows);
  GridOfertas->setSelectionMode(QAbstractItemView::SingleSelection);
  GridOfertas->setTabKeyNavigation(false);
  GridOfertas->setWordWrap(false);
  GridOfertas->setFont(ScreenFont(9));
  GridOfertas->setAccessibleName(text(kTextCalculatorTitle));

  LabelLeyenda = MakeLabel(this, "LabelLeyenda", text(kTextOpenLegend), QRect(12, 656, 640, 36), 9);
  LabelLeyenda->setWordWrap(true);
  LabelLeyenda->hide();
  BotImprimirCalc = MakeButton(this, "BotImprimirCalc", text(kTextPrint), QRect(680, 658, 124, 32));
  BotImprimirCalc->setEnabled(false);
  connect(BotImprimirCalc, &QPushButton::clicked, this, &AdmissionPanel::BotImprimirCalcClick);
  BotCerrarCalc = MakeButton(this, "BotCerrarCalc", Ui(app_.state.text(kCloseText)), QRect(816, 658, 124, 32));
  connect(BotCerrarCalc, &QPushButton::clicked, this, &AdmissionPanel::ClosePanel);

  // The keyboard goes through the form as it reads.
  std::vector<QWidget*> order{CheckFP, EditMedia, EditFaseGeneral};
  for (int k = 0; k < kMaxSpecificSubjects; ++k) {
    order.push_back(ComboMateria[static_cast<std::size_t>(k)]);
    order.push_back(EditNota[static_cast<std::size_t>(k)]);
  }
  for (QWidget* w : {static_cast<QWidget*>(RadioGrado), static_cast<QWidget*>(ComboGrado),
                     static_cast<QWidget*>(RadioRama), static_cast<QWidget*>(ComboRama),
                     static_cast<QWidget*>(BotVerOfertas), static_cast<QWidget*>(GridOfertas),
                     static_cast<QWidget*>(BotImprimirCalc), static_cast<QWidget*>(BotCerrarCalc)})
    order.push_back(w);
  for (std::size_t k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);
  hide();
}

QString AdmissionPanel::text(int n) const { return Ui(TrimTrailingSpaces(app_.state.text(n))); }

void AdmissionPanel::OpenPanel() {
  show();
  raise();
  EditMedia->setFocus();
}

void AdmissionPanel::ClosePanel() {
  hide();
  emit closed();
}

void AdmissionPanel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    ClosePanel();
    return;
  }
  QFrame::keyPressEvent(event);
}

void AdmissionPanel::CheckFPClick() {
  const bool fp = CheckFP->isChecked();
  LabelMedia->setText(text(fp ? kTextFpAverage : kTextBachilleratoAverage));
  EditMedia->setAccessibleName(LabelMedia->text());
  // An FP title's average is the access mark by itself: the general phase is not asked.
  EditFaseGeneral->setEnabled(!fp);
  LabelFaseGeneral->setEnabled(!fp);
  if (fp) ShowError(ErrorFaseGeneral, EditFaseGeneral, {});
}

CalculatorInput AdmissionPanel::input() const {
  CalculatorInput in;
  in.fpHolder = CheckFP->isChecked();
  in.average = EditMedia->text().toStdString();
  in.generalPhase = EditFaseGeneral->text().toStdString();
  for (std::size_t k = 0; k < in.subjects.size(); ++k) {
    in.subjects[k] = ComboMateria[k]->currentData().toInt();
    in.marks[k] = EditNota[k]->text().toStdString();
  }
  return in;
}

void AdmissionPanel::showErrors(const CalculatorCheck& check) {
  ShowError(ErrorMedia, EditMedia, check.averageError ? text(check.averageError) : QString());
  ShowError(ErrorFaseGeneral, EditFaseGeneral, check.generalPhaseError ? text(check.generalPhaseError) : QString());
  for (std::size_t k = 0; k < check.markErrors.size(); ++k)
    ShowError(ErrorNota[k], EditNota[k], check.markErrors[k] ? text(check.markErrors[k]) : QString());
}

void AdmissionPanel::BotVerOfertasClick() {
  const CalculatorCheck check = CheckCalculatorInput(input());
  showErrors(check);
  if (!check.ok()) {
    // Nothing is computed from a refused field: the list and the access mark go blank.
    LabelAcceso->clear();
    fillOffers({}, false);
    GridOfertas->setAccessibleName(text(kTextCalculatorTitle));
    listShown = false;
    BotImprimirCalc->setEnabled(false);
    if (check.averageError)
      EditMedia->setFocus();
    else if (check.generalPhaseError)
      EditFaseGeneral->setFocus();
    else
      for (std::size_t k = 0; k < check.markErrors.size(); ++k)
        if (check.markErrors[k]) {
          EditNota[k]->setFocus();
          break;
        }
    return;
  }
  const ContentTables& c = app_.state.content;
  const AccessResult access = ComputeAccess(check.student);
  QString accessText = text(kTextAccessMark) + QStringLiteral(": ") + Ui(FormatThousandths(access.mark));
  if (!access.granted()) accessText += QStringLiteral(". ") + text(AccessRefusalText(access.refusal));
  LabelAcceso->setText(accessText);

  const bool branch = RadioRama->isChecked();
  std::vector<OfferRow> rows;
  if (branch) {
    const int b = ComboRama->currentData().toInt();
    rows = BranchOffers(c.university, c.weightings, check.student, b);
    shownHeading = TrimBlanks(app_.state.text(kFirstBranchText + b - 1));
  } else {
    const int d = ComboGrado->currentData().toInt();
    if (d > 0) rows = DegreeOffers(c.university, c.weightings, check.student, d);
    shownHeading = d > 0 ? TrimBlanks(DegreeName(c.university, d)) : std::string();
  }
  SortByMargin(rows);
  shownStudent = check.student;
  shownRows = rows;
  shownBranch = branch;
  listShown = true;
  fillOffers(rows, branch);
  GridOfertas->setAccessibleName(Ui(shownHeading));
  BotImprimirCalc->setEnabled(true);
}

void AdmissionPanel::fillOffers(const std::vector<OfferRow>& rows, bool branch) {
  const UniversityTables& u = app_.state.content.university;
  GridOfertas->clearContents();
  GridOfertas->setRowCount(static_cast<int>(rows.size()));
  GridOfertas->setColumnHidden(ColDegree, !branch);
  bool anyOpen = false;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const OfferRow& row = rows[r];
    anyOpen = anyOpen || row.open;
    const StateLook look = LookOf(row);
    const auto put = [&](int col, const std::string& cell, bool right, bool bold = false) {
      auto* item = new QTableWidgetItem(Ui(TrimBlanks(cell)));
      item->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
      item->setBackground(look.background);
      item->setForeground(look.text);
      if (bold) item->setFont(ScreenFont(9, true));
      if (!right) item->setToolTip(item->text());  // a long name is cut in its column
      GridOfertas->setItem(static_cast<int>(r), col, item);
      return item;
    };
    put(ColDegree, DegreeName(u, row.degree), false);
    put(ColUniversity, PlaceName(u, row.place), false);
    QTableWidgetItem* mark = put(ColAdmission, FormatThousandths(row.admission.mark), true, true);
    // The subjects that counted, for whoever wants to know where the mark comes from.
    QStringList counted;
    for (const CountedSubject& s : row.admission.counted)
      if (s.subject > 0 && s.subject < static_cast<int>(u.SubjectNames.entries()))
        counted << Ui(TrimBlanks(u.SubjectNames[static_cast<std::size_t>(s.subject)])) +
                       QStringLiteral(" \u00D7 0,%1").arg(s.weight / 10);
    mark->setToolTip(counted.join(QStringLiteral(" + ")));
    put(ColCutOff, FormatMark(row.open ? kNoMark : row.cutOff / 100), true);
    put(ColMargin, row.open ? std::string() : FormatMargin(row.margin), true);
    put(ColReached, app_.state.text(OfferStateText(row)), false, true);
  }
  LabelLeyenda->setVisible(anyOpen);
  GridOfertas->scrollToTop();
}

void AdmissionPanel::BotImprimirCalcClick() {
  if (!listShown) return;
  const ReportLines report = AdmissionReport(app_.state.content.university, app_.state.textSlots, shownStudent,
                                             shownRows, shownHeading, shownBranch);
  LineTable table = MakePrintTable();
  TitleLines titles;
  const int n = FillPrintTable(report, table, titles);
  if (app_.printer.ChooseTarget(app_.dialogs, this))
    app_.printer.PrintListReport(table, n, true, kPrintFontSize, titles);
}

}  // namespace brujula::gui
