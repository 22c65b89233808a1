/*
 * Builds the university screen's controls, connects them to their handlers and moves between the
 * menu and the views. The views share a few panels, so mode flags such as DegreesMode, DoublesMode
 * and MasterView say what those panels hold, and the click handlers and BotRetrocederClick choose
 * their path by them. A search result enters through ShowDegree or ShowUniversity: showMenuState
 * first steps back to the menu, then the normal handlers are called in the order of a user's
 * clicks. The stars map and the marks screen are separate screens, reached through service
 * pointers that may be null.
 */
#include "gui/screens/university/university_screen.h"

#include "gui/screens/university/university_parts.h"

namespace brujula::gui {

using namespace university_parts;

// The content is built before the tree column and the menu because Qt stacks later siblings above
// earlier ones, and the menu has to lie over the content.
UniversityScreen::UniversityScreen(AppContext& app) : ContentScreen(app, ScreenId::Form1) {
  DecorateScreen(*this);
  buildContent();
  buildTreeColumn();
  buildMenu();
  buildExplainer();
  // Moving over the background closes the drop-downs and the region's name.
  degradeMapa2->setMouseTracking(true);
  degradeMapa2->installEventFilter(this);
  // Other parts of the program reach this screen through these three pointers, so they must not
  // outlive it: the destructor takes them back.
  app.services.degreeRequirements = this;
  app.services.starsMapClient = this;
  app.services.degreeResult = this;
  state().map.clickGuard = false;
}

// Clears only the pointers that still lead here, so that another object registered in the meantime
// keeps its place.
UniversityScreen::~UniversityScreen() {
  if (app().services.degreeRequirements == this) app().services.degreeRequirements = nullptr;
  if (app().services.starsMapClient == this) app().services.starsMapClient = nullptr;
  if (app().services.degreeResult == this) app().services.degreeResult = nullptr;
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

  // Six buttons at steps of 37: the last starts at 189 and ends at 222, in a panel 6 * 37 + 8 =
  // 230 high. Another button needs the factor raised too.
  PanelMenu2 = Panel(client(), "PanelMenu2", QRect(650, 340, 249, 6 * 37 + 8));
  SetBackground(PanelMenu2, 0x00F0CAA6);  // sky blue
  BotMaster = MenuButton(PanelMenu2, "BotMaster", t(551), 4, 4, 241, 33);
  botinfo1 = MenuButton(PanelMenu2, "botinfo1", t(553), 4, 41, 241, 33);
  ButEstadisticas = MenuButton(PanelMenu2, "ButEstadisticas", t(227), 4, 78, 241, 33);
  botinfo2 = MenuButton(PanelMenu2, "botinfo2", t(111) + "  " + t(178), 4, 115, 241, 33);
  botinfo3 = MenuButton(PanelMenu2, "botinfo3", t(346) + "  " + t(347), 4, 152, 241, 33);
  botinfo4 = MenuButton(PanelMenu2, "botinfo4", t(kTextCalculatorTitle), 4, 189, 241, 33);
  PanelMenu2->hide();

  // Opens over nearly the same area as PanelMenu2, which is why the drop-down handlers show one
  // and hide the other.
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
  // The menu and its drop-downs lie across PanelSel, which starts at x = 500, so they have to be
  // above it to be seen and clicked.
  PanelMenu->raise();
  PanelMenu2->raise();
  PanelMenu4->raise();

  // Made after the menus are raised, so it is stacked above them.
  PanelCalculadora = new AdmissionPanel(app(), client());
  // The counterpart of botinfo4Click, which hides the menu when it opens the calculator.
  connect(PanelCalculadora, &AdmissionPanel::closed, this, [this] { PanelMenu->show(); });
}

// Creates the region map, the region list and the panel on the right. ListSel, listSel2, GridNotas
// and RichSalidas fill the same rectangle of PanelSel and all start hidden; a handler that shows
// one of them has to hide the others.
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
  // Placed at the panel's corner with the size of the mask, so that a pointer position on the
  // label is used as a mask position without scaling.
  mapa->setGeometry(0, 0, kMapWidth, kMapHeight);
  mapa->setPixmap(QPixmap::fromImage(app().pictures[SharedPicture::Mapa]));
  // The region's name follows the pointer with no button pressed, which needs move events at all
  // times.
  mapa->setMouseTracking(true);
  mapa->installEventFilter(this);
  // The position is ignored: mapaMouseMove has already stored the region under the pointer in
  // MapArea.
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
  // BotRetrocederClick puts the three panels back at these heights, so they are recorded before
  // any view can move them.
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
  // Connected for good, whatever the grid shows: GridNotasDblClick itself checks the mode and
  // whether the row has a degree.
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
    // Buttons 0 to 2 form the first row, each 159 wide, and 3 to 6 the second, each 119 wide. For
    // k = 4 the row is 1 and the column 1, which gives x = 4 + 121 = 125 and y = 446 + 28 = 474.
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
  // These three take exactly the places of the first degree row (x = 4, 165 and 326), so the two
  // sets of buttons must not be visible together.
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
    // A long caption may not fit a button of 119 pixels even in the smaller font; the tip gives it
    // whole.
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

