// The university screen's views on small tables built in memory: universities of a degree grouped by
// region, requirements (full and short), degrees of a university (15 against 16, taught twice, a new
// name, double degrees), other studies, the branch lists and trees, cut-off thresholds and reports.
#include <gtest/gtest.h>

#include "core/tables/links.h"
#include "core/text/text.h"
#include "fixtures/degree_cells.h"
#include "core/views/university/branch_lists.h"
#include "core/views/university/cutoff_marks.h"
#include "core/views/university/degree_views.h"
#include "core/views/university/double_degrees.h"
#include "core/views/university/university_reports.h"

using namespace brujula;

namespace {

std::size_t I(int n) { return static_cast<std::size_t>(n); }

struct Fixture {
  ContentTables c;
  UniversityTables& u = c.university;
  TextSlots texts;

  Fixture() {
    LineTable t = MakeLongTextTable();
    for (int n = 1; n <= 1100; ++n) t.set(I(n), "T" + std::to_string(n));
    texts.fill(t);
    for (int r = 1; r <= 19; ++r) u.RegionTable.set(I(r), PadToWidth("00Region " + std::to_string(r), 55));
    u.RegionCount = 19;
  }
  int place(int region, const std::string& name) {
    const int p = ++u.PlaceCount;
    u.places.region[I(p)] = region;
    u.places.names.set(I(p), PadToWidth(name, 35));
    return p;
  }
  int degree(const std::string& name, int branch, int group = 0) {
    const int d = ++u.DegreeCount;
    u.DegreeNames.set(I(d), PadToWidth(name, 60));
    u.DegreeFacts[I(d)].Branch = branch;
    u.DegreeFacts[I(d)].Group = group;
    u.DegreeBranch[I(d)] = branch;
    return d;
  }
  // Places and marks of degree d, and the new-name numbers at those places.
  void teach(int d, const std::vector<int>& places, const std::vector<int>& marks,
             const std::vector<int>& names = {}) {
    fixtures::SetDegreeCell(u.DegreePlaces, d, places);
    fixtures::SetDegreeCell(u.DegreeMarks, d, marks);
    fixtures::SetDegreeCell(u.DegreePlaceNames, d, names.empty() ? std::vector<int>(places.size(), 0) : names);
  }
};

std::vector<std::string> Texts(const std::vector<GridRow>& rows, bool marks = false) {
  std::vector<std::string> out;
  for (const GridRow& r : rows) out.push_back(TrimTrailingSpaces(marks ? r.mark : r.name));
  return out;
}

}  // namespace

TEST(DegreeUniversities, GroupsPlacesByRegionAndSplitsTheMarkColumn) {
  Fixture f;
  const int a = f.place(5, "Uni A");
  const int b = f.place(2, "Uni B");
  const int c = f.place(5, "Uni C");
  const int d = f.degree("Medicina", 3);
  f.teach(d, {a, b, c, 99}, {65, 140, 10, 70});
  const DegreeUniversities view = DegreeUniversitiesLines(f.u, f.texts, d);
  ASSERT_EQ(view.lines.size(), 7u);
  EXPECT_EQ(view.lines[0], "-" + std::string(17, ' ') + "T593");
  EXPECT_EQ(view.lines[1], "Not.");
  EXPECT_EQ(TrimTrailingSpaces(view.lines[2]), "- Region 2");
  EXPECT_EQ(view.lines[3], "<" + PadToWidth("Uni B", 35) + "14,0");
  EXPECT_EQ(TrimTrailingSpaces(view.lines[4]), "- Region 5");
  EXPECT_EQ(view.lines[6], "<" + PadToWidth("Uni C", 35) + "  - ");
  // Place 99 points nowhere: it has no region, so no line.
  EXPECT_TRUE(view.regionHasPlaces[2] && view.regionHasPlaces[5]);
  EXPECT_FALSE(view.regionHasPlaces[1]);
  EXPECT_EQ(view.regionFirstLine[2], 4);
  EXPECT_EQ(view.regionFirstLine[5], 6);

  const std::vector<GridRow> grid = DegreeUniversitiesGrid(view);
  EXPECT_EQ(grid[0].name, view.lines[0]);
  EXPECT_EQ(grid[1].mark, "Not.");
  EXPECT_EQ(grid[3].name, "<" + PadToWidth("Uni B", 35));
  EXPECT_EQ(grid[3].mark, " 14,0");
  EXPECT_EQ(Texts(DegreeUniversitiesOfRegion(view, 5)), (std::vector<std::string>{"- Region 5", "<Uni A", "<Uni C"}));
  EXPECT_TRUE(DegreeUniversitiesOfRegion(view, 1).empty());
}

