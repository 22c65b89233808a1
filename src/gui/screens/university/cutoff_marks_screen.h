#pragma once
// The cut-off marks screen: degrees with a mark at or above a threshold at some university and, for
// one of them, those universities and marks; and the list of the weighting documents, opened locally
// or from their web folder. Opened from the university screen on one of its two panels.
#include <vector>

#include "core/views/university/cutoff_marks.h"
#include "gui/screens/common/content_screen.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace brujula::gui {

class CutoffMarksScreen : public ContentScreen, public CutoffMarksService {
  Q_OBJECT

 public:
  explicit CutoffMarksScreen(AppContext& app);
  ~CutoffMarksScreen() override;

  QWidget* PanelCorte = nullptr;
  QWidget* Imagecorte = nullptr;
  QLabel *LabelCorteSelecti = nullptr, *LabelCorte1 = nullptr, *LabelCorte2 = nullptr, *LabelTotal = nullptr;
  QPushButton *Buttoncorte6 = nullptr, *Buttoncorte7 = nullptr, *ButtonCorte8 = nullptr;
  QLabel* LabelMasde = nullptr;
  QTableWidget* L = nullptr;
  QLabel* LabelCorte3 = nullptr;
  QTableWidget* listCalc = nullptr;
  QPushButton* BotCerrar3 = nullptr;

  QWidget* PanelPonderacion = nullptr;
  QWidget* ImagePonderacion = nullptr;
  QWidget* PanelPonderacion2 = nullptr;
  QLabel *LabelPondera1 = nullptr, *LabelUnis = nullptr, *LabelUni2 = nullptr;
  QListWidget* ListUnis = nullptr;
  QPushButton* Botcerrar4 = nullptr;

  // The rows of L as the last threshold button built them.
  std::vector<ThresholdRow> rows;

  void ShowMarksPanel() override;
  void ShowWeightingPanel() override;
  // Threshold button k: 0, 1 or 2.
  void ButtoncorteClick(int k);
  void LClick(int row);
  void ListUnisDblClick(int row);
  void BotCerrar3Click();
  void Botcerrar4Click();

  bool FormCloseQuery() override;
  void EscapePressed() override;
};

}  // namespace brujula::gui
