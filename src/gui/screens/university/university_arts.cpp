// The university screen's arts studies: titles, specialities and places of music, dance, drama and the other arts.
#include "gui/screens/university/university_parts.h"

namespace brujula::gui {

using namespace university_parts;

// --- Arts studies ---------------------------------------------------------------------------------------

int UniversityScreen::artsKind() const { return MusicMode ? 1 : DanceMode ? 2 : DramaMode ? 3 : 0; }

void UniversityScreen::ArtsKindClick(int kind) {
  if (kind < 0 || kind > 3) return;
  ArtsMode = true;
  PlasticArtsMode = kind == 0;
  MusicMode = kind == 1;
  DanceMode = kind == 2;
  DramaMode = kind == 3;
  if (kind == 0) OtherStudiesMode = NewDegreesMode = DoublesMode = false;
  PanelMenu->hide();
  PanelMenu4->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{PanelSel, PanelSelTit, ListSel, BotRetroceder, BotImprimirN,
                                                    BotArtesEsp, BotArtesLug, BotArtesTit, PanelCarSel})
    w->show();
  setTitle({});
  PanelCarSel->setText(Ui(state().text(529 + kind)));
  static const ArtsFile kFiles[] = {ArtsFile::PlasticArts, ArtsFile::Music, ArtsFile::Dance, ArtsFile::Drama};
  // A missing file is reported by the reader and leaves the table as it was.
  LoadArtsFile(state(), kFiles[kind]);
  BotArtesTitClick();
}

void UniversityScreen::BotArtesTitClick() {
  setListSelCursor(Qt::ForbiddenCursor);
  fillList(ListSel, ArtsTitleLines(state().content.university));
}

void UniversityScreen::BotArtesEspClick() {
  setListSelCursor(Qt::ForbiddenCursor);
  static const ArtsKind kKinds[] = {ArtsKind::Plastic, ArtsKind::Music, ArtsKind::Dance, ArtsKind::Drama};
  const std::vector<std::string> lines = ArtsSpecialityLines(state().content.university, kKinds[artsKind()]);
  if (PlasticArtsMode) {
    ListComunidad->clear();
    for (const std::string& line : lines) {
      auto* item = new QListWidgetItem(Shown(line), ListComunidad);
      item->setData(kLineLookRole, static_cast<int>(LineLook::Plain));
    }
    ListComunidad->show();
    return;
  }
  fillList(ListSel, lines);
}

void UniversityScreen::BotArtesLugClick() {
  if (PlasticArtsMode) {
    ListComunidad->hide();
    PanelMenu->hide();
    PanelEstrellas->show();
    PanelSel->show();
    PanelSelTit->show();
    ListSel->show();
    BotRetroceder->show();
    setListSelCursor(Qt::ForbiddenCursor);
    return;
  }
  static const ArtsKind kKinds[] = {ArtsKind::Plastic, ArtsKind::Music, ArtsKind::Dance, ArtsKind::Drama};
  showArtsLines(ArtsPlaceLines(state().content.university, kKinds[artsKind()]), true);
}

void UniversityScreen::showArtsLines(const std::vector<std::string>& lines, bool links) {
  fillList(ListSel, lines);
  ListSel->show();
  if (links) setListSelCursor(Qt::PointingHandCursor);
}

void UniversityScreen::setListSelCursor(Qt::CursorShape shape) {
  ListSel->setCursor(shape);
  // The links' hint belongs to the arts lists, and only while they offer their links.
  const bool links = ArtsMode && shape == Qt::PointingHandCursor;
  ListSel->setToolTip(links ? QStringLiteral("Clic~Clic - ") + Ui(state().text(173)) : QString());
}

void UniversityScreen::ListSelDblClick(int item) {
  if (!ArtsMode || item < 0 || item >= ListSel->count()) return;
  const QString text = ListSel->item(item)->text().trimmed();
  if (text.startsWith(QLatin1String("http"))) app().opener.openWebAddress(text);
}

}  // namespace brujula::gui