TEST(DegreeUniversities, ADegreeWithoutPlacesOrOutOfRangeShowsOnlyTheHeadings) {
  Fixture f;
  const int d = f.degree("Vacía", 1);
  for (int degree : {d, 0, 351, 7}) {
    const DegreeUniversities view = DegreeUniversitiesLines(f.u, f.texts, degree);
    EXPECT_EQ(view.lines.size(), 2u) << degree;
  }
}

TEST(Requirements, BuildsEveryStepForEachBranch) {
  Fixture f;
  for (int s = 1; s <= 30; ++s) f.u.SubjectNames.set(I(s), "S" + std::to_string(s));
  f.u.SubjectCount = 30;
  const int d = f.degree("Derecho", 3);
  f.u.DegreeFacts[I(d)].Subjects = {9, 13, 0, 0};
  f.teach(d, {1, 2}, {65, 75});
  const std::vector<std::string> lines = DegreeRequirementsLines(f.u, f.texts, d);
  const std::vector<std::string> expected = {
      "-     T277", "", "T674", "T721 7,0", "", "T723", "T724", "T517", "", "-  T725", "T726", "<  S9", "<  S13",
      "", "T727", "<  S16", "<  S15", "<  S18", "<  T729", "<  T728", "", "T730", "T731", "T732", "", "- T717",
      "T711", "T712", "T713", "T714", "T715"};
  EXPECT_EQ(lines, expected);
  const std::vector<std::string> shortForm = DegreeShortRequirementsLines(f.u, f.texts, d);
  EXPECT_EQ(shortForm, std::vector<std::string>(expected.begin(), expected.begin() + 22));
}

TEST(Requirements, SubjectFiftyEndsTheListAndTheBranchListShowsAll) {
  Fixture f;
  for (int s = 1; s <= 30; ++s) f.u.SubjectNames.set(I(s), "S" + std::to_string(s));
  f.u.SubjectCount = 30;
  const int d = f.degree("Química", 5);
  f.u.DegreeFacts[I(d)].Subjects = {50, 19, 11, 0};
  const std::vector<std::string> lines = DegreeShortRequirementsLines(f.u, f.texts, d);
  // No mark above 11: no statistics line.
  EXPECT_EQ(lines[3], "");
  const std::vector<std::string> tail(lines.begin() + 9, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"T726", "    T55", "", "T727", "<  S19", "<  S11", "<  S4", "", "T730"}));
  EXPECT_TRUE(DegreeRequirementsLines(f.u, f.texts, 0).empty());
}

TEST(Paragraphs, JoinTheLinesOfAParagraphOnly) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::string> paragraphs;
  };
  const Case cases[] = {
      // A heading, then its indented paragraph written in three lines.
      {{"Salidas:", "  Hospitales, consultas,", "  residencias y", "  docencia.", "Plan:"},
       {"Salidas:", "  Hospitales, consultas, residencias y docencia.", "Plan:"}},
      // A sentence cut in two lines without indentation; a full stop ends it.
      {{"Materias que ponderan: Dibujo", "II, Historia del Arte.", "Otra frase."},
       {"Materias que ponderan: Dibujo II, Historia del Arte.", "Otra frase."}},
      // A heading with a dash takes no line after it, and a dash line starts its own.
      {{"-Acceso", "Hace falta un grado", "o un titulo.", "- Otro", "  sangrado"},
       {"-Acceso", "Hace falta un grado o un titulo.", "- Otro", "  sangrado"}},
      // Blank lines stay, and a change of indentation starts a new paragraph.
      {{"uno", "", "dos", "   tres   "}, {"uno", "", "dos", "   tres"}},
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Paragraphs(c.lines), c.paragraphs);
}

