#include "gui/screens/university/university_screen.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

#include "core/startup/web_addresses.h"
#include "core/tables/links.h"
#include "core/tables/loaders.h"
#include "core/text/text.h"
#include "core/views/university/arts_views.h"
#include "core/views/university/double_degrees.h"
#include "core/views/university/university_reports.h"
#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/platform/report_printer.h"
#include "gui/platform/shadow_label.h"
#include "gui/screens/common/decoration.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/common/user_actions.h"
#include "gui/resources/icons.h"
#include "gui/screens/university/admission_panel.h"
#include "gui/screens/university/line_delegate.h"
#include "gui/screens/common/app_context.h"

namespace brujula::gui {
namespace {

constexpr int kMapWidth = kMaskWidth;  // the regions map and its mask
constexpr int kMapHeight = kMapaHeight;
constexpr int kTreeShift = 100;
constexpr int kListItemHeight = 17;
constexpr int kGridRowHeight = 19;
constexpr int kPrintFontSize = 10;
// The hints of the empty panel beside the region map: choose a region, then a university.
constexpr int kTextChooseRegion = 800;
constexpr int kTextChooseUniversity = 801;

bool IsRegion(int r) { return r >= 1 && r <= kRegionCount; }

// A line as the lists show it: a leading "<" becomes the bullet, trailing blanks are not read out.
QString Shown(const std::string& line) {
  const std::string text = line.rfind('<', 0) == 0 ? line.substr(1) : line;
  return Ui(TrimTrailingSpaces(text));
}

GradientButton* MenuButton(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h) {
  auto* b = new GradientButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(x, y, w, h);
  b->setFont(ScreenFont(8, true));
  b->setRoundness(4);
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(geometry);
  b->setFont(ScreenFont(10));
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

QFrame* Panel(QWidget* parent, const char* name, const QRect& geometry) {
  auto* p = new QFrame(parent);
  p->setObjectName(QString::fromLatin1(name));
  p->setGeometry(geometry);
  p->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SetBackground(p, ColorPaleYellow);
  return p;
}

QLabel* TitlePanel(QWidget* parent, const char* name, const QRect& geometry, int size) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(geometry);
  l->setFont(NamedFont("Times New Roman", size, true));
  l->setAlignment(Qt::AlignCenter);
  l->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SetColours(l, ToQColor(ColorNavy), ToQColor(ColorPaleYellow));
  return l;
}

void StyleList(QAbstractItemView* view) {
  view->setFont(ListFont(10));
  SetColours(view, Qt::black, ToQColor(ColorCream));
  view->setItemDelegate(new LineDelegate(view));
}

QListWidget* OwnerDrawnList(QWidget* parent, const char* name, const QRect& geometry) {
  auto* l = new QListWidget(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(geometry);
  l->setUniformItemSizes(true);
  StyleList(l);
  return l;
}

LineLook RegionListLook(const std::string& line, bool degreesMode, bool doublesMode) {
  if (line.rfind('-', 0) == 0) return LineLook::CoralHeading;
  if (degreesMode) return LineLook::University;
  if (doublesMode) return LineLook::Bullet;
  return LineLook::Plain;
}

LineLook SelectionLook(const std::string& line) {
  if (line.rfind('-', 0) == 0) return LineLook::MaroonHeading;
  if (line.rfind('<', 0) == 0) return LineLook::Bullet;
  return LineLook::Plain;
}

LineLook GridLook(const std::string& cell) {
  if (cell.rfind('-', 0) == 0) return LineLook::MaroonBoldHeading;
  if (cell.rfind('<', 0) == 0) return LineLook::Bullet;
  return LineLook::Plain;
}

}  // namespace

UniversityScreen::UniversityScreen(AppContext& app) : ContentScreen(app, ScreenId::Form1) {
  DecorateScreen(*this);
  buildContent();
  buildTreeColumn();
  buildMenu();
  buildExplainer();
  // Moving over the background closes the drop-downs and the region's name.
  degradeMapa2->setMouseTracking(true);
  degradeMapa2->installEventFilter(this);
  app.services.degreeRequirements = this;
  app.services.starsMapClient = this;
  state().map.clickGuard = false;
}

UniversityScreen::~UniversityScreen() {
  if (app().services.degreeRequirements == this) app().services.degreeRequirements = nullptr;
  if (app().services.starsMapClient == this) app().services.starsMapClient = nullptr;
}

void UniversityScreen::buildMenu() {
  const ProgramState& s = state();
  const auto t = [&s](int n) { return Ui(s.text(n)); };
  PanelMenu = Panel(client(), "PanelMenu", QRect(392, 220, 256, 296));
  menunuevo1 = MenuButton(PanelMenu, "menunuevo1", t(523), 8, 8, 240, 33);
  MenuCarUni3 = MenuButton(PanelMenu, "MenuCarUni3", t(503), 8, 48, 240, 33);
  BotDobles = MenuButton(PanelMenu, "BotDobles", t(242), 8, 88, 240, 33);
  Botinfo = MenuButton(PanelMenu, "Botinfo", t(79) + QStringLiteral("  \u25B8"), 8, 128, 240, 33);
  Menui4 = MenuButton(PanelMenu, "Menui4", t(524) + QStringLiteral("  \u25B8"), 8, 168, 240, 33);
  // The arrow only shows that a sub-menu opens: a screen reader reads the caption alone.
  Botinfo->setAccessibleName(t(79));
  Menui4->setAccessibleName(t(524));
  menui6 = MenuButton(PanelMenu, "menui6", t(300), 8, 208, 240, 33);
  menui5 = MenuButton(PanelMenu, "menui5", t(82), 51, 252, 153, 33);

  PanelMenu2 = Panel(client(), "PanelMenu2", QRect(650, 340, 249, 6 * 37 + 8));
  SetBackground(PanelMenu2, 0x00F0CAA6);  // sky blue
  BotMaster = MenuButton(PanelMenu2, "BotMaster", t(551), 4, 4, 241, 33);
  botinfo1 = MenuButton(PanelMenu2, "botinfo1", t(553), 4, 41, 241, 33);
  ButEstadisticas = MenuButton(PanelMenu2, "ButEstadisticas", t(227), 4, 78, 241, 33);
  botinfo2 = MenuButton(PanelMenu2, "botinfo2", t(111) + "  " + t(178), 4, 115, 241, 33);
  botinfo3 = MenuButton(PanelMenu2, "botinfo3", t(346) + "  " + t(347), 4, 152, 241, 33);
  botinfo4 = MenuButton(PanelMenu2, "botinfo4", t(kTextCalculatorTitle), 4, 189, 241, 33);
  PanelMenu2->hide();

  PanelMenu4 = Panel(client(), "PanelMenu4", QRect(650, 380, 249, 4 * 31 + 8));
  BotArtesPlas = MenuButton(PanelMenu4, "BotArtesPlas", t(525), 4, 4, 241, 27);
  BotMusica = MenuButton(PanelMenu4, "BotMusica", t(526), 4, 35, 241, 27);
  BotDanza = MenuButton(PanelMenu4, "BotDanza", t(527), 4, 66, 241, 27);
  BotDramatico = MenuButton(PanelMenu4, "BotDramatico", t(528), 4, 97, 241, 27);
  PanelMenu4->hide();

  connect(menunuevo1, &QAbstractButton::clicked, this, &UniversityScreen::menunuevo1Click);
  connect(MenuCarUni3, &QAbstractButton::clicked, this, &UniversityScreen::MenuCarUni3Click);
  connect(BotDobles, &QAbstractButton::clicked, this, &UniversityScreen::BotDoblesClick);
  connect(Botinfo, &QAbstractButton::clicked, this, &UniversityScreen::BotinfoDropDown);
  connect(Menui4, &QAbstractButton::clicked, this, &UniversityScreen::Menui4DropDown);
  connect(menui6, &QAbstractButton::clicked, this, &UniversityScreen::menui6Click);
  connect(menui5, &QAbstractButton::clicked, this, &UniversityScreen::menui5Click);
  connect(BotMaster, &QAbstractButton::clicked, this, &UniversityScreen::BotMasterClick);
  connect(botinfo1, &QAbstractButton::clicked, this, &UniversityScreen::botinfo1Click);
  connect(ButEstadisticas, &QAbstractButton::clicked, this, &UniversityScreen::ButEstadisticasClick);
  connect(botinfo2, &QAbstractButton::clicked, this, &UniversityScreen::botinfo2Click);
  connect(botinfo3, &QAbstractButton::clicked, this, &UniversityScreen::botinfo3Click);
  connect(botinfo4, &QAbstractButton::clicked, this, &UniversityScreen::botinfo4Click);
  connect(BotArtesPlas, &QAbstractButton::clicked, this, &UniversityScreen::BotArtesPlasClick);
  connect(BotMusica, &QAbstractButton::clicked, this, &UniversityScreen::BotMusicaClick);
  connect(BotDanza, &QAbstractButton::clicked, this, &UniversityScreen::BotDanzaClick);
  connect(BotDramatico, &QAbstractButton::clicked, this, &UniversityScreen::BotDramaticoClick);
  PanelMenu->raise();
  PanelMenu2->raise();
  PanelMenu4->raise();

  PanelCalculadora = new AdmissionPanel(app(), client());
  connect(PanelCalculadora, &AdmissionPanel::closed, this, [this] { PanelMenu->show(); });
}

void UniversityScreen::buildContent() {
  const ProgramState& s = state();
  const auto t = [&s](int n) { return Ui(s.text(n)); };

  labelCentro = new ShadowLabel(QStringLiteral("2015/16"), client());
  labelCentro->setObjectName("labelCentro");
  labelCentro->setGeometry(40, 26, 130, 30);
  labelCentro->setFont(ScreenFont(15, true));
  labelCentro->setCaptionColour(ToQColor(ColorYellow));
  labelCentro->setShadowColour(Qt::black);
  labelCentro->setShadowSize(2);

  PanelEstrellas = Panel(client(), "PanelEstrellas", QRect(100, 200, kMapWidth, kMapHeight));
  PanelEstrellas->setFrameStyle(QFrame::NoFrame);
  mapa = new QLabel(PanelEstrellas);
  mapa->setObjectName("mapa");
  mapa->setGeometry(0, 0, kMapWidth, kMapHeight);
  mapa->setPixmap(QPixmap::fromImage(app().pictures[SharedPicture::Mapa]));
  mapa->setMouseTracking(true);
  mapa->installEventFilter(this);
  OnWidgetClick(mapa, [this](const QPoint&) { mapaClick(); });
  mapa->setAccessibleName(t(503));
  PanelEstrellas->hide();

  ListComunidad = OwnerDrawnList(client(), "ListComunidad", QRect(40, 135, 440, 480));
  ListComunidad->setCursor(Qt::PointingHandCursor);
  ListComunidad->hide();
  OnItemClick(ListComunidad, [this](const QModelIndex& i) { ListComunidadClick(i.row()); });

  PanelCarSel = TitlePanel(client(), "PanelCarSel", QRect(500, 46, 492, 38), 20);
  PanelCarSel->hide();
  PanelSelTit = TitlePanel(client(), "PanelSelTit", QRect(500, 88, 492, 44), 17);
  PanelSelTit->setWordWrap(true);
  PanelSelTit->hide();
  PanelSel = Panel(client(), "PanelSel", QRect(500, 135, 492, 505));
  PanelSel->hide();
  panelSelTop = PanelSel->y();
  panelSelTitTop = PanelSelTit->y();
  panelCarSelTop = PanelCarSel->y();

  const QRect content(6, 6, 480, 434);
  LabelPista = new QLabel(PanelSel);
  LabelPista->setObjectName("LabelPista");
  LabelPista->setGeometry(40, 150, 412, 120);
  LabelPista->setAlignment(Qt::AlignCenter);
  LabelPista->setWordWrap(true);
  LabelPista->setFont(ScreenFont(12, true));
  SetTextColour(LabelPista, ColorNavy);
  LabelPista->hide();
  ListSel = OwnerDrawnList(PanelSel, "ListSel", content);
  setListSelCursor(Qt::ForbiddenCursor);
  ListSel->hide();
  listSel2 = new QListWidget(PanelSel);
  listSel2->setObjectName("listSel2");
  listSel2->setGeometry(content);
  listSel2->setFont(ListFont(9));
  SetColours(listSel2, Qt::black, ToQColor(ColorCream));
  listSel2->hide();
  GridNotas = new QTableWidget(PanelSel);
  GridNotas->setObjectName("GridNotas");
  GridNotas->setGeometry(content);
  GridNotas->setColumnCount(2);
  GridNotas->horizontalHeader()->hide();
  GridNotas->verticalHeader()->hide();
  GridNotas->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
  GridNotas->setColumnWidth(0, 360);
  GridNotas->setColumnWidth(1, 60);
  GridNotas->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridNotas->setShowGrid(false);
  StyleList(GridNotas);
  GridNotas->hide();
  OnItemDoubleClick(GridNotas, [this](const QModelIndex& i) { GridNotasDblClick(i.row()); });
  RichSalidas = new QPlainTextEdit(PanelSel);
  RichSalidas->setObjectName("RichSalidas");
  RichSalidas->setGeometry(content);
  RichSalidas->setReadOnly(true);
  RichSalidas->setFont(ListFont(10));
  RichSalidas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SetColours(RichSalidas, Qt::black, ToQColor(ColorCream));
  RichSalidas->hide();

  LabelMaster = new QLabel(Ui(s.text(535)) + QStringLiteral(" ?"), PanelSel);
  LabelMaster->setObjectName("LabelMaster");
  LabelMaster->setGeometry(6, 6, 480, 22);
  LabelMaster->setFont(ScreenFont(10, true));
  LabelMaster->hide();
  LabelMaster2 = new QLabel(Ui(state().web.titlesRegister), PanelSel);
  LabelMaster2->setObjectName("LabelMaster2");
  LabelMaster2->setGeometry(6, 30, 480, 22);
  QFont link = ScreenFont(10);
  link.setUnderline(true);
  LabelMaster2->setFont(link);
  SetTextColour(LabelMaster2, ColorNavy);
  LabelMaster2->setCursor(Qt::PointingHandCursor);
  LabelMaster2->setToolTip(QStringLiteral("Clic~Clic - ") + t(174));
  OnWidgetClick(LabelMaster2, [this](const QPoint&) { LabelMaster2MouseUp(); });
  LabelMaster2->hide();

  // The seven degree buttons in two rows below the content.
  const auto degreeButton = [this](const char* name, int text, int k) {
    const int row = k < 3 ? 0 : 1;
    const int col = k < 3 ? k : k - 3;
    const int w = row == 0 ? 159 : 119;
    return Button(PanelSel, name, Ui(state().text(text)), QRect(4 + col * (w + 2), 446 + row * 28, w, 26));
  };
  BotUni = degreeButton("BotUni", 276, 0);
  BotReq = degreeButton("BotReq", 277, 1);
  BotSal = degreeButton("BotSal", 311, 2);
  BotDoblesCar = degreeButton("BotDoblesCar", 242, 3);
  BotCorte = degreeButton("BotCorte", 296, 4);
  BotPonde = degreeButton("BotPonde", 719, 5);
  BotImprimirN = degreeButton("BotImprimirN", 36, 6);
  BotArtesTit = Button(PanelSel, "BotArtesTit", t(533), QRect(4, 446, 159, 26));
  BotArtesEsp = Button(PanelSel, "BotArtesEsp", t(534), QRect(165, 446, 159, 26));
  BotArtesLug = Button(PanelSel, "BotArtesLug", t(535), QRect(326, 446, 159, 26));
  connect(BotArtesTit, &QPushButton::clicked, this, &UniversityScreen::BotArtesTitClick);
  connect(BotArtesEsp, &QPushButton::clicked, this, &UniversityScreen::BotArtesEspClick);
  connect(BotArtesLug, &QPushButton::clicked, this, &UniversityScreen::BotArtesLugClick);
  OnItemDoubleClick(ListSel, [this](const QModelIndex& i) { ListSelDblClick(i.row()); });
  for (QPushButton* b : {BotArtesTit, BotArtesEsp, BotArtesLug}) b->hide();
  for (QPushButton* b : {BotUni, BotReq, BotSal, BotDoblesCar, BotCorte, BotPonde, BotImprimirN}) {
    b->setFont(ScreenFont(8));
    b->setToolTip(b->text());
    b->hide();
  }
  connect(BotUni, &QPushButton::clicked, this, &UniversityScreen::BotUniClick);
  connect(BotReq, &QPushButton::clicked, this, &UniversityScreen::BotReqClick);
  connect(BotSal, &QPushButton::clicked, this, &UniversityScreen::BotSalClick);
  connect(BotDoblesCar, &QPushButton::clicked, this, &UniversityScreen::BotDoblesCarMouseUp);
  connect(BotCorte, &QPushButton::clicked, this, &UniversityScreen::BotCorteClick);
  connect(BotPonde, &QPushButton::clicked, this, &UniversityScreen::BotPondeClick);
  connect(BotImprimirN, &QPushButton::clicked, this, &UniversityScreen::BotImprimirNClick);

  BotIntUni = Button(client(), "BotIntUni", t(173), QRect(40, 625, 200, 30));
  BotIntUni->setToolTip(t(174));
  BotIntUni->hide();
  connect(BotIntUni, &QPushButton::clicked, this, &UniversityScreen::BotIntUniClick);
  BotImprimir = Button(client(), "BotImprimir", t(36), QRect(260, 625, 145, 30));
  BotImprimir->hide();
  connect(BotImprimir, &QPushButton::clicked, this, &UniversityScreen::BotImprimirClick);
  BotRetroceder = Button(client(), "BotRetroceder", t(82), QRect(40, 690, 145, 33));
  BotRetroceder->hide();
  connect(BotRetroceder, &QPushButton::clicked, this, &UniversityScreen::BotRetrocederClick);

  PanelMapa = new QLabel(client());
  PanelMapa->setObjectName("PanelMapa");
  PanelMapa->setFont(NamedFont("Times New Roman", 12, true));
  SetColours(PanelMapa, Qt::black, ToQColor(0x0000FFFF));
  PanelMapa->setFrameStyle(QFrame::Box | QFrame::Plain);
  PanelMapa->setAttribute(Qt::WA_TransparentForMouseEvents);
  PanelMapa->hide();
}

void UniversityScreen::buildTreeColumn() {
  const ProgramState& s = state();
  PanelTree = Panel(client(), "PanelTree", QRect(40, 60, 410, 617));
  PanelTree->hide();
  ButtonRetroN = Button(PanelTree, "ButtonRetroN", Ui(s.text(82)), QRect(8, 8, 120, 30));
  connect(ButtonRetroN, &QPushButton::clicked, this, &UniversityScreen::ButtonRetroNClick);
  ComboAgru = new QComboBox(PanelTree);
  ComboAgru->setObjectName("ComboAgru");
  ComboAgru->setGeometry(136, 8, 266, 30);
  ComboAgru->setFont(NamedFont("Arial", 12));
  SetTextColour(ComboAgru, ColorNavy);
  ComboAgru->setPlaceholderText(Ui(s.text(373)));
  ComboAgru->setAccessibleName(Ui(s.text(373)));
  connect(ComboAgru, &QComboBox::activated, this, &UniversityScreen::ComboAgruChange);
  Labelgrados = new QLabel(PanelTree);
  Labelgrados->setObjectName("Labelgrados");
  Labelgrados->setGeometry(8, 44, 394, 28);
  Labelgrados->setAlignment(Qt::AlignCenter);
  Labelgrados->setFont(NamedFont("Arial", 15));
  SetTextColour(Labelgrados, ColorMaroon);

  const QRect list(4, 78, 402, 530);
  Listramas = OwnerDrawnList(PanelTree, "Listramas", list);
  Listramas->setIconSize(QSize(40, 40));
  Listramas->setCursor(Qt::PointingHandCursor);
  OnItemClick(Listramas, [this](const QModelIndex& i) { ListramasClick(i.row() + 1); });

  listgrados = new QTableWidget(PanelTree);
  listgrados->setObjectName("listgrados");
  listgrados->setGeometry(list);
  listgrados->setColumnCount(2);
  listgrados->horizontalHeader()->hide();
  listgrados->verticalHeader()->hide();
  listgrados->setColumnWidth(0, 375);
  listgrados->setColumnWidth(1, 12);
  listgrados->setSelectionBehavior(QAbstractItemView::SelectRows);
  listgrados->setSelectionMode(QAbstractItemView::SingleSelection);
  listgrados->setEditTriggers(QAbstractItemView::NoEditTriggers);
  listgrados->setMouseTracking(true);
  listgrados->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  listgrados->setCursor(Qt::PointingHandCursor);
  StyleList(listgrados);
  listgrados->hide();
  OnItemClick(listgrados, [this](const QModelIndex& i) { listgradosMouseUp(i.row()); });

  tree = new QTreeWidget(PanelTree);
  tree->setObjectName("tree");
  tree->setGeometry(list);
  tree->setHeaderHidden(true);
  tree->setIndentation(8);
  tree->setFont(ListFont(10));
  tree->setCursor(Qt::PointingHandCursor);
  SetColours(tree, Qt::black, ToQColor(ColorCream));
  tree->hide();
  OnItemClick(tree, [this](const QModelIndex&) { treeClick(); });
}

// --- Menu -------------------------------------------------------------------------------------------

void UniversityScreen::botinformacionClick() { PanelMenu->show(); }

// The drop-downs stay until the pointer goes to the background, Esc, or the other drop-down.
void UniversityScreen::BotinfoDropDown() {
  PanelMenu2->show();
  PanelMenu4->hide();
}

void UniversityScreen::Menui4DropDown() {
  PanelMenu4->show();
  PanelMenu2->hide();
}

void UniversityScreen::MenuCarUni3Click() {
  PickedFromPlace = NewDegreesMode = OtherStudiesMode = PlasticArtsMode = DoublesMode = false;
  state().map.clickGuard = false;
  DegreesMode = true;
  PanelMenu->hide();
  PanelMenu2->hide();
  PanelEstrellas->show();
  PanelSel->show();
  PanelSelTit->show();
  setTitle(state().text(503));
  BotRetroceder->show();
  setListSelCursor(Qt::PointingHandCursor);
  LabelPista->setText(Ui(state().text(kTextChooseRegion)));
  LabelPista->show();
}

// --- Region map -------------------------------------------------------------------------------------

void UniversityScreen::mapaMouseMove(int x, int y) {
  if (x < 1 || x > kMapWidth || y < 1 || y > kMapHeight) return;
  MapArea = state().masks ? state().masks->mapa.at(x, y) : 0;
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

void UniversityScreen::mapaClick() {
  if (!IsRegion(MapArea)) return;
  SelectedRegion = MapArea;
  PanelMapa->hide();
  // Regions 18 and 19 have no university of their own.
  if (SelectedRegion == 18 || SelectedRegion == 19) SelectedRegion = 1;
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
        ItemPlace.push_back(g);
      }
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
  if (item < 0 || item >= ListComunidad->count()) return;
  const UniversityTables& u = state().content.university;
  if (OtherStudiesMode) {
    BotImprimir->hide();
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
    SelectedDegree = item;
    setTitle(TrimTrailingSpaces(ListComunidad->item(item)->text().toStdString()));
    showArtsLines(PlasticArtsBySpeciality(u, item), true);
    return;
  }
  if (DoublesMode && NewDegreesMode) {
    BotImprimir->show();
    const int d = static_cast<std::size_t>(item) < ItemDegree.size() ? ItemDegree[static_cast<std::size_t>(item)] : 0;
    std::vector<std::string> lines = DoubleDegreesOfDegreeLines(u, d);
    if (!lines.empty()) lines.erase(lines.begin());
    setTitle(state().text(242));
    ListSel->hide();
    listSel2->clear();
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
  GridDegree = view.lineDegree;
  BotIntUni->show();
  SelectedPlace = p;
  PanelSelTit->show();
  ListSel->hide();
  RichSalidas->hide();
  listSel2->hide();
  fillGrid(PlaceDegreesGrid(view));
  BotImprimir->show();
}

void UniversityScreen::GridNotasDblClick(int row) {
  if (!DegreesMode || NewDegreesMode) return;
  if (row < 0 || static_cast<std::size_t>(row) >= GridDegree.size() || GridDegree[static_cast<std::size_t>(row)] == 0)
    return;
  PickedDegree = GridDegree[static_cast<std::size_t>(row)];
  PickedFromPlace = true;
  NewDegreesMode = true;
  BotRetrocederClick();
  menunuevo1Click();
  showDegreeButtons(true);
  setTitle(TrimBlanks(DegreeName(state().content.university, PickedDegree)));
  BotUniClick();
}

// --- Degree panel -----------------------------------------------------------------------------------

int UniversityScreen::currentDegree() {
  if (PickedFromPlace) SelectedDegree = PickedDegree;
  return SelectedDegree;
}

void UniversityScreen::BotUniClick() {
  const int d = currentDegree();
  if (!PrintCollect) DoublesMode = false;
  const UniversityTables& u = state().content.university;
  setTitle(TrimBlanks(DegreeName(u, d)));
  RichSalidas->hide();
  ListSel->hide();
  listSel2->hide();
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
  GridDegree.assign(universities.lines.size(), 0);
  fillGrid(DegreeUniversitiesGrid(universities));
  if (!navigation().openedFromAssistant(screenId())) GridNotas->setFocus();
}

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

QStringList UniversityScreen::ShortRequirements(int degree) const {
  QStringList lines;
  for (const std::string& line : DegreeShortRequirementsLines(state().content.university, state().textSlots, degree))
    lines << Ui(line);
  return lines;
}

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
  RichSalidas->moveCursor(QTextCursor::Start);
  RichSalidas->show();
}

void UniversityScreen::BotSalClick() { showDegreeProfile(); }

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
  if (d < 1 || d > u.DegreeCount) return;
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
    ItemDegree.push_back(item.degree);
  }
  ListComunidad->show();
  ListComunidad->setFocus();
  NewDegreesMode = true;
}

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
  for (int k = 1; k <= u.OtherStudyCount; ++k) lines.push_back(u.OtherStudies[static_cast<std::size_t>(k)]);
  ListComunidad->clear();
  ItemPlace.clear();
  for (const std::string& line : lines) {
    auto* item = new QListWidgetItem(Shown(line), ListComunidad);
    item->setData(kLineLookRole, static_cast<int>(RegionListLook(line, false, false)));
  }
  ListComunidad->show();
  ListComunidad->setFocus();
  BotRetroceder->show();
}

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

