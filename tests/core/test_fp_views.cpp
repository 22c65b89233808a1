// The FP lists, the places machinery and the FP reports on small tables built in memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/data_context.h"
#include "core/text/text.h"
#include "core/views/fp/fp_animation.h"
#include "core/views/fp/fp_basic.h"
#include "core/views/fp/fp_places.h"
#include "core/views/fp/fp_print.h"
#include "core/views/fp/fp_questionnaire.h"
#include "core/views/fp/fp_titles.h"

using namespace brujula;

namespace {

TextSlots NumberedTexts() {
  LineTable table = MakeLongTextTable();
  for (std::size_t n = 1; n < table.entries(); ++n) table.set(n, "T" + std::to_string(n));
  TextSlots slots;
  slots.fill(table);
  return slots;
}

// A centre line: province letter, town (17), centre (26), the area column, a telephone.
std::string Centre(char letter, const std::string& town, const std::string& centre, const std::string& phone = "911000000") {
  return std::string(1, letter) + PadToWidth(town, 17) + PadToWidth(centre, 27) + phone;
}

struct Places : ::testing::Test {
  UniversityTables u;
  FpTables fp;
  GuidanceTables g;
  TextSlots texts = NumberedTexts();
  // Titles offered per grade, file and centre line.
  std::array<std::array<std::vector<std::vector<int>>, 4>, 3> offers;

  Places() {
    // Region r starts at v: region 1 has positions 2 and 3 ("37", "38"), region 2 position 4 ("39"), region r
    // from 3 on position r + 2, region 19 position 21 ("21").
    u.RegionCount = 21;
    for (int r = 1; r <= 19; ++r) {
      const int v = r == 1 ? 1 : r + 1;
      std::string v2 = std::to_string(v);
      if (v2.size() < 2) v2 = " " + v2;
      u.RegionTable.set(static_cast<std::size_t>(r), v2 + "Region " + std::to_string(r));
    }
    u.RegionTable.set(20, " 1Province A");
    u.RegionTable.set(21, " 1Province B");
    for (auto& grade : offers)
      for (auto& file : grade) file.assign(kCentreRecords + 1, {});
  }
  void addCentre(int file, const std::string& line) {
    const int n = ++u.PlaceListCounts[static_cast<std::size_t>(file - 1)];
    u.PlaceLists[static_cast<std::size_t>(file - 1)].set(static_cast<std::size_t>(n), line);
  }
  void offer(FpGrade grade, int file, int line, std::vector<int> titles) {
    offers[static_cast<std::size_t>(grade)][static_cast<std::size_t>(file - 1)][static_cast<std::size_t>(line)] = titles;
    writeOffers();
  }
  void writeOffers() {
    for (int grade = 0; grade < 3; ++grade) {
      auto& blocks = grade == 0 ? fp.HigherPlaceTitles : grade == 1 ? fp.MiddlePlaceTitles : fp.BasicPlaceTitles;
      for (int file = 0; file < 4; ++file) {
        std::string bytes;
        for (int m = 1; m <= kCentreRecords; ++m) {
          const auto& t = offers[static_cast<std::size_t>(grade)][static_cast<std::size_t>(file)][static_cast<std::size_t>(m)];
          AppendInt32LE(bytes, static_cast<std::int32_t>(t.size()));
          for (int k = 0; k < 25; ++k) AppendInt32LE(bytes, k < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(k)] : 0);
        }
        blocks[static_cast<std::size_t>(file)].assign(bytes);
      }
    }
  }
  void middleTitles(std::initializer_list<std::string> lines) {
    int n = 0;
    for (const auto& line : lines) fp.MiddleTitles.Titles.set(static_cast<std::size_t>(++n), line);
    fp.MiddleTitles.Count = n;
  }
  FpPlaces places(FpGrade grade) const { return {u, fp, grade}; }
  // Province "37": file 3, letter 7.
  static PlaceSelection Province37() { return {ProvinceAt(1, 1, FpGrade::Middle)}; }
};

