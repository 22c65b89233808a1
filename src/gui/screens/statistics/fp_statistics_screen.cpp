#include "gui/screens/statistics/fp_statistics_screen.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "gui/platform/colours.h"
#include "gui/resources/icons.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/common/screen_window.h"
#include "gui/screens/common/user_actions.h"

namespace brujula::gui {

// The page address of the professional observatory that the information label opens.
constexpr const char* kObservatoryAddress = "https://www.sepe.es/HomeSepe/que-es-el-sepe/observatorio.html";

// A paint box that draws the chart on screen at its scroll bar's position; the rows drawn are its accessible
// description, one "name: value" a line.
class ChartBox : public QWidget {
 public:
  ChartBox(FpStatisticsScreen& screen, QWidget* parent, const char* name, QScrollBar*& scroll)
      : QWidget(parent), screen_(screen), scroll_(scroll) {
    setObjectName(name);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(ColorPaleYellow));
    const Chart& c = screen_.chart_;
    if (c.rows.empty() || !scroll_) return;
    painter.setFont(ScreenFont(10));
    const QFontMetrics metrics(painter.font());
    const bool four = c.kind == ChartKind::StudiesAndJobs;
    const int m = c.margin;
    QStringList readable;
    for (const DrawnRow& d : DrawnRows(c, scroll_->value())) {
      const ChartRow& row = c.rows[static_cast<std::size_t>(d.index - 1)];
      const QString name = Ui(row.name);
      const int width = metrics.horizontalAdvance(name);
      painter.setPen(row.red && !four ? ToQColor(ColorRed) : ToQColor(ColorNavy));
      painter.drawText(QRect(m - width, d.y + 2, width + 2, 20), Qt::AlignLeft | Qt::AlignTop, name);
      if (row.icon >= 0) painter.drawPixmap(m - width - 33, d.y - 10, MenuIcon(row.icon));
      const bool selected = d.index == c.selected;
      if (four) {
        drawBar(painter, m + 10, d.y - 10, d.barEnd, ToQColor(ColorDarkGreen), Ui(row.valueText), 18, 2);
        const int jobsEnd = selected && screen_.animation_.progress > 0 ? screen_.animatedEnd_ : d.jobsBarEnd;
        drawBar(painter, m + 10, d.y + 10, jobsEnd, ToQColor(0x0000FF), Ui(row.jobsText), 18, 2);
        readable << name + ": " + Ui(row.valueText) + " / " + Ui(row.jobsText);
      } else {
        const int end = selected && screen_.animation_.progress > 0 ? screen_.animatedEnd_ : d.barEnd;
        drawBar(painter, m + 10, d.y, end, ToQColor(ColorDarkGreen), Ui(row.valueText),
                c.kind == ChartKind::CentresPerTitle ? 21 : 18, 2, c.kind == ChartKind::JobOffers ? 70 : 50);
        readable << name + ": " + Ui(row.valueText);
      }
    }
    setAccessibleDescription(readable.join('\n'));
  }

 private:
  // A bar from x0 to x, the connector, the yellow value box and its text.
  static void drawBar(QPainter& p, int x0, int top, int x, const QColor& fill, const QString& value, int textLeft,
                      int textTop, int boxWidth = 50) {
    p.setPen(Qt::black);
    p.setBrush(fill);
    p.drawRect(QRect(QPoint(x0, top), QPoint(x, top + 20)));
    p.drawLine(x, top + 10, x + 15, top + 10);
    p.setBrush(ToQColor(0x00FFFF));
    p.drawRect(QRect(QPoint(x + 15, top), QPoint(x + 15 + boxWidth, top + 20)));
    p.drawText(QRect(x + textLeft - 3, top + textTop, boxWidth, 18), Qt::AlignLeft | Qt::AlignTop, value);
  }

  FpStatisticsScreen& screen_;
  QScrollBar*& scroll_;
};