// --- Back and leaving ---------------------------------------------------------------------------------

void UniversityScreen::BotRetrocederClick() {
  if (MasterView) {
    MasterView = false;
    for (QWidget* w : std::initializer_list<QWidget*>{LabelMaster, LabelMaster2, PanelSel, PanelSelTit, RichSalidas,
                                                      BotRetroceder, BotImprimir})
      w->hide();
    PanelMenu->show();
    return;
  }
  PrintCollect = false;
  setListSelCursor(Qt::ForbiddenCursor);
  PanelSel->move(PanelSel->x(), panelSelTop);
  PanelSelTit->move(PanelSelTit->x(), panelSelTitTop);
  PanelCarSel->move(PanelCarSel->x(), panelCarSelTop);
  if (ArtsMode) {
    ArtsMode = PlasticArtsMode = MusicMode = DanceMode = DramaMode = false;
    setListSelCursor(Qt::ArrowCursor);
    for (QWidget* w : std::initializer_list<QWidget*>{BotImprimirN, BotRetroceder, ListComunidad, BotArtesTit, BotArtesEsp,
                                                      BotArtesLug, PanelCarSel, PanelSel, PanelSelTit, ListSel})
      w->hide();
    setTitle({});
    ListSel->clear();
    PanelMenu->show();
  }
  if (DegreesMode) {
    if (ListComunidad->isVisible() && !NewDegreesMode) {
      ListComunidad->hide();
      GridNotas->hide();
      BotIntUni->hide();
      BotImprimir->hide();
      PanelEstrellas->show();
      setTitle(state().text(503));
      LabelPista->setText(Ui(state().text(kTextChooseRegion)));
      LabelPista->show();
      return;
    }
    showDegreeButtons(false);
    for (QWidget* w : std::initializer_list<QWidget*>{BotIntUni, BotImprimir, PanelSel, PanelSelTit, PanelCarSel, ListSel,
                                                      GridNotas, RichSalidas, listSel2, BotRetroceder, ListComunidad,
                                                      PanelEstrellas, PanelMapa, LabelPista})
      w->hide();
    ListSel->clear();
    hideStars();
    PanelMenu->show();
    DegreesMode = false;
    return;
  }
  if (DoublesMode && ListComunidad->isVisible() && !NewDegreesMode) {
    ListComunidad->hide();
    PanelEstrellas->show();
    return;
  }
  for (QWidget* w : std::initializer_list<QWidget*>{PanelSel, PanelSelTit, ListSel, GridNotas, BotIntUni, BotImprimir})
    w->hide();
  setTitle({});
  ListSel->clear();
  if (DoublesMode) {
    DoublesMode = false;
    for (QWidget* w : std::initializer_list<QWidget*>{PanelEstrellas, ListComunidad, listSel2, BotRetroceder}) w->hide();
    PanelMenu->show();
    return;
  }
  if (OtherStudiesMode) {
    OtherStudiesMode = false;
    ListComunidad->hide();
    BotRetroceder->hide();
    ListSel->clear();
    PanelMenu->show();
    return;
  }
  if (PanelEstrellas->isVisible()) {
    PanelEstrellas->hide();
    BotRetroceder->hide();
    PanelMenu->show();
  }
  if (ListComunidad->isVisible()) {
    ListComunidad->hide();
    PanelEstrellas->show();
  }
}

