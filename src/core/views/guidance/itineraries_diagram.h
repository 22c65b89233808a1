#pragma once
// The itineraries diagram: its cell grid, the shapes and labels of each stage, the advance from stage to
// stage, the 50 buttons on its boxes with what each opens, the placement of the list they open, and the
// branch lists behind the more-information button. Plain data and arithmetic; the screen draws it.
#include <functional>
#include <string>
#include <vector>

#include "core/tables/constants.h"
#include "core/views/guidance/questionnaire_scoring.h"
#include "core/views/guidance/result_file.h"

namespace brujula {

constexpr int kDiagramButtons = 50;
constexpr int kFirstDiagramButton = 2;  // buttons are numbered 2 to 51
constexpr int kLastDiagramButton = 51;
constexpr int kLastDiagramStep = 7;

// Column c is x = 10c + 40, row r is y = 15r - 15.
int DiagramX(int column);
int DiagramY(int row);
// A point of the lines in design units: (1.25 x rounded half to even + 48, y + 50).
int DiagramLineX(int x);
int DiagramLineY(int y);

struct DiagramRect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // corners of a filled rectangle
  Colour colour = 0;
};
struct DiagramLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // in pixels
  int width = 1;
  Colour colour = 0;
};
struct DiagramText {
  int x = 0, y = 0;  // top left in pixels
  std::string text;
  Colour colour = 0;
};
struct DiagramDrawing {
  std::vector<DiagramRect> rects;
  std::vector<DiagramLine> lines;
  std::vector<DiagramText> texts;
  void append(const DiagramDrawing& other);
};

// A box from (row r1, column c1) to (row r2, column c2): black edge left and top, the sage box, white
// edge bottom and right.
std::vector<DiagramRect> DiagramBox(int r1, int c1, int r2, int c2);
// What stage `step` adds (0: the boxes and their labels; 1 to 7: a red line and its labels); 8 and above
// give the whole diagram.
DiagramDrawing DiagramStep(const TextSlots& texts, int step);
// The help message shown with stage `step` (1 to 7), 0 for none.
int DiagramStepHelp(int step);

struct DiagramState {
  int step = -1;
  bool running = false;
  bool complete = false;
  bool contentOpen = false;
  int clicks = 0;
  int lastButton = 0;
};
// What one advance asks of the screen.
struct DiagramAdvance {
  int drawStep = -1;     // stage to draw, -1 for none
  int help = 0;          // help message to show, 0 for none
  bool showButtons = false;
};
// Starts the diagram (BotItinerariosClick) and draws stage 0.
DiagramAdvance StartDiagram(DiagramState& state);
// One click or key while the diagram is being built; the eighth completes it and shows its buttons.
DiagramAdvance AdvanceDiagram(DiagramState& state);
// Back to "not built".
void ResetDiagram(DiagramState& state);

// The objectName of diagram button n (2 to 51): b1, B2, BitBtn3 ... BitBtn51.
std::string DiagramButtonName(int n);
constexpr int kDiagramButtonSize = 28;
struct DiagramPlace {
  int x = 0, y = 0;  // the button's top left, in pixels
};
// A label's width in pixels in the font the screen writes it with.
using DiagramTextWidth = std::function<int(const std::string&)>;
// Where the 50 buttons sit (entry n is button n, 2 to 51): each inside its box, filling it from the top
// left, clear of the stage labels (`textHeight` high), of the lines and of one another, so that every
// label, line and button of the whole diagram can be seen. A button with no clear place left in its box
// takes the box's first place.
std::vector<DiagramPlace> DiagramButtonPlaces(const TextSlots& texts, const DiagramTextWidth& width, int textHeight);

enum class DiagramContentKind { None, Information, Subjects, Report };
struct DiagramContent {
  DiagramContentKind kind = DiagramContentKind::None;
  std::vector<std::string> lines;  // trimmed of leading and trailing blanks
  int report = 0;                  // printed report 1 to 8
  bool moreInformation = false;    // the more-information button is offered under the list
};
// What button n opens.
DiagramContent DiagramButtonContent(const QuestionnaireSources& s, int n);
// The button's hint: the first line of what it opens (the report's heading for a printed summary).
std::string DiagramButtonHint(const QuestionnaireSources& s, int n);

struct ListGeometry {
  int left = 0, top = 0, width = 300, height = 150;
  bool growsUpward = false;
  int animationSteps = 0;  // squares of 4 x i pixels, i = 1 to this
  int closeLeft = 0, closeTop = 0;  // BotCerrarV
  bool contextual = false;          // botContextual under the list
  int contextualLeft = 0, contextualTop = 0, contextualWidth = 0;
};
// Where the list of button n, sitting at `at`, opens in a window of the given size: `width` wide (at least
// 300, as its longest line needs; never wider than the window less 60).
ListGeometry DiagramListGeometry(const DiagramContent& content, int n, DiagramPlace at, int width, int windowWidth,
                                 int windowHeight, bool openedFromAssistant);

// The list behind the more-information button of buttons 3, 7, 8, 13, 14 and 20: the degrees of the
// branch and the higher-grade titles of its itinerary. Empty for other buttons.
std::vector<std::string> DiagramBranchList(const QuestionnaireSources& s, int n);

// Printed summary r (1 to 8): for one branch its heading, the subjects of its first and second year,
// its information block and its degree and title list; summary 8 holds every branch. Empty outside.
PrintLines DiagramReport(const QuestionnaireSources& s, int report);

}  // namespace brujula
