#include "gui/screens/university/cutoff_marks_screen.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>

#include "core/startup/web_addresses.h"
#include "core/text/text.h"
#include "gui/platform/colours.h"
#include "gui/screens/common/decoration.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/common/user_actions.h"
#include "gui/screens/university/gradient_surface.h"

namespace brujula::gui {
namespace {

QLabel* Label(QWidget* parent, const char* name, const QString& text, const QRect& g, int size = 10, bool bold = false) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(g);
  l->setFont(size == 10 ? ScreenFont(10, bold) : NamedFont("Arial", size, bold));
  return l;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text, const QRect& g) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(g);
  b->setFont(ScreenFont(10));
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

QTableWidget* Grid(QWidget* parent, const char* name, const QRect& g, int w0, int w1) {
  auto* t = new QTableWidget(parent);
  t->setObjectName(QString::fromLatin1(name));
  t->setGeometry(g);
  t->setColumnCount(2);
  t->horizontalHeader()->hide();
  t->verticalHeader()->hide();
  t->setColumnWidth(0, w0);
  t->setColumnWidth(1, w1);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  SetColours(t, Qt::black, Qt::white);
  t->hide();
  return t;
}

}  // namespace

CutoffMarksScreen::CutoffMarksScreen(AppContext& app) : ContentScreen(app, ScreenId::Form6) {
  DecorateScreen(*this);
  const ProgramState& s = state();
  const auto t = [&s](int n) { return Ui(s.text(n)); };

  PanelCorte = new QWidget(client());
  PanelCorte->setObjectName("PanelCorte");
  PanelCorte->setGeometry(0, 0, kClientWidth, kClientHeight);
  Imagecorte = new GradientSurface(PanelCorte, "Imagecorte");
  Imagecorte->setGeometry(PanelCorte->rect());
  LabelCorteSelecti = Label(PanelCorte, "LabelCorteSelecti", t(696) + "  2015/16", QRect(30, 30, 960, 30), 15, true);
  LabelCorte1 = Label(PanelCorte, "LabelCorte1", t(695), QRect(30, 66, 960, 26), 15);
  LabelCorte2 = Label(PanelCorte, "LabelCorte2", t(694), QRect(30, 94, 960, 26), 15);
  LabelTotal = Label(PanelCorte, "LabelTotal", t(693), QRect(420, 128, 235, 26), 15);
  LabelTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (QLabel* l : {LabelCorteSelecti, LabelCorte1, LabelCorte2, LabelTotal}) SetTextColour(l, ColorNavy);
  Buttoncorte6 = Button(PanelCorte, "Buttoncorte6", t(690), QRect(30, 170, 160, 36));
  Buttoncorte7 = Button(PanelCorte, "Buttoncorte7", t(691), QRect(30, 216, 160, 36));
  ButtonCorte8 = Button(PanelCorte, "ButtonCorte8", t(692), QRect(30, 262, 160, 36));
  connect(Buttoncorte6, &QPushButton::clicked, this, [this] { ButtoncorteClick(0); });
  connect(Buttoncorte7, &QPushButton::clicked, this, [this] { ButtoncorteClick(1); });
  connect(ButtonCorte8, &QPushButton::clicked, this, [this] { ButtoncorteClick(2); });
  LabelMasde = Label(PanelCorte, "LabelMasde", QString(), QRect(30, 312, 160, 26), 10, true);
  L = Grid(PanelCorte, "L", QRect(210, 158, 445, 530), 340, 80);
  L->setFont(NamedFont("Times New Roman", 15));
  L->setCursor(Qt::PointingHandCursor);
  OnItemClick(L, [this](const QModelIndex& i) { LClick(i.row()); });
  LabelCorte3 = Label(PanelCorte, "LabelCorte3", QString(), QRect(670, 128, 345, 26), 10, true);
  LabelCorte3->setWordWrap(true);
  listCalc = Grid(PanelCorte, "listCalc", QRect(670, 158, 345, 530), 300, 40);
  listCalc->setFont(ListFont(10));
  BotCerrar3 = Button(PanelCorte, "BotCerrar3", t(13), QRect(30, 700, 145, 33));
  connect(BotCerrar3, &QPushButton::clicked, this, &CutoffMarksScreen::BotCerrar3Click);

  PanelPonderacion = new QWidget(client());
  PanelPonderacion->setObjectName("PanelPonderacion");
  PanelPonderacion->setGeometry(0, 0, kClientWidth, kClientHeight);
  ImagePonderacion = new GradientSurface(PanelPonderacion, "ImagePonderacion");
  ImagePonderacion->setGeometry(PanelPonderacion->rect());
  LabelPondera1 = Label(PanelPonderacion, "LabelPondera1", t(689), QRect(212, 40, 600, 30), 15, true);
  LabelPondera1->setAlignment(Qt::AlignCenter);
  SetTextColour(LabelPondera1, ColorNavy);
  PanelPonderacion2 = new QWidget(PanelPonderacion);
  PanelPonderacion2->setObjectName("PanelPonderacion2");
  PanelPonderacion2->setGeometry(212, 90, 600, 580);
  SetBackground(PanelPonderacion2, 0x00FFFBF0);
  LabelUnis = Label(PanelPonderacion2, "LabelUnis", t(678) + " " + t(239), QRect(16, 10, 460, 24), 10, true);
  LabelUni2 = Label(PanelPonderacion2, "LabelUni2", QStringLiteral("PDFs"), QRect(500, 10, 80, 24), 10, true);
  ListUnis = new QListWidget(PanelPonderacion2);
  ListUnis->setObjectName("ListUnis");
  ListUnis->setGeometry(16, 40, 568, 524);
  ListUnis->setSortingEnabled(true);
  ListUnis->setCursor(Qt::PointingHandCursor);
  ListUnis->setFont(ListFont(10));
  SetColours(ListUnis, Qt::black, ToQColor(ColorCream));
  OnItemDoubleClick(ListUnis, [this](const QModelIndex& i) { ListUnisDblClick(i.row()); });
  Botcerrar4 = Button(PanelPonderacion, "Botcerrar4", t(13), QRect(440, 690, 145, 33));
  connect(Botcerrar4, &QPushButton::clicked, this, &CutoffMarksScreen::Botcerrar4Click);
  PanelPonderacion->hide();

  app.services.cutoffMarks = this;
}