  // A child of the client area and not of the map panel, because Qt would cut it off at the
  // panel's edge when the pointer is near the border.
  PanelMapa = new QLabel(client());
  PanelMapa->setObjectName("PanelMapa");
  PanelMapa->setFont(NamedFont("Times New Roman", 12, true));
  SetColours(PanelMapa, Qt::black, ToQColor(0x0000FFFF));
  PanelMapa->setFrameStyle(QFrame::Box | QFrame::Plain);
  // The label appears right at the pointer. If it took mouse events, the map would get a Leave,
  // which hides the label, and it would flicker.
  PanelMapa->setAttribute(Qt::WA_TransparentForMouseEvents);
  PanelMapa->hide();
}

// Listramas, listgrados and tree share one rectangle below the heading. Listramas is the one left
// visible at first, and the handlers have to switch between them.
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
  // activated comes only from a choice of the user, even of the entry already current, and not
  // from setCurrentIndex in code, so filling or resetting the box doesn't start the handler.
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
  // ListramasClick counts from 1, so row 0 is passed as 1; listgradosMouseUp below takes the row
  // as it is.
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
  // Shows its panel and closes the other, as the two overlap.
  PanelMenu2->show();
  PanelMenu4->hide();
}

void UniversityScreen::Menui4DropDown() {
  PanelMenu4->show();
  PanelMenu2->hide();
}

void UniversityScreen::MenuCarUni3Click() {
  // The other modes must be off, since mapaClick and ListComunidadClick test them before they come
  // to DegreesMode and would treat a click as theirs.
  PickedFromPlace = NewDegreesMode = OtherStudiesMode = PlasticArtsMode = DoublesMode = false;
  // With the guard left on, mapaClick would return before filling the list of universities.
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
  // The hint for the first step. mapaClick changes it to the one for choosing a university, and
  // ListComunidadClick hides it once one is chosen.
  LabelPista->setText(Ui(state().text(kTextChooseRegion)));
  LabelPista->show();
}

// --- Back and leaving ---------------------------------------------------------------------------------

