// The itineraries diagram as data: cells and boxes, the stages and their advance, the buttons and what
// they open, where the list opens, and the branch lists.
#include <gtest/gtest.h>

#include <set>

#include "core/views/guidance/itineraries_diagram.h"
#include "guidance_fixture.h"

using namespace brujula;
using brujula::testing::GuidanceFixture;

TEST(DiagramGeometry, CellsBoxesAndLinesInDesignUnits) {
  EXPECT_EQ(DiagramX(31), 350);
  EXPECT_EQ(DiagramY(1), 0);
  EXPECT_EQ(DiagramY(4), 45);
  EXPECT_EQ(DiagramLineX(2), 50);   // 2.5 rounds to even
  EXPECT_EQ(DiagramLineX(6), 56);   // 7.5 rounds to even
  EXPECT_EQ(DiagramLineX(260), 373);
  EXPECT_EQ(DiagramLineY(440), 490);
  const std::vector<DiagramRect> box = DiagramBox(1, 31, 4, 77);
  ASSERT_EQ(box.size(), 5u);
  EXPECT_EQ(box[0].x1, 347);  // black left edge from x1 - 2
  EXPECT_EQ(box[2].x1, 349);
  EXPECT_EQ(box[2].y1, 1);
  EXPECT_EQ(box[2].x2, 810);
  EXPECT_EQ(box[2].y2, 45);
  EXPECT_EQ(box[2].colour, ColorSage);
  EXPECT_EQ(box[4].colour, 0x00FFFFFFu);
}

TEST(DiagramGeometry, StageZeroAndTheRedLinesOfTheStages) {
  GuidanceFixture f;
  const DiagramDrawing zero = DiagramStep(f.texts(), 0);
  EXPECT_EQ(zero.rects.size(), 13u * 5);
  ASSERT_EQ(zero.lines.size(), 1u);
  EXPECT_EQ(zero.lines[0].x1, DiagramLineX(232));
  EXPECT_EQ(zero.lines[0].y1, 350);
  EXPECT_EQ(zero.texts[0].text, "T89");
  EXPECT_EQ(zero.texts[0].x, DiagramX(43));
  EXPECT_EQ(zero.texts[0].y, DiagramY(2) - 3);
  const DiagramDrawing one = DiagramStep(f.texts(), 1);
  ASSERT_EQ(one.lines.size(), 1u);
  EXPECT_EQ(one.lines[0].width, 5);
  EXPECT_EQ(one.lines[0].colour, 0x000000FFu);
  EXPECT_EQ(one.lines[0].y1, 105);
  EXPECT_EQ(DiagramStep(f.texts(), 7).lines[0].y1, 215);
  const DiagramDrawing all = DiagramStep(f.texts(), 8);
  EXPECT_EQ(all.lines.size(), 8u);
  EXPECT_TRUE(DiagramStep(f.texts(), -1).rects.empty());
}

TEST(DiagramSteps, SevenClicksBuildTheStagesAndTheEighthCompletesTheDiagram) {
  DiagramState s;
  DiagramAdvance a = StartDiagram(s);
  EXPECT_EQ(a.drawStep, 0);
  EXPECT_TRUE(s.running);
  const std::vector<int> helps = {12, 13, 14, 15, 16, 17, 19};
  for (int click = 1; click <= 7; ++click) {
    a = AdvanceDiagram(s);
    EXPECT_EQ(a.drawStep, click);
    EXPECT_EQ(a.help, helps[static_cast<std::size_t>(click - 1)]);
    EXPECT_FALSE(a.showButtons);
    EXPECT_FALSE(s.complete);
  }
  a = AdvanceDiagram(s);  // the eighth click
  EXPECT_TRUE(a.showButtons);
  EXPECT_TRUE(s.complete);
  EXPECT_FALSE(s.running);
  EXPECT_EQ(a.help, 9);
  a = AdvanceDiagram(s);  // later clicks on the form change nothing
  EXPECT_EQ(a.help, 0);
  EXPECT_EQ(a.drawStep, -1);
  EXPECT_FALSE(a.showButtons);
  ResetDiagram(s);
  EXPECT_EQ(s.step, -1);
  EXPECT_FALSE(s.complete);
}