CutoffMarksScreen::~CutoffMarksScreen() {
  if (app().services.cutoffMarks == this) app().services.cutoffMarks = nullptr;
}

void CutoffMarksScreen::ShowMarksPanel() {
  PanelPonderacion->hide();
  PanelCorte->show();
}

void CutoffMarksScreen::ShowWeightingPanel() {
  PanelPonderacion->show();
  PanelCorte->hide();
  ListUnis->clear();
  std::vector<FolderEntry> entries;
  const QDir folder(QString::fromStdString(state().ctx.resolve("pdf")));
  for (const QFileInfo& info : folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
    entries.push_back({info.fileName().toStdString(), info.isDir()});
  for (const std::string& name : WeightingDocuments(entries)) ListUnis->addItem(QString::fromStdString(name));
}

void CutoffMarksScreen::ButtoncorteClick(int k) {
  if (k < 0 || k > 2) return;
  listCalc->setRowCount(0);
  LabelCorte3->clear();
  const QPushButton* buttons[] = {Buttoncorte6, Buttoncorte7, ButtonCorte8};
  LabelMasde->setText(buttons[k]->text());
  rows = ThresholdRows(state().content.university, kThresholds[k]);
  L->show();
  L->clearContents();
  L->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    L->setItem(static_cast<int>(r), 0, new QTableWidgetItem(Ui(TrimTrailingSpaces(rows[r].name))));
    L->setItem(static_cast<int>(r), 1, new QTableWidgetItem(Ui(rows[r].count)));
  }
  // A degree name longer than its column goes on to a second line of its row.
  L->resizeRowsToContents();
  L->scrollToTop();
}

void CutoffMarksScreen::LClick(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return;
  LabelCorte3->setText(L->item(row, 0) ? L->item(row, 0)->text() : QString());
  listCalc->show();
  listCalc->setColumnWidth(0, 300);
  listCalc->setColumnWidth(1, 40);
  const std::vector<PlaceMarkRow> places = ThresholdPlaces(state().content.university, rows[static_cast<std::size_t>(row)]);
  listCalc->clearContents();
  listCalc->setRowCount(static_cast<int>(places.size()));
  for (std::size_t i = 0; i < places.size(); ++i) {
    listCalc->setItem(static_cast<int>(i), 0, new QTableWidgetItem(Ui(TrimTrailingSpaces(places[i].place))));
    listCalc->setItem(static_cast<int>(i), 1, new QTableWidgetItem(Ui(places[i].mark)));
  }
}

void CutoffMarksScreen::ListUnisDblClick(int row) {
  if (row < 0 || row >= ListUnis->count()) return;
  const QString name = ListUnis->item(row)->text().trimmed();
  if (app().opener.openDocument(QString::fromStdString(state().ctx.resolve("pdf/")) + name)) return;
  app().opener.openWebAddress(QString::fromStdString(state().web.weightingDocuments) +
                              QString::fromUtf8(QUrl::toPercentEncoding(name)));
}

void CutoffMarksScreen::BotCerrar3Click() {
  PanelCorte->hide();
  navigation().Return(screenId());
}

void CutoffMarksScreen::Botcerrar4Click() {
  PanelPonderacion->hide();
  navigation().Return(screenId());
}

bool CutoffMarksScreen::FormCloseQuery() {
  navigation().Return(screenId());
  return false;
}

void CutoffMarksScreen::EscapePressed() {
  if (PanelPonderacion->isVisible())
    Botcerrar4Click();
  else
    BotCerrar3Click();
}

}  // namespace brujula::gui