void UniversityScreen::BotRetrocederClick() {
  // A screen opened from the search goes straight back there. leavingForSearch_ keeps
  // showMenuState's own back steps out of this branch: ReturnToSearch calls showMenuState, and the
  // two would otherwise call each other without end.
  if (openedFromSearch() && !leavingForSearch_) {
    ReturnToSearch();
    return;
  }
  // This view has no inner level, so one step closes it and returns to the menu before the other
  // modes are looked at.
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
  // Back to the heights stored by buildContent, whichever view moved the panels.
  PanelSel->move(PanelSel->x(), panelSelTop);
  PanelSelTit->move(PanelSelTit->x(), panelSelTitTop);
  PanelCarSel->move(PanelCarSel->x(), panelCarSelTop);
  // Closes the arts view without returning, so the tests below still run. ListComunidad is hidden
  // by then, and the steps that depend on its being visible are skipped.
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
    // One level up only, from the universities to the region map. DegreesMode stays set, so the
    // next step finds the list hidden and closes the view. With NewDegreesMode the map is skipped.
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
  // Back from a region's doubles to the map, with DoublesMode kept so that another region can be
  // chosen.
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
  // The map is tested before the list on purpose: the list's step shows the map, and in the other
  // order the same click would close it again and jump two levels.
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

// --- The search's results ---------------------------------------------------------------------------

void UniversityScreen::showMenuState() {
  // Held for the whole method, so that BotRetrocederClick really goes up a level even if the
  // search opened the screen. It has to be cleared at the end, or the back button would no longer
  // return to the search.
  leavingForSearch_ = true;
  // The panels on top are closed first, since the loop below only looks at the tree column and the
  // back button.
  if (PanelCalculadora->isVisible()) PanelCalculadora->ClosePanel();
  if (PanelGradosT->isVisible()) BotAcabarGClick();
  // Each back step goes up one level; a few of them reach the menu from the deepest view.
  for (int step = 0; step < 8 && (PanelTree->isVisible() || BotRetroceder->isVisible()); ++step) {
    // The tree column goes before the back button when both are visible. From a university's
    // degrees two steps are enough, to the map and to the menu. The limit of 8 ends the loop even
    // if some view leaves its button visible.
    if (PanelTree->isVisible())
      ButtonRetroNClick();
    else
      BotRetrocederClick();
  }
  PanelMenu2->hide();
  PanelMenu4->hide();
  hideStars();
  PanelMenu->show();
  leavingForSearch_ = false;
}

// Opens a degree found by the search, with its universities. A number outside 1..DegreeCount is
// dropped before the current view is closed, so the screen then stays as it was.
void UniversityScreen::ShowDegree(int degree) {
  const UniversityTables& u = state().content.university;
  if (degree < 1 || degree > u.DegreeCount) return;
  showMenuState();
  // As a degree chosen from a university's list: the branch column with the degree's panel beside it.
  PickedDegree = degree;
  // Makes currentDegree return the degree found, whatever the tree column has selected;
  // BotUniClick at the end relies on it.
  PickedFromPlace = true;
  menunuevo1Click();
  showDegreeButtons(true);
  setTitle(TrimBlanks(DegreeName(u, degree)));
  BotUniClick();
}

// Opens a university found by the search by going through the map and the list as a user would.
// The list, the title and the print button thus end up as after real clicks.
void UniversityScreen::ShowUniversity(int place) {
  const UniversityTables& u = state().content.university;
  int region = 0;
  // Only the place is given, so each region's places are searched until one holds it; the test on
  // region stops the outer loop.
  for (int r = 1; r <= kRegionCount && region == 0; ++r)
    for (int p : PlacesOfRegion(u, r))
      if (p == place) region = r;
  // A place that no region holds leaves the screen untouched.
  if (region == 0) return;
  showMenuState();
  // Must come before mapaClick: it sets DegreesMode and clears the guard and the other modes, on
  // which that click depends.
  MenuCarUni3Click();
  // Stands in for the pointer, since mapaClick reads the region from MapArea.
  MapArea = region;
  mapaClick();
  for (std::size_t item = 0; item < ItemPlace.size(); ++item)
    if (ItemPlace[item] == place) {
      // Marks the row, which is also what BotImprimirClick reads when it prints. Changing the
      // current row isn't a click, so the handler is called separately.
      ListComunidad->setCurrentRow(static_cast<int>(item));
      ListComunidadClick(static_cast<int>(item));
      GridNotas->setFocus();
      return;
    }
}

void UniversityScreen::ReturnToSearch() {
  // Goes back to the menu before leaving, so that the next opening starts from there and not from
  // the old result.
  showMenuState();
  menui5Click();
}

void UniversityScreen::menui5Click() {
  PanelMenu->hide();
  hideStars();
  navigation().Return(screenId());
  // The menu is what the screen shows the next time it is opened.
  PanelMenu->show();
}

// Quiets the screen while the user is asked whether to leave. What was active is noted before it
// is stopped, because afterwards it could no longer be told.
bool UniversityScreen::FormCloseQuery() {
  // Null as long as no stars map has been made, which counts as not visible.
  const QWidget* starsMap = app().screens.window(ScreenId::Form7);
  const bool stars = starsMap && starsMap->isVisible();
  const bool uncovering = Timergrado->isActive(), revealing = Timerfrase->isActive();
  hideStars();
  Timergrado->stop();
  Timerfrase->stop();
  if (navigation().ConfirmLeave(this)) return true;
  // The student stays: the screen goes on as it was.
  if (stars) showStars();
  // Without an argument, start keeps the timer's earlier interval.
  if (uncovering) Timergrado->start();
  if (revealing) Timerfrase->start();
  return false;
}

// The stars map is a screen of its own, so hiding this one doesn't take it along.
void UniversityScreen::hideEvent(QHideEvent* event) {
  hideStars();
  ContentScreen::hideEvent(event);
}

// Each press closes one layer, the topmost first, and only a screen with nothing open is left.
// With the calculator open over the menu, the first press brings the menu back and the second
// leaves the screen.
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

// --- Helpers ----------------------------------------------------------------------------------------------

void UniversityScreen::setTitle(const std::string& text) {
  // The accessible name is set as well on each change, so that a screen reader doesn't go on
  // reading an earlier title.
  PanelSelTit->setText(Ui(text));
  PanelSelTit->setAccessibleName(Ui(text));
}

// Replaces the whole content of a list but doesn't show it; callers do that themselves.
void UniversityScreen::fillList(QListWidget* list, const std::vector<std::string>& lines) {
  list->clear();
  for (const std::string& line : lines) {
    auto* item = new QListWidgetItem(Shown(line), list);
    // The look comes from the raw line, because Shown has already dropped the "<" that marks a
    // bullet.
    item->setData(kLineLookRole, static_cast<int>(SelectionLook(line)));
    item->setSizeHint(QSize(0, kListItemHeight));
  }
  list->scrollToTop();
}

// Replaces the grid's rows and shows it. GridDegree isn't touched here, so each caller has to set
// it to the same number of rows, or a double click would read the degrees of the earlier content.
void UniversityScreen::fillGrid(const std::vector<GridRow>& rows) {
  GridNotas->clearContents();
  GridNotas->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    int col = 0;
    // The order fixes the columns: name in 0, mark in 1. BotImprimirClick reads them back the same
    // way.
    for (const std::string& cell : {rows[r].name, rows[r].mark}) {
      auto* item = new QTableWidgetItem(Shown(cell));
      // The unchanged text, with its leading mark and trailing blanks, for the printed report.
      item->setData(Qt::UserRole, QString::fromStdString(cell));
      item->setData(kLineLookRole, static_cast<int>(GridLook(cell)));
      GridNotas->setItem(static_cast<int>(r), col++, item);
    }
    // A name cut to its column (by its characters, or wider than the column) gives its whole name to
    // the pointer and to a screen reader.
    ExplainIfCut(GridNotas, static_cast<int>(r), 0, rows[r].whole.empty() ? Shown(rows[r].name) : Ui(rows[r].whole));
  }
  GridNotas->clearSelection();
  // Row -1 means no current cell, so the new content doesn't open with the row chosen in the old
  // one.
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
  // Looked up only after EnsureScreen, so that a map made just now is found; a null pointer is
  // skipped.
  if (app().services.starsMap) app().services.starsMap->ShowStars();
}

