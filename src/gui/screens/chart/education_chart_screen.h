#pragma once
// The education system chart: ten explanation steps walked with two arrows, the chart elements of each
// step blinking into view, 40 information buttons and the implementation calendar. Its texts and lists
// come from core (views/chart) over the two report lists.
#include <QMap>
#include <QString>
#include <vector>

#include "core/views/chart/education_chart.h"
#include "gui/screens/common/content_screen.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTimer;
class QToolButton;

namespace brujula::gui {

class EducationChartScreen : public ContentScreen {
  Q_OBJECT
 public:
  explicit EducationChartScreen(AppContext& app);

  QFrame* Paneliti = nullptr;
  QLabel* LabelLOMCE = nullptr;
  QLabel* LabelFle = nullptr;
  QListWidget* ListExplica = nullptr;
  QPushButton* BitFleIz = nullptr;
  QPushButton* BitFleDe = nullptr;
  QPushButton* BitImplanta = nullptr;
  QPushButton* BitRetro = nullptr;
  QFrame* PanelEx = nullptr;
  QListWidget* ListBit = nullptr;
  QTableWidget* grid = nullptr;
  QPushButton* BotCerrar = nullptr;
  QTimer* TimerPar = nullptr;
  QTimer* Timerfle = nullptr;
  std::vector<QToolButton*> infoButtons;  // entry n is button n (1 to 40)

  void FormActivate();
  void BitFleIzClick();
  void BitFleDeClick();
  void BitFleESO1Click(int n);
  void BitImplantaClick();
  void BotCerrarClick();
  void BitRetroClick();
  void TimerParTimer();
  void TimerfleTimer();

  int step = 0;
  int blinkCount = 0;
  int arrowBlinkCount = 0;
  bool calendarShown = false;

  // A chart element by its name (labels, shapes, walls, buttons).
  QWidget* element(const QString& name) const { return elements_.value(name, nullptr); }

  bool FormCloseQuery() override;
  void EscapePressed() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  ReportList informa() const;
  ReportList materias() const;
  void ShowStep(int s);
  // Step 0 with only the chart's first elements, no panel open and the calendar button back.
  void ResetChart();
  void ShowExplanation(int s);
  void SetArrows(const ChartArrows& arrows);
  void SetVisible(const std::vector<std::string>& names, bool visible);
  QWidget* add(QWidget* w, const QString& name);

  QMap<QString, QWidget*> elements_;
  std::vector<std::string> allElements_;
};

}  // namespace brujula::gui
