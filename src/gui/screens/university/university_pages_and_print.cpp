// The university screen's web pages, documents, the other screens it opens, and its printed reports.
#include "gui/screens/university/university_parts.h"

namespace brujula::gui {

using namespace university_parts;

// --- Pages, documents and other screens ----------------------------------------------------------------

void UniversityScreen::openAddress(const std::string& address) { app().opener.openWebAddress(Ui(address)); }

// The local copy comes first; the web address is used only when openDocument reports that it could
// not open it.
void UniversityScreen::openDocumentOrAddress(const QString& localPath, const std::string& address) {
  if (!app().opener.openDocument(localPath)) openAddress(address);
}

// Works on SelectedPlace, which ListComunidadClick sets when a university is chosen. A place out
// of range or without a web entry opens nothing.
void UniversityScreen::BotIntUniClick() {
  const UniversityTables& u = state().content.university;
  if (SelectedPlace < 1 || SelectedPlace > u.PlaceCount) return;
  const std::string web = u.places.web[static_cast<std::size_t>(SelectedPlace)];
  if (IsBlank(web)) return;
  openAddress("https://www." + web);
}

void UniversityScreen::botinfo2Click() { openAddress(state().web.entranceExam); }
void UniversityScreen::botinfo3Click() { openAddress(state().web.grants); }

void UniversityScreen::botinfo4Click() {
  // The menu goes while the calculator is open, so that the keyboard stays inside it.
  PanelMenu->hide();
  PanelMenu2->hide();
  hideStars();
  // The panel's closed signal, connected in buildMenu, brings PanelMenu back.
  PanelCalculadora->OpenPanel();
}

void UniversityScreen::ButEstadisticasClick() {
  PanelMenu2->hide();
  hideStars();
  navigation().Open(ScreenId::FormEstGra, screenId());
}

void UniversityScreen::BotCorteClick() {
  GridNotas->hide();
  DoublesMode = false;
  hideStars();
  // cutoffMarks makes the marks screen if needed, so the panel is chosen before the screen opens.
  // Without the service the screen still opens, with no panel asked for.
  if (CutoffMarksService* marks = cutoffMarks()) marks->ShowMarksPanel();
  navigation().Open(ScreenId::Form6, screenId());
}

void UniversityScreen::BotPondeClick() {
  GridNotas->hide();
  DoublesMode = false;
  hideStars();
  if (CutoffMarksService* marks = cutoffMarks()) marks->ShowWeightingPanel();
  navigation().Open(ScreenId::Form6, screenId());
}

// --- Printing -------------------------------------------------------------------------------------------

bool UniversityScreen::choosePrinter() { return app().printer.ChooseTarget(app().dialogs, this); }

// Chooses the report by the view's mode, with the university grid as the last case. Each branch
// fills printTable, titleLines and reportCount before the printer is asked for, and prints only if
// one was chosen.
void UniversityScreen::BotImprimirClick() {
  const ContentTables& c = state().content;
  const TextSlots& texts = state().textSlots;
  if (MasterView) {
    // Makes BotMasterClick build the report as well as show the text. The flag is dropped at once,
    // so that later clicks only show.
    PrintCollect = true;
    BotMasterClick();
    PrintCollect = false;
    if (choosePrinter()) app().printer.PrintListReport(printTable, reportCount, true, kPrintFontSize, titleLines);
    return;
  }
  const int item = ListComunidad->currentRow();
  if (DoublesMode && NewDegreesMode) {
    // No current row gives d = 0 and a report is still built: this branch comes before the return
    // for item < 0.
    const int d = item >= 0 && static_cast<std::size_t>(item) < ItemDegree.size() ? ItemDegree[static_cast<std::size_t>(item)] : 0;
    reportCount = DoubleDegreesReport(c.university, texts, d, printTable, titleLines);
    if (choosePrinter()) app().printer.PrintListReport(printTable, reportCount, false, kPrintFontSize, titleLines);
    return;
  }
  if (item < 0) return;
  if (OtherStudiesMode) {
    // Row 0 is study 1.
    SelectedDegree = item + 1;
    reportCount = OtherStudyReport(c, texts, SelectedDegree, printTable, titleLines);
    if (choosePrinter()) app().printer.PrintListReport(printTable, reportCount, true, kPrintFontSize, titleLines);
    return;
  }
  const int p = static_cast<std::size_t>(item) < ItemPlace.size() ? ItemPlace[static_cast<std::size_t>(item)] : 0;
  std::vector<GridRow> rows;
  for (int r = 0; r < GridNotas->rowCount(); ++r) {
    // Reads the raw text that fillGrid keeps under Qt::UserRole. The visible text has lost its
    // leading "<" and trailing blanks, so the report would no longer see the bullets.
    const auto cell = [&](int col) {
      const QTableWidgetItem* i = GridNotas->item(r, col);
      return i ? i->data(Qt::UserRole).toString().toStdString() : std::string();
    };
    rows.push_back({cell(0), cell(1)});
  }
  reportCount = UniversityGridReport(c.university, texts, p, rows, printTable, titleLines);
  if (choosePrinter()) app().printer.PrintListReport(printTable, reportCount, true, kPrintFontSize, titleLines);
}

// Prints the arts studies in ArtsMode and otherwise the whole report of the current degree.
void UniversityScreen::BotImprimirNClick() {
  GridNotas->hide();
  if (ArtsMode) {
    // The order must match the numbers of artsKind and the heading texts from 529 on: kind 2 takes
    // ArtsKind::Dance and text 531.
    static const ArtsKind kKinds[] = {ArtsKind::Plastic, ArtsKind::Music, ArtsKind::Dance, ArtsKind::Drama};
    const int kind = artsKind();
    const UniversityTables& u = state().content.university;
    // The plastic arts centres come through the map, and its guard.
    std::vector<std::string> lines = ArtsReportLines(u, kKinds[kind], state().text(529 + kind));
    // With the guard set the centres are cut off the end of the list: 50 lines with 12 of centres
    // leave 38. This relies on ArtsReportLines putting the same centres last.
    if (kind == 0 && state().map.clickGuard) {
      const std::vector<std::string> centres = PlasticArtsReportLines(u);
      lines.resize(lines.size() - centres.size());
    }
    printTable.clear();
    titleLines.clear();
    // The index of the last line, not the number of lines: 40 lines give 39.
    reportCount = static_cast<int>(lines.size()) - 1;
    for (std::size_t n = 0; n < lines.size(); ++n) {
      printTable.set(n, lines[n]);
      if (n > 0 && lines[n].rfind('-', 0) == 0) titleLines.add(static_cast<int>(n));
    }
    fillList(ListSel, lines);
    if (choosePrinter()) app().printer.PrintColumnsReport(printTable, reportCount, false, titleLines);
    return;
  }
  const int d = currentDegree();
  // BotUniClick now only refreshes the universities data and the region flags, without opening the
  // stars map or filling the grid.
  PrintCollect = true;
  BotUniClick();
  PrintCollect = false;
  // The report ends with the profile, and the screen is left as the profile button leaves it.
  const std::vector<std::string> profile = showDegreeProfile();
  reportCount = DegreeReport(state().content.university, state().textSlots, d, profile, printTable, titleLines);
  if (choosePrinter()) app().printer.PrintColumnsReport(printTable, reportCount, false, titleLines);
}

}  // namespace brujula::gui
