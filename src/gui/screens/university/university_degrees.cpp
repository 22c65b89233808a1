// The university screen's degree panel: universities, requirements, profiles, double degrees, master's and other studies.
#include "gui/screens/university/university_parts.h"

namespace brujula::gui {

using namespace university_parts;

// --- Degree panel -----------------------------------------------------------------------------------

int UniversityScreen::currentDegree() {
  // While PickedFromPlace is set, PickedDegree is copied over SelectedDegree on each call, so a
  // value written to SelectedDegree elsewhere is lost until the flag is cleared.
  if (PickedFromPlace) SelectedDegree = PickedDegree;
  return SelectedDegree;
}

// Serves both the button and the printed report. With PrintCollect set it stops once universities
// and the map's region flags hold the degree's data, before the stars map and the grid are
// touched.
void UniversityScreen::BotUniClick() {
  const int d = currentDegree();
  if (!PrintCollect) DoublesMode = false;
  const UniversityTables& u = state().content.university;
  setTitle(TrimBlanks(DegreeName(u, d)));
  RichSalidas->hide();
  ListSel->hide();
  listSel2->hide();
  // Degree 0 means that no degree is chosen: what an earlier degree left in the grid and on the
  // stars map is taken away.
  if (d == 0) {
    ListSel->clear();
    GridNotas->hide();
    hideStars();
    return;
  }
  universities = DegreeUniversitiesLines(u, state().textSlots, d);
  state().map.regionHasPlaces = universities.regionHasPlaces;
  // A report only collects the lines: the stars map belongs to the universities view on the screen.
  if (PrintCollect) return;
  showStars();
  // One zero for each row. GridNotasDblClick ignores a row whose entry is 0, so a university line
  // here opens no degree.
  GridDegree.assign(universities.lines.size(), 0);
  fillGrid(DegreeUniversitiesGrid(universities));
  if (!navigation().openedFromAssistant(screenId())) GridNotas->setFocus();
}

// The requirements are text without places, so the stars map is hidden and ListSel takes the
// grid's place. For degree 0 the method ends after the title.
void UniversityScreen::BotReqClick() {
  const int d = currentDegree();
  DoublesMode = false;
  GridNotas->hide();
  RichSalidas->hide();
  listSel2->hide();
  hideStars();
  const UniversityTables& u = state().content.university;
  setTitle(TrimBlanks(DegreeName(u, d)));
  if (d == 0) return;
  fillList(ListSel, DegreeRequirementsLines(u, state().textSlots, d));
  ListSel->show();
}

// Reads the tables for the degree it is given, without touching the selection or the controls, so
// it can be called whatever view is open.
QStringList UniversityScreen::ShortRequirements(int degree) const {
  QStringList lines;
  for (const std::string& line : DegreeShortRequirementsLines(state().content.university, state().textSlots, degree))
    lines << Ui(line);
  return lines;
}

// The profile is looked up by the degree's Code, not by its table index, and the profile file is
// read again on each call. The caller checks the degree's range first, as showDegreeProfile does.
std::vector<std::string> UniversityScreen::profileLines(int degree) const {
  const UniversityTables& u = state().content.university;
  const int code = DegreeFactsOf(u, degree).Code;
  return DegreeProfileLines(ReadDegreeProfileFile(state()), code);
}

void UniversityScreen::showProfile(const std::vector<std::string>& lines) {
  // The files' lines are already cut to a width: the memo wraps their paragraphs, once, to its own.
  QStringList text;
  for (const std::string& line : Paragraphs(lines)) text << Ui(line);
  RichSalidas->setPlainText(text.join(QLatin1Char('\n')));
  // Brings the view back to the first line, so that a long text opens at its beginning.
  RichSalidas->moveCursor(QTextCursor::Start);
  RichSalidas->show();
}

void UniversityScreen::BotSalClick() { showDegreeProfile(); }

// Returns the lines as read, before Paragraphs joins them for the memo, so that BotImprimirNClick
// can add them to its report without a second read. A degree outside 1..DegreeCount gives an empty
// result.
std::vector<std::string> UniversityScreen::showDegreeProfile() {
  GridNotas->hide();
  ListSel->hide();
  listSel2->hide();
  hideStars();
  DoublesMode = false;
  const int d = currentDegree();
  const UniversityTables& u = state().content.university;
  if (d < 1 || d > u.DegreeCount) return {};
  setTitle(TrimBlanks(DegreeName(u, d)));
  std::vector<std::string> lines = profileLines(d);
  showProfile(lines);
  return lines;
}

void UniversityScreen::BotDoblesCarMouseUp() {
  const int d = currentDegree();
  const UniversityTables& u = state().content.university;
  // Checked before anything changes, so without a valid degree the panel stays as it was.
  if (d < 1 || d > u.DegreeCount) return;
  // From here on a region chosen on the stars map lists this degree's doubles and not its
  // universities: StarsMapRegionChosen decides by this flag.
  DoublesMode = true;
  setTitle(state().text(242));
  RichSalidas->hide();
  ListSel->hide();
  listSel2->hide();
  const DegreeDoublesGrid grid = DegreeDoublesGridOf(u, state().textSlots, d);
  state().map.regionHasPlaces = grid.regionHasPlaces;
  GridDegree.assign(grid.rows.size(), 0);
  fillGrid(grid.rows);
  showStars();
}

// Narrows the grid to one region of the stars map. The lines are worked out again from the current
// degree, so choosing one region after another doesn't narrow an already narrowed list.
void UniversityScreen::StarsMapRegionChosen(int region) {
  if (!IsRegion(region)) return;
  SelectedRegion = region;
  const UniversityTables& u = state().content.university;
  const int d = currentDegree();
  if (DoublesMode) {
    fillGrid(DegreeDoublesOfRegion(u, d, region));
  } else {
    if (d < 1 || d > u.DegreeCount) return;
    fillGrid(DegreeUniversitiesOfRegion(DegreeUniversitiesLines(u, state().textSlots, d), region));
  }
  // Done after fillGrid, which sets the row count. Degrees left from an earlier grid would
  // otherwise answer a double click on a row that no longer shows them.
  GridDegree.assign(static_cast<std::size_t>(GridNotas->rowCount()), 0);
}

// --- Double degrees and master's -----------------------------------------------------------------------

void UniversityScreen::BotDoblesClick() {
  PanelMenu2->hide();
  OtherStudiesMode = PlasticArtsMode = false;
  DoublesMode = true;
  state().map.clickGuard = false;
  PanelMenu->hide();
  setTitle(state().text(242));
  PanelSelTit->show();
  PanelSel->show();
  BotRetroceder->show();
  ListComunidad->clear();
  ItemDegree.clear();
  for (const DegreeItem& item : DoubleDegreeList(state().content.university, state().textSlots)) {
    auto* entry = new QListWidgetItem(Shown(item.text), ListComunidad);
    entry->setData(kLineLookRole, static_cast<int>(RegionListLook(item.text, false, true)));
    // One entry for each row, so that a row number of ListComunidad is also an index into
    // ItemDegree.
    ItemDegree.push_back(item.degree);
  }
  ListComunidad->show();
  ListComunidad->setFocus();
  // Together with DoublesMode it marks the list as one of degrees: ListComunidadClick and
  // BotImprimirClick then read ItemDegree, and BotRetrocederClick goes to the menu without
  // stopping at the region map.
  NewDegreesMode = true;
}

// Also run by BotImprimirClick to collect the report. With the sizes of buildContent the memo
// moves to y = 30 + 22 + 5 = 57 and gets a height of 440 - 57 = 383, so its lower edge stays level
// with the grid's.
void UniversityScreen::BotMasterClick() {
  MasterView = true;
  PanelMenu->hide();
  PanelMenu2->hide();
  PanelSel->show();
  LabelMaster->show();
  LabelMaster2->show();
  PanelSelTit->show();
  setTitle(state().text(551));
  // The memo stays below the register's address from now on.
  RichSalidas->setGeometry(RichSalidas->x(), LabelMaster2->y() + LabelMaster2->height() + 5, RichSalidas->width(),
                           GridNotas->y() + GridNotas->height() - (LabelMaster2->y() + LabelMaster2->height() + 5));
  const std::vector<std::string> lines = ReadMasterText(state());
  QFont f = RichSalidas->font();
  f.setPointSize(10);
  RichSalidas->setFont(f);
  showProfile(lines);
  // Only a collecting run builds the report; an ordinary click leaves printTable, titleLines and
  // reportCount alone.
  if (PrintCollect) reportCount = TextReport(state().text(551), lines, printTable, titleLines);
  BotRetroceder->show();
  BotImprimir->show();
}

void UniversityScreen::LabelMaster2MouseUp() { openAddress(state().web.titlesRegister); }

// --- Other studies ----------------------------------------------------------------------------------

void UniversityScreen::menui6Click() {
  OtherStudiesMode = true;
  PlasticArtsMode = NewDegreesMode = DoublesMode = false;
  PanelMenu->hide();
  PanelMenu2->hide();
  ListSel->clear();
  ListSel->show();
  PanelSel->show();
  PanelSelTit->show();
  setTitle(state().text(300));
  const UniversityTables& u = state().content.university;
  std::vector<std::string> lines;
  // The studies are numbered from 1 and the list's rows from 0: row 0 shows OtherStudies[1], and
  // ListComunidadClick adds the 1 back.
  for (int k = 1; k <= u.OtherStudyCount; ++k) lines.push_back(u.OtherStudies[static_cast<std::size_t>(k)]);
  ListComunidad->clear();
  // The rows stand for studies here, so no place of an earlier list may stay attached to them.
  ItemPlace.clear();
  for (const std::string& line : lines) {
    auto* item = new QListWidgetItem(Shown(line), ListComunidad);
    item->setData(kLineLookRole, static_cast<int>(RegionListLook(line, false, false)));
  }
  ListComunidad->show();
  ListComunidad->setFocus();
  BotRetroceder->show();
}

}  // namespace brujula::gui
