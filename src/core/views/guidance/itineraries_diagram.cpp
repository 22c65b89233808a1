#include "core/views/guidance/itineraries_diagram.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/tables/links.h"
#include "core/text/text.h"

namespace brujula {
namespace {

std::size_t Index(int n) { return static_cast<std::size_t>(n); }

constexpr Colour kBlack = 0x00000000;
constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kTextBlue = 0x00FF0000;
constexpr Colour kLineRed = 0x000000FF;

// The boxes of stage 0: (rows, columns).
constexpr std::array<std::array<int, 4>, 13> kBoxes = {{
    {1, 31, 4, 77},   {4, 27, 13, 30},  {4, 31, 13, 36},  {4, 37, 13, 49},  {4, 50, 13, 69},
    {15, 27, 35, 30}, {15, 31, 35, 36}, {15, 37, 35, 49}, {15, 50, 35, 69}, {15, 70, 35, 77},
    {36, 27, 44, 30}, {36, 31, 44, 73}, {36, 74, 44, 81},
}};

// The red line of stages 1 to 7 (design units) and the labels each stage writes beside it.
constexpr std::array<int, 8> kStageLineX = {0, 260, 312, 355, 420, 468, 516, 581};
const std::array<std::vector<int>, 8> kStageLabels = {{
    {}, {85}, {88}, {92, 93}, {94, 95, 96}, {97, 98, 99}, {106, 111}, {512, 554, 555},
}};
constexpr std::array<int, 8> kStageHelp = {0, 12, 13, 14, 15, 16, 17, 19};
// The top of each stage's first label, in pixels, and the distance between its labels.
constexpr std::array<int, 8> kStageLabelTops = {0, 143, 162, 288, 332, 398, 464, 531};
constexpr int kStageLabelSpacing = 22;

DiagramText Text(int row, int column, int dx, int dy, std::string text, Colour colour) {
  return {DiagramX(column) + dx, DiagramY(row) + dy, std::move(text), colour};
}

// Each character of the text on its own row, from `row` down, in column `column`.
void Vertical(DiagramDrawing& d, const std::string& text, int row, int column, Colour colour) {
  const std::size_t n = Utf8Length(text);
  for (std::size_t i = 0; i < n; ++i) {
    const std::string ch = Utf8Mid(text, i + 1, 1);
    if (ch != " ") d.texts.push_back(Text(row + static_cast<int>(i), column, 0, 3, ch, colour));
  }
}

DiagramLine Line(int x1, int y1, int x2, int y2, int width, Colour colour) {
  return {DiagramLineX(x1), DiagramLineY(y1), DiagramLineX(x2), DiagramLineY(y2), width, colour};
}

DiagramDrawing StepZero(const TextSlots& t) {
  DiagramDrawing d;
  for (const auto& b : kBoxes) {
    const std::vector<DiagramRect> box = DiagramBox(b[0], b[1], b[2], b[3]);
    d.rects.insert(d.rects.end(), box.begin(), box.end());
  }
  d.lines.push_back(Line(232, 300, 548, 300, 1, kBlack));
  d.texts.push_back(Text(2, 43, 0, -3, t(89), kBlack));
  Vertical(d, t(341) + " " + t(514), 4, 28, kTextBlue);
  d.texts.push_back(Text(19, 28, -5, 3, Utf8Left(t(87), 2), kTextBlue));
  d.texts.push_back(Text(29, 28, -5, -2, Utf8Left(t(86), 2), kTextBlue));
  d.texts.push_back(Text(36, 28, -5, 3, "4", kBlack));
  const std::string eso = Utf8Left(t(2), 3);
  for (int i = 0; i < 3; ++i) d.texts.push_back(Text(38 + i, 28, 0, 3, Utf8Mid(eso, Index(i + 1), 1), kTextBlue));
  d.texts.push_back(Text(42, 28, -5, 0, "3", kBlack));
  return d;
}

DiagramDrawing Stage(const TextSlots& t, int step) {
  DiagramDrawing d;
  const int x = kStageLineX[Index(step)];
  d.lines.push_back(Line(x, step == 7 ? 165 : 55, x, 440, 5, kLineRed));
  // The stage's labels sit right of its line, each on a height of its own so that none overlaps, below
  // the buttons of their part of the diagram (the top part, the middle part, the ESO part).
  const int left = DiagramX((DiagramLineX(x) - 40) / 10 + 1) + 2;
  const std::vector<int>& labels = kStageLabels[Index(step)];
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const std::string& text = t(labels[i]);
    // A label of exactly two characters is written in blue, like the stage codes of the first column.
    d.texts.push_back({left, kStageLabelTops[Index(step)] + kStageLabelSpacing * static_cast<int>(i), text,
                       Utf8Length(text) == 2 ? kTextBlue : kBlack});
  }
  return d;
}

std::string TrimmedInfoLine(const GuidanceTables& g, int line) {
  return TrimBlanks(Utf8Mid(g.InfoTable[Index(line)], 3, 58));
}

std::vector<std::string> InfoLines(const GuidanceTables& g, int block) {
  std::vector<std::string> lines;
  for (int line : InformationBlock(g, block)) lines.push_back(TrimmedInfoLine(g, line));
  return lines;
}

// A selection code as written in decimal: a level code and up to two group codes, then (from the fourth
// digit) a second level code and up to three group codes.
std::vector<std::string> SubjectLines(const GuidanceTables& g, int code) {
  const std::string digits = std::to_string(code);
  std::vector<std::string> lines;
  auto add = [&](std::string_view part) {
    if (part.empty()) return;
    for (int line : SubjectSelection(g, part[0], part.substr(1)))
      lines.push_back(TrimBlanks(Utf8Mid(g.SubjectTable[Index(line)], 3, 58)));
  };
  add(std::string_view(digits).substr(0, std::min<std::size_t>(3, digits.size())));
  if (digits.size() > 3) add(std::string_view(digits).substr(3));
  return lines;
}

struct TitledBlock {
  int button, block, title;
};
constexpr std::array<std::array<int, 2>, 12> kPlainBlocks = {{
    {3, 41}, {7, 42}, {8, 43}, {13, 44}, {14, 45}, {20, 46}, {38, 36}, {45, 34}, {46, 35}, {47, 37}, {48, 31}, {51, 30},
}};
constexpr std::array<TitledBlock, 17> kTitledBlocks = {{
    {4, 23, 72},  {9, 21, 72},  {10, 22, 72}, {15, 25, 72}, {16, 24, 72}, {21, 19, 72},
    {22, 26, 72}, {19, 15, 79}, {23, 10, 79}, {24, 11, 79}, {26, 12, 79}, {39, 16, 74},
    {40, 17, 74}, {42, 18, 107}, {44, 99, 107}, {49, 13, 107}, {50, 14, 107},
}};
struct SubjectButton {
  int button, code, title1, title2;
};
constexpr std::array<SubjectButton, 14> kSubjectButtons = {{
    {25, 2014038, 65, 0},   {27, 2054058, 59, 0},   {28, 2064058, 60, 0},  {29, 2034048, 99, 104},
    {30, 2044048, 99, 105}, {31, 1173048, 99, 105}, {32, 2074068, 99, 0},  {33, 1123038, 65, 0},
    {34, 1143058, 59, 0},   {35, 1153058, 60, 0},   {36, 1133048, 99, 104}, {37, 1163068, 99, 0},
    {41, 501, 118, 0},      {43, 502, 118, 0},
}};
constexpr std::array<std::array<int, 2>, 7> kReportButtons = {{{2, 8}, {5, 1}, {6, 3}, {11, 4}, {12, 5}, {17, 7}, {18, 6}}};

struct Branch {
  int button, title, degreeBranch, fpColumn;
};
constexpr std::array<Branch, 6> kBranches = {{
    {3, 65, 1, 7}, {7, 59, 1, 1}, {8, 60, 3, 3}, {13, 61, 4, 4}, {14, 62, 5, 5}, {20, 63, 2, 2},
}};

const Branch* BranchOf(int n) {
  for (const Branch& b : kBranches)
    if (b.button == n) return &b;
  return nullptr;
}

bool OffersMoreInformation(int n) {
  for (int b : {3, 7, 8, 13, 14, 20, 44, 46, 47, 48})
    if (b == n) return true;
  return false;
}

// Which box each button sits in (the index in kBoxes) and how many of the 50 buttons it holds.
constexpr std::array<std::array<int, 2>, 9> kButtonBoxes = {{
    {2, 2}, {3, 6}, {4, 8}, {6, 4}, {7, 8}, {8, 10}, {9, 4}, {11, 6}, {12, 2},
}};

// The branch of each printed summary: its button (the branch list's), first-year and second-year
// subject selections. Summary 2 is not used by any button.
struct ReportBranch {
  int report, button, firstYear, secondYear;
};
constexpr std::array<ReportBranch, 6> kReportBranches = {{
    {1, 7, 1143058, 2054058}, {3, 8, 1153058, 2064058}, {4, 13, 1133048, 2034048},
    {5, 14, 1173048, 2044048}, {6, 20, 1163068, 2074068}, {7, 3, 1123038, 2014038},
}};

void AppendBranchReport(const QuestionnaireSources& s, const ReportBranch& b, PrintLines& report) {
  const Branch* branch = BranchOf(b.button);
  if (!branch) return;
  const TextSlots& t = s.texts;
  report.bold.push_back(static_cast<int>(report.entries.size()));
  report.entries.push_back(TrimBlanks(t(branch->title)));
  report.entries.emplace_back();
  for (int code : {b.firstYear, b.secondYear}) {
    for (std::string& line : SubjectLines(s.guidance, code)) report.entries.push_back(std::move(line));
    report.entries.emplace_back();
  }
  for (int block : {41, 42, 43, 44, 45, 46})
    if (kPlainBlocks[Index(block - 41)][0] == b.button)
      for (std::string& line : InfoLines(s.guidance, block)) report.entries.push_back(std::move(line));
  report.entries.emplace_back();
  for (std::string& line : DiagramBranchList(s, b.button)) report.entries.push_back(std::move(line));
  report.entries.emplace_back();
}

}  // namespace

