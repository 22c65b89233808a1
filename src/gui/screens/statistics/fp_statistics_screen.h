#pragma once
// The jobs-versus-studies charts: the centres of each higher-grade title, a family's share of students or
// the job offers by family, and each family's studies against its job offers. The FP-by-region screen
// prepares one of them and opens this screen; the bar of the row it came from grows.
#include "core/views/statistics/jobs_charts.h"
#include "gui/screens/common/content_screen.h"
#include "gui/screens/common/screen_services.h"

class QFrame;
class QLabel;
class QScrollBar;
class QTimer;
class QPushButton;

namespace brujula::gui {

class ChartBox;

class FpStatisticsScreen : public ContentScreen, public JobsChartsService {
  Q_OBJECT
 public:
  explicit FpStatisticsScreen(AppContext& app);
  ~FpStatisticsScreen() override;

  QPushButton* ButtonRetroEsta = nullptr;
  QLabel* LabelEst1 = nullptr;
  QFrame* PanelEst1 = nullptr;
  QWidget* chart1 = nullptr;  // the paint boxes of charts 1-3 and chart 4
  QLabel* LabelEst2 = nullptr;
  QLabel* LabelInfo2 = nullptr;
  QScrollBar* ScrollBar1 = nullptr;
  QFrame* PanelEst2 = nullptr;
  QWidget* Chart2 = nullptr;
  QScrollBar* ScrollBar2 = nullptr;
  QFrame* Shape1 = nullptr;
  QFrame* Shape2 = nullptr;
  QLabel* LabelVerde = nullptr;
  QLabel* LabelRojo = nullptr;
  QLabel* LabelExplica1 = nullptr;
  QLabel* LabelExplica2 = nullptr;
  QLabel* LabelExplica3 = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;

  // The charts (what the FP-by-region screen asks for).
  void labelEstad1Click(int titleLine);
  void labelEstad3Click(int family, bool jobsVariant);
  void labelEstad4Click(int family);
  void PrepareCentresChart(int titleLine) override { labelEstad1Click(titleLine); }
  void PrepareFamilyChart(int family, bool jobOffers) override { labelEstad3Click(family, jobOffers); }
  void PrepareStudiesAndJobsChart(int family) override { labelEstad4Click(family); }

  void ButtonRetroEstaClick();
  void LabelInfo2Click();
  void Timer1Timer();
  void Timer2Timer();
  // A wheel turn of `delta` (120 a notch) over the screen.
  void Wheel(int delta);
  bool FormCloseQuery() override;
  void EscapePressed() override { ButtonRetroEstaClick(); }

  const Chart& chart() const { return chart_; }
  // Where the selected row's bar ends now.
  int animatedBarEnd() const { return animatedEnd_; }

 protected:
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show(const Chart& chart);
  QString text(int n) const;

  Chart chart_;
  BarAnimation animation_;
  int animatedEnd_ = 0;
  friend class ChartBox;
};

}  // namespace brujula::gui