TEST_F(Places, ConsecutiveCentresOfOneTownGiveOneTownItem) {
  addCentre(3, Centre('7', "Avila", "IES Uno"));
  addCentre(3, Centre('7', "Avila", "IES Dos"));
  addCentre(3, Centre('7', "Burgos", "IES Tres"));
  addCentre(3, Centre('7', "Avila", "IES Cuatro"));
  addCentre(3, Centre('8', "Cadiz", "IES Cinco"));
  for (int m = 1; m <= 5; ++m) offer(FpGrade::Middle, 3, m, {1});
  const auto towns = TownItems(places(FpGrade::Middle), Province37().province, false);
  ASSERT_EQ(towns.size(), 3u);
  EXPECT_EQ(TrimTrailingSpaces(towns[0].name), "Avila");
  EXPECT_EQ(towns[0].firstLine, 1);
  EXPECT_EQ(TrimTrailingSpaces(towns[1].name), "Burgos");
  EXPECT_EQ(towns[2].firstLine, 4);
}

TEST_F(Places, ACentreWithTitlesOnlyInAnotherGradeShowsOnlyInAllGrades) {
  middleTitles({"-Family", "Gestion"});
  fp.HigherTitles.Titles.set(1, "Direccion");
  fp.HigherTitles.Count = 1;
  addCentre(3, Centre('7', "Avila", "IES Uno", "920111222"));
  addCentre(3, Centre('7', "Avila", "IES Dos", "920333444"));
  offer(FpGrade::Middle, 3, 1, {2});
  offer(FpGrade::Higher, 3, 2, {1});

  EXPECT_EQ(TownItems(places(FpGrade::Middle), Province37().province, false).size(), 1u);
  PlaceSelection s = Province37();
  CentresGrid grid = BuildCentresGrid(places(FpGrade::Middle), s, {"B/C "});
  ASSERT_EQ(grid.rows.size(), 3u);  // place row, title row, empty row; IES Dos left out
  EXPECT_EQ(grid.rows[0].text, "-" + PadToWidth("Avila", 17) + PadToWidth("IES Uno", 27));
  EXPECT_EQ(grid.rows[0].phone, "920111222");
  EXPECT_EQ(TrimTrailingSpaces(grid.rows[1].text), "Gestion");
  EXPECT_EQ(grid.rows[1].title, 2);
  EXPECT_EQ(grid.rows[2].text, "");

  s.allGrades = true;
  grid = BuildCentresGrid(places(FpGrade::Middle), s, {"B/C "});
  std::vector<std::string> texts;
  for (const auto& row : grid.rows) texts.push_back(TrimTrailingSpaces(row.text));
  EXPECT_EQ(texts, (std::vector<std::string>{"-Avila            IES Uno", "GM Gestion", " -----", "",
                                             "-Avila            IES Dos", "GS Direccion", " -----", ""}));
  EXPECT_EQ(grid.rows[1].title, 0);
}

TEST_F(Places, TitleNumbersOutsideTheListShowNothing) {
  middleTitles({"-Family", "Gestion"});
  addCentre(3, Centre('7', "Avila", "IES Uno"));
  addCentre(3, Centre('7', "Avila", "IES Dos"));
  offer(FpGrade::Middle, 3, 1, {99, -4});
  offer(FpGrade::Middle, 3, 2, {2, 171});
  const CentresGrid grid = BuildCentresGrid(places(FpGrade::Middle), Province37(), {});
  ASSERT_EQ(grid.rows.size(), 3u);  // IES Uno has only unknown titles: nothing of it is listed
  EXPECT_EQ(grid.rows[1].title, 2);
  EXPECT_TRUE(RegionCentreRows(places(FpGrade::Middle), 1, 171).size() == 3u);  // listed, as the data says
  EXPECT_TRUE(BuildCentresGrid(places(FpGrade::Middle), {ProvinceAt(1, 9, FpGrade::Middle)}, {}).rows.empty());
}