PrintLines DiagramReport(const QuestionnaireSources& s, int report) {
  PrintLines lines;
  for (const ReportBranch& b : kReportBranches)
    if (report == 8 || b.report == report) AppendBranchReport(s, b, lines);
  return lines;
}

int DiagramX(int column) { return 10 * column + 40; }
int DiagramY(int row) { return 15 * row - 15; }
int DiagramLineX(int x) { return static_cast<int>(std::nearbyint(1.25 * x)) + 48; }
int DiagramLineY(int y) { return y + 50; }

void DiagramDrawing::append(const DiagramDrawing& other) {
  rects.insert(rects.end(), other.rects.begin(), other.rects.end());
  lines.insert(lines.end(), other.lines.begin(), other.lines.end());
  texts.insert(texts.end(), other.texts.begin(), other.texts.end());
}

std::vector<DiagramRect> DiagramBox(int r1, int c1, int r2, int c2) {
  const int x1 = DiagramX(c1) - 1, y1 = DiagramY(r1) + 1, x2 = DiagramX(c2), y2 = DiagramY(r2);
  return {
      {x1 - 2, y1, x1, y2 + 2, kBlack},      {x1 - 2, y1 - 2, x2 + 2, y1, kBlack}, {x1, y1, x2, y2, ColorSage},
      {x1, y2, x2 + 3, y2 + 3, kWhite},      {x2, y1, x2 + 3, y2 + 3, kWhite},
  };
}