void UniversityScreen::menui5Click() {
  PanelMenu->hide();
  hideStars();
  navigation().Return(screenId());
  // The menu is what the screen shows the next time it is opened.
  PanelMenu->show();
}

bool UniversityScreen::FormCloseQuery() {
  const QWidget* starsMap = app().screens.window(ScreenId::Form7);
  const bool stars = starsMap && starsMap->isVisible();
  const bool uncovering = Timergrado->isActive(), revealing = Timerfrase->isActive();
  hideStars();
  Timergrado->stop();
  Timerfrase->stop();
  if (navigation().ConfirmLeave(this)) return true;
  // The student stays: the screen goes on as it was.
  if (stars) showStars();
  if (uncovering) Timergrado->start();
  if (revealing) Timerfrase->start();
  return false;
}

void UniversityScreen::hideEvent(QHideEvent* event) {
  hideStars();
  ContentScreen::hideEvent(event);
}

void UniversityScreen::EscapePressed() {
  if (PanelCalculadora->isVisible())
    PanelCalculadora->ClosePanel();
  else if (PanelGradosT->isVisible())
    BotAcabarGClick();
  else if (PanelTree->isVisible())
    ButtonRetroNClick();
  else if (BotRetroceder->isVisible())
    BotRetrocederClick();
  else if (PanelMenu2->isVisible() || PanelMenu4->isVisible()) {
    PanelMenu2->hide();
    PanelMenu4->hide();
  } else
    menui5Click();
}