TEST(Requirements, MarkStatistics) {
  struct Case {
    std::vector<int> marks;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {{10, 11}, {}},
      {{50, 55}, {"T720"}},
      // Average below 6, one mark above 6 and more than a fifth above 5.
      {{61, 51, 12, 12}, {"T720", "T722"}},
      {{61, 12, 12, 12, 12, 12}, {"T720"}},
      {{60, 60, 10}, {"T721 6,0"}},
      {{140, 100}, {"T721 12,0"}},
  };
  for (const Case& c : cases) {
    Fixture f;
    const int d = f.degree("X", 1);
    f.teach(d, std::vector<int>(c.marks.size(), 1), c.marks);
    EXPECT_EQ(MarkStatisticsLines(f.u, f.texts, d), c.lines) << c.marks.size();
  }
}

TEST(PlaceDegrees, FifteenStayUngroupedSixteenAreGroupedByBranch) {
  for (int count : {15, 16}) {
    Fixture f;
    const int p = f.place(1, "Uni");
    for (int k = 1; k <= count; ++k) {
      const int d = f.degree("Grado " + std::to_string(k), k % 2 == 0 ? 2 : 4);
      f.teach(d, {p}, {60 + k});
    }
    const PlaceDegrees view = PlaceDegreesLines(f.u, f.texts, p);
    if (count == 15) {
      ASSERT_EQ(view.lines.size(), 15u);
      EXPECT_EQ(view.lines[0], "<" + PadToWidth("Grado 1", 52) + " 6,1");
      EXPECT_EQ(view.lineDegree[0], 1);
    } else {
      ASSERT_EQ(view.lines.size(), 18u);
      EXPECT_EQ(view.lines[0], "-   T516     ");
      EXPECT_EQ(view.lineDegree[0], 0);
      EXPECT_EQ(view.lineDegree[1], 2);
      EXPECT_EQ(view.lines[9], "-   T518     ");
      EXPECT_EQ(view.lineDegree[10], 1);
    }
  }
}

TEST(PlaceDegrees, TaughtTwiceNewNamesAndDoubleDegrees) {
  Fixture f;
  const int p = f.place(1, "Uni");
  f.u.NewDegreeNames.set(3, PadToWidth("Nuevo nombre", 60));
  f.u.NewDegreeCount = 3;
  const int a = f.degree("Física", 1);
  const int b = f.degree("Matemáticas", 1);
  f.teach(a, {p, p}, {50, 10}, {0, 3});
  f.teach(b, {p}, {70}, {77});  // a new name pointing nowhere: an empty name
  f.u.DoubleGroupCount = 1;
  f.u.doubles.names.set(1, "Uni");
  f.u.doubles.groups[1].itemCount = 1;
  f.u.doubles.groups[1].items[1] = {a, b, "12,5"};
  const PlaceDegrees view = PlaceDegreesLines(f.u, f.texts, p);
  const std::vector<GridRow> grid = PlaceDegreesGrid(view);
  EXPECT_EQ(Texts(grid), (std::vector<std::string>{"<Física", "<Nuevo nombre", "<", "", "-                T242",
                                                   "Nuevo nombre", " +", "                 -----"}));
  EXPECT_EQ(Texts(grid, true), (std::vector<std::string>{"  5,0", "   -", "  7,0", "", "", " 12,5", "", ""}));
  EXPECT_EQ(view.lineDegree, (std::vector<int>{a, a, b, 0, 0, 0, 0, 0}));
  // Elsewhere the degree keeps its own name.
  EXPECT_EQ(TrimTrailingSpaces(DegreeName(f.u, a)), "Física");
}

TEST(PlaceDegrees, ANameCutToTheColumnKeepsItsWholeText) {
  Fixture f;
  const int p = f.place(1, "Uni");
  const std::string longName = "Grado en Ciencias de la Actividad Física y del Deporte";  // 54 characters
  const int a = f.degree(longName, 1);
  const int b = f.degree("Física", 1);
  f.teach(a, {p}, {50}, {0});
  f.teach(b, {p}, {60}, {0});
  const std::vector<GridRow> grid = PlaceDegreesGrid(PlaceDegreesLines(f.u, f.texts, p));
  ASSERT_EQ(grid.size(), 2u);
  EXPECT_EQ(grid[0].name, "<" + Utf8Left(longName, 51));
  EXPECT_EQ(grid[0].whole, longName);
  EXPECT_EQ(grid[1].whole, "");
}