DiagramDrawing DiagramStep(const TextSlots& texts, int step) {
  if (step < 0) return {};
  if (step == 0) return StepZero(texts);
  if (step <= kLastDiagramStep) return Stage(texts, step);
  DiagramDrawing all = StepZero(texts);
  for (int s = 1; s <= kLastDiagramStep; ++s) all.append(Stage(texts, s));
  return all;
}

int DiagramStepHelp(int step) { return step >= 1 && step <= kLastDiagramStep ? kStageHelp[Index(step)] : 0; }

DiagramAdvance StartDiagram(DiagramState& state) {
  state.running = true;
  state.clicks = 0;
  return AdvanceDiagram(state);
}

DiagramAdvance AdvanceDiagram(DiagramState& state) {
  DiagramAdvance a;
  if (!state.running) return a;
  if (state.step < kLastDiagramStep) {
    a.drawStep = ++state.step;
    a.help = DiagramStepHelp(state.step);
    return a;
  }
  // The eighth click completes the diagram: the buttons it shows answer the next click.
  state.running = false;
  state.complete = true;
  a.showButtons = true;
  a.help = 9;
  return a;
}

void ResetDiagram(DiagramState& state) { state = DiagramState{}; }

std::string DiagramButtonName(int n) {
  if (n < kFirstDiagramButton || n > kLastDiagramButton) return {};
  // b1, B2, BitBtn3 to BitBtn7, BitBtn2, BitBtn8 to BitBtn44, BitBtn48, BitBtn45, BitBtn46, b48, BitBtn51.
  if (n == 2) return "b1";
  if (n == 3) return "B2";
  if (n <= 8) return "BitBtn" + std::to_string(n - 1);
  if (n == 9) return "BitBtn2";
  if (n <= 46) return "BitBtn" + std::to_string(n - 2);
  switch (n) {
    case 47: return "BitBtn48";
    case 48: return "BitBtn45";
    case 49: return "BitBtn46";
    case 50: return "b48";
    default: return "BitBtn51";
  }
}

