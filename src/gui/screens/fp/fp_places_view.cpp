#include "gui/screens/fp/fp_places_view.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>

#include "core/text/text.h"
#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/resources/icons.h"
#include "gui/screens/common/content_screen.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/fp/fp_widgets.h"

namespace brujula::gui {
namespace {

constexpr int kDistrictPosition = 37;  // the comarca whose districts are listed

FpItemLook PlaceLook() {
  FpItemLook look;
  look.icon = UniversityIcon(5);
  look.iconLeft = 2;
  look.textLeft = 20;
  return look;
}

}  // namespace

FpPlacesView::FpPlacesView(ContentScreen& screen, const FpPlacesConfig& config, const FpPlacesGeometry& g,
                           QWidget* gridParent, QLabel* panelSelTit, QLabel* panelCarSel, QListWidget* detailList)
    : QObject(&screen), screen_(screen), config_(config), panelSelTit_(panelSelTit), panelCarSel_(panelCarSel),
      detailList_(detailList) {
  QWidget* client = screen.client();
  const SharedPictures& pictures = screen.app().pictures;

  PanelEstrellas = new QFrame(client);
  PanelEstrellas->setObjectName("PanelEstrellas");
  PanelEstrellas->setGeometry(g.mapPanel);
  PanelEstrellas->setFrameShape(QFrame::Panel);
  SetBackground(PanelEstrellas, ColorPaleYellow);
  mapa = new FpMap(PanelEstrellas, "mapa", QSize(281, 196));
  mapa->move((g.mapPanel.width() - 281) / 2, (g.mapPanel.height() - 196) / 2);
  mapa->setPicture(pictures[SharedPicture::Mapa]);
  mapa->onMove = [this](int x, int y) { mapaMouseMove(x, y); };
  mapa->onClick = [this] { mapaClick(); };
  mapa->onKeyStep = [this](int d) { StepRegion(d); };
  // Leaving a map for the background, the grid or the panels hides its caption.
  mapa->onLeave = [this] { HidePanelMapa(); };
  PanelEstrellas->hide();

  if (config.detailMaps) {
    mapac = new FpMap(client, "mapac", QSize(281, 220));
    mapac->move(g.detailMap.topLeft());
    mapac->setPicture(pictures[SharedPicture::Mapac]);
    mapac->onMove = [this](int x, int y) { mapacMouseMove(x, y); };
    mapac->onClick = [this] { mapacClick(); };
    mapac->onLeave = [this] { HidePanelMapa(); };
    mapac->onKeyStep = [this](int d) { StepArea(mapac, d); };
    mapac->hide();
    mapam = new FpMap(client, "mapam", QSize(281, 220));
    mapam->move(g.detailMap.topLeft());
    mapam->setPicture(pictures[SharedPicture::Mapam]);
    mapam->onMove = [this](int x, int y) { mapamMouseMove(x, y); };
    mapam->onClick = [this] { mapamClick(); };
    mapam->onLeave = [this] { HidePanelMapa(); };
    mapam->onKeyStep = [this](int d) { StepArea(mapam, d); };
    mapam->hide();
  }

  PanelMapa = new QLabel(client);
  PanelMapa->setObjectName("PanelMapa");
  PanelMapa->setFont(ScreenFont(8, true));
  PanelMapa->setFrameShape(QFrame::Box);
  PanelMapa->setLineWidth(2);
  PanelMapa->setAlignment(Qt::AlignCenter);
  PanelMapa->setWordWrap(true);
  SetColours(PanelMapa, Qt::black, ToQColor(0x00FFFF));
  PanelMapa->hide();

  ListSelLugFP = MakeFpList(client, "ListSelLugFP", g.detailMap, 18, ListFont(10));
  ListSelLugFP->hide();
  OnRowChosen(ListSelLugFP, [this](int row) { ListSelLugFPClick(row); });

  listBarcelona = MakeFpList(client, "listBarcelona", g.barcelona, 18, ListFont(9));
  for (const std::string& name : DistrictNames(screen.state().content.fp)) AddFpItem(listBarcelona, Ui(name), PlaceLook());
  listBarcelona->hide();
  OnRowChosen(listBarcelona, [this](int row) { listBarcelonaClick(row); });
  BotCerrar = new GradientButton(Ui(screen.state().text(13)), client);
  BotCerrar->setObjectName("BotCerrar");
  BotCerrar->setGeometry(g.closeButton);
  BotCerrar->setFont(ScreenFont(8, true));
  BotCerrar->hide();
  connect(BotCerrar, &QAbstractButton::clicked, this, &FpPlacesView::BotCerrarClick);

  reja = MakeFpGrid(gridParent, g.grid, g.column0, g.column1);
  reja->setFont(ListFont(9));
  reja->hide();

  TimerEstrellas = new QTimer(this);
  TimerEstrellas->setObjectName("TimerEstrellas");
  TimerEstrellas->setInterval(200);
  connect(TimerEstrellas, &QTimer::timeout, this, &FpPlacesView::TimerEstrellasTimer);
  TimerParpadeo = new QTimer(this);
  TimerParpadeo->setObjectName("TimerParpadeo");
  TimerParpadeo->setInterval(200);
  connect(TimerParpadeo, &QTimer::timeout, this, &FpPlacesView::TimerParpadeoTimer);
}

QString FpPlacesView::text(int n) const { return Ui(screen_.state().text(n)); }

FpPlaces FpPlacesView::places() const {
  return {screen_.state().content.university, screen_.state().content.fp, config_.grade};
}

void FpPlacesView::hover(FpMap* map, int x, int y, int code, const QString& caption, int width) {
  hoverCode_ = code;
  const QPoint at = map->mapTo(screen_.client(), QPoint(x, y + 24));
  PanelMapa->setGeometry(std::min(at.x(), ContentScreen::kClientWidth - width), at.y(), width, 34);
  PanelMapa->setText(caption);
  PanelMapa->setAccessibleName(caption);
  PanelMapa->setVisible(!caption.isEmpty());
  PanelMapa->raise();
  map->setCursor(caption.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
  map->setAccessibleName(caption);
}

void FpPlacesView::mapaMouseMove(int x, int y) {
  const auto& mask = screen_.state().masks->mapa;
  const int code = mask.at(x, y);
  const bool region = code >= 1 && code <= kRegionCount;
  hover(mapa, x, y, region ? code : 0, region ? Ui(RegionCaption(screen_.state().content.university, code)) : QString(),
        MapLabelWidth);
}

void FpPlacesView::mapacMouseMove(int x, int y) {
  const int code = screen_.state().masks->mapac.at(x, y);
  const bool comarca = code >= 1 && code <= 41;
  hover(mapac, x, y, comarca ? code : 0, comarca ? Ui(ComarcaCaption(screen_.state().content.fp, code)) : QString(),
        MapLabelWidth);
}

void FpPlacesView::mapamMouseMove(int x, int y) {
  const int code = screen_.state().masks->mapam.at(x, y);
  const bool zone = code >= 1 && code <= 28;
  hover(mapam, x, y, zone ? code : 0, zone ? Ui(ZoneCaption(screen_.state().content.fp, code)) : QString(), 250);
}

void FpPlacesView::HidePanelMapa() { PanelMapa->hide(); }

void FpPlacesView::StepArea(FpMap* map, int delta) {
  const PointMasks& masks = *screen_.state().masks;
  const bool comarcas = map == mapac;
  const int areas = comarcas ? 41 : 28;
  const int code = hoverCode_ >= 1 && hoverCode_ <= areas ? hoverCode_ : (delta > 0 ? 0 : 1);
  // The next area that the map has a pixel for, named there.
  for (int step = 1; step <= areas; ++step) {
    const int next = ((code - 1 + delta * step) % areas + areas) % areas + 1;
    for (int x = 1; x <= kMaskWidth; ++x)
      for (int y = 1; y <= kMapacHeight; ++y)
        if ((comarcas ? masks.mapac.at(x, y) : masks.mapam.at(x, y)) == next) {
          comarcas ? mapacMouseMove(x, y) : mapamMouseMove(x, y);
          return;
        }
  }
}

void FpPlacesView::StepRegion(int delta) {
  const int code = hoverCode_ >= 1 && hoverCode_ <= kRegionCount ? hoverCode_ : (delta > 0 ? 0 : 1);
  const int next = (code - 1 + delta + kRegionCount) % kRegionCount + 1;
  mapaMouseMove(RegionPointX[static_cast<std::size_t>(next)], RegionPointY[static_cast<std::size_t>(next)]);
  // The region's point may fall outside its mask: the keyboard still names the region.
  hover(mapa, RegionPointX[static_cast<std::size_t>(next)], RegionPointY[static_cast<std::size_t>(next)], next,
        Ui(RegionCaption(screen_.state().content.university, next)), MapLabelWidth);
}

void FpPlacesView::mapaClick() {
  if (hoverCode_ < 1 || hoverCode_ > kRegionCount) return;
  PanelMapa->hide();
  selectedRegion_ = hoverCode_;
  if (takeRegionForPrint && takeRegionForPrint(selectedRegion_)) return;
  provinces_ = ProvincesOf(screen_.state().content.university, selectedRegion_);
  if (byTitle_) {
    panelSelTit_->setText(text(323));
    listRegionCentres();
    return;
  }
  townsShown_ = false;
  placeChosen_ = false;
  PanelEstrellas->hide();
  HideDetailMaps();
  catalonia_ = config_.detailMaps && selectedRegion_ == 9;
  madrid_ = config_.detailMaps && selectedRegion_ == 13;
  if (config_.oneProvinceShortcut && provinces_.count() == 1 && !catalonia_ && !madrid_) {
    placeName_ = Ui(TrimTrailingSpaces(provinces_.names[0]));
    ListSelLugFPClick(0);
    return;
  }
  showProvinceList();
}

void FpPlacesView::showProvinceList() {
  hoverCode_ = 0;  // nothing is under the mouse on the map that takes the regions map's place
  ListSelLugFP->clear();
  for (const std::string& name : provinces_.names) AddFpItem(ListSelLugFP, Ui(TrimTrailingSpaces(name)), PlaceLook());
  if (catalonia_) {
    mapac->show();
    mapac->setFocus();
  } else if (madrid_) {
    mapam->show();
    mapam->setFocus();
  } else {
    ListSelLugFP->show();
    ListSelLugFP->setFocus();
  }
  if (onProvincesShown) onProvincesShown();
}

void FpPlacesView::mapacClick() {
  if (hoverCode_ < 1 || hoverCode_ > 41) return;
  selectedComarca_ = hoverCode_;
  PanelMapa->hide();
  if (selectedComarca_ == kDistrictPosition) {
    listBarcelona->show();
    listBarcelona->raise();
    BotCerrar->show();
    BotCerrar->raise();
    listBarcelona->setFocus();
    return;
  }
  placeName_ = Ui(ComarcaCaption(screen_.state().content.fp, selectedComarca_));
  runProvinceClick(-1);
}

void FpPlacesView::mapamClick() {
  if (hoverCode_ < 1 || hoverCode_ > 28) return;
  PanelMapa->hide();
  selectedZone_ = hoverCode_;
  placeName_ = "Madrid";
  runProvinceClick(-1);
}

void FpPlacesView::listBarcelonaClick(int position) {
  const int district = DistrictAtPosition(position);
  if (district == 0) return;
  selectedComarca_ = district;
  const FpTables& fp = screen_.state().content.fp;
  placeName_ = static_cast<std::size_t>(district) < fp.comarcas.names.entries()
                   ? Ui(TrimTrailingSpaces(fp.comarcas.names[static_cast<std::size_t>(district)]))
                   : QString();
  runProvinceClick(-1);
}

void FpPlacesView::BotCerrarClick() {
  listBarcelona->hide();
  BotCerrar->hide();
}

void FpPlacesView::ListSelLugFPClick(int position) {
  if (!catalonia_ && !madrid_ && position >= 0 && position < ListSelLugFP->count() &&
      !(config_.oneProvinceShortcut && provinces_.count() < 2))
    placeName_ = ListSelLugFP->item(position)->text();
  runProvinceClick(position);
}

void FpPlacesView::runProvinceClick(int position) {
  lastPosition_ = position;
  int p = position + 1;
  if (config_.oneProvinceShortcut && provinces_.count() < 2 && !townsShown_) p = 1;
  if (p <= 0 && !catalonia_ && !madrid_) return;
  if (!townsShown_) {
    if (!catalonia_ && !madrid_) {
      province_ = ProvinceAt(provinces_.firstProvince, p, config_.grade);
      provincePosition_ = position;
    }
  } else {
    selectedTown_ = position + 1;
  }
  buildGrid();
}

void FpPlacesView::buildGrid() {
  const FpPlaces tables = places();
  if (!catalonia_ && !madrid_ && !townsShown_) {
    towns_ = TownItems(tables, province_, allGrades_);
    ListSelLugFP->clear();
    for (const TownItem& town : towns_) AddFpItem(ListSelLugFP, Ui(TrimTrailingSpaces(town.name)), PlaceLook());
    ListSelLugFP->show();
    ListSelLugFP->setFocus();
    panelCarSel_->setText(placeName_.trimmed());
    reja->show();
    townsShown_ = true;
    if (onPlaceShown) onPlaceShown();
    return;
  }
  PlaceSelection s;
  s.province = province_;
  s.catalonia = catalonia_;
  s.comarca = selectedComarca_;
  s.madrid = madrid_;
  s.zone = selectedZone_;
  s.allGrades = allGrades_;
  if (townsShown_ && selectedTown_ >= 1 && selectedTown_ <= static_cast<int>(towns_.size())) {
    s.townLine = towns_[static_cast<std::size_t>(selectedTown_ - 1)].firstLine;
    placeName_ = Ui(TrimTrailingSpaces(towns_[static_cast<std::size_t>(selectedTown_ - 1)].name));
  }
  const std::string basicPrefix = screen_.state().text(172) + "/" + screen_.state().text(263) + " ";
  lastGrid_ = BuildCentresGrid(tables, s, {basicPrefix});
  placeChosen_ = true;
  std::vector<FpGridRow> rows;
  for (const CentreGridRow& row : lastGrid_.rows) rows.push_back({Ui(row.text), Ui(row.phone), row.title});
  FillFpGrid(reja, rows, lastGrid_.topRow);
  panelCarSel_->setText(placeName_.trimmed());
  reja->show();
  if (!screen_.navigation().openedFromAssistant(screen_.screenId())) reja->setFocus();
  if (onPlaceShown) onPlaceShown();
}

void FpPlacesView::ToggleAllGrades() {
  allGrades_ = !allGrades_;
  ClearGrid();
  if (townsShown_ && lastPosition_ >= 0 && placeChosen_) {
    runProvinceClick(lastPosition_);
  } else if (catalonia_ || madrid_) {
    if (placeChosen_) runProvinceClick(-1);
  } else if (townsShown_) {
    townsShown_ = false;
    runProvinceClick(provincePosition_);
  }
}

void FpPlacesView::listRegionCentres() {
  const std::vector<RegionCentreRow> rows = RegionCentreRows(places(), selectedRegion_, title_);
  if (!rows.empty()) {
    detailList_->hide();
    std::vector<FpGridRow> gridRows;
    for (const RegionCentreRow& row : rows)
      gridRows.push_back({Ui(Utf8Left(row.text, 44)), Ui(row.phone), 0});
    FillFpGrid(reja, gridRows, 0);
  } else {
    FillFpGrid(reja, {{text(292), QString(), 0}}, 0);
    detailList_->clear();
    AddFpItem(detailList_, text(292));
  }
  reja->show();
  reja->raise();
  if (onRegionCentres) onRegionCentres(rows);
}

void FpPlacesView::MarkRegionsOfTitle(int title, const QString& caption) {
  title_ = title;
  offers_ = RegionsOfferingTitle(places(), title);
  mapa->clearMarkers();
  QStringList marked;
  for (int r = 1; r <= kRegionCount; ++r)
    if (offers_[static_cast<std::size_t>(r)])
      marked << Ui(RegionCaption(screen_.state().content.university, r));
  mapa->setAccessibleDescription(marked.join(", "));
  markerState_ = MarkerState{};
  if (config_.markers) TimerEstrellas->start();
  StartBlink(caption);
}

void FpPlacesView::StopMarkers() {
  TimerEstrellas->stop();
  mapa->clearMarkers();
  mapa->setAccessibleDescription(QString());
}

void FpPlacesView::StartBlink(const QString& caption) {
  blinkCaption_ = caption;
  blinkCount_ = 0;
  panelCarSel_->setText(caption);
  panelCarSel_->setAccessibleName(caption);
  TimerParpadeo->start();
}

void FpPlacesView::TimerEstrellasTimer() {
  const MarkerTick tick = StepMarkers(markerState_);
  std::vector<FpMap::Marker> markers;
  for (int r = 1; r <= kRegionCount; ++r)
    if (offers_[static_cast<std::size_t>(r)])
      markers.push_back({RegionPointX[static_cast<std::size_t>(r)], RegionPointY[static_cast<std::size_t>(r)], tick.a,
                         tick.b, ToQColor(tick.pen), ToQColor(tick.fill)});
  mapa->addMarkers(markers);
}

void FpPlacesView::TimerParpadeoTimer() {
  const BlinkTick tick = StepBlink(blinkCount_);
  panelCarSel_->setText(tick.shown ? blinkCaption_ : QString());
  if (tick.stop) TimerParpadeo->stop();
}

void FpPlacesView::setByTitle(bool byTitle, int title) {
  byTitle_ = byTitle;
  if (title != 0) title_ = title;
}

int FpPlacesView::GridRowTitle(int row) const {
  if (!gridTitles_ || allGrades_ || row < 0 || row >= reja->rowCount() || !reja->item(row, 0)) return 0;
  return reja->item(row, 0)->data(FpValueRole).toInt();
}

void FpPlacesView::BackToProvinces() {
  townsShown_ = false;
  placeChosen_ = false;
  ClearGrid();
  // The province's name headed its towns: it goes with them.
  panelCarSel_->clear();
  panelCarSel_->setAccessibleName(QString());
  showProvinceList();
}

void FpPlacesView::ResetPlaces() {
  townsShown_ = false;
  placeChosen_ = false;
  catalonia_ = madrid_ = false;
  selectedRegion_ = 0;
  provinces_ = {};
  province_ = {};
  lastPosition_ = provincePosition_ = -1;
  placeName_.clear();
}

bool FpPlacesView::ShowTown(int provincePosition, int firstLine) {
  const UniversityTables& u = screen_.state().content.university;
  for (int region = 1; region <= kRegionCount; ++region) {
    const RegionProvinceSet set = ProvincesOf(u, region);
    const int p = provincePosition - set.firstProvince;
    if (p < 1 || p > set.count()) continue;
    const ProvinceChoice choice = ProvinceAt(set.firstProvince, p, config_.grade);
    if (!choice.valid) return false;
    const std::vector<TownItem> towns = TownItems(places(), choice, allGrades_);
    const std::string& line = CentreLineText(places(), choice.file, firstLine);
    const std::string name = TrimTrailingSpaces(Utf8Mid(line, 2, choice.longNames ? 35 : 17));
    int town = -1;
    for (std::size_t k = 0; k < towns.size() && town < 0; ++k)
      if (towns[k].firstLine == firstLine || TrimTrailingSpaces(towns[k].name) == name) town = static_cast<int>(k);
    if (town < 0 || name.empty()) return false;
    // As the student gets there: the region, then its province, then the town.
    ResetPlaces();
    HideDetailMaps();
    PanelEstrellas->hide();
    hoverCode_ = 0;
    selectedRegion_ = region;
    provinces_ = set;
    province_ = choice;
    provincePosition_ = p - 1;
    placeName_ = Ui(TrimTrailingSpaces(set.names[static_cast<std::size_t>(p - 1)]));
    townsShown_ = false;
    buildGrid();  // the towns of the province
    ListSelLugFP->setCurrentRow(town);
    lastPosition_ = town;
    selectedTown_ = town + 1;
    buildGrid();  // the centres, from the town's first
    return true;
  }
  return false;
}

void FpPlacesView::HideDetailMaps() {
  if (mapac) mapac->hide();
  if (mapam) mapam->hide();
  listBarcelona->hide();
  BotCerrar->hide();
  PanelMapa->hide();
}

void FpPlacesView::ClearGrid() { FillFpGrid(reja, {}, 0); }

void ShowPlaceReport(ContentScreen& screen, const FpPlacesView& places, FpGrade grade, bool boldCentres,
                     QListWidget* preview) {
  if (!places.placeChosen()) return;
  PrintBuffer buffer = PlaceReport(PlaceReportTitle(grade, screen.state().textSlots, places.placeName().toStdString()),
                                   places.lastGrid(), boldCentres);
  PreviewAndPrint(screen, buffer, preview);
  preview->raise();
}

}  // namespace brujula::gui