TEST(DiagramButtons, FiftyNamedButtonsClearOfTheLabelsAndOneAnother) {
  GuidanceFixture f;
  // Labels of some length, as a language with long words writes them.
  for (int n : {85, 88, 92, 93, 94, 95, 96, 97, 98, 99, 106, 111, 512, 554, 555})
    f.state.interfaceTexts.set(static_cast<std::size_t>(n), "Etiqueta larga " + std::to_string(n));
  f.state.textSlots.fill(f.state.interfaceTexts);
  const auto width = [](const std::string& text) { return 7 * static_cast<int>(Utf8Length(text)); };
  const std::vector<DiagramPlace> places = DiagramButtonPlaces(f.texts(), width, 15);
  ASSERT_EQ(places.size(), 52u);
  const DiagramDrawing whole = DiagramStep(f.texts(), 8);
  auto meets = [](int l1, int t1, int r1, int b1, int l2, int t2, int r2, int b2) {
    return l1 < r2 && l2 < r1 && t1 < b2 && t2 < b1;
  };
  std::set<std::string> names;
  for (int n = kFirstDiagramButton; n <= kLastDiagramButton; ++n) {
    names.insert(DiagramButtonName(n));
    const DiagramPlace p = places[static_cast<std::size_t>(n)];
    const int r = p.x + kDiagramButtonSize, b = p.y + kDiagramButtonSize;
    EXPECT_GE(p.y, 0) << n;
    EXPECT_LE(b, 768) << n;
    EXPECT_LE(r, 1024) << n;
    for (const DiagramText& t : whole.texts)
      EXPECT_FALSE(meets(p.x, p.y, r, b, t.x, t.y, t.x + width(t.text), t.y + 15)) << n << " over " << t.text;
    for (int m = kFirstDiagramButton; m < n; ++m) {
      const DiagramPlace q = places[static_cast<std::size_t>(m)];
      EXPECT_FALSE(meets(p.x, p.y, r, b, q.x, q.y, q.x + kDiagramButtonSize, q.y + kDiagramButtonSize)) << n << " " << m;
    }
  }
  EXPECT_EQ(names.size(), 50u);
  EXPECT_EQ(DiagramButtonName(2), "b1");
  EXPECT_EQ(DiagramButtonName(9), "BitBtn2");
  EXPECT_EQ(DiagramButtonName(46), "BitBtn44");
  EXPECT_EQ(DiagramButtonName(47), "BitBtn48");
  EXPECT_EQ(DiagramButtonName(50), "b48");
  EXPECT_EQ(DiagramButtonName(51), "BitBtn51");
  EXPECT_EQ(DiagramButtonName(52), "");
}

TEST(DiagramButtons, InformationBlocksSubjectSelectionsAndReports) {
  GuidanceFixture f;
  const std::vector<std::string> info = {"41  Primera", "41Segunda  ", " 9Otra", "19Del bloque 19"};
  for (std::size_t i = 0; i < info.size(); ++i) f.g.InfoTable.set(i + 1, PadToWidth(info[i], 60));
  f.g.InfoCount = 4;
  const std::vector<std::string> subjects = {"20Comun", "21Uno", "25Cinco", "40Optativa", "48Abierta", "45No",
                                             "501Cuarto"};
  for (std::size_t i = 0; i < subjects.size(); ++i) f.g.SubjectTable.set(i + 1, PadToWidth(subjects[i], 60));
  f.g.SubjectCount = static_cast<int>(subjects.size());

  const DiagramContent three = DiagramButtonContent(f.sources(), 3);
  EXPECT_EQ(three.kind, DiagramContentKind::Information);
  EXPECT_EQ(three.lines, std::vector<std::string>({"Primera", "Segunda"}));
  EXPECT_TRUE(three.moreInformation);
  EXPECT_EQ(DiagramButtonContent(f.sources(), 21).lines, std::vector<std::string>({"T72", "Del bloque 19"}));
  // 2014038: level 2 with groups 0 and 1, then level 4 with groups 0, 3 and 8.
  const DiagramContent subjectsOf25 = DiagramButtonContent(f.sources(), 25);
  EXPECT_EQ(subjectsOf25.kind, DiagramContentKind::Subjects);
  EXPECT_EQ(subjectsOf25.lines, std::vector<std::string>({"T65", "", "Comun", "Uno", "Optativa", "Abierta"}));
  EXPECT_EQ(DiagramButtonContent(f.sources(), 41).lines, std::vector<std::string>({"1Cuarto"}));
  EXPECT_EQ(DiagramButtonContent(f.sources(), 29).lines.front(), "T99 T104");
  EXPECT_EQ(DiagramButtonContent(f.sources(), 2).report, 8);
  EXPECT_EQ(DiagramButtonContent(f.sources(), 5).kind, DiagramContentKind::Report);
  EXPECT_EQ(DiagramButtonContent(f.sources(), 1).kind, DiagramContentKind::None);
  EXPECT_EQ(DiagramButtonHint(f.sources(), 3), "Primera");
}