TEST_F(Places, TheGridScrollsToTheChosenTownAndNeverEndsWithALonePlaceRow) {
  middleTitles({"-Family", "Gestion"});
  addCentre(3, Centre('7', "Avila", "IES Uno"));
  addCentre(3, Centre('7', "Burgos", "IES Dos"));
  addCentre(3, Centre('7', "Burgos", "IES Tres"));
  offer(FpGrade::Middle, 3, 1, {2});
  offer(FpGrade::Middle, 3, 2, {2});
  PlaceSelection s = Province37();
  s.townLine = 2;
  const CentresGrid grid = BuildCentresGrid(places(FpGrade::Middle), s, {});
  ASSERT_EQ(grid.rows.size(), 6u);
  EXPECT_EQ(grid.topRow, 3);
  EXPECT_EQ(grid.rows.back().text, "");
  EXPECT_EQ(grid.rows[grid.rows.size() - 3].text.substr(0, 7), "-Burgos");
}

TEST_F(Places, ProvincesOfARegionAndRegionNineteen) {
  const RegionProvinceSet one = ProvincesOf(u, 1);
  EXPECT_EQ(one.codes, (std::vector<std::string>{"37", "38"}));
  EXPECT_EQ(one.count(), 2);
  EXPECT_EQ(TrimTrailingSpaces(one.shortNames[1]), "Province B");
  const RegionProvinceSet last = ProvincesOf(u, 19);
  EXPECT_EQ(last.codes, std::vector<std::string>{"21"});
  EXPECT_EQ(last.count(), 1);
  EXPECT_EQ(TrimTrailingSpaces(last.names[0]), "Region 19");
  EXPECT_TRUE(ProvincesOf(u, 0).codes.empty());
  EXPECT_TRUE(ProvincesOf(u, 20).codes.empty());
}

TEST_F(Places, ProvinceChoicesLongNamesAndTheBasicGradesBarcelona) {
  struct Case {
    int v, p;
    FpGrade grade;
    std::string code;
    bool longNames;
  };
  for (const Case& c : std::vector<Case>{{33, 2, FpGrade::Middle, "45", true},
                                        {33, 3, FpGrade::Middle, "4A", true},
                                        {33, 3, FpGrade::Basic, "45", true},
                                        {1, 1, FpGrade::Middle, "37", false},
                                        {12, 2, FpGrade::Higher, "1J", true}}) {
    const ProvinceChoice choice = ProvinceAt(c.v, c.p, c.grade);
    EXPECT_TRUE(choice.valid);
    EXPECT_EQ(choice.code, c.code);
    EXPECT_EQ(choice.longNames, c.longNames) << c.code;
    EXPECT_EQ(choice.file, c.code[0] - '0');
  }
  EXPECT_FALSE(ProvinceAt(1, 0, FpGrade::Middle).valid);
  EXPECT_FALSE(ProvinceAt(65, 1, FpGrade::Middle).valid);
  // Long names: the town is the first 35 characters.
  addCentre(4, std::string("5") + PadToWidth("Barcelona ciudad muy larga del todo", 44) + "933000000");
  offer(FpGrade::Middle, 4, 1, {1});
  const auto towns = TownItems(places(FpGrade::Middle), ProvinceAt(33, 2, FpGrade::Middle), false);
  ASSERT_EQ(towns.size(), 1u);
  EXPECT_EQ(towns[0].name, "Barcelona ciudad muy larga del todo");
}