TEST(OtherStudies, ChoiceOfEachLine) {
  Fixture f;
  const char* lines[] = {"- 1 Cursos", "- 2 Otros", "- 1 third", "   inerte", "- 3 Centros", "Estudios"};
  for (const char* l : lines) f.u.OtherStudies.set(I(++f.u.OtherStudyCount), l);
  const OtherStudyChoice expected[] = {OtherStudyChoice::CoursesPage,    OtherStudyChoice::TrainingPage,
                                       OtherStudyChoice::SportsDocument, OtherStudyChoice::Inert,
                                       OtherStudyChoice::CentresPage,    OtherStudyChoice::Subjects};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(OtherStudyChoiceOf(f.u, i), expected[i]) << i;
  f.c.fp.OtherStudySubjects.set(6, 1, "- Materias");
  f.c.fp.OtherStudySubjects.set(6, 2, "Lengua");
  f.c.fp.OtherStudySubjects.set(6, 4, "after one blank");
  EXPECT_EQ(OtherStudySubjectLines(f.c.fp, 6), (std::vector<std::string>{"- Materias", "Lengua", "", "after one blank"}));
  EXPECT_TRUE(OtherStudySubjectLines(f.c.fp, 99).empty());
}

TEST(BranchLists, GroupedFlatAndAllGrouped) {
  Fixture f;
  f.u.DegreeGroupNames.set(1, "Grupo A   ");
  f.u.DegreeGroupNames.set(2, "Grupo B");
  f.u.DegreeGroupCount = 2;
  f.degree("D1", 1, 2);
  f.degree("D2", 2, 1);
  f.degree("D3", 1, 0);
  f.degree("D4", 2, 0);
  f.u.DegreeNameVariants[2] = {5};
  const auto names = [](const std::vector<BranchRow>& rows) {
    std::vector<std::string> out;
    for (const BranchRow& r : rows) out.push_back(TrimTrailingSpaces(r.name) + r.variantMark);
    return out;
  };
  // A group with no degree of the branch leaves no heading; degrees without group are missing.
  EXPECT_EQ(names(BranchDegreeRows(f.u, 1)), (std::vector<std::string>{"Grupo B", "D1"}));
  EXPECT_EQ(names(BranchDegreeRows(f.u, 2)), (std::vector<std::string>{"D2+", "D4"}));
  EXPECT_EQ(names(BranchDegreeRows(f.u, kAllGroupedItem)), (std::vector<std::string>{"Grupo A", "D2+", "Grupo B", "D1"}));
  EXPECT_TRUE(BranchDegreeRows(f.u, 6)[0].heading);
  f.u.NewDegreeNames.set(5, "Otro");
  f.u.NewDegreeCount = 5;
  EXPECT_EQ(DegreeVariantsHint(f.u, f.texts, 2), "    T538\n-Otro\n");
  EXPECT_EQ(DegreeVariantsHint(f.u, f.texts, 1), "");
}