// --- Pages, documents and other screens ----------------------------------------------------------------

void UniversityScreen::openAddress(const std::string& address) { app().opener.openWebAddress(Ui(address)); }

void UniversityScreen::openDocumentOrAddress(const QString& localPath, const std::string& address) {
  if (!app().opener.openDocument(localPath)) openAddress(address);
}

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

void UniversityScreen::BotImprimirClick() {
  const ContentTables& c = state().content;
  const TextSlots& texts = state().textSlots;
  if (MasterView) {
    PrintCollect = true;
    BotMasterClick();
    PrintCollect = false;
    if (choosePrinter()) app().printer.PrintListReport(printTable, reportCount, true, kPrintFontSize, titleLines);
    return;
  }
  const int item = ListComunidad->currentRow();
  if (DoublesMode && NewDegreesMode) {
    const int d = item >= 0 && static_cast<std::size_t>(item) < ItemDegree.size() ? ItemDegree[static_cast<std::size_t>(item)] : 0;
    reportCount = DoubleDegreesReport(c.university, texts, d, printTable, titleLines);
    if (choosePrinter()) app().printer.PrintListReport(printTable, reportCount, false, kPrintFontSize, titleLines);
    return;
  }
  if (item < 0) return;
  if (OtherStudiesMode) {
    SelectedDegree = item + 1;
    reportCount = OtherStudyReport(c, texts, SelectedDegree, printTable, titleLines);
    if (choosePrinter()) app().printer.PrintListReport(printTable, reportCount, true, kPrintFontSize, titleLines);
    return;
  }
  const int p = static_cast<std::size_t>(item) < ItemPlace.size() ? ItemPlace[static_cast<std::size_t>(item)] : 0;
  std::vector<GridRow> rows;
  for (int r = 0; r < GridNotas->rowCount(); ++r) {
    const auto cell = [&](int col) {
      const QTableWidgetItem* i = GridNotas->item(r, col);
      return i ? i->data(Qt::UserRole).toString().toStdString() : std::string();
    };
    rows.push_back({cell(0), cell(1)});
  }
  reportCount = UniversityGridReport(c.university, texts, p, rows, printTable, titleLines);
  if (choosePrinter()) app().printer.PrintListReport(printTable, reportCount, true, kPrintFontSize, titleLines);
}