FpStatisticsScreen::FpStatisticsScreen(AppContext& app) : ContentScreen(app, ScreenId::Estadisticas) {
  setWindowTitle(text(338));
  PlaceScreenWindow(*this, *scrollArea(), app.state.screenHeight);
  QWidget* c = client();
  SetBackground(c, ColorCream);
  LabelEst1 = new QLabel(c);
  LabelEst1->setObjectName("LabelEst1");
  LabelEst1->setGeometry(96, 20, 860, 40);
  LabelEst1->setFont(ScreenFont(14, true));
  SetTextColour(LabelEst1, ColorMaroon);

  PanelEst1 = new QFrame(c);
  PanelEst1->setObjectName("PanelEst1");
  PanelEst1->setGeometry(96, 72, 840, 600);
  SetBackground(PanelEst1, ColorPaleYellow);
  LabelEst2 = new QLabel(PanelEst1);
  LabelEst2->setObjectName("LabelEst2");
  LabelEst2->setGeometry(10, 6, 780, 24);
  LabelEst2->setFont(ScreenFont(10, true));
  SetTextColour(LabelEst2, ColorNavy);
  chart1 = new ChartBox(*this, PanelEst1, "chart1", ScrollBar1);
  chart1->setGeometry(10, 36, 785, 500);
  ScrollBar1 = new QScrollBar(Qt::Vertical, PanelEst1);
  ScrollBar1->setObjectName("ScrollBar1");
  ScrollBar1->setGeometry(800, 36, 20, 500);
  ScrollBar1->setMinimum(1);
  connect(ScrollBar1, &QScrollBar::valueChanged, chart1, [this] { chart1->update(); });
  LabelInfo2 = new QLabel(text(43), PanelEst1);
  LabelInfo2->setObjectName("LabelInfo2");
  LabelInfo2->setGeometry(10, 545, 780, 40);
  LabelInfo2->setWordWrap(true);
  LabelInfo2->setFont(ScreenFont(10));
  LabelInfo2->setCursor(Qt::PointingHandCursor);
  LabelInfo2->setMouseTracking(true);
  LabelInfo2->installEventFilter(this);
  // A click opens the page once: the second half of a double click is no second click.
  OnWidgetClick(LabelInfo2, [this](const QPoint&) { LabelInfo2Click(); });

  PanelEst2 = new QFrame(c);
  PanelEst2->setObjectName("PanelEst2");
  PanelEst2->setGeometry(72, 72, 880, 640);
  SetBackground(PanelEst2, ColorPaleYellow);
  PanelEst2->setMouseTracking(true);
  PanelEst2->installEventFilter(this);
  Chart2 = new ChartBox(*this, PanelEst2, "Chart2", ScrollBar2);
  Chart2->setGeometry(10, 10, 707, 520);
  ScrollBar2 = new QScrollBar(Qt::Vertical, PanelEst2);
  ScrollBar2->setObjectName("ScrollBar2");
  ScrollBar2->setGeometry(722, 10, 20, 520);
  ScrollBar2->setMinimum(1);
  connect(ScrollBar2, &QScrollBar::valueChanged, Chart2, [this] { Chart2->update(); });
  Shape1 = new QFrame(PanelEst2);
  Shape1->setObjectName("Shape1");
  Shape1->setGeometry(752, 20, 30, 20);
  SetBackground(Shape1, ColorDarkGreen);
  LabelVerde = new QLabel(text(400), PanelEst2);
  LabelVerde->setObjectName("LabelVerde");
  LabelVerde->setGeometry(788, 14, 90, 34);
  Shape2 = new QFrame(PanelEst2);
  Shape2->setObjectName("Shape2");
  Shape2->setGeometry(752, 57, 30, 20);
  SetBackground(Shape2, 0x0000FF);
  LabelRojo = new QLabel(text(401), PanelEst2);
  LabelRojo->setObjectName("LabelRojo");
  LabelRojo->setGeometry(788, 50, 90, 34);
  LabelExplica3 = new QLabel(text(233), PanelEst2);
  LabelExplica3->setObjectName("LabelExplica3");
  LabelExplica3->setGeometry(10, 536, 860, 22);
  LabelExplica1 = new QLabel(text(234) + " " + text(235), PanelEst2);
  LabelExplica1->setObjectName("LabelExplica1");
  LabelExplica1->setGeometry(10, 560, 860, 36);
  LabelExplica2 = new QLabel(text(236) + " " + text(237), PanelEst2);
  LabelExplica2->setObjectName("LabelExplica2");
  LabelExplica2->setGeometry(10, 598, 860, 36);
  for (QLabel* l : {LabelVerde, LabelRojo, LabelExplica3, LabelExplica1, LabelExplica2}) {
    l->setFont(ScreenFont(l == LabelExplica1 || l == LabelExplica2 ? 9 : 10));
    l->setWordWrap(true);
  }
  PanelEst2->hide();

  ButtonRetroEsta = new QPushButton(text(82), c);
  ButtonRetroEsta->setObjectName("ButtonRetroEsta");
  ButtonRetroEsta->setGeometry(440, 722, 145, 33);
  ButtonRetroEsta->setFont(ScreenFont(10, true));
  connect(ButtonRetroEsta, &QPushButton::clicked, this, &FpStatisticsScreen::ButtonRetroEstaClick);

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(200);
  connect(Timer1, &QTimer::timeout, this, &FpStatisticsScreen::Timer1Timer);
  Timer2 = new QTimer(this);
  Timer2->setObjectName("Timer2");
  Timer2->setInterval(100);
  connect(Timer2, &QTimer::timeout, this, &FpStatisticsScreen::Timer2Timer);

  // The wheel turns the chart on screen wherever the pointer is: over the charts, their panels, the scroll
  // bars or the background.
  for (QWidget* w : std::initializer_list<QWidget*>{c, PanelEst1, PanelEst2, ScrollBar1, ScrollBar2})
    w->installEventFilter(this);

  app.services.jobsCharts = this;
}