TEST(BranchLists, TreeArrangements) {
  Fixture f;
  f.u.DegreeGroupNames.set(1, "G1");
  f.u.DegreeGroupCount = 1;
  f.degree("Zoología", 1, 1);
  f.degree("Arte", 1, 0);
  f.degree("Biología", 1, 1);
  f.u.DegreeFacts[1].Area1 = 11;
  f.u.DegreeFacts[2].Area1 = 12;
  f.u.DegreeFacts[3].Area2 = 11;
  f.u.DegreeFacts[3].Area1 = 13;
  f.u.DegreeFacts[2].Professions = {4, 0, 0, 0};

  const std::vector<TreeNode> byGroup = DegreeTree(f.c, false, Arrangement::ByGroup);
  ASSERT_EQ(byGroup.size(), 2u);
  EXPECT_EQ(byGroup[0].text, "G1");
  EXPECT_EQ(byGroup[0].children.size(), 2u);
  EXPECT_EQ(TreeNodeDegrees(byGroup), (std::vector<int>{0, 1, 3, 2}));

  const std::vector<TreeNode> byArea = DegreeTree(f.c, false, Arrangement::ByArea);
  ASSERT_EQ(byArea.size(), 11u);
  // Area 12 joins area 11; area 13 is not shown.
  EXPECT_EQ(TreeNodeDegrees({byArea[10]}), (std::vector<int>{0, 1, 3, 2}));

  EXPECT_EQ(TreeNodeDegrees(DegreeTree(f.c, false, Arrangement::Alphabetical)), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(TreeNodeDegrees(DegreeTree(f.c, true, Arrangement::Alphabetical)), (std::vector<int>{2, 3, 1}));

  ProfessionsTables& p = f.c.professions;
  for (int a = 1; a <= 24; ++a) p.ActivityLines.set(I(a), (a == 2 ? "0200 Salud" : "99" + std::to_string(a) + "  Act"));
  p.ActivityLineCount = 24;
  p.ProfessionLines.set(1, "0100 0100 Uno");
  p.ProfessionLines.set(4, "0300 0200 Médico");
  p.ProfessionLineCount = 4;
  const std::vector<TreeNode> byActivity = DegreeTree(f.c, false, Arrangement::ByActivity);
  ASSERT_EQ(byActivity.size(), 22u);
  EXPECT_EQ(byActivity[1].text, "Salud");
  ASSERT_EQ(byActivity[1].children.size(), 1u);
  EXPECT_EQ(byActivity[1].children[0].degree, 2);
}

TEST(CutoffMarks, ThresholdsCountOnlyMarkedPlaces) {
  Fixture f;
  const int a = f.place(1, "A");
  const int b = f.place(1, "B");
  const int d1 = f.degree("Uno", 1);
  const int d2 = f.degree("Dos", 1);
  const int d3 = f.degree("Tres", 1);
  f.teach(d1, {a, b, a}, {60, 59, 10});
  f.teach(d2, {a}, {10});
  std::vector<int> twelve(12, b), marks = {60, 61, 80, 10, 20, 20, 20, 20, 20, 20, 20, 20, 20};
  twelve.push_back(a);
  f.teach(d3, twelve, marks);
  const std::vector<ThresholdRow> rows = ThresholdRows(f.u, 60);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].degree, d1);
  EXPECT_EQ(rows[0].count, " 1  ( 2)");
  EXPECT_EQ(rows[1].count, " 3  (12)");
  EXPECT_EQ(ThresholdPlaces(f.u, rows[0])[0].mark, " 6,0");
  EXPECT_EQ(ThresholdRows(f.u, 80).size(), 1u);
  EXPECT_TRUE(ThresholdRows(f.u, 100).empty());
  EXPECT_EQ(WeightingDocuments({{"b.Pdf", false}, {"a.PDF", false}, {"x.pdf", true}, {"c.txt", false}, {"pdf", false}}),
            (std::vector<std::string>{"a.PDF", "b.Pdf"}));
}

TEST(DoubleDegrees, ListsAndGrids) {
  Fixture f;
  const int a = f.degree("Derecho", 3);
  const int b = f.degree("ADE", 3);
  const int c = f.degree("Física", 1);
  f.u.DoubleGroupCount = 2;
  f.u.doubles.names.set(1, "Uni Uno");
  f.u.doubles.groups[1] = {};
  f.u.doubles.groups[1].code = 4;
  f.u.doubles.groups[1].itemCount = 1;
  f.u.doubles.groups[1].items[1] = {a, b, "11,0"};
  f.u.doubles.names.set(2, "Uni Dos");
  f.u.doubles.groups[2].code = 7;
  f.u.doubles.groups[2].itemCount = 1;
  f.u.doubles.groups[2].items[1] = {b, a, " -  "};

  std::vector<std::string> list;
  for (const DegreeItem& i : DoubleDegreeList(f.u, f.texts)) list.push_back(TrimTrailingSpaces(i.text));
  EXPECT_EQ(list, (std::vector<std::string>{"- T515", "- T516", "- T517", "Derecho", "ADE", "- T518", "- T519"}));

  // The second degree of an item lists the first as its partner.
  const std::vector<std::string> lines = DoubleDegreesOfDegreeLines(f.u, b);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], "        Uni Uno");
  EXPECT_EQ(TrimTrailingSpaces(lines[2]), " ADE. + Derecho");

  const DegreeDoublesGrid grid = DegreeDoublesGridOf(f.u, f.texts, a);
  EXPECT_EQ(grid.rows.size(), 7u);
  EXPECT_EQ(grid.rows[3].name, "- Uni Uno");
  EXPECT_EQ(grid.rows[4].name, "+ " + PadToWidth("ADE", 45));
  EXPECT_EQ(grid.rows[4].mark, " 11,0");
  EXPECT_TRUE(grid.regionHasPlaces[4] && grid.regionHasPlaces[7]);
  EXPECT_EQ(DegreeDoublesOfRegion(f.u, a, 7).size(), 2u);

  const DegreeDoublesGrid none = DegreeDoublesGridOf(f.u, f.texts, c);
  EXPECT_EQ(Texts(none.rows), (std::vector<std::string>{"     T242 de...", "- Física", "", "     T393"}));
  EXPECT_EQ(std::count(none.regionHasPlaces.begin(), none.regionHasPlaces.end(), true), 0);
}

