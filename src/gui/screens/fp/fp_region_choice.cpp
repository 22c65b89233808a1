#include "gui/screens/fp/fp_region_choice.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

#include "core/text/text.h"
#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/screens/common/content_screen.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/fp/fp_controls.h"
#include "gui/screens/fp/fp_places_view.h"
#include "gui/screens/fp/fp_widgets.h"

namespace brujula::gui {

FpRegionChoicePanel::FpRegionChoicePanel(ContentScreen& screen, const QRect& geometry)
    : QObject(&screen), screen_(screen) {
  const auto text = [&](int n) { return Display(screen.state().text(n)); };
  PanelImp = MakeFpFrame(screen.client(), "PanelImp", geometry, ColorPaleYellow);
  LabelSelCom1 = MakeFpLabel(PanelImp, "LabelSelCom1", QRect(8, 4, geometry.width() - 16, 36),
                             text(558) + " " + text(559), ScreenFont(9, true), ColorNavy);
  LabelSelCom1->setWordWrap(true);
  ListImp = MakeFpList(PanelImp, "ListImp", QRect(8, 42, geometry.width() - 16, 140), 18, ListFont(9));
  LabelSelCom2 = MakeFpLabel(PanelImp, "LabelSelCom2", QRect(8, 184, geometry.width() - 16, 30),
                             text(560) + " " + text(561), ScreenFont(9), ColorMaroon);
  LabelSelCom2->setWordWrap(true);
  BotAceptar = MakeFpButton(PanelImp, "BotAceptar", QRect(geometry.width() / 2 - 50, 216, 100, 28), text(19));
  PanelImp->hide();
}

void FpRegionChoicePanel::Open() {
  choice_.clear();
  ListImp->clear();
  PanelImp->show();
  PanelImp->raise();
  open_ = true;
}

void FpRegionChoicePanel::Close() {
  PanelImp->hide();
  open_ = false;
}

bool FpRegionChoicePanel::Take(int region) {
  if (!open_) return false;
  if (choice_.add(region)) {
    const UniversityTables& u = screen_.state().content.university;
    AddFpItem(ListImp, Ui(TrimTrailingSpaces(Utf8Mid(u.RegionTable[static_cast<std::size_t>(region)], 3, 60))));
  }
  return true;
}

void FpRegionChoicePanel::RemoveAt(int position) {
  if (position < 0 || position >= ListImp->count()) return;
  delete ListImp->takeItem(position);
  choice_.removeAt(position);
}

std::vector<int> FpRegionChoicePanel::Accept() {
  const std::vector<int> regions = choice_.order;
  ListImp->clear();
  Close();
  return regions;
}

void ShowTitleReport(ContentScreen& screen, TitleReport& report, FpRegionChoicePanel& choice, FpPlacesView& places,
                     QListWidget* preview) {
  if (report.needsRegionChoice) {
    choice.Open();
    places.PanelEstrellas->show();
    return;
  }
  choice.Close();
  places.reja->hide();
  PreviewAndPrint(screen, report.buffer, preview);
}

}  // namespace brujula::gui