void UniversityScreen::BotImprimirNClick() {
  GridNotas->hide();
  if (ArtsMode) {
    static const ArtsKind kKinds[] = {ArtsKind::Plastic, ArtsKind::Music, ArtsKind::Dance, ArtsKind::Drama};
    const int kind = artsKind();
    const UniversityTables& u = state().content.university;
    // The plastic arts centres come through the map, and its guard.
    std::vector<std::string> lines = ArtsReportLines(u, kKinds[kind], state().text(529 + kind));
    if (kind == 0 && state().map.clickGuard) {
      const std::vector<std::string> centres = PlasticArtsReportLines(u);
      lines.resize(lines.size() - centres.size());
    }
    printTable.clear();
    titleLines.clear();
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
  PrintCollect = true;
  BotUniClick();
  PrintCollect = false;
  // The report ends with the profile, and the screen is left as the profile button leaves it.
  const std::vector<std::string> profile = showDegreeProfile();
  reportCount = DegreeReport(state().content.university, state().textSlots, d, profile, printTable, titleLines);
  if (choosePrinter()) app().printer.PrintColumnsReport(printTable, reportCount, false, titleLines);
}

// --- Branch column --------------------------------------------------------------------------------------

void UniversityScreen::menunuevo1Click() {
  if (PanelMenu->isVisible()) {
    // Opened from the menu: nothing of a degree seen on an earlier visit shows beside the column.
    showDegreeButtons(false);
    for (QWidget* w : std::initializer_list<QWidget*>{GridNotas, ListSel, listSel2, RichSalidas, LabelPista}) w->hide();
    ListSel->clear();
    hideStars();
    setTitle({});
  }
  PanelSel->move(PanelSel->x(), panelSelTop + kTreeShift);
  PanelSelTit->move(PanelSelTit->x(), panelSelTitTop + kTreeShift);
  PanelCarSel->move(PanelCarSel->x(), panelCarSelTop + kTreeShift);
  RichSalidas->setGeometry(GridNotas->x(), LabelMaster->y(), GridNotas->width(),
                           GridNotas->y() + GridNotas->height() - LabelMaster->y());
  DegreesMode = NewDegreesMode = true;
  PanelMenu->hide();
  PanelMenu2->hide();
  PanelSel->show();
  PanelSelTit->show();
  const ProgramState& s = state();
  Labelgrados->setText(Ui(s.text(375)));
  PanelTree->show();
  Listramas->show();
  listgrados->hide();
  tree->hide();
  ComboAgru->clear();
  for (int n : {375, 374, 377, 376, 372}) ComboAgru->addItem(Ui(s.text(n)));
  ComboAgru->setCurrentIndex(-1);
  Listramas->clear();
  for (int b = 1; b <= 6; ++b) {
    const int text = b <= 5 ? 514 + b : 523;
    // Item positions 0 to 5 show pictures 0, 5, 1, 4, 2, 3 of the branch picture set.
    static constexpr int kItemPicture[6] = {0, 5, 1, 4, 2, 3};
    const QPixmap& picture = BranchPicture(kItemPicture[b - 1]);
    auto* item = new QListWidgetItem(QIcon(picture), Ui(TrimTrailingSpaces(s.text(text))), Listramas);
    item->setSizeHint(QSize(380, 40));
  }
  Listramas->setItemDelegate(new QStyledItemDelegate(Listramas));
  BranchListShown = true;
  Listramas->setFocus();
}

void UniversityScreen::ListramasClick(int item) {
  if (item < 1 || item > kAllGroupedItem) return;
  listgrados->show();
  Listramas->hide();
  tree->hide();
  const std::vector<BranchRow> rows = BranchDegreeRows(state().content.university, item);
  listgrados->clearContents();
  listgrados->setRowCount(static_cast<int>(rows.size()));
  RowDegree.clear();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const BranchRow& row = rows[r];
    auto* name = new QTableWidgetItem(Ui(TrimBlanks(row.name)));
    name->setData(kLineLookRole, static_cast<int>(row.heading ? LineLook::CoralBoldHeading : LineLook::Bullet));
    auto* mark = new QTableWidgetItem(Ui(row.variantMark));
    mark->setData(kLineLookRole, static_cast<int>(LineLook::CoralBold));
    // The other names of a degree are the hint of its row, and only of its row: four blanks, the
    // heading, then one name a line.
    QString hint = Ui(DegreeVariantsHint(state().content.university, state().textSlots, row.degree));
    while (hint.endsWith(QLatin1Char('\n'))) hint.chop(1);
    for (QTableWidgetItem* cell : {name, mark})
      if (!hint.isEmpty()) {
        cell->setToolTip(hint);
        cell->setData(Qt::AccessibleDescriptionRole, hint);
      }
    listgrados->setItem(static_cast<int>(r), 0, name);
    listgrados->setItem(static_cast<int>(r), 1, mark);
    ExplainIfCut(listgrados, static_cast<int>(r), 0, Ui(TrimBlanks(row.name)));
    RowDegree.push_back(row.degree);
  }
  listgrados->resizeRowsToContents();
  BranchListShown = false;
  listgrados->setFocus();
}

