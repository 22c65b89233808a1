#pragma once
// The titles catalogue: the professional families and, for the family chosen, its university degrees,
// FP higher and intermediate grade titles, basic FP titles and professional certificates; a click on a
// qualification shows its details below the list; the family's whole catalogue can be printed.
#include <array>

#include "core/base/line_table.h"
#include "core/views/print/report_layout.h"
#include "core/views/professions/titles_catalogue.h"
#include "gui/screens/common/content_screen.h"

class QFrame;
class QLabel;
class QListWidget;
class QTimer;

namespace brujula::gui {

class GradientButton;

class TitlesCatalogueScreen : public ContentScreen, public ProfessionResultService {
  Q_OBJECT
 public:
  explicit TitlesCatalogueScreen(AppContext& app);
  ~TitlesCatalogueScreen() override;
  // The search's results: the detail panel with a profession's studies, or an activity's professions.
  void ShowProfession(int profession) override;
  void ShowActivity(int activity) override;

  QListWidget* ListFam;
  QLabel* LabelFami;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QListWidget* ListCat1;
  QListWidget* ListCat2;
  QListWidget* ListCat3;
  QListWidget* ListCat4;
  QListWidget* ListCat5;
  QFrame* PanListSel;
  QListWidget* ListSel;
  GradientButton* botcerrar;
  QLabel* LabelAyu0;
  GradientButton* BotRetroceder;
  GradientButton* BotImprimir;
  QTimer* TimerAyu;

  void FormActivate();
  void ListFamClick(int row);
  void ListCat1MouseUp() { ListCatMouseUp(0); }
  void ListCat2MouseUp() { ListCatMouseUp(1); }
  void ListCat3MouseUp() { ListCatMouseUp(2); }
  void ListCat4MouseUp() { ListCatMouseUp(3); }
  void ListCat5MouseUp() { ListCatMouseUp(4); }
  // The details of the current item of group list `group` (0 to 4).
  void ListCatMouseUp(int group);
  void botcerrarClick();
  void degradeMapa2Click() { botcerrarClick(); }
  void BotRetrocederMouseUp();
  void BotImprimirMouseUp();
  void TimerAyuTimer();

  bool FormCloseQuery() override;
  void EscapePressed() override { BotRetrocederMouseUp(); }

  Catalogue catalogue;  // the current family's lists
  int familyRow = -1;
  LineTable printTable = MakePrintTable();
  TitleLines printTitles;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showSearchDetail(const std::vector<std::string>& lines);
  std::array<QListWidget*, kCatalogueGroups> lists_{};
  std::array<QLabel*, kCatalogueGroups> labels_{};
};

}  // namespace brujula::gui
