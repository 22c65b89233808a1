#pragma once
// The education statistics screen: three bar graphs by branch of knowledge (enrolment, performance,
// employment) with their reference documents, opened locally or from their web folder.
#include <array>

#include "core/views/statistics/education_graphs.h"
#include "gui/screens/common/content_screen.h"

class QLabel;
class QPushButton;

namespace brujula::gui {

// The graph, painted by hand; its texts are its accessible name and description.
class GraphChart : public QWidget {
  Q_OBJECT
 public:
  explicit GraphChart(QWidget* parent);
  void setGraph(const EducationGraph& graph);
  const EducationGraph& graph() const { return graph_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  EducationGraph graph_;
};

class EducationStatisticsScreen : public ContentScreen {
  Q_OBJECT

 public:
  explicit EducationStatisticsScreen(AppContext& app);

  QPushButton *ButtonRetroEsta = nullptr, *ButtonMatricula = nullptr, *ButtonDific = nullptr, *ButtonTrabajo = nullptr;
  QLabel* LabelWeb = nullptr;
  QWidget* PanelEst1 = nullptr;
  GraphChart* chart1 = nullptr;
  QLabel *LabelEst1 = nullptr, *LabelEst2 = nullptr, *LabelWeb2 = nullptr, *LabelPDF = nullptr;
  std::array<QPushButton*, 6> documentButtons{};  // ButtonMas1, 2, 3, 21, 22, 31
  int graphShown = 0;

  // Graph 1, 2 or 3.
  void GraphButtonClick(int graph);
  void DocumentButtonClick(int k);
  void LabelWebClick();
  void ButtonRetroEstaClick();

  bool FormCloseQuery() override;
  void EscapePressed() override { ButtonRetroEstaClick(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace brujula::gui