namespace {

struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom excluded
  bool meets(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

}  // namespace

std::vector<DiagramPlace> DiagramButtonPlaces(const TextSlots& texts, const DiagramTextWidth& width, int textHeight) {
  const DiagramDrawing whole = DiagramStep(texts, 8);
  std::vector<Box> labels, lines;
  for (const DiagramText& t : whole.texts)
    if (!TrimBlanks(t.text).empty()) labels.push_back({t.x - 1, t.y - 1, t.x + width(t.text) + 3, t.y + textHeight + 1});
  for (const DiagramLine& l : whole.lines) {
    const int half = l.width / 2 + 2;
    lines.push_back({std::min(l.x1, l.x2) - half, std::min(l.y1, l.y2) - half, std::max(l.x1, l.x2) + half + 1,
                     std::max(l.y1, l.y2) + half + 1});
  }
  std::vector<DiagramPlace> places(Index(kLastDiagramButton + 1));
  constexpr int kGap = 2;  // between a button and anything else
  constexpr int kStep = 2;
  // The first place from the top left of `inside` whose button meets none of `taken`.
  auto firstClear = [](const Box& inside, const std::vector<const std::vector<Box>*>& taken, DiagramPlace& place) {
    for (int y = inside.top + kGap; y + kDiagramButtonSize + kGap <= inside.bottom; y += kStep)
      for (int x = inside.left + kGap; x + kDiagramButtonSize + kGap <= inside.right; x += kStep) {
        const Box button{x - kGap, y - kGap, x + kDiagramButtonSize + kGap, y + kDiagramButtonSize + kGap};
        const bool clear = std::all_of(taken.begin(), taken.end(), [&](const std::vector<Box>* boxes) {
          return std::none_of(boxes->begin(), boxes->end(), [&](const Box& t) { return t.meets(button); });
        });
        if (clear) {
          place = {x, y};
          return true;
        }
      }
    return false;
  };
  std::vector<Box> buttons;
  int n = kFirstDiagramButton;
  for (const auto& [boxIndex, count] : kButtonBoxes) {
    const auto& b = kBoxes[Index(boxIndex)];
    const Box inside{DiagramX(b[1]) + 2, DiagramY(b[0]) + 3, DiagramX(b[3]) - 1, DiagramY(b[2]) - 1};
    for (int k = 0; k < count; ++k, ++n) {
      // Clear of everything if the box has room; else over a line, never over a label or a button.
      DiagramPlace place{inside.left + kGap, inside.top + kGap};
      if (!firstClear(inside, {&labels, &lines, &buttons}, place)) firstClear(inside, {&labels, &buttons}, place);
      places[Index(n)] = place;
      buttons.push_back({place.x, place.y, place.x + kDiagramButtonSize, place.y + kDiagramButtonSize});
    }
  }
  return places;
}

DiagramContent DiagramButtonContent(const QuestionnaireSources& s, int n) {
  const GuidanceTables& g = s.guidance;
  const TextSlots& t = s.texts;
  DiagramContent c;
  c.moreInformation = OffersMoreInformation(n);
  for (const auto& [button, block] : kPlainBlocks)
    if (button == n) {
      c.kind = DiagramContentKind::Information;
      c.lines = InfoLines(g, block);
      return c;
    }
  for (const TitledBlock& b : kTitledBlocks)
    if (b.button == n) {
      c.kind = DiagramContentKind::Information;
      c.lines.push_back(TrimBlanks(t(b.title)));
      for (std::string& line : InfoLines(g, b.block)) c.lines.push_back(std::move(line));
      if (b.block == 99)
        for (int name : {92, 97, 100, 104, 105}) c.lines.push_back(TrimBlanks(t(name)));
      return c;
    }
  for (const SubjectButton& b : kSubjectButtons)
    if (b.button == n) {
      c.kind = DiagramContentKind::Subjects;
      if (b.code >= 1000) {
        c.lines.push_back(TrimBlanks(b.title2 ? t(b.title1) + " " + t(b.title2) : t(b.title1)));
        c.lines.emplace_back();
      }
      for (std::string& line : SubjectLines(g, b.code)) c.lines.push_back(std::move(line));
      return c;
    }
  for (const auto& [button, report] : kReportButtons)
    if (button == n) {
      c.kind = DiagramContentKind::Report;
      c.report = report;
      return c;
    }
  return {};
}

std::string DiagramButtonHint(const QuestionnaireSources& s, int n) {
  const DiagramContent c = DiagramButtonContent(s, n);
  if (c.kind == DiagramContentKind::Report) return TrimBlanks(s.texts(273));
  for (const std::string& line : c.lines)
    if (!line.empty()) return line;
  return {};
}

ListGeometry DiagramListGeometry(const DiagramContent& content, int n, DiagramPlace at, int width, int windowWidth,
                                 int windowHeight, bool openedFromAssistant) {
  ListGeometry g;
  g.left = at.x;
  g.top = at.y;
  g.width = std::clamp(width, 300, std::max(300, windowWidth - 60));
  if (content.kind == DiagramContentKind::Subjects)
    g.height = n <= 40 ? 225 : 150;
  else
    g.height = content.lines.size() > 8 ? 225 : 150;
  if (g.left + g.width > windowWidth - 30) g.left = windowWidth - 30 - g.width;
  g.animationSteps = g.height / 4;
  if (g.top + g.height > windowHeight - 40) {
    g.growsUpward = true;
    g.top -= 4 * g.animationSteps;
  }
  if (content.kind == DiagramContentKind::Information && content.moreInformation && !openedFromAssistant) {
    if (BranchOf(n)) g.height = 300;
    g.contextual = true;
    g.contextualLeft = g.left;
    g.contextualTop = g.top + g.height;
    g.contextualWidth = g.width - 53;
    g.closeLeft = g.contextualLeft + g.contextualWidth + 3;
    g.closeTop = g.contextualTop;
    return g;
  }
  g.closeLeft = g.left + g.width - 66;
  g.closeTop = g.top + g.height - 23;
  return g;
}

std::vector<std::string> DiagramBranchList(const QuestionnaireSources& s, int n) {
  const Branch* b = BranchOf(n);
  if (!b) return {};
  const TextSlots& t = s.texts;
  std::vector<std::string> lines = {TrimBlanks(t(58)), "-" + TrimBlanks(t(b->title)), TrimBlanks(t(168)),
                                    TrimBlanks(t(169)), "", TrimBlanks(t(170)), ""};
  const UniversityTables& u = s.university;
  const int degrees = std::min(u.DegreeCount, kMaxDegrees);
  for (int d = 1; d <= degrees; ++d)
    if (u.DegreeBranch[Index(d)] == b->degreeBranch) lines.push_back(TrimBlanks(u.DegreeNames[Index(d)]));
  lines.insert(lines.end(), {"", std::string(7, ' ') + std::string(12, '-'), "", TrimBlanks(t(171)), ""});
  const FpTables& fp = s.fp;
  const int titles = std::min(fp.ItineraryTitleCount, static_cast<int>(fp.ItineraryTitles.entries()) - 1);
  const char digit = static_cast<char>('0' + b->fpColumn);
  for (int line = 1; line <= titles; ++line) {
    const std::string& text = fp.ItineraryTitles[Index(line)];
    if (text.size() >= static_cast<std::size_t>(b->fpColumn) && text[Index(b->fpColumn - 1)] == digit)
      lines.push_back(TrimBlanks(Utf8Mid(text, 8, 43)));
  }
  return lines;
}

}  // namespace brujula