TEST(UniversityReports, UniversityGridOfThirtyRowsPrintsThirtyOneLines) {
  Fixture f;
  const int p = f.place(1, "Uni");
  std::vector<GridRow> rows;
  for (int r = 0; r < 30; ++r) rows.push_back({"<Grado " + std::to_string(r), " 6,5"});
  rows[0] = {"-   Ciencias", "     "};
  rows[5] = {"                 -----", "     "};
  rows[6] = {"<" + std::string(51, 'x') + "y", " 7,0"};
  LineTable table = MakePrintTable();
  TitleLines titles;
  EXPECT_EQ(UniversityGridReport(f.u, f.texts, p, rows, table, titles), 31);
  EXPECT_EQ(TrimTrailingSpaces(table[0]), "T289: Uni");
  EXPECT_EQ(table[1], "    T48" + std::string(24, ' ') + "T296");
  EXPECT_EQ(table[8], "<" + std::string(49, 'x') + " 7,0");
  EXPECT_EQ(std::vector<int>(titles.entries.begin(), titles.entries.begin() + titles.count),
            (std::vector<int>{1, 2, 7}));
}

TEST(UniversityReports, DegreeReportSectionsAndTitle) {
  Fixture f;
  const int p = f.place(1, "Uni");
  const int d = f.degree("Grado", 2);
  const int longName = f.degree(std::string(50, 'L'), 2);
  f.teach(d, {p}, {65});
  LineTable table = MakePrintTable();
  TitleLines titles;
  const int n = DegreeReport(f.u, f.texts, d, {"perfil 1", "perfil 2"}, table, titles);
  EXPECT_EQ(TrimTrailingSpaces(table[0]), "T522: Grado");
  EXPECT_EQ(table[2], "Not.");
  EXPECT_EQ(table[5], "");
  EXPECT_EQ(table[6], "-     T277");
  EXPECT_EQ(std::vector<int>(titles.entries.begin(), titles.entries.begin() + titles.count), (std::vector<int>{2, 6}));
  EXPECT_EQ(table[I(n - 2)], std::string(13, ' ') + "T278");
  EXPECT_EQ(table[I(n)], "perfil 2");
  DegreeReport(f.u, f.texts, longName, {}, table, titles);
  EXPECT_EQ(TrimTrailingSpaces(table[0]), std::string(50, 'L'));
}

TEST(UniversityReports, TextOtherStudyAndDoubleDegreesReports) {
  Fixture f;
  LineTable table = MakePrintTable();
  TitleLines titles;
  EXPECT_EQ(TextReport("T551", {"- Uno", "dos", "-tres"}, table, titles), 3);
  EXPECT_EQ(titles.count, 2);
  const int a = f.degree("A", 1);
  const int b = f.degree("B", 1);
  f.u.DoubleGroupCount = 1;
  f.u.doubles.names.set(1, "U");
  f.u.doubles.groups[1].itemCount = 1;
  f.u.doubles.groups[1].items[1] = {a, b, "    "};
  EXPECT_EQ(DoubleDegreesReport(f.u, f.texts, a, table, titles), 2);
  EXPECT_EQ(titles.count, 0);
  EXPECT_EQ(TrimTrailingSpaces(table[0]), "T242: A");
  EXPECT_EQ(table[1], "        U");
}