TEST(DiagramList, HeightMovesLeftNearTheRightEdgeAndGrowsUpwardNearTheBottom) {
  DiagramContent eight{DiagramContentKind::Information, std::vector<std::string>(8, "x"), 0, false};
  DiagramContent nine{DiagramContentKind::Information, std::vector<std::string>(9, "x"), 0, false};
  const int n = 45;  // an information block without more information
  const DiagramPlace at{500, 300};
  EXPECT_EQ(DiagramListGeometry(eight, n, at, 300, 1024, 768, false).height, 150);
  const ListGeometry g = DiagramListGeometry(nine, n, at, 120, 1024, 768, false);
  EXPECT_EQ(g.height, 225);
  EXPECT_EQ(g.width, 300);  // never narrower than 300
  EXPECT_EQ(g.left, 500);
  EXPECT_EQ(g.top, 300);
  EXPECT_EQ(g.closeLeft, g.left + 300 - 66);
  EXPECT_EQ(g.closeTop, g.top + 225 - 23);
  // As wide as its longest line, within the window less 60 pixels.
  EXPECT_EQ(DiagramListGeometry(eight, n, at, 420, 1024, 768, false).width, 420);
  EXPECT_EQ(DiagramListGeometry(eight, n, at, 2000, 1024, 768, false).width, 964);
  // A narrow window: the list ends 30 pixels inside its right edge.
  const ListGeometry right = DiagramListGeometry(eight, n, at, 300, at.x + 200, 768, false);
  EXPECT_EQ(right.left + right.width, at.x + 200 - 30);
  const ListGeometry wide = DiagramListGeometry(eight, n, at, 600, 1024, 768, false);
  EXPECT_EQ(wide.left + wide.width, 1024 - 30);
  // A low window: it grows upward from its button, 4 pixels a step.
  const ListGeometry up = DiagramListGeometry(eight, n, at, 300, 1024, at.y + 100, false);
  EXPECT_TRUE(up.growsUpward);
  EXPECT_EQ(up.animationSteps, 37);
  EXPECT_EQ(up.top, at.y - 148);
  // Branch buttons: 300 high with the more-information button under the list.
  DiagramContent branch{DiagramContentKind::Information, {"a"}, 0, true};
  const ListGeometry b = DiagramListGeometry(branch, 7, at, 300, 1024, 768, false);
  EXPECT_EQ(b.height, 300);
  EXPECT_TRUE(b.contextual);
  EXPECT_EQ(b.contextualTop, b.top + 300);
  EXPECT_EQ(b.contextualWidth, 247);
  EXPECT_EQ(b.closeLeft, b.left + 250);
  EXPECT_FALSE(DiagramListGeometry(branch, 7, at, 300, 1024, 768, true).contextual);
}

TEST(DiagramList, TheBranchListHasItsDegreesAndTheTitlesOfItsItinerary) {
  GuidanceFixture f;
  f.addDegree("Grado A", 1, 0);
  f.addDegree("Grado B", 1, 0);
  f.u.DegreeBranch[1] = 1;
  f.u.DegreeBranch[2] = 3;
  f.fp.ItineraryTitles.set(1, PadToWidth("1 3    Titulo uno", 50));
  f.fp.ItineraryTitles.set(2, PadToWidth("  3    Titulo dos", 50));
  f.fp.ItineraryTitleCount = 2;
  const std::vector<std::string> seven = DiagramBranchList(f.sources(), 7);
  EXPECT_EQ(seven, std::vector<std::string>({"T58", "-T59", "T168", "T169", "", "T170", "", "Grado A", "",
                                             "       ------------", "", "T171", "", "Titulo uno"}));
  EXPECT_EQ(DiagramBranchList(f.sources(), 8).back(), "Titulo dos");
  EXPECT_TRUE(DiagramBranchList(f.sources(), 44).empty());
}

TEST(DiagramReports, ABranchSummaryHasItsHeadingSubjectsBlockAndDegrees) {
  GuidanceFixture f;
  f.g.InfoTable.set(1, PadToWidth("42Bloque de la rama", 60));
  f.g.InfoCount = 1;
  f.g.SubjectTable.set(1, PadToWidth("14Latin I", 60));
  f.g.SubjectTable.set(2, PadToWidth("25Economia", 60));
  f.g.SubjectCount = 2;
  const PrintLines one = DiagramReport(f.sources(), 1);  // the branch of button 7
  EXPECT_EQ(one.entries[0], "T59");
  EXPECT_EQ(one.bold, std::vector<int>({0}));
  EXPECT_EQ(one.entries[2], "Latin I");
  EXPECT_EQ(one.entries[4], "Economia");
  EXPECT_EQ(one.entries[6], "Bloque de la rama");
  EXPECT_EQ(one.entries[8], "T58");
  EXPECT_EQ(DiagramReport(f.sources(), 8).bold.size(), 6u);
  EXPECT_TRUE(DiagramReport(f.sources(), 2).entries.empty());
}