TEST_F(Places, DistrictsComarcasAndZones) {
  EXPECT_EQ(DistrictAtPosition(0), 42);
  EXPECT_EQ(DistrictAtPosition(4), 0);
  EXPECT_EQ(DistrictAtPosition(5), 47);
  fp.comarcas.names.set(3, "Alt Camp");
  fp.comarcas.shortCodes.set(3, "5c");
  fp.CentreCodeLu4[1] = "5c";
  fp.CentreCodeLu4[2] = "5d";
  fp.CentreCodeLu4[3] = "5c";
  for (int m = 1; m <= 3; ++m) addCentre(4, Centre('5', "Valls", "IES " + std::to_string(m)));
  PlaceSelection s;
  s.catalonia = true;
  s.comarca = 3;
  EXPECT_EQ(CandidateCentres(places(FpGrade::Middle), s), (std::vector<int>{1, 3}));
  s.comarca = 4;  // a comarca without a code matches no centre
  EXPECT_TRUE(CandidateCentres(places(FpGrade::Middle), s).empty());
  EXPECT_EQ(ComarcaCaption(fp, 3), "Alt Camp");
  EXPECT_EQ(ComarcaCaption(fp, 42), "");
  EXPECT_EQ(RegionCaption(u, 2), "Region 2");
  EXPECT_EQ(RegionCaption(u, 20), "");
}

TEST_F(Places, RegionCentresOfATitleProvinceByProvince) {
  addCentre(3, Centre('7', "Avila", "IES Uno", "920111222"));
  addCentre(3, Centre('8', "Leon", "IES Dos", "987000111"));
  addCentre(3, Centre('8', "Leon", "IES Tres", "987000222"));
  offer(FpGrade::Middle, 3, 2, {5});
  offer(FpGrade::Middle, 3, 3, {5, 6});
  const auto rows = RegionCentreRows(places(FpGrade::Middle), 1, 5);
  ASSERT_EQ(rows.size(), 4u);  // Province A has no centre for the title: no header for it
  EXPECT_EQ(rows[0].text, "- " + PadToWidth("Province B", 35) + std::string(8, ' '));
  EXPECT_TRUE(rows[0].header);
  EXPECT_EQ(rows[1].phone, "987000111");
  EXPECT_EQ(rows[3].text, std::string(61, ' '));
  EXPECT_TRUE(RegionCentreRows(places(FpGrade::Middle), 1, 7).empty());
  const auto regions = RegionsOfferingTitle(places(FpGrade::Middle), 6);
  EXPECT_TRUE(regions[1]);
  EXPECT_FALSE(regions[2]);
  EXPECT_FALSE(RegionsOfferingTitle(places(FpGrade::Higher), 6)[1]);
}

TEST(FpMarkers, PulseOneTwoThreeWithTheColoursOfThePreviousTick) {
  MarkerState m;
  std::vector<int> radii;
  std::vector<Colour> fills;
  for (int i = 0; i < 4; ++i) {
    const MarkerTick t = StepMarkers(m);
    radii.push_back(t.a);
    fills.push_back(t.fill);
  }
  EXPECT_EQ(radii, (std::vector<int>{1, 2, 3, 1}));
  EXPECT_EQ(fills, (std::vector<Colour>{ColorWhite, 0x00FFFF, 0x800000, 0x000080}));
  int n = 0;
  std::vector<bool> shown;
  BlinkTick b;
  do shown.push_back((b = StepBlink(n)).shown);
  while (!b.stop);
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, true, false, true, false, true}));
  EXPECT_EQ(n, 0);
}

struct Titles : Places {
  Titles() {
    middleTitles({"-Uno", "T1", "-Dos", "T2a", "T2b", "-|Tres", "T3", "-|Cuatro", "T4"});
    fp.MiddleTitles.HeadCount = 4;
    fp.MiddleTitles.HeadLines = {0, 1, 3, 6, 8};
    const char* heads[] = {"", "Uno", "Dos", "|Tres", "|Cuatro"};
    for (int h = 1; h <= 4; ++h) fp.MiddleTitles.FamilyHeads.set(static_cast<std::size_t>(h), heads[h]);
    fp.MiddleTitles.FirstBarHead = 2;
    fp.MiddleFamilyGroups[6] = {{2, 1, 0}, "Seis"};
    fp.MiddleFamilyGroups[1] = {{2, 0, 0}, "Uno"};
  }
};

