#pragma once
// The places machinery of the three FP screens, built once: the regions map with its caption panel and
// markers, the Catalonia and Madrid maps with the district list, the province and town list, the centres
// grid, and the blinking title caption. Each screen owns one, configured with its differences, and routes
// its controls' events to these handlers.
#include <QObject>
#include <QRect>
#include <functional>
#include <vector>

#include "core/views/fp/fp_places.h"

class QFrame;
class QLabel;
class QListWidget;
class QTableWidget;
class QTimer;
class QWidget;

namespace brujula::gui {

class ContentScreen;
class FpMap;
class GradientButton;

struct FpPlacesConfig {
  FpGrade grade = FpGrade::Middle;
  bool detailMaps = true;           // Catalonia and Madrid maps (not on the basic screen)
  bool markers = true;              // pulsing markers of the regions that teach a title
  bool oneProvinceShortcut = true;  // a region of one province goes straight to its towns
  int gridModeText = 390;           // PanelSelTit in normal mode
  int allGradesModeText = 391;      // PanelSelTit in all-grades mode
};

struct FpPlacesGeometry {
  QRect mapPanel;    // PanelEstrellas with mapa
  QRect detailMap;   // mapac, mapam and ListSelLugFP take the map's place
  QRect barcelona;   // listBarcelona
  QRect closeButton; // BotCerrar
  QRect grid;        // reja, inside the grid's parent
  int column0 = 360;
  int column1 = 85;
};

class FpPlacesView : public QObject {
  Q_OBJECT
 public:
  // The map controls go on the screen's client; the grid into gridParent; the caption panels and the detail
  // list are the screen's own.
  FpPlacesView(ContentScreen& screen, const FpPlacesConfig& config, const FpPlacesGeometry& geometry,
               QWidget* gridParent, QLabel* panelSelTit, QLabel* panelCarSel, QListWidget* detailList);

  // Controls.
  QFrame* PanelEstrellas = nullptr;
  FpMap* mapa = nullptr;
  FpMap* mapac = nullptr;
  FpMap* mapam = nullptr;
  QLabel* PanelMapa = nullptr;
  QListWidget* ListSelLugFP = nullptr;
  QListWidget* listBarcelona = nullptr;
  GradientButton* BotCerrar = nullptr;
  QTableWidget* reja = nullptr;
  QTimer* TimerEstrellas = nullptr;
  QTimer* TimerParpadeo = nullptr;

  // Handlers.
  void mapaMouseMove(int x, int y);
  void mapaClick();
  void mapacMouseMove(int x, int y);
  void mapacClick();
  void mapamMouseMove(int x, int y);
  void mapamClick();
  void listBarcelonaClick(int position);
  void BotCerrarClick();
  void ListSelLugFPClick(int position);
  void TimerEstrellasTimer();
  void TimerParpadeoTimer();
  // Hides PanelMapa (the mouse left the maps).
  void HidePanelMapa();
  // The keyboard's way over the regions map: the next or previous region is named under the mouse's place.
  void StepRegion(int delta);
  // The same over the Catalonia or Madrid map.
  void StepArea(FpMap* map, int delta);
  int hoverCode() const { return hoverCode_; }

  // Title view: the regions that teach title t are marked and the caption blinks with its text.
  void MarkRegionsOfTitle(int title, const QString& caption);
  void StopMarkers();
  void StartBlink(const QString& caption);
  // By title (a region click lists its centres teaching the title) or by place.
  void setByTitle(bool byTitle, int title = 0);
  bool byTitle() const { return byTitle_; }
  // All-grades mode toggled: the grid is emptied and the same province or town built again.
  void ToggleAllGrades();
  void setAllGrades(bool on) { allGrades_ = on; }
  bool allGrades() const { return allGrades_; }
  // The grid's title rows lead to their title (by place).
  void setGridTitlesEnabled(bool on) { gridTitles_ = on; }
  bool gridTitlesEnabled() const { return gridTitles_; }
  // The title of a grid row (0 for place rows and in all-grades mode).
  int GridRowTitle(int row) const;

  // State the screens' back cases read.
  bool townsShown() const { return townsShown_; }
  int provinceCount() const { return provinces_.count(); }
  int selectedRegion() const { return selectedRegion_; }
  bool placeChosen() const { return placeChosen_; }
  const QString& placeName() const { return placeName_; }
  bool catalonia() const { return catalonia_; }
  bool madrid() const { return madrid_; }
  // The grid rows of the place shown last (for the place report).
  const CentresGrid& lastGrid() const { return lastGrid_; }
  // Back to the province list of the region: refilled, grid emptied.
  void BackToProvinces();
  // Forget the chosen region and place (start by place, back to the map).
  void ResetPlaces();
  // By place, straight to a town: its province (by its position in ProvinceCodes) with its towns listed
  // and the grid at the town's first centre (its first line in the place list). False when no region
  // holds the province or the province lists no such town; nothing changes then.
  bool ShowTown(int provincePosition, int firstLine);
  // Hides the Catalonia and Madrid maps, the district list with its button and the caption panel.
  void HideDetailMaps();
  // Empties the grid (one empty row).
  void ClearGrid();
  // The place tables of this screen.
  FpPlaces places() const;
  const RegionProvinceSet& provinces() const { return provinces_; }

  // What the screen adds around a click: the region choice of the print takes the region (true stops);
  // a region's centres were listed (by title); the province list or the grid was shown (by place).
  std::function<bool(int region)> takeRegionForPrint;
  std::function<void(const std::vector<RegionCentreRow>& rows)> onRegionCentres;
  std::function<void()> onProvincesShown;
  std::function<void()> onPlaceShown;

 private:
  void hover(FpMap* map, int x, int y, int code, const QString& caption, int width);
  void showProvinceList();
  void runProvinceClick(int position);
  void buildGrid();
  void listRegionCentres();
  QString text(int n) const;

  ContentScreen& screen_;
  FpPlacesConfig config_;
  QLabel* panelSelTit_;
  QLabel* panelCarSel_;
  QListWidget* detailList_;

  int hoverCode_ = 0;
  int selectedRegion_ = 0;
  RegionProvinceSet provinces_;
  bool catalonia_ = false;
  bool madrid_ = false;
  int selectedComarca_ = 0;
  int selectedZone_ = 0;
  bool townsShown_ = false;
  int selectedTown_ = 0;
  std::vector<TownItem> towns_;
  ProvinceChoice province_;
  QString placeName_;
  bool placeChosen_ = false;
  int lastPosition_ = -1;
  int provincePosition_ = -1;
  std::array<bool, kRegionCount + 1> offers_{};
  MarkerState markerState_;
  int blinkCount_ = 0;
  QString blinkCaption_;
  bool byTitle_ = false;
  int title_ = 0;
  bool allGrades_ = false;
  bool gridTitles_ = false;
  CentresGrid lastGrid_;
};

// The report of the place chosen on the map (its centres grid, the centres in bold when `boldCentres`),
// previewed in `preview` and printed; nothing before a place is chosen.
void ShowPlaceReport(ContentScreen& screen, const FpPlacesView& places, FpGrade grade, bool boldCentres,
                     QListWidget* preview);

}  // namespace brujula::gui