FpStatisticsScreen::~FpStatisticsScreen() {
  if (app().services.jobsCharts == this) app().services.jobsCharts = nullptr;
}

QString FpStatisticsScreen::text(int n) const { return Display(state().text(n)); }

void FpStatisticsScreen::show(const Chart& chart) {
  chart_ = chart;
  LabelEst1->setText(Ui(chart_.title));
  const bool four = chart_.kind == ChartKind::StudiesAndJobs;
  PanelEst1->setVisible(!four);
  PanelEst2->setVisible(four);
  QScrollBar* scroll = four ? ScrollBar2 : ScrollBar1;
  scroll->setMaximum(chart_.scrollMaximum);
  scroll->setValue(chart_.scrollPosition);
  LabelEst2->setText(Ui(chart_.subtitle));
  // The selected row's bar grows from the margin.
  animation_ = BarAnimation{};
  animation_.start = chart_.margin + 10;
  animation_.running = true;
  animation_.slack = four ? 10 : 20;
  if (chart_.selected >= 1 && chart_.selected <= static_cast<int>(chart_.rows.size())) {
    const ChartRow& row = chart_.rows[static_cast<std::size_t>(chart_.selected - 1)];
    animation_.end =
        chart_.margin + (four ? ShareBarLength(row.jobsShare) : BarLength(chart_.kind, row.value, chart_.largest));
  }
  animatedEnd_ = animation_.end;
  Timer1->stop();
  Timer2->stop();
  (four ? Timer2 : Timer1)->start();
  (four ? static_cast<QWidget*>(Chart2) : chart1)->update();
}

void FpStatisticsScreen::labelEstad1Click(int titleLine) {
  const ProgramState& s = state();
  show(CentresPerTitleChart(s.content.fp, s.content.statistics, s.textSlots, titleLine));
}

void FpStatisticsScreen::labelEstad3Click(int family, bool jobsVariant) {
  const ProgramState& s = state();
  show(FamilyChart(s.content.fp, s.content.statistics, s.textSlots, family, jobsVariant));
}

void FpStatisticsScreen::labelEstad4Click(int family) {
  const ProgramState& s = state();
  show(StudiesAndJobsChart(s.content.fp, s.content.statistics, s.textSlots, family));
}

void FpStatisticsScreen::Timer1Timer() {
  if (chart_.kind == ChartKind::JobOffers) {
    Timer1->stop();
    chart1->update();
    return;
  }
  animatedEnd_ = StepBar(animation_);
  if (!animation_.running) Timer1->stop();
  chart1->update();
}

void FpStatisticsScreen::Timer2Timer() {
  animatedEnd_ = StepBar(animation_);
  if (!animation_.running) Timer2->stop();
  Chart2->update();
}

void FpStatisticsScreen::Wheel(int delta) {
  QScrollBar* scroll = PanelEst2->isVisible() ? ScrollBar2 : ScrollBar1;
  scroll->setValue(WheelScroll(scroll->value(), delta, scroll->minimum(), scroll->maximum()));
}

void FpStatisticsScreen::hideEvent(QHideEvent* event) {
  ContentScreen::hideEvent(event);
  // A hidden screen runs no timer.
  if (!event->spontaneous()) {
    Timer1->stop();
    Timer2->stop();
  }
}

bool FpStatisticsScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    Wheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
    event->accept();
    return true;
  }
  if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
    QFont f = LabelInfo2->font();
    f.setStrikeOut(watched == LabelInfo2);
    LabelInfo2->setFont(f);
  }
  return ContentScreen::eventFilter(watched, event);
}

void FpStatisticsScreen::LabelInfo2Click() { app().opener.openWebAddress(kObservatoryAddress); }

void FpStatisticsScreen::ButtonRetroEstaClick() {
  Timer1->stop();
  Timer2->stop();
  navigation().Return(screenId());
}

bool FpStatisticsScreen::FormCloseQuery() {
  ButtonRetroEstaClick();
  return false;
}

}  // namespace brujula::gui