TEST_F(Titles, GroupSixListsItsFamiliesThenEveryBarHead) {
  const auto items = GroupFamilies(fp, FpGrade::Middle, 6, "Back");
  std::vector<std::string> texts;
  std::vector<int> heads;
  for (const auto& i : items) texts.push_back(i.text), heads.push_back(i.head);
  EXPECT_EQ(texts, (std::vector<std::string>{"Back", "Dos", "Uno", "Tres", "Cuatro"}));
  EXPECT_EQ(heads, (std::vector<int>{0, 2, 1, 3, 4}));
  EXPECT_EQ(GroupFamilies(fp, FpGrade::Middle, 1, "Back").size(), 2u);
  // The last head's titles run to the end of the list.
  EXPECT_EQ(HeadTitleLines(fp.MiddleTitles, 4), std::vector<int>{9});
  EXPECT_EQ(HeadTitleLines(fp.MiddleTitles, 2), (std::vector<int>{4, 5}));
  // Without "|" heads group 6 lists every head after its own, with whole names.
  fp.MiddleTitles.FirstBarHead = 0;
  fp.MiddleTitles.FamilyHeads.set(3, "Tres");
  EXPECT_EQ(GroupFamilies(fp, FpGrade::Middle, 6, "Back").size(), 7u);
  EXPECT_EQ(GroupFamilies(fp, FpGrade::Middle, 6, "Back")[5].text, "Tres");
}

TEST_F(Titles, HeadIconsFollowTheFamilyOfTheirTitles) {
  // No family facts: the last icon.
  EXPECT_EQ(HeadIcon(fp, FpGrade::Middle, 2, 7), 7);
  EXPECT_EQ(HeadIcon(fp, FpGrade::Higher, 6, 7), 7);
  EXPECT_EQ(HeadIcon(fp, FpGrade::Middle, 25, 7), 7);
  // Title 4 (under head 2) belongs to family 21, health: the health icon whatever the head's number.
  std::string facts(kMiddleFactsBytes, '\0');
  facts[static_cast<std::size_t>((4 - 1) * 7 + 3) * 4] = 21;
  fp.MiddleTitleFacts.assign(facts);
  EXPECT_EQ(HeadIcon(fp, FpGrade::Middle, 2, 7), 8);
  EXPECT_EQ(FamilyItemIcon(fp, FpGrade::Middle, 0, 0, 7), 43);
  // A family listed after the third (group 6's "|" heads) keeps its own family's icon too.
  EXPECT_EQ(FamilyItemIcon(fp, FpGrade::Middle, 4, 2, 7), 8);
}

TEST_F(Titles, SubjectListsInsertTheirSeparatorAndTrimTheirEnd) {
  fp.MiddleBlocks.set(2, 6, "-Modulos");
  fp.MiddleBlocks.set(2, 7, " Primero");
  auto subjects = MiddleSubjectTexts(fp, 2);
  ASSERT_EQ(subjects.size(), 21u);
  EXPECT_EQ(subjects[1], "");
  const auto marks = SubjectLines(subjects);
  EXPECT_EQ(marks[0].mark, LineMark::Heading);
  EXPECT_EQ(marks[1].mark, LineMark::Plain);
  EXPECT_EQ(marks[2].mark, LineMark::Bullet);
  fp.MiddleBlocks.set(3, 6, "-Modulos");
  EXPECT_EQ(MiddleSubjectTexts(fp, 3).size(), 20u);  // blank entry 7: nothing inserted
  EXPECT_TRUE(MiddleSubjectTexts(fp, 171).empty());

  // Higher grade: 26 items with entry 6 blank; trailing blank items go, never below 14.
  for (int i = 1; i <= 3; ++i) fp.HigherBlocks.set(1, static_cast<std::size_t>(i), "m" + std::to_string(i));
  EXPECT_EQ(HigherSubjectTexts(fp, texts, 1).size(), 14u);
  for (int i = 1; i <= 20; ++i) fp.HigherBlocks.set(1, static_cast<std::size_t>(i), "m" + std::to_string(i));
  EXPECT_EQ(HigherSubjectTexts(fp, texts, 1).size(), 22u);  // heading, 5, separator, 15
  EXPECT_EQ(HigherSubjectTexts(fp, texts, 1)[0], "     T271");
}

