#include "gui/screens/statistics/education_statistics_screen.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "core/startup/web_addresses.h"
#include "gui/platform/colours.h"
#include "gui/screens/common/decoration.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/common/user_actions.h"
#include "gui/resources/icons.h"
#include "gui/screens/university/line_delegate.h"

namespace brujula::gui {
namespace {

constexpr Colour kValueYellow = 0x0000FFFF;
constexpr Colour kStackedColours[3] = {0x00006000, 0x0000A000, 0x0000FF00};

QPushButton* Button(QWidget* parent, const char* name, const QString& text, const QRect& g) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(g);
  b->setFont(ScreenFont(10));
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

QLabel* LinkLabel(QWidget* parent, const char* name, const QString& text, const QString& hint, const QRect& g) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(g);
  QFont f = ScreenFont(10);
  f.setUnderline(true);
  l->setFont(f);
  SetTextColour(l, ColorNavy);
  l->setToolTip(hint);
  l->setCursor(Qt::PointingHandCursor);
  return l;
}

}  // namespace

GraphChart::GraphChart(QWidget* parent) : QWidget(parent) {
  setObjectName("chart1");
  setFont(ScreenFont(10));
  setAccessibleName(QString());
}

void GraphChart::setGraph(const EducationGraph& graph) {
  graph_ = graph;
  QStringList rows;
  for (const GraphRow& r : graph.rows) {
    QString line = Ui(r.label);
    if (r.kind == GraphRowKind::Bar) line += QStringLiteral(": ") + Ui(r.valueText);
    if (r.kind == GraphRowKind::Stacked)
      line += QStringLiteral(": %1%, %2%, %3%").arg(r.stacked[0]).arg(r.stacked[1]).arg(r.stacked[2]);
    if (!r.columnText.empty()) line += QStringLiteral(" ") + Ui(r.columnText).simplified();
    if (!line.isEmpty()) rows << line;
  }
  setAccessibleName(Ui(graph.title));
  setAccessibleDescription(rows.join(QLatin1Char('\n')));
  update();
}

void GraphChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ToQColor(ColorPaleYellow));
  const QFontMetrics fm(font());
  const int m = kGraphMargin;
  for (const GraphRow& r : graph_.rows) {
    const int y = GraphRowTop(r.row);
    const QString label = Ui(r.label);
    const int w = fm.horizontalAdvance(label);
    const auto text = [&](int x, int top, const QString& s, const QColor& c) {
      p.setPen(c);
      p.drawText(x, top + fm.ascent(), s);
    };
    switch (r.kind) {
      case GraphRowKind::Heading: text(m - w, y + 2, label, ToQColor(ColorNavy)); break;
      case GraphRowKind::Bar: {
        text(m - w, y + 2, label, Qt::black);
        p.drawPixmap(m - w - 42, y - 10, BranchPicture(r.picture));
        const int x = m + r.length;
        p.fillRect(QRect(QPoint(m + 10, y), QPoint(x, y + kGraphBarHeight)), ToQColor(ColorDarkGreen));
        p.setPen(Qt::black);
        p.drawLine(x, y + 10, x + kGraphConnector, y + 10);
        p.fillRect(QRect(QPoint(x + kGraphConnector, y), QPoint(x + kGraphConnector + kGraphValueBox, y + kGraphBarHeight)),
                   ToQColor(kValueYellow));
        text(x + 18, y + 2, Ui(r.valueText), ToQColor(ColorRed));
        break;
      }
      case GraphRowKind::Section:
        text(80, y + 15, label, ToQColor(ColorMaroon));
        if (!r.columnText.empty()) text(m + 10, y + 10, Ui(r.columnText), ToQColor(ColorNavy));
        break;
      case GraphRowKind::Stacked: {
        DrawBulletIcon(p, m - w - 20, y + 2);
        text(m - w, y + 2, label, Qt::black);
        int x0 = m + 10;
        for (int k = 0; k < 3; ++k) {
          const int width = kGraphStackedUnit * r.stacked[static_cast<std::size_t>(k)];
          p.fillRect(QRect(x0, y, width, kGraphBarHeight), ToQColor(kStackedColours[k]));
          const QString value = QString::number(r.stacked[static_cast<std::size_t>(k)]) + QLatin1Char('%');
          p.fillRect(QRect(x0 + 5, y + 2, fm.horizontalAdvance(value), fm.height()), ToQColor(kValueYellow));
          text(x0 + 5, y + 2, value, ToQColor(ColorRed));
          x0 += width;
        }
        break;
      }
      case GraphRowKind::ColumnHeading:
      case GraphRowKind::Empty: break;
    }
  }
}