void UniversityScreen::listgradosMouseUp(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= RowDegree.size()) return;
  SelectedDegree = RowDegree[static_cast<std::size_t>(row)];
  DoublesMode = false;
  PickedFromPlace = false;
  showDegreeButtons(true);
  setTitle(TrimBlanks(DegreeName(state().content.university, SelectedDegree)));
  BotUniClick();
}

void UniversityScreen::ComboAgruChange(int index) {
  listgrados->hide();
  Listramas->hide();
  tree->show();
  if (index <= 0) {
    menunuevo1Click();
    return;
  }
  static const Arrangement kArrangements[] = {Arrangement::ByGroup, Arrangement::ByActivity, Arrangement::ByArea,
                                              Arrangement::Alphabetical};
  Labelgrados->setText(ComboAgru->itemText(index));
  const std::vector<TreeNode> nodes =
      DegreeTree(state().content, state().settings.regionalLanguage, kArrangements[index - 1]);
  fillTree(nodes);
}

void UniversityScreen::fillTree(const std::vector<TreeNode>& nodes) {
  tree->clear();
  RowDegree = TreeNodeDegrees(nodes);
  int k = 0;
  QIcon childIcon(UniversityIcon(1));
  childIcon.addPixmap(UniversityIcon(2), QIcon::Selected);
  for (const TreeNode& node : nodes) {
    auto* top = new QTreeWidgetItem(tree, QStringList{Ui(TrimTrailingSpaces(node.text))});
    top->setForeground(0, ToQColor(ColorMaroon));
    top->setData(0, Qt::UserRole, k++);
    for (const TreeNode& child : node.children) {
      auto* item = new QTreeWidgetItem(top, QStringList{Ui(TrimTrailingSpaces(child.text))});
      item->setForeground(0, ToQColor(ColorNavy));
      item->setIcon(0, childIcon);
      item->setData(0, Qt::UserRole, k++);
    }
  }
}