TEST_F(Titles, HigherRequirementsSkipZeroAndUnknownLines) {
  fp.Requirements.set(1, "Bachiller");
  fp.RequirementCount = 1;
  std::string facts(kHigherFactsBytes, '\0');
  facts[static_cast<std::size_t>(4 * 4)] = 1;   // field 5
  facts[static_cast<std::size_t>(5 * 4)] = 99;  // field 6, outside "reqfp"
  fp.HigherTitleFacts.assign(facts);
  EXPECT_EQ(HigherRequirementTexts(fp, 1), std::vector<std::string>{"Bachiller"});
  EXPECT_TRUE(HigherRequirementTexts(fp, 2).empty());
}

TEST_F(Places, BasicFamiliesListTheirLettersInCodeOrder) {
  fp.BasicFamilies[1] = {"BA  ", "Uno"};
  fp.BasicFamilies[2] = {"0   ", "Buscar"};
  fp.BasicFamilies[3] = {"CC  ", "Doble"};
  const char* lines[] = {"", "A-Cabecera", "A Alfa", "B Beta", "C Gamma"};
  for (int t = 1; t <= 4; ++t) fp.BasicTitles.set(static_cast<std::size_t>(t), lines[t]);
  fp.BasicTitleCount = 4;
  const auto items = BasicFamilyTitles(fp, 1);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].text, "Beta");
  EXPECT_EQ(items[1].text, "-Cabecera");
  EXPECT_TRUE(items[1].subheading);
  EXPECT_EQ(items[2].title, 2);
  EXPECT_EQ(BasicFamilyTitles(fp, 3).size(), 2u);  // the same letter twice lists its titles twice
  EXPECT_TRUE(BasicFamilyIsPlaceSearch(fp, 2));
  EXPECT_FALSE(BasicFamilyIsPlaceSearch(fp, 1));
  // The place search takes the map pin; a family the icon of the first professional family of its code.
  EXPECT_EQ(BasicFamilyIcon(fp, 2), kPlaceSearchIcon);
  EXPECT_EQ(BasicFamilyIcon(fp, 1), FamilyIcon(11));  // "B", Imagen Personal in this order
  EXPECT_EQ(BasicFamilyIcon(fp, 0), -1);
}

// A detail line's leading blank is a marker: it goes, and a line without it (a job or a module) stays whole.
TEST(BasicDetails, OnlyTheMarkerBlankIsDropped) {
  const auto marks = BasicDetailMarks({"Auxiliar de oficina", " Ordenanza  ", "-Modulos", "   ", "  Puestos"});
  ASSERT_EQ(marks.size(), 5u);
  EXPECT_EQ(marks[0].text, "Auxiliar de oficina");
  EXPECT_TRUE(marks[0].bullet);
  EXPECT_TRUE(marks[0].blue);
  EXPECT_EQ(marks[1].text, "Ordenanza");
  EXPECT_FALSE(marks[1].blue);
  EXPECT_EQ(marks[2].text, "-Modulos");
  EXPECT_FALSE(marks[2].bullet);
  EXPECT_EQ(marks[3].text, "");
  EXPECT_FALSE(marks[3].bullet);
  EXPECT_EQ(marks[4].text, "Puestos");
}

struct Reports : Places {
  Reports() {
    middleTitles({"-Familia", "Gestion"});
    g.InfoTable.set(1, "17Tener el titulo de ESO");
    g.InfoTable.set(2, "18Otra cosa");
    g.InfoCount = 2;
    fp.MiddleBlocks.set(2, 1, "Administrativo");
    fp.MiddleBlocks.set(2, 6, "-Modulos");
  }
  // n centres in province "37" teaching title 2.
  void centres(int n) {
    for (int m = 1; m <= n; ++m) {
      addCentre(3, Centre('7', "Avila", "IES " + std::to_string(m), "920000000"));
      offers[1][2][static_cast<std::size_t>(u.PlaceListCounts[2])] = {2};
    }
    writeOffers();
  }
};