EducationStatisticsScreen::EducationStatisticsScreen(AppContext& app) : ContentScreen(app, ScreenId::FormEstGra) {
  DecorateScreen(*this);
  SetBackground(client(), ColorCream);
  degradeMapa2->hide();
  const ProgramState& s = state();
  const auto t = [&s](int n) { return Ui(s.text(n)); };

  ButtonMatricula = Button(client(), "ButtonMatricula", t(406), QRect(96, 30, 220, 34));
  ButtonDific = Button(client(), "ButtonDific", t(651), QRect(326, 30, 220, 34));
  ButtonTrabajo = Button(client(), "ButtonTrabajo", t(404), QRect(556, 30, 220, 34));
  connect(ButtonMatricula, &QPushButton::clicked, this, [this] { GraphButtonClick(1); });
  connect(ButtonDific, &QPushButton::clicked, this, [this] { GraphButtonClick(2); });
  connect(ButtonTrabajo, &QPushButton::clicked, this, [this] { GraphButtonClick(3); });
  LabelWeb = LinkLabel(client(), "LabelWeb", t(173), t(174), QRect(796, 38, 170, 22));
  LabelWeb->installEventFilter(this);
  // A click opens the page once: the second half of a double click is no second click.
  OnWidgetClick(LabelWeb, [this](const QPoint&) { LabelWebClick(); });

  PanelEst1 = new QWidget(client());
  PanelEst1->setObjectName("PanelEst1");
  PanelEst1->setGeometry(96, 72, 867, 648);
  SetBackground(PanelEst1, ColorPaleYellow);
  PanelEst1->installEventFilter(this);
  LabelEst1 = new QLabel(PanelEst1);
  LabelEst1->setObjectName("LabelEst1");
  LabelEst1->setGeometry(20, 10, 827, 22);
  LabelEst1->setFont(ScreenFont(12, true));
  LabelEst2 = new QLabel(PanelEst1);
  LabelEst2->setObjectName("LabelEst2");
  LabelEst2->setGeometry(20, 35, 827, 76);
  LabelEst2->setFont(ScreenFont(10));
  LabelEst2->setWordWrap(true);
  LabelEst2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  chart1 = new GraphChart(PanelEst1);
  chart1->setGeometry(63, 116, 741, 498);
  LabelWeb2 = LinkLabel(PanelEst1, "LabelWeb2", t(173), t(174), QRect(20, 620, 300, 22));
  LabelWeb2->installEventFilter(this);
  OnWidgetClick(LabelWeb2, [this](const QPoint&) { LabelWebClick(); });

  ButtonRetroEsta = Button(client(), "ButtonRetroEsta", t(82), QRect(96, 728, 120, 32));
  connect(ButtonRetroEsta, &QPushButton::clicked, this, &EducationStatisticsScreen::ButtonRetroEstaClick);
  LabelPDF = new QLabel(t(43), client());
  LabelPDF->setObjectName("LabelPDF");
  LabelPDF->setGeometry(230, 734, 110, 22);
  LabelPDF->setFont(ScreenFont(10, true));
  LabelPDF->resize(std::max(LabelPDF->width(), LabelPDF->sizeHint().width()), LabelPDF->height());
  SetTextColour(LabelPDF, ColorMaroon);
  LabelPDF->hide();
  const auto& documents = GraphDocuments();
  for (std::size_t k = 0; k < documents.size(); ++k) {
    documentButtons[k] = Button(client(), documents[k].button, t(documents[k].caption), QRect(340, 728, 200, 32));
    documentButtons[k]->hide();
    connect(documentButtons[k], &QPushButton::clicked, this, [this, k] { DocumentButtonClick(static_cast<int>(k)); });
  }

  const EducationGraph intro = EducationGraphIntro(s.textSlots);
  LabelEst1->setText(Ui(intro.title));
  LabelEst2->setText(Ui(intro.note));
}

void EducationStatisticsScreen::GraphButtonClick(int graph) {
  const EducationGraph g = EducationGraphOf(state().textSlots, graph);
  if (g.rows.empty()) return;
  graphShown = graph;
  LabelEst1->setText(Ui(g.title));
  LabelEst2->setText(Display(g.note));
  LabelEst1->show();
  LabelEst2->show();
  LabelPDF->show();
  // The document buttons follow the caption, however long it is in the language.
  int x = std::max(340, LabelPDF->geometry().right() + 9);
  for (QPushButton* b : documentButtons) {
    const bool shown = std::find(g.documents.begin(), g.documents.end(), b->objectName().toStdString()) != g.documents.end();
    b->setVisible(shown);
    if (shown) {
      b->move(x, b->y());
      x += b->width() + 8;
    }
  }
  chart1->setGraph(g);
}

void EducationStatisticsScreen::DocumentButtonClick(int k) {
  if (k < 0 || k >= static_cast<int>(GraphDocuments().size())) return;
  const QString file = QString::fromLatin1(GraphDocuments()[static_cast<std::size_t>(k)].file);
  if (app().opener.openDocument(QString::fromStdString(state().ctx.resolve("pdf/est/")) + file)) return;
  app().opener.openWebAddress(QString::fromStdString(state().web.statisticsDocuments) + file);
}

void EducationStatisticsScreen::LabelWebClick() {
  app().opener.openWebAddress(QString::fromStdString(state().web.universityStatistics));
}

void EducationStatisticsScreen::ButtonRetroEstaClick() {
  LabelPDF->hide();
  for (QPushButton* b : documentButtons) b->hide();
  navigation().Return(screenId());
}

bool EducationStatisticsScreen::FormCloseQuery() {
  ButtonRetroEstaClick();
  return false;
}

bool EducationStatisticsScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == LabelWeb && event->type() == QEvent::Enter) {
    QFont f = LabelWeb->font();
    f.setStrikeOut(true);
    LabelWeb->setFont(f);
  }
  if ((watched == LabelWeb && event->type() == QEvent::Leave) || (watched == PanelEst1 && event->type() == QEvent::Leave)) {
    QFont f = LabelWeb->font();
    f.setStrikeOut(false);
    LabelWeb->setFont(f);
  }
  return ContentScreen::eventFilter(watched, event);
}

}  // namespace brujula::gui
