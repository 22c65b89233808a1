#pragma once
// The guidance assistant: a guided path through the program for a student in ESO or in the
// Bachillerato. A start panel asks which; the chosen path plays an explanation in three steps with
// blinking arrows; clicking an arrow sends a small helicopter across to a group of buttons, each opening
// one of the program's screens, which then come back here. While it is in use the program is in guided
// mode; BotRetroAsis leaves it and goes back to the main menu.
// The program state comes before any Qt header: its text slots member is named like Qt's "slots" keyword.
#include "core/views/guidance/assistant_animation.h"
#include "gui/screens/common/content_screen.h"

#include <array>
#include <vector>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace brujula::gui {

class AssistantArrow;
class ChoicePanel;
class TiledPicture;

class GuidanceAssistantScreen : public ContentScreen {
  Q_OBJECT
 public:
  explicit GuidanceAssistantScreen(AppContext& app);

  void FormCreate();
  void FormActivate();

  void TiledBitmap2Click();  // ESO (also Panel2, BotEso, L41)
  void TiledBitmap1Click();  // Bachillerato (also Panel3, BotBachi, Lb1)
  void L41Click() { TiledBitmap2Click(); }
  void Lb1Click() { TiledBitmap1Click(); }
  void Image2Click() { ArrowClick(kArrowImage2); }
  void Image3Click() { ArrowClick(kArrowImage3); }
  void Image4Click() { ArrowClick(kArrowImage4); }
  void Image5Click() {}  // no control is attached to it
  void Image6Click() { ArrowClick(kArrowImage6); }
  void Image7Click() { ArrowClick(kArrowImage7); }
  void Image8Click() { ArrowClick(kArrowImage8); }

  void TimerComienzoTimer();
  void TimerMueTexFleESOTimer();
  void TimerMueTexFleBACHITimer();
  void TimerMueTexBotBACHITimer();
  void TimerVuelaTimer();
  void TimerVuela2Timer();

  void BGarantiaClick();
  void BDejarClick();
  void BotProfeClick();
  void BotProfeBClick();
  void CatTitClick();
  void CatTitBClick();
  void BtGMClick();
  void BcBachiClick();
  void BitiClick();
  void BitiBClick();
  void BiCarClick();
  void BFpTitGsAsisClick();
  void BConsejoAsisClick();
  void BotRetroAsisClick();

  void BotDiversiClick();
  void BotCerrarClick();
  void BotFPClick();
  void BotFP2Click();
  void BotCerrar2Click();

  // Stops every timer of the screen.
  void StopTimers();

  TiledPicture* Fondo = nullptr;
  QFrame* PInicio = nullptr;
  TiledPicture* TiledBitmap8 = nullptr;
  QFrame* Panel9 = nullptr;
  QLabel* Textoinicio = nullptr;
  ChoicePanel* Panel2 = nullptr;
  ChoicePanel* Panel3 = nullptr;
  QPushButton* BotEso = nullptr;
  QPushButton* BotBachi = nullptr;
  QPushButton* BotRetroAsis = nullptr;

  QFrame* PanelEso = nullptr;
  QLabel* L41 = nullptr;
  AssistantArrow* Image2 = nullptr;
  AssistantArrow* Image3 = nullptr;
  AssistantArrow* Image4 = nullptr;
  QLabel* he = nullptr;
  QFrame* p4 = nullptr;
  TiledPicture* TiledBitmap2 = nullptr;
  QLabel* LabelT1 = nullptr;
  QLabel* LabelT2 = nullptr;
  QLabel* LabelT3 = nullptr;
  QLabel* LabelCentro = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* texto4 = nullptr;
  QPushButton* BDejar = nullptr;
  QPushButton* BGarantia = nullptr;
  QPushButton* BotDiversi = nullptr;
  QPushButton* Biti = nullptr;
  QPushButton* BtGM = nullptr;
  QPushButton* CatTit = nullptr;
  QPushButton* BcBachi = nullptr;
  QPushButton* BotProfe = nullptr;
  QFrame* PanelDiversifi = nullptr;
  QListWidget* ListBox1 = nullptr;
  QPushButton* BotCerrar = nullptr;