TEST_F(Reports, ATitleOfferedNowhereEndsAfterTheWhereLine) {
  const TitleReport r = MiddleTitleReport(places(FpGrade::Middle), g, texts, 2, "Gestion", std::nullopt);
  const auto& rows = r.buffer.rows;
  EXPECT_EQ(rows[0], "Gestion (T113)");
  EXPECT_EQ(rows[1], "** T29 **");
  EXPECT_EQ(TrimTrailingSpaces(rows[2]), "Tener el titulo de ESO");
  EXPECT_EQ(rows[rows.size() - 2], "-T317");
  EXPECT_EQ(rows.back(), "");
  EXPECT_EQ(rows[rows.size() - 4], std::string(34, '_'));
  // The subjects lose at most 11 trailing blank rows: 20 entries, 9 stay.
  EXPECT_EQ(rows.size(), 1u + 2 + 1 + 6 + 1 + 1 + 9 + 4);
  EXPECT_EQ(r.buffer.bold.entries, (std::vector<int>{1, 4, 11}));
  EXPECT_FALSE(r.needsRegionChoice);
}

TEST_F(Reports, RegionSectionsCarryTheirHeadingAndCentres) {
  centres(2);
  const TitleReport r = MiddleTitleReport(places(FpGrade::Middle), g, texts, 2, "Gestion", std::nullopt);
  const auto& rows = r.buffer.rows;
  const auto heading = std::find(rows.begin(), rows.end(), "***  REGION 1  ***");
  ASSERT_NE(heading, rows.end());
  EXPECT_EQ(*(heading + 1), "- Province A");
  EXPECT_EQ(*(heading + 2), PadToWidth("Avila", 17) + PadToWidth("IES 1", 27) + "920000000");
  EXPECT_EQ(r.buffer.bold.entries.back(), static_cast<int>(heading - rows.begin()));
}

TEST_F(Reports, OneHundredFiftyRowsPrintAndOneMoreAsksForRegions) {
  // The report without centres has 24 rows; the region adds a heading, a province header, the centres and a
  // blank row.
  const int fixed = MiddleTitleReport(places(FpGrade::Middle), g, texts, 2, "Gestion", std::nullopt).buffer.lastRow();
  centres(150 - fixed - 3);
  TitleReport r = MiddleTitleReport(places(FpGrade::Middle), g, texts, 2, "Gestion", std::nullopt);
  EXPECT_EQ(r.buffer.lastRow(), 150);
  EXPECT_FALSE(r.needsRegionChoice);
  centres(1);
  r = MiddleTitleReport(places(FpGrade::Middle), g, texts, 2, "Gestion", std::nullopt);
  EXPECT_EQ(r.buffer.lastRow(), 151);
  EXPECT_TRUE(r.needsRegionChoice);
  // Chosen regions print whatever their length; no region gives no region section.
  EXPECT_FALSE(MiddleTitleReport(places(FpGrade::Middle), g, texts, 2, "Gestion", std::vector<int>{1}).needsRegionChoice);
  EXPECT_EQ(MiddleTitleReport(places(FpGrade::Middle), g, texts, 2, "Gestion", std::vector<int>{2}).buffer.lastRow(), fixed);
  EXPECT_EQ(MiddleTitleReport(places(FpGrade::Middle), g, texts, 2, "Gestion", std::vector<int>{}).buffer.lastRow(), fixed);
}

TEST(FpRegionChoice, RemovingTheFirstRegionKeepsTheOrderOfTheOthers) {
  RegionChoice c;
  EXPECT_TRUE(c.add(5));
  EXPECT_TRUE(c.add(2));
  EXPECT_FALSE(c.add(5));
  EXPECT_TRUE(c.add(9));
  EXPECT_FALSE(c.add(20));
  c.removeAt(0);
  EXPECT_EQ(c.order, (std::vector<int>{2, 9}));
  EXPECT_FALSE(c.chosen[5]);
  EXPECT_TRUE(c.add(5));
  EXPECT_EQ(c.order, (std::vector<int>{2, 9, 5}));
  c.removeAt(7);
  EXPECT_EQ(c.order.size(), 3u);
}

