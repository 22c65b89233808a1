// The university screen's region map and the lists it fills: regions, universities and their degrees.
#include "gui/screens/university/university_parts.h"

namespace brujula::gui {

using namespace university_parts;

// --- Region map -------------------------------------------------------------------------------------

void UniversityScreen::mapaMouseMove(int x, int y) {
  if (x < 1 || x > kMapWidth || y < 1 || y > kMapHeight) return;
  // Kept for mapaClick, which takes the region from here and not from the click's position.
  // Without masks the area is 0 and a click does nothing.
  MapArea = state().masks ? state().masks->mapa.at(x, y) : 0;
  // The label belongs to the client area and not to the map, so the map panel's corner is added:
  // with the panel at (100, 200), the point (50, 30) puts it at (150, 230).
  PanelMapa->setGeometry(PanelEstrellas->x() + x, PanelEstrellas->y() + y, MapLabelWidth,
                         PanelMapa->sizeHint().height());
  if (IsRegion(MapArea)) {
    PanelMapa->setText(Ui(RegionName(state().content.university, MapArea, true)));
    mapa->setCursor(Qt::PointingHandCursor);
  } else {
    PanelMapa->setText(QString());
    mapa->setCursor(Qt::ArrowCursor);
  }
  PanelMapa->show();
  PanelMapa->raise();
}

// Acts on MapArea, set by the last pointer move or directly by ShowUniversity. PlasticArtsMode,
// then DoublesMode, decide what is listed; otherwise it is the region's universities.
void UniversityScreen::mapaClick() {
  if (!IsRegion(MapArea)) return;
  SelectedRegion = MapArea;
  PanelMapa->hide();
  // Regions 18 and 19 have no university of their own.
  if (SelectedRegion == 18 || SelectedRegion == 19) SelectedRegion = 1;
  // With the guard set the click only records the region: no list is filled and the map stays.
  if (state().map.clickGuard) return;
  const UniversityTables& u = state().content.university;
  if (PlasticArtsMode) {
    setTitle(RegionName(u, SelectedRegion, true));
    showArtsLines(PlasticArtsByRegion(u, SelectedRegion), true);
    return;
  }
  ListComunidad->clear();
  ItemPlace.clear();
  if (DoublesMode) {
    for (int g = 1; g <= std::min(u.DoubleGroupCount, kDoubleGroups); ++g)
      if (u.doubles.groups[static_cast<std::size_t>(g)].code == SelectedRegion) {
        auto* item = new QListWidgetItem(Shown(u.doubles.names[static_cast<std::size_t>(g)]), ListComunidad);
        item->setData(kLineLookRole, static_cast<int>(LineLook::Bullet));
        // In this mode ItemPlace holds numbers of double degree groups, not of places.
        ItemPlace.push_back(g);
      }
    // Returning here keeps the region map on the screen, with the notice beside it, so that
    // another region can be chosen.
    if (ItemPlace.empty()) {
      fillList(ListSel, {state().text(292)});
      ListSel->show();
      return;
    }
  } else {
    for (int p : PlacesOfRegion(u, SelectedRegion)) {
      const std::string name = PlaceName(u, p);
      auto* item = new QListWidgetItem(Shown(name), ListComunidad);
      item->setData(kLineLookRole, static_cast<int>(RegionListLook(name, DegreesMode, DoublesMode)));
      ItemPlace.push_back(p);
    }
    if (ItemPlace.empty()) {
      if (!DegreesMode) return;
      auto* item = new QListWidgetItem(Ui(state().text(292)), ListComunidad);
      item->setData(kLineLookRole, static_cast<int>(LineLook::Plain));
      // Keeps ItemPlace level with the rows. ListComunidadClick returns on place 0, so the notice
      // can't be opened like a university.
      ItemPlace.push_back(0);
    }
  }
  ListComunidad->show();
  PanelEstrellas->hide();
  setTitle(RegionName(u, SelectedRegion, true));
  if (DegreesMode) LabelPista->setText(Ui(state().text(kTextChooseUniversity)));
  ListComunidad->setFocus();
}

// --- Lists ------------------------------------------------------------------------------------------

void UniversityScreen::ListComunidadClick(int item) {
  // The same list serves several views, so the meaning of a row depends on the mode: other
  // studies, plastic arts, double degrees by degree and universities are tested in that order, and
  // the first match handles the click.
  if (item < 0 || item >= ListComunidad->count()) return;
  const UniversityTables& u = state().content.university;
  if (OtherStudiesMode) {
    BotImprimir->hide();
    // Only the choices that lead to a web page give an address. The default of the second switch
    // opens it, so a new page choice needs its case here too.
    const std::string address = [&]() -> std::string {
      switch (OtherStudyChoiceOf(u, item)) {
        case OtherStudyChoice::CoursesPage: return state().web.higherCourses;
        case OtherStudyChoice::TrainingPage: return state().web.trainingCourses;
        case OtherStudyChoice::CentresPage: return state().web.studyCentres;
        default: return {};
      }
    }();
    switch (OtherStudyChoiceOf(u, item)) {
      case OtherStudyChoice::SportsDocument:
        openDocumentOrAddress(QString::fromStdString(state().ctx.resolve("pdf/est/DeportesCentros.pdf")),
                              state().web.sportsCentresDocument);
        return;
      case OtherStudyChoice::Inert: return;
      // The one choice that goes on below, to the list of subjects.
      case OtherStudyChoice::Subjects: break;
      default: openAddress(address); return;
    }
    setTitle(TrimBlanks(u.OtherStudies[static_cast<std::size_t>(item + 1)]));
    SelectedDegree = item + 1;
    BotImprimir->show();
    fillList(ListSel, OtherStudySubjectLines(state().content.fp, item + 1));
    ListSel->show();
    return;
  }
  if (PlasticArtsMode) {
    // Here SelectedDegree is the row counted from 0, unlike the other studies, which store item +
    // 1.
    SelectedDegree = item;
    setTitle(TrimTrailingSpaces(ListComunidad->item(item)->text().toStdString()));
    showArtsLines(PlasticArtsBySpeciality(u, item), true);
    return;
  }
  if (DoublesMode && NewDegreesMode) {
    BotImprimir->show();
    const int d = static_cast<std::size_t>(item) < ItemDegree.size() ? ItemDegree[static_cast<std::size_t>(item)] : 0;
    std::vector<std::string> lines = DoubleDegreesOfDegreeLines(u, d);
    // The view drops the first line. The test is needed because erasing from an empty vector is
    // undefined.
    if (!lines.empty()) lines.erase(lines.begin());
    setTitle(state().text(242));
    ListSel->hide();
    listSel2->clear();
    // listSel2 has no LineDelegate, so its lines get no look and keep their leading marks.
    for (const std::string& line : lines) listSel2->addItem(Ui(TrimTrailingSpaces(line)));
    listSel2->show();
    return;
  }
  if (!DegreesMode) return;
  const int p = static_cast<std::size_t>(item) < ItemPlace.size() ? ItemPlace[static_cast<std::size_t>(item)] : 0;
  if (p == 0) return;
  setTitle(ListComunidad->item(item)->text().toStdString());
  LabelPista->hide();
  const PlaceDegrees view = PlaceDegreesLines(u, state().textSlots, p);
  // Gives the degree of each grid row, for GridNotasDblClick to open; 0 marks a line without one.
  GridDegree = view.lineDegree;
  BotIntUni->show();
  // BotIntUniClick opens the web page of this place.
  SelectedPlace = p;
  PanelSelTit->show();
  ListSel->hide();
  RichSalidas->hide();
  listSel2->hide();
  fillGrid(PlaceDegreesGrid(view));
  BotImprimir->show();
}

// Goes from a university's degree to that degree's own panel, as if it had been chosen in the tree
// column.
void UniversityScreen::GridNotasDblClick(int row) {
  if (!DegreesMode || NewDegreesMode) return;
  if (row < 0 || static_cast<std::size_t>(row) >= GridDegree.size() || GridDegree[static_cast<std::size_t>(row)] == 0)
    return;
  PickedDegree = GridDegree[static_cast<std::size_t>(row)];
  PickedFromPlace = true;
  // Must be set before the back step: with the flag, BotRetrocederClick closes the whole
  // universities view, while without it the step would stop at the region map.
  NewDegreesMode = true;
  BotRetrocederClick();
  menunuevo1Click();
  showDegreeButtons(true);
  setTitle(TrimBlanks(DegreeName(state().content.university, PickedDegree)));
  // Gets the degree through currentDegree, which prefers PickedDegree while PickedFromPlace is
  // set.
  BotUniClick();
}

}  // namespace brujula::gui