  QFrame* PanelBachi = nullptr;
  QLabel* Lb1 = nullptr;
  AssistantArrow* Image6 = nullptr;
  AssistantArrow* Image7 = nullptr;
  AssistantArrow* Image8 = nullptr;
  QLabel* HeB = nullptr;
  QFrame* Pb = nullptr;
  TiledPicture* TiledBitmap1 = nullptr;
  QLabel* LabelT5 = nullptr;
  QLabel* LabelT6 = nullptr;
  QLabel* LabelT7 = nullptr;
  QLabel* LabelCentroB = nullptr;
  QFrame* Panel5 = nullptr;
  QLabel* TextoBa = nullptr;
  QPushButton* BotFP = nullptr;
  QPushButton* BotFP2 = nullptr;
  QPushButton* BiCar = nullptr;
  QPushButton* BFpTitGsAsis = nullptr;
  QPushButton* BitiB = nullptr;
  QPushButton* CatTitB = nullptr;
  QPushButton* BConsejoAsis = nullptr;
  QPushButton* BotProfeB = nullptr;
  QFrame* PanelFP2 = nullptr;
  QListWidget* ListFP2 = nullptr;
  QPushButton* BotCerrar2 = nullptr;

  QTimer* TimerComienzo = nullptr;
  QTimer* TimerMueTexFleESO = nullptr;
  QTimer* TimerMueTexFleBACHI = nullptr;
  QTimer* TimerMueTexBotBACHI = nullptr;
  QTimer* TimerVuela = nullptr;
  QTimer* TimerVuela2 = nullptr;

  // The path, the explanation step, the flight; startPending is the start flag the main menu sets.
  AssistantAnimation animation;

  // Arrow n (2 to 4, 6 to 8).
  AssistantArrow* arrow(int n) const;

 protected:
  // Closing the window leaves the assistant as its own exit does.
  bool FormCloseQuery() override;
  // Esc closes an open list panel, else leaves the assistant.
  void EscapePressed() override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The controls of one path.
  struct Path {
    QFrame* panel = nullptr;
    QLabel* title = nullptr;
    QFrame* explanation = nullptr;
    TiledPicture* tile = nullptr;
    std::array<QLabel*, 3> labels{};  // steps 1 to 3
    QLabel* centre = nullptr;
    QFrame* yellow = nullptr;
    QLabel* text = nullptr;
    std::array<AssistantArrow*, 3> arrows{};  // top first
    QLabel* heli = nullptr;
    std::vector<QPushButton*> buttons;
    QFrame* listPanel = nullptr;
    QListWidget* list = nullptr;
    QPushButton* close = nullptr;
    QTimer* explanationTimer = nullptr;
    QTimer* flightTimer = nullptr;
    QPushButton* button(const char* name) const;
  };
  struct PathLayout;

  void buildStartPanel();
  void buildPath(Path& p, const PathLayout& layout);
  void buildEsoPanel();
  void buildBachilleratoPanel();
  void buildTimers();
  QFrame* makePanel(QWidget* parent, const char* name, const QRect& geometry);
  QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry);
  QPushButton* makeButton(QWidget* parent, const char* name, const QRect& geometry, void (GuidanceAssistantScreen::*click)());
  QListWidget* makeList(QWidget* parent, const char* name);
  AssistantArrow* makeArrow(QWidget* parent, int n, const QRect& geometry);
  QLabel* makeExplanationLabel(QFrame* explanation, const char* name, int top);

  void ChoosePathClick(AssistantPath path);
  void ArrowClick(int n);
  void ExplanationTimer(AssistantPath path);
  void FlightTimer(AssistantPath path);
  Path& pathControls(AssistantPath path);
  // Stops the timers, prepares the target (made now if this is its first opening) and opens it from here.
  void OpenFromAssistant(ScreenId target, Preparation preparation);
  void showList(Path& p, const std::vector<std::string>& lines, const QPoint& at, int height);

  Path eso_;
  Path bachillerato_;
};

}  // namespace brujula::gui
