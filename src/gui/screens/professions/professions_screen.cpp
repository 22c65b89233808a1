#include "gui/screens/professions/professions_screen.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "core/text/text.h"
#include "core/views/guidance/result_explanations.h"
#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/platform/report_printer.h"
#include "gui/resources/icons.h"
#include "gui/screens/common/decoration.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/common/why_button.h"
#include "gui/screens/dialogs/question_dialog.h"
#include "gui/screens/professions/list_helpers.h"

namespace brujula::gui {
namespace {

// Icons of the long statements by position 1 to 15; later statements keep the last one shown.
constexpr std::array<int, 15> kStatementIcons = {2, 20, 9, 17, 16, 14, 1, 18, 15, 3, 0, 5, 11, 13, 12};
constexpr int kSlideStep = 4;
constexpr int kTitleStart = 500;
constexpr int kTitleStop = 81;
constexpr int kResultStart = 300;
constexpr int kResultStop = 20;
constexpr int kActivityDelayTicks = 70;
constexpr int kNameLength = 45;

std::string Joined(const std::string& a, const std::string& b) { return a + " " + b; }

// Where a results heading waits and starts its slide: as far right as the design puts it, but clear of
// the heading or list to its right, so that it reads whole from the start.
int SlideStart(QLabel* heading, const QWidget* right) {
  heading->resize(heading->sizeHint().width(), heading->height());
  return std::max(kResultStop, std::min(kResultStart, right->x() - 10 - heading->width()));
}

// Asks with the program's Form4, or with a dialog of its own when Form4 does not exist (a test of one
// screen).
template <typename Ask>
int AskForm4(AppContext& app, QWidget* parent, Ask ask) {
  if (app.screens.Form4) return ask(*app.screens.Form4);
  QuestionDialog dialog(app, parent);
  return ask(dialog);
}

}  // namespace

ProfessionsScreen::ProfessionsScreen(AppContext& app) : ContentScreen(app, ScreenId::profe) {
  DecorateScreen(*this);
  const ProgramState& s = state();
  QWidget* area = client();

  ListCues = MakeLineList(area, "ListCues", QRect(40, 50, 944, 456), 30);
  ListCues->setSelectionMode(QAbstractItemView::MultiSelection);
  ListCues->setWordWrap(true);

  PanelFrase = MakePanel(area, "PanelFrase", QRect(112, 515, 800, 180), ColorPaleYellow);
  panelDesign_ = PanelFrase->geometry();
  LabelFrase0 = MakeLabel(PanelFrase, "LabelFrase0", QRect(60, 8, 720, 24), QString(), 10, true);
  SetTextColour(LabelFrase0, ColorMaroon);
  LabelFrase = MakeLabel(PanelFrase, "LabelFrase", QRect(60, 36, 720, 90), QString(), 10, true);
  LabelFrase->setWordWrap(true);
  LabelFrase->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ImageIcono = new QLabel(PanelFrase);
  ImageIcono->setObjectName("ImageIcono");
  ImageIcono->setGeometry(16, 10, kMenuIconSize, kMenuIconSize);
  BotSi = MakeButton(PanelFrase, "BotSi", QRect(250, 134, 120, 33), s.text(141));
  BotNo = MakeButton(PanelFrase, "BotNo", QRect(430, 134, 120, 33), s.text(140));

  PanelSelTit0 = MakePanel(area, "PanelSelTit0", QRect(40, 50, 944, 40), ColorPaleYellow);
  LabelTit0 = MakeLabel(PanelSelTit0, "LabelTit0", QRect(kTitleStart, 8, 700, 24), QString(), 10, true);
  SetTextColour(LabelTit0, ColorMaroon);
  ListSel = MakeLineList(area, "ListSel", QRect(40, 92, 944, 420), 30);
  ListSel->setSelectionMode(QAbstractItemView::MultiSelection);

  PanelResul = MakePanel(area, "PanelResul", QRect(30, 40, 964, 620), ColorPaleYellow);
  LabelTitulo = MakeLabel(PanelResul, "LabelTitulo", QRect(10, 6, 944, 28), Ui(s.text(648)), 10, true);
  LabelTitulo->setAlignment(Qt::AlignCenter);
  SetTextColour(LabelTitulo, ColorNavy);
  LabelTit1 = MakeLabel(PanelResul, "LabelTit1", QRect(kResultStart, 44, 460, 22), Ui(s.text(644)), 10, true);
  ListResulProf = MakeLineList(PanelResul, "ListResulProf", QRect(20, 70, 450, 250), 22);
  Labeltit2 = MakeLabel(PanelResul, "Labeltit2", QRect(490, 44, 460, 22), Ui(s.text(645)), 10, true);
  LabelTit3 = MakeLabel(PanelResul, "LabelTit3", QRect(490, 70, 460, 22), QString(), 10, true);
  SetTextColour(LabelTit3, ColorMaroon);
  ListTit = new QPlainTextEdit(PanelResul);
  ListTit->setObjectName("ListTit");
  ListTit->setGeometry(490, 96, 454, 224);
  ListTit->setReadOnly(true);
  ListTit->setFont(ListFont(10));
  SetBackground(ListTit, ColorCream);
  LabelActi = MakeLabel(PanelResul, "LabelActi", QRect(kResultStart, 334, 460, 22), Ui(s.text(642) + s.text(643)), 10,
                        true);
  ListResulAct = MakeLineList(PanelResul, "ListResulAct", QRect(20, 360, 450, 80), 24);
  ListResProf = MakeLineList(PanelResul, "ListResProf", QRect(490, 334, 454, 270), 22);
  LabelTitExpli = MakeLabel(PanelResul, "LabelTitExpli", QRect(20, 450, 450, 40),
                            Display(s.text(646)) + "\n" + Display(s.text(647)), 9, true);
  SetTextColour(LabelTitExpli, ColorNavy);

  BotFraRet = MakeButton(area, "BotFraRet", QRect(40, 700, 110, 33), "<<");
  BotFraSig = MakeButton(area, "BotFraSig", QRect(874, 700, 110, 33), ">>");
  BotImp = MakeButton(area, "BotImp", QRect(560, 700, 145, 33), s.text(36));
  BotAcabar = MakeButton(area, "BotAcabar", QRect(380, 700, 145, 33), s.text(54));
  BotFraRet->setAccessibleName(Ui(s.text(82)));

  TimerFrase = new QTimer(this);
  TimerFrase->setObjectName("TimerFrase");
  TimerFrase->setInterval(1);
  TimerAyu = new QTimer(this);
  TimerAyu->setObjectName("TimerAyu");
  TimerAyu->setInterval(50);
  TimerAyu0 = new QTimer(this);
  TimerAyu0->setObjectName("TimerAyu0");
  TimerAyu0->setInterval(50);

  connect(BotSi, &QAbstractButton::clicked, this, &ProfessionsScreen::botSiClick);
  connect(BotNo, &QAbstractButton::clicked, this, &ProfessionsScreen::BotNoClick);
  connect(BotFraSig, &QAbstractButton::clicked, this, &ProfessionsScreen::BotFraSigClick);
  connect(BotFraRet, &QAbstractButton::clicked, this, &ProfessionsScreen::BotFraRetClick);
  connect(BotImp, &QAbstractButton::clicked, this, &ProfessionsScreen::BotImpClick);
  connect(BotAcabar, &QAbstractButton::clicked, this, &ProfessionsScreen::BotAcabarClick);
  connect(TimerFrase, &QTimer::timeout, this, &ProfessionsScreen::TimerFraseTimer);
  connect(TimerAyu, &QTimer::timeout, this, &ProfessionsScreen::TimerAyuTimer);
  connect(TimerAyu0, &QTimer::timeout, this, &ProfessionsScreen::TimerAyu0Timer);
  connect(ListSel, &QListWidget::itemSelectionChanged, this, [this] {
    if (!applying_) ListSelClick(ListSel->currentRow());
  });
  whyActivities = new WhyColumn(ListResulAct, 0);
  whyProfessions = new WhyColumn(ListResulProf, 0);
  // The keyboard moves through the results as the pointer does.
  connect(ListResulAct, &QListWidget::currentRowChanged, this, [this](int row) { ShowActivity(row); });
  connect(ListResulProf, &QListWidget::currentRowChanged, this, [this](int row) { ShowProfession(row); });
  for (QListWidget* list : {ListResulAct, ListResulProf}) {
    list->setMouseTracking(true);
    list->viewport()->setMouseTracking(true);
    list->viewport()->installEventFilter(this);
  }

  for (QWidget* w : {static_cast<QWidget*>(ListCues), static_cast<QWidget*>(PanelFrase),
                     static_cast<QWidget*>(PanelSelTit0), static_cast<QWidget*>(ListSel),
                     static_cast<QWidget*>(PanelResul), static_cast<QWidget*>(BotImp),
                     static_cast<QWidget*>(BotFraSig)})
    w->hide();
}

int ProfessionsScreen::SelectedLongStatements() const { return static_cast<int>(ListCues->selectedItems().size()); }

void ProfessionsScreen::BotCuestioClick() {
  const ProfessionsTables& p = state().content.professions;
  ListCues->show();
  BotFraSig->show();
  ListCues->setEnabled(false);
  BotFraSig->setEnabled(false);
  ListCues->setCursor(Qt::ForbiddenCursor);
  BotFraSig->setCursor(Qt::ForbiddenCursor);
  std::vector<std::string> lines;
  const int n = std::clamp(p.LongStatementCount, 0, static_cast<int>(p.LongStatements.size()) - 1);
  for (int k = 1; k <= n; ++k) lines.push_back(LongStatementText(p, k));
  FillLines(ListCues, lines);
  ListCues->clearSelection();
  for (QWidget* w : {static_cast<QWidget*>(ListSel), static_cast<QWidget*>(PanelSelTit0),
                     static_cast<QWidget*>(PanelResul), static_cast<QWidget*>(BotImp)})
    w->hide();
  CurrentStatement = -2;
  PanelFrase->show();
  Advance(false);
  page = 0;
  pages = CandidatePages{};
  pages.PageCount = 1;
  pageSelections.clear();
  FinalList.clear();
  FinalMode = false;
  studentName.clear();
}

void ProfessionsScreen::botSiClick() { Advance(true); }
void ProfessionsScreen::BotNoClick() { Advance(false); }

void ProfessionsScreen::Advance(bool yes) {
  const ProgramState& s = state();
  const int n = std::clamp(s.content.professions.LongStatementCount, 0, ListCues->count());
  BotNo->show();
  ++CurrentStatement;
  if (CurrentStatement > n) {
    TimerFrase->stop();
    PanelFrase->hide();
    return;
  }
  if (CurrentStatement == n) {
    if (yes && n > 0) ListCues->item(n - 1)->setSelected(true);
    OpenPanel();
    const int k = SelectedLongStatements();
    LabelFrase0->setText(Ui(s.text(639)));
    ListCues->setEnabled(true);
    BotFraSig->setEnabled(true);
    ListCues->setCursor(Qt::PointingHandCursor);
    BotFraSig->setCursor(Qt::PointingHandCursor);
    ImageIcono->hide();
    LabelFrase->setText(k <= kMaxKeptLongStatements ? Ui(Joined(s.text(637), s.text(636)))
                                                    : Ui(Joined(Joined(s.text(634), s.text(635)), s.text(636))));
    PanelFrase->show();
    TimerFrase->start();
    BotNo->hide();
    return;
  }
  OpenPanel();
  if (CurrentStatement >= 0) {
    LabelFrase->setText(ListCues->item(CurrentStatement)->text());
    const int position = CurrentStatement + 1;
    if (position <= static_cast<int>(kStatementIcons.size())) {
      const QPixmap& icon = MenuIcon(kStatementIcons[static_cast<std::size_t>(position - 1)]);
      ImageIcono->setPixmap(icon);
    }
    ImageIcono->show();
    LabelFrase0->setText(Ui(s.text(626)));
  } else {
    ImageIcono->hide();
    LabelFrase0->setText(Ui(s.text(631)));
    LabelFrase->setText(Display(s.text(632)) + "\n" + Display(s.text(635)) + "\n" + Display(s.text(633)));
    BotNo->hide();
  }
  TimerFrase->start();
  if (yes && CurrentStatement > 0) ListCues->item(CurrentStatement - 1)->setSelected(true);
}

void ProfessionsScreen::OpenPanel() {
  PanelFrase->setGeometry(panelDesign_.left(), panelDesign_.top() + panelDesign_.height() / 2, panelDesign_.width(), 10);
}

void ProfessionsScreen::TimerFraseTimer() {
  QRect g = PanelFrase->geometry();
  bool moving = false;
  if (g.height() < panelDesign_.height()) {
    g.setHeight(std::min(g.height() + 10, panelDesign_.height()));
    moving = true;
  }
  if (g.top() > panelDesign_.top()) {
    g.moveTop(std::max(g.top() - 5, panelDesign_.top()));
    moving = true;
  }
  PanelFrase->setGeometry(g);
  if (!moving) TimerFrase->stop();
}

void ProfessionsScreen::SlideTitleIn(int text) {
  LabelTit0->setText(Ui(state().text(text)));
  LabelTit0->move(kTitleStart, LabelTit0->y());
  TimerAyu0->start();
}

void ProfessionsScreen::TimerAyu0Timer() {
  if (LabelTit0->x() < kTitleStop) {
    TimerAyu0->stop();
    return;
  }
  LabelTit0->move(LabelTit0->x() - kSlideStep, LabelTit0->y());
}

void ProfessionsScreen::ShowPage(int p) {
  std::vector<std::string> lines;
  const ProfessionsTables& prof = state().content.professions;
  for (int statement : pages.statements(p)) lines.push_back(ShortStatementText(prof, statement));
  applying_ = true;
  FillLines(ListSel, lines);
  if (p >= 1 && static_cast<std::size_t>(p) <= pageSelections.size())
    ApplySelection(ListSel, pageSelections[static_cast<std::size_t>(p - 1)]);
  applying_ = false;
  ListSel->show();
  PanelSelTit0->show();
}

void ProfessionsScreen::BotFraSigClick() {
  if (FinalMode) {
    ShowResults();
    return;
  }
  const int kept = SelectedLongStatements();
  if (kept < 1 || kept > kMaxKeptLongStatements) {
    CurrentStatement = ListCues->count() - 1;
    Advance(false);
    return;
  }
  TimerFrase->stop();
  PanelFrase->hide();
  // With no candidates there is no page to pick from: the next step is the (empty) final choice.
  page = std::min(page + 1, std::max(pages.PageCount, 1) + 1);
  const ProfessionsTables& p = state().content.professions;
  if (page == 1) {
    std::vector<int> kept_statements;
    for (int k = 0; k < ListCues->count(); ++k)
      if (ListCues->item(k)->isSelected()) kept_statements.push_back(k + 1);
    pages = DealCandidates(CandidateStatements(p, KeptCodes(p, kept_statements)));
    pageSelections.assign(static_cast<std::size_t>(pages.PageCount), {});
    SlideTitleIn(629);
    ShowPage(1);
    ListCues->hide();
    return;
  }
  if (static_cast<std::size_t>(page - 1) <= pageSelections.size() && page >= 2)
    pageSelections[static_cast<std::size_t>(page - 2)] = SelectionFlags(ListSel);
  ListSel->show();
  PanelSelTit0->show();
  if (page > pages.PageCount) {
    SlideTitleIn(630);
    FinalList = BuildFinalList(pages, pageSelections);
    std::vector<std::string> lines;
    for (int statement : FinalList) lines.push_back(ShortStatementText(p, statement));
    applying_ = true;
    FillLines(ListSel, lines);
    applying_ = false;
    FinalMode = true;
    return;
  }
  ShowPage(page);
}

void ProfessionsScreen::BotFraRetClick() {
  if (PanelResul->isVisible()) {
    PanelResul->hide();
    BotImp->hide();
    ListResProf->hide();
    ListTit->hide();
    return;
  }
  BotFraSig->show();
  FinalMode = false;
  page = std::max(page - 1, 0);
  if (page >= 1) {
    ShowPage(page);
    return;
  }
  ListSel->hide();
  PanelSelTit0->hide();
  ListCues->show();
}

void ProfessionsScreen::ListSelClick(int row) {
  std::vector<bool> flags = SelectionFlags(ListSel);
  LimitPageSelection(flags, row, FinalMode);
  applying_ = true;
  ApplySelection(ListSel, flags);
  applying_ = false;
}

void ProfessionsScreen::ShowResults() {
  const ProgramState& s = state();
  std::vector<FinalItem> items;
  for (std::size_t k = 0; k < FinalList.size(); ++k)
    items.push_back({FinalList[k], static_cast<int>(k) < ListSel->count() && ListSel->item(static_cast<int>(k))->isSelected()});
  ranking = RankActivities(s.content.professions, items);
  answersKept.kept.clear();
  for (int k = 0; k < ListCues->count(); ++k)
    if (ListCues->item(k)->isSelected()) answersKept.kept.push_back(k + 1);
  answersKept.pages = pages;
  answersKept.finalItems = items;

  PanelResul->show();
  PanelResul->raise();
  BotImp->show();
  ListResProf->show();
  ListTit->show();
  LabelTit1->move(SlideStart(LabelTit1, Labeltit2), LabelTit1->y());
  LabelActi->move(SlideStart(LabelActi, ListResProf), LabelActi->y());
  ayuTicks_ = 0;
  TimerAyu->start();

  frozen = false;
  shownActivity_ = -1;
  shownProfession_ = -1;
  FillLines(ListResulAct, ActivityResultLines(s.textSlots, s.content.professions, ranking));
  const int chosen = ChosenStatement(items);
  resultProfessions = chosen != 0 ? ProfessionsOfStatement(s.content.professions, chosen) : std::vector<int>{};
  if (chosen != 0)
    FillLines(ListResulProf, StatementProfessionLines(s.content.professions, resultProfessions));
  else
    ListResulProf->clear();
  ListResProf->clear();
  ListTit->clear();
  LabelTit3->clear();
  AddWhyButtons();
  if (ListResulAct->count() > 1) ListResulAct->setCurrentRow(1);
  if (ListResulProf->count() > 1) ListResulProf->setCurrentRow(1);
}

void ProfessionsScreen::AddWhyButtons() {
  const ProgramState& s = state();
  auto add = [&](WhyColumn* column, QListWidget* list, int row, const char* name, std::function<void()> open) {
    const std::string line = TrimBlanks(list->item(row)->text().toStdString());
    column->add(row, new WhyButton(QStringLiteral("%1%2").arg(name).arg(row), Ui(s.text(kWhyCaptionText)),
                                   Ui(FillPattern(s.text(kWhyNameText), {line})), std::move(open)));
  };
  whyProfessions->clear();
  for (int row = 1; row < ListResulProf->count(); ++row)
    add(whyProfessions, ListResulProf, row, "BotPorQueProf", [this, row] { BotPorQueProfClick(row); });
  whyActivities->clear();
  for (int row = 1; row < ListResulAct->count(); ++row)
    add(whyActivities, ListResulAct, row, "BotPorQueAct", [this, row] { BotPorQueActClick(row); });
}

void ProfessionsScreen::ShowExplanation(const QString& title, const std::vector<std::string>& lines) {
  // Held until a list is clicked again, so the pointer passing over the lists does not replace it.
  frozen = true;
  LabelTit3->setText(title);
  QStringList text;
  for (const std::string& line : lines) text << Ui(line);
  ListTit->setPlainText(text.join('\n'));
  ListTit->setFocus();
}

void ProfessionsScreen::BotPorQueActClick(int row) {
  if (row < 1 || static_cast<std::size_t>(row) > ranking.size()) return;
  const ProgramState& s = state();
  ShowExplanation(ListResulAct->item(row)->text(),
                  ActivityExplanation(s.textSlots, s.content.professions, answersKept,
                                      ranking[static_cast<std::size_t>(row - 1)].activity));
}

void ProfessionsScreen::BotPorQueProfClick(int row) {
  if (row < 1 || static_cast<std::size_t>(row) > resultProfessions.size()) return;
  const ProgramState& s = state();
  ShowExplanation(ListResulProf->item(row)->text(),
                  ProfessionExplanation(s.textSlots, s.content.professions, answersKept,
                                        resultProfessions[static_cast<std::size_t>(row - 1)]));
}

void ProfessionsScreen::TimerAyuTimer() {
  ++ayuTicks_;
  if (ayuTicks_ <= kActivityDelayTicks) {
    if (LabelTit1->x() > kResultStop) LabelTit1->move(LabelTit1->x() - kSlideStep, LabelTit1->y());
    return;
  }
  if (LabelActi->x() > kResultStop)
    LabelActi->move(LabelActi->x() - kSlideStep, LabelActi->y());
  else
    TimerAyu->stop();
}

void ProfessionsScreen::ShowActivity(int row) {
  if (row < 1 || row >= ListResulAct->count() || row == shownActivity_) return;
  shownActivity_ = row;
  const ProgramState& s = state();
  ListResulAct->setCurrentRow(row);
  ListResulAct->item(row)->setSelected(true);
  FillLines(ListResProf, ActivityProfessionLines(s.textSlots, s.content.professions, ranking, row));
}

void ProfessionsScreen::ShowProfession(int row) {
  if (row < 1 || row >= ListResulProf->count() || row == shownProfession_) return;
  shownProfession_ = row;
  const ProgramState& s = state();
  ListResulProf->setCurrentRow(row);
  ListResulProf->item(row)->setSelected(true);
  LabelTit3->setText(ListResulProf->item(row)->text());
  const int profession = resultProfessions[static_cast<std::size_t>(row - 1)];
  QStringList lines;
  for (const std::string& line : StudiesLines(s.textSlots, s.content, profession)) lines << Ui(line);
  ListTit->setPlainText(lines.join('\n'));
}

void ProfessionsScreen::ListResulActMouseMove(int row) {
  if (!frozen) ShowActivity(row);
}

void ProfessionsScreen::ListResulProfMouseMove(int row) {
  if (!frozen) ShowProfession(row);
}

void ProfessionsScreen::ListResulActMouseUp(int row) {
  frozen = !frozen;
  if (row >= 0 && row < ListResulAct->count()) ListResulAct->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void ProfessionsScreen::ListResulProfMouseUp(int row) {
  frozen = !frozen;
  if (row >= 0 && row < ListResulProf->count()) ListResulProf->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

bool ProfessionsScreen::eventFilter(QObject* watched, QEvent* event) {
  // A click on a results list is its press and release: the press alone does not move the list's current
  // row (the keyboard's way of choosing), and the second half of a double click is no second click.
  const QEvent::Type type = event->type();
  for (QListWidget* list : {ListResulAct, ListResulProf}) {
    if (watched != list->viewport()) continue;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
      pressedList_ = type == QEvent::MouseButtonPress ? list : nullptr;
      return true;
    }
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) break;
    const int row = list->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row();
    if (type == QEvent::MouseMove) {
      if (list == ListResulAct) ListResulActMouseMove(row); else ListResulProfMouseMove(row);
      break;
    }
    if (pressedList_ == list) {
      if (list == ListResulAct) ListResulActMouseUp(row); else ListResulProfMouseUp(row);
    }
    pressedList_ = nullptr;
    return true;
  }
  return ContentScreen::eventFilter(watched, event);
}

void ProfessionsScreen::BotImpClick() {
  const ProgramState& s = state();
  QString name;
  for (;;) {
    name.clear();
    const int answer = AskForm4(app(), this, [&](QuestionDialog& f) { return f.AskName(Ui(s.text(339)), name); });
    if (answer != QuestionDialog::kYes) return;
    if (!name.trimmed().isEmpty()) break;
  }
  studentName = name.left(kNameLength);
  ReportLines report = ProfessionsReport(s.textSlots, s.content, studentName.toStdString(), ranking, resultProfessions);
  // The explanations follow the results the report prints.
  for (std::string& line :
       ProfessionsExplanations(s.textSlots, s.content.professions, answersKept, ranking, resultProfessions))
    report.add(std::move(line));
  const int n = FillPrintTable(report, printTable, printTitles);
  if (!app().printer.ChooseTarget(app().dialogs, this)) {
    printTitles.clear();
    return;
  }
  app().printer.PrintListReport(printTable, n, false, 10, printTitles);
}

void ProfessionsScreen::BotAcabarClick() {
  if (navigation().openedFromAssistant(screenId())) {
    navigation().Return(screenId());
    return;
  }
  const ProgramState& s = state();
  const int answer =
      AskForm4(app(), this, [&](QuestionDialog& f) { return f.AskTwoLines(Ui(s.text(649)), Ui(s.text(650))); });
  if (answer != QuestionDialog::kYes) return;
  navigation().ReturnToMenu(screenId());
  for (QWidget* w : {static_cast<QWidget*>(PanelResul), static_cast<QWidget*>(BotImp), static_cast<QWidget*>(ListSel),
                     static_cast<QWidget*>(PanelSelTit0), static_cast<QWidget*>(ListCues),
                     static_cast<QWidget*>(ListResProf)})
    w->hide();
}

bool ProfessionsScreen::FormCloseQuery() {
  TimerFrase->stop();
  TimerAyu->stop();
  TimerAyu0->stop();
  BotAcabarClick();
  return false;
}

}  // namespace brujula::gui