void UniversityScreen::treeClick() {
  QTreeWidgetItem* item = tree->currentItem();
  if (!item) return;
  PickedFromPlace = false;
  const int k = item->data(0, Qt::UserRole).toInt();
  listgrados->hide();
  Listramas->hide();
  tree->show();
  const int d = k >= 0 && static_cast<std::size_t>(k) < RowDegree.size() ? RowDegree[static_cast<std::size_t>(k)] : 0;
  if (d == 0) {
    ListSel->clear();
    RichSalidas->clear();
    GridNotas->setRowCount(1);
    GridNotas->clearContents();
    hideStars();
    setTitle({});
    return;
  }
  SelectedDegree = d;
  DoublesMode = false;
  showDegreeButtons(true);
  setTitle(TrimBlanks(DegreeName(state().content.university, d)));
  BotUniClick();
}

void UniversityScreen::ButtonRetroNClick() {
  if (BranchListShown && !tree->isVisible()) {
    PickedFromPlace = false;
    PanelTree->hide();
    hideStars();
    BotRetrocederClick();
    return;
  }
  menunuevo1Click();
}

// --- Helpers ----------------------------------------------------------------------------------------------

void UniversityScreen::setTitle(const std::string& text) {
  PanelSelTit->setText(Ui(text));
  PanelSelTit->setAccessibleName(Ui(text));
}