TEST_F(Reports, ThePlaceReportMergesTheTelephones) {
  centres(1);
  const CentresGrid grid = BuildCentresGrid(places(FpGrade::Middle), Province37(), {});
  const PrintBuffer b = PlaceReport(PlaceReportTitle(FpGrade::Middle, texts, "Avila   "), grid, true);
  EXPECT_EQ(b.rows[0], "T289: Avila - T113");
  EXPECT_EQ(b.rows[1], "-" + PadToWidth("Avila", 17) + PadToWidth("IES 1", 26) + "920000000");
  EXPECT_EQ(b.bold.entries, std::vector<int>{1});
  EXPECT_EQ(PlaceReportTitle(FpGrade::Higher, texts, "X"), "T289: X");
}

TEST_F(Places, QuestionnaireItemsOfBothChosenAreasComeTwice) {
  g.GmQuestionCount = 3;
  g.GmQuestionTable.set(1, "12Me gusta A");
  g.GmQuestionTable.set(2, "30Me gusta B");
  g.GmQuestionTable.set(3, "04Me gusta C");
  g.GmPrimaryCode[1] = 1, g.GmSecondaryCode[1] = 2;
  g.GmPrimaryCode[2] = 3, g.GmSecondaryCode[2] = 0;
  g.GmPrimaryCode[3] = 0, g.GmSecondaryCode[3] = 4;
  std::vector<bool> marks(11, false);
  marks[0] = marks[1] = marks[9] = true;
  const auto areas = ChosenGmAreas(marks);
  EXPECT_EQ(areas, (std::vector<int>{1, 2, 0}));
  const auto items = GmItemsOfAreas(g, areas);
  std::vector<int> numbers;
  for (const auto& i : items) numbers.push_back(i.item);
  EXPECT_EQ(numbers, (std::vector<int>{1, 3, 1}));
  EXPECT_EQ(items[0].text, "Me gusta A");
  middleTitles({"-F", "A", "B"});
  std::string facts(kMiddleFactsBytes, '\0');
  facts[static_cast<std::size_t>((3 - 1) * 7 + 4) * 4] = 3;  // line 3 field 5: item 3
  facts[static_cast<std::size_t>((2 - 1) * 7 + 6) * 4] = 1;  // line 2 field 7: item 1
  facts[static_cast<std::size_t>((3 - 1) * 7 + 5) * 4] = 1;  // line 3 field 6: item 1
  fp.MiddleTitleFacts.assign(facts);
  EXPECT_EQ(RecommendedMiddleTitles(fp, {3, 1}), (std::vector<int>{3, 2}));
}

}  // namespace

namespace {

TEST(FpHeli, ThreeStagesOf36TicksEachFollowedByAnEightTickHover) {
  HeliFlight f;
  std::vector<HeliTick> drops;
  int ticks = 0;
  while (!f.done && ticks < 500) {
    const HeliTick t = StepHeliFlight(f);
    ++ticks;
    if (t.dropped) {
      drops.push_back(t);
      int hovers = 1;
      while (!StepHeliHover(f)) ++hovers;
      EXPECT_EQ(hovers, 8);
    }
  }
  ASSERT_EQ(drops.size(), 3u);
  EXPECT_EQ(ticks, 3 * 36);
  EXPECT_EQ(drops[0].left, 15 * 36 - 300);
  EXPECT_EQ(drops[0].top, 150 - 20);
  EXPECT_EQ(drops[1].top, 270 - 20);
  EXPECT_EQ(drops[2].top, 390 - 20);
  EXPECT_EQ(StepHeliFlight(f).left, 0);  // nothing flies after the last stage
}

}  // namespace
