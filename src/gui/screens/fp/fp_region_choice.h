#pragma once
// The choice of regions to print of the intermediate and higher screens: a panel where each region clicked
// on the map is listed in click order, a click on a listed region removes it, and the accept button prints
// the title report with the listed regions.
#include <QAbstractButton>
#include <QListWidget>
#include <QObject>
#include <QRect>
#include <vector>

#include "core/views/fp/fp_print.h"
#include "gui/platform/gradient_button.h"

class QFrame;
class QLabel;

namespace brujula::gui {

class ContentScreen;
class FpPlacesView;

class FpRegionChoicePanel : public QObject {
  Q_OBJECT
 public:
  FpRegionChoicePanel(ContentScreen& screen, const QRect& geometry);

  QFrame* PanelImp = nullptr;
  QListWidget* ListImp = nullptr;
  GradientButton* BotAceptar = nullptr;
  QLabel* LabelSelCom1 = nullptr;
  QLabel* LabelSelCom2 = nullptr;

  // Shown with an empty list.
  void Open();
  void Close();
  bool isOpen() const { return open_; }
  // A region clicked on the map while the choice is open is listed once; false when the choice is closed.
  bool Take(int region);
  void RemoveAt(int position);
  // Closes the choice and gives the listed regions in click order.
  std::vector<int> Accept();

 private:
  ContentScreen& screen_;
  RegionChoice choice_;
  bool open_ = false;
};

// Makes the screen's region choice at `geometry` (the screen's places view made first), names its controls
// in the screen, and routes to it their clicks (ListImpClick, BotAceptarClick) and the regions clicked on
// the map while it is open.
template <class Screen>
void AttachRegionChoice(Screen& screen, const QRect& geometry) {
  auto* choice = new FpRegionChoicePanel(screen, geometry);
  screen.regionChoice = choice;
  screen.PanelImp = choice->PanelImp;
  screen.ListImp = choice->ListImp;
  screen.BotAceptar = choice->BotAceptar;
  screen.LabelSelCom1 = choice->LabelSelCom1;
  screen.LabelSelCom2 = choice->LabelSelCom2;
  QObject::connect(choice->ListImp, &QListWidget::itemClicked, &screen,
                   [&screen](QListWidgetItem* item) { screen.ListImpClick(screen.ListImp->row(item)); });
  QObject::connect(choice->BotAceptar, &QAbstractButton::clicked, &screen, [&screen] { screen.BotAceptarClick(); });
  screen.places->takeRegionForPrint = [choice](int region) { return choice->Take(region); };
}

// A title report: when it needs the region choice, the choice opens over the map instead; else the report
// is previewed in `preview` and printed.
void ShowTitleReport(ContentScreen& screen, TitleReport& report, FpRegionChoicePanel& choice, FpPlacesView& places,
                     QListWidget* preview);

}  // namespace brujula::gui