void UniversityScreen::fillList(QListWidget* list, const std::vector<std::string>& lines) {
  list->clear();
  for (const std::string& line : lines) {
    auto* item = new QListWidgetItem(Shown(line), list);
    item->setData(kLineLookRole, static_cast<int>(SelectionLook(line)));
    item->setSizeHint(QSize(0, kListItemHeight));
  }
  list->scrollToTop();
}

void UniversityScreen::fillGrid(const std::vector<GridRow>& rows) {
  GridNotas->clearContents();
  GridNotas->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    int col = 0;
    for (const std::string& cell : {rows[r].name, rows[r].mark}) {
      auto* item = new QTableWidgetItem(Shown(cell));
      item->setData(Qt::UserRole, QString::fromStdString(cell));
      item->setData(kLineLookRole, static_cast<int>(GridLook(cell)));
      GridNotas->setItem(static_cast<int>(r), col++, item);
    }
    // A name cut to its column (by its characters, or wider than the column) gives its whole name to
    // the pointer and to a screen reader.
    ExplainIfCut(GridNotas, static_cast<int>(r), 0, rows[r].whole.empty() ? Shown(rows[r].name) : Ui(rows[r].whole));
  }
  GridNotas->clearSelection();
  GridNotas->setCurrentCell(-1, 0);
  GridNotas->scrollToTop();
  GridNotas->show();
}

void UniversityScreen::showDegreeButtons(bool shown) {
  for (QPushButton* b : {BotUni, BotReq, BotSal, BotDoblesCar, BotPonde, BotCorte, BotImprimirN}) b->setVisible(shown);
}

void UniversityScreen::showStars() {
  // The stars map is made the first time it is shown; until then there is nothing to hide.
  EnsureScreen(app(), ScreenId::Form7);
  if (app().services.starsMap) app().services.starsMap->ShowStars();
}

// The marks screen offers its panels; it is made the first time one is asked for.
CutoffMarksService* UniversityScreen::cutoffMarks() {
  EnsureScreen(app(), ScreenId::Form6);
  return app().services.cutoffMarks;
}

void UniversityScreen::hideStars() {
  if (app().services.starsMap) app().services.starsMap->HideStars();
}

bool UniversityScreen::eventFilterForMap(QObject* watched, QEvent* event) {
  if (watched == mapa) {
    if (event->type() == QEvent::MouseMove) {
      const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
      mapaMouseMove(pos.x(), pos.y());
    } else if (event->type() == QEvent::Leave) {
      PanelMapa->hide();
    }
  } else if (watched == degradeMapa2 && event->type() == QEvent::MouseMove) {
    PanelMapa->hide();
    PanelMenu2->hide();
    PanelMenu4->hide();
  }
  return false;
}

bool UniversityScreen::eventFilter(QObject* watched, QEvent* event) {
  return eventFilterForMap(watched, event) || ContentScreen::eventFilter(watched, event);
}

}  // namespace brujula::gui
