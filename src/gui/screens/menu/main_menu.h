#pragma once
// The main menu: the program's main window and hub. A wall of doors, each with a label naming an area of
// the program; a click plays the door opening and a zoom, then hides the menu and shows the area's
// screen. A girl walks in at start and greets the user from a speech bubble; a sign leads to the
// professional certificates; door 10 opens the language configuration; closing asks before ending.
// The program state comes before any Qt header: its text slots member is named like Qt's "slots" keyword.
#include "core/startup/program_state.h"
#include "core/views/menu/assistant.h"
#include "core/views/menu/menu_animation.h"
#include "gui/screens/common/app_context.h"

#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <array>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTimer;

namespace brujula::gui {

class GradientButton;
class ShadowLabel;
class MenuWall;
class ZoomSurface;

class MainMenu : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainMenu(AppContext& app);

  void FormCreate();
  void FormShow();
  // True when the window may close (the user confirmed leaving).
  bool FormCloseQuery();
  void FormKeyDown(int key);
  void BotRetroceClick();

  void LabelCarrerasClick();
  void LabelCatClick();
  void LabelFpSClick();
  void LabelItiClick();
  void LabelFPMClick();
  void LabelFPipClick();
  void LabelProfeClick();
  void LabelCuesBClick();
  void LabelCuesEClick();
  void LabelConfigClick();
  void LabelAsistenteClick();
  void LabelDejarClick();
  void ImageDejarMouseUp();
  // The search sign (and Ctrl+F): the search screen.
  void LabelBuscarClick();

  void LabelCarrerasMouseMove();
  void LabelCatMouseMove();
  void LabelFpSMouseMove();
  void LabelItiMouseMove();
  void LabelFPMMouseMove();
  void LabelFPipMouseMove();
  void LabelProfeMouseMove();
  void LabelCuesBMouseMove();
  void LabelCuesEMouseMove();
  void LabelConfigMouseMove();
  void LabelAsistenteMouseMove();
  void LabelDejarMouseMove();
  void mosaicoMouseMove();

  void pilotoTimer();
  void TimerPuertaTimer();
  void TimerZoomTimer();
  void TimerTextoTimer();

  void ButtonRetroConfClick();
  void ButtonGrabarClick();

  // Door n's label (1 to 11).
  QLabel* doorLabel(int door) const;
  // Whether the label shows its hint now (hints are turned off while its door opens).
  bool hintShown(const QWidget* control) const;
  // The wall rectangle being stretched by the zoom, empty when no zoom is drawn.
  QRect zoomRect() const;
  // True while a door plays its opening and zoom.
  bool doorOpening() const;
  // The door whose label or door lies under a point of the wall; 0 for none.
  int doorAt(const QPoint& at) const;

  QWidget* mosaico = nullptr;  // the door wall
  QLabel* LabelCarreras = nullptr;
  QLabel* LabelCat = nullptr;
  QLabel* LabelFpS = nullptr;
  QLabel* LabelIti = nullptr;
  QLabel* LabelFPM = nullptr;
  QLabel* LabelFPip = nullptr;
  QLabel* LabelProfe = nullptr;
  QLabel* LabelCuesB = nullptr;
  QLabel* LabelCuesE = nullptr;
  QLabel* LabelConfig = nullptr;
  QLabel* LabelAsistente = nullptr;
  QLabel* ImageDejar = nullptr;
  QLabel* LabelDejar = nullptr;
  QLabel* LabelBuscar = nullptr;
  GradientButton* BotRetroce = nullptr;
  ShadowLabel* LabelAno = nullptr;
  QLabel* Bocadillo1 = nullptr;
  QLabel* LabelBocadillo1 = nullptr;
  QLabel* labelBocadillo2 = nullptr;
  QLabel* anda = nullptr;
  QLabel* Imagefaraon = nullptr;
  QFrame* PanelConfig = nullptr;
  QFrame* PanelCofiIdioma = nullptr;
  QRadioButton* cas = nullptr;
  QRadioButton* cat = nullptr;
  QRadioButton* gal = nullptr;
  QRadioButton* eus = nullptr;
  QPushButton* ButtonGrabar = nullptr;
  QPushButton* ButtonRetroConf = nullptr;
  QLabel* Label12 = nullptr;
  QTimer* piloto = nullptr;
  QTimer* TimerPuerta = nullptr;
  QTimer* TimerZoom = nullptr;
  QTimer* TimerTexto = nullptr;

  std::vector<QImage> ImageList1;       // walking figure, also the help assistant's talking frames (shared)
  // The door opening, drawn the first time a door opens.
  const std::vector<QImage>& doorFrames();
  std::vector<QImage> ImageListPuerta;
  MenuAnimation animation;              // SelectedDoor, AnimFrame, ZoomStep, DoorX, DoorBaseY, DoorY

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  QLabel* makeDoorLabel(int door);
  void applyTexts();
  void setHint(QWidget* control, bool shown);
  void hideBubble();
  void DoorClick(int door);
  void DoorMouseMove(int door);
  void OpenDoorScreen(int door);
  // A click or key while a door opens: the door chosen (the one opening, or another clicked) opens at
  // once; the sign opens the certificates, the configuration door its panel.
  void AnimationInput(const QPoint* at);
  void OpenAtOnce(int door);
  // Back from a screen: the menu starts clean, with the focus on the door last opened.
  void ComeBack();
  void ShowLanguageChoice();
  bool DoorKey(QWidget* control, int key);
  void stopAnimations();
  void stopDoor();

  AppContext& app_;
  QScrollArea* scroll_ = nullptr;
  QWidget* client_ = nullptr;
  MenuWall* wall_ = nullptr;
  ZoomSurface* zoom_ = nullptr;
  std::array<QLabel*, 11> doors_{};
  QHash<const QWidget*, QString> hints_;
  QImage rotulon_;
  bool shownOnce_ = false;
  QWidget* lastOpened_ = nullptr;  // the door label or sign that opened the screen now shown
};

}  // namespace brujula::gui