// The marks screen offers its panels; it is made the first time one is asked for.
CutoffMarksService* UniversityScreen::cutoffMarks() {
  EnsureScreen(app(), ScreenId::Form6);
  // May be null, so callers test it before asking for a panel.
  return app().services.cutoffMarks;
}

// Doesn't call EnsureScreen, unlike showStars: this runs on nearly every change of view and must
// not create the map just to hide it.
void UniversityScreen::hideStars() {
  if (app().services.starsMap) app().services.starsMap->HideStars();
}

bool UniversityScreen::eventFilterForMap(QObject* watched, QEvent* event) {
  if (watched == mapa) {
    if (event->type() == QEvent::MouseMove) {
      // The position is relative to the map label, which is what mapaMouseMove expects.
      const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
      mapaMouseMove(pos.x(), pos.y());
    } else if (event->type() == QEvent::Leave) {
      // Once the pointer has left the map no more moves arrive, so the name has to be taken away
      // here.
      PanelMapa->hide();
    }
  } else if (watched == degradeMapa2 && event->type() == QEvent::MouseMove) {
    PanelMapa->hide();
    PanelMenu2->hide();
    PanelMenu4->hide();
  }
  // Only watches: with false the event still reaches the widget, and clicks on the map keep
  // working.
  return false;
}

bool UniversityScreen::eventFilter(QObject* watched, QEvent* event) {
  // The base class sees the event whenever the map's filter hasn't consumed it, which at present
  // is each time.
  return eventFilterForMap(watched, event) || ContentScreen::eventFilter(watched, event);
}

}  // namespace brujula::gui
