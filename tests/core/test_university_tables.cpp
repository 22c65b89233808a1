#include <gtest/gtest.h>

#include <algorithm>

#include "core/formats/record_writers.h"
#include "core/formats/text_writers.h"
#include "core/tables/links.h"
#include "core/tables/loaders.h"
#include "core/text/text.h"
#include "fixtures/full_capacity.h"
#include "fixtures/temp_folder.h"

using namespace brujula;
using brujula::fixtures::FolderSize;
using brujula::fixtures::TempFolder;

namespace {

// A small but complete data folder, with the three titles that the university lists show as entry 0.
struct UniversityFolder : ::testing::Test {
  TempFolder folder;
  RecordingSink sink;
  ProgramState state{sink};
  UniversityTables& u = state.content.university;

  UniversityFolder() {
    fixtures::WriteContentFolder(folder.path(), FolderSize::Small);
    state.ctx.dataFolder = folder.path();
    LineTable texts = MakeLongTextTable();
    texts.set(48, "Carreras");
    texts.set(275, "Comunidades");
    texts.set(276, "Centros");
    state.textSlots.fill(texts);
  }
  void load() {
    LoadLanguageLists(state);
    LoadUniversityFiles(state);
  }
  // Degree cells of "datcarn" (places, marks) and of "datcarnue" (name numbers), degree 1 onwards.
  void writeDegreeCells(const std::vector<std::vector<int>>& places, const std::vector<std::vector<int>>& marks,
                        const std::vector<std::vector<int>>& names) {
    ByteCells p = MakeDegreeCells(), m = MakeDegreeCells(), unused = MakeDegreeCells(), n = MakeDegreeCells();
    for (std::size_t d = 0; d < places.size(); ++d) {
      p.setCell(static_cast<int>(d + 1), places[d]);
      m.setCell(static_cast<int>(d + 1), marks[d]);
      n.setCell(static_cast<int>(d + 1), names[d]);
    }
    folder.write("datcarn", p.bytes() + m.bytes());
    folder.write("datcarnue", unused.bytes() + n.bytes());
  }
};

}  // namespace

TEST_F(UniversityFolder, LoadsEveryFileAndWritesTheEntryZeroTitles) {
  load();
  EXPECT_EQ(sink.messages, std::vector<std::string>{});
  EXPECT_FALSE(state.startupFailed());
  EXPECT_EQ(u.DegreeCount, 3);
  EXPECT_EQ(u.RegionCount, 19);
  EXPECT_EQ(u.PlaceCount, 3);
  EXPECT_EQ(u.PlaceListCounts[3], 6);
  EXPECT_EQ(u.DegreeNames[0], "Carreras");
  EXPECT_EQ(u.RegionTable[0], "Comunidades");
  EXPECT_EQ(u.PlaceLists[0][0], "Centros");
  EXPECT_EQ(u.PlaceLists[3][0], "Centros");
  EXPECT_EQ(u.DegreeGroupNames[0], "cas/carreranb");
  EXPECT_EQ(u.places.names[0], "lugar");
  EXPECT_EQ(u.DegreeNames[1], "Grado en estudio 1" + std::string(42, ' '));
  EXPECT_EQ(state.content.guidance.AreaCount, 12);
  EXPECT_EQ(state.content.fp.HigherTitles.Count, 6);
}

TEST_F(UniversityFolder, AFailedStartupWritesNoTitlesAndStopsTheSecondStep) {
  folder.remove("cas/otros");
  LoadLanguageLists(state);
  EXPECT_EQ(sink.messages, std::vector<std::string>{"Faltan ficheros (cas/otros). Vuelva a instalar el programa"});
  EXPECT_EQ(u.DegreeNames[0], "cas/carreran");
  EXPECT_FALSE(LoadUniversityFiles(state));
  EXPECT_EQ(u.RegionCount, 0);
  EXPECT_EQ(sink.messages.size(), 1u);
}

TEST_F(UniversityFolder, SubjectLinesAreConvertedCutTo70CharactersAndNotPadded) {
  folder.write("cas/materiasp", JoinLines({"Matem\xE1ticas", std::string(80, '\xE1')}));
  ReadSubjectLines(state.ctx, "cas/materiasp", u.SubjectNames, u.SubjectCount);
  EXPECT_EQ(u.SubjectCount, 2);
  EXPECT_EQ(u.SubjectNames[0], "");
  EXPECT_EQ(u.SubjectNames[1], "Matem\xC3\xA1ticas");
  EXPECT_EQ(u.SubjectNames[2], Latin1ToUtf8(std::string(70, '\xE1')));
}

TEST_F(UniversityFolder, DegreePlacesMarksAndTheNameAtEachPlace) {
  // Degree 1: places 3, 1 under the "carreran" name and "carrenue" 2; degree 2: no places;
  // degree 3: a place 0 and a name number above the list.
  writeDegreeCells({{3, 1}, {}, {0, 2}}, {{65, 10}, {}, {140, 105}}, {{0, 2}, {}, {0, 9}});
  load();
  ASSERT_EQ(sink.messages, std::vector<std::string>{});

  const auto first = DegreePlacesOf(u, 1);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].place, 3);
  EXPECT_EQ(FormatMark(first[0].mark), " 6,5");
  EXPECT_EQ(first[0].name, u.DegreeNames[1]);
  EXPECT_EQ(first[1].place, 1);
  EXPECT_EQ(FormatMark(first[1].mark), "  - ");
  EXPECT_EQ(first[1].name, "Nuevo nombre 2" + std::string(46, ' '));

  EXPECT_EQ(DegreePlacesOf(u, 2).size(), 0u);

  const auto third = DegreePlacesOf(u, 3);
  ASSERT_EQ(third.size(), 2u);
  EXPECT_EQ(PlaceName(u, third[0].place), "");
  EXPECT_EQ(third[1].name, "");

  const auto atPlace1 = DegreesOfPlace(u, 1);
  ASSERT_EQ(atPlace1.size(), 1u);
  EXPECT_EQ(atPlace1[0].degree, 1);
  EXPECT_EQ(atPlace1[0].mark, 10);
  EXPECT_EQ(DegreesOfPlace(u, 0).size(), 0u);
}

TEST(FormatMark, WritesTenthsWithAComma) {
  const std::vector<std::pair<int, std::string>> cases = {
      {65, " 6,5"}, {105, "10,5"}, {10, "  - "}, {140, "14,0"}, {5, "  ,5"}, {255, "25,5"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatMark(value), text) << value;
}

TEST_F(UniversityFolder, NameVariantsDropZerosAndRepeatsWithinTheDegreesPlaces) {
  // Degree 2's cell holds a sixth name byte past its five places: it is not looked at.
  writeDegreeCells({{1, 2, 3}, {1, 2, 3, 1, 2}, {1, 2}}, {{60, 60, 60}, {60, 60, 60, 60, 60}, {70, 70}},
                   {{0, 0, 0}, {0, 2, 2, 0, 1, 2}, {1, 1}});
  load();
  EXPECT_EQ(u.DegreeNameVariants[1], std::vector<int>{});
  EXPECT_EQ(u.DegreeNameVariants[2], (std::vector<int>{2, 1}));
  EXPECT_EQ(u.DegreeNameVariants[3], std::vector<int>{1});
}

TEST_F(UniversityFolder, DegreeFactsAndBranches) {
  Int32Records facts(350, 14);
  const std::vector<int> fields = {3, 2, 7, 0, 11, 12, 0, 0, 4, 45, 50, 6, 0, 0};
  for (std::size_t f = 0; f < fields.size(); ++f) facts.set(2, static_cast<int>(f + 1), fields[f]);
  folder.write("datgrados", facts.bytes());
  load();
  const DegreeFact fact = DegreeFactsOf(u, 2);
  EXPECT_EQ(fact.Branch, 3);
  EXPECT_EQ(fact.Group, 2);
  EXPECT_EQ(fact.Area1, 7);
  EXPECT_EQ(fact.Professions, (std::array<int, 4>{11, 12, 0, 0}));
  EXPECT_EQ(fact.Family, 4);
  EXPECT_EQ(fact.Code, 45);
  EXPECT_EQ(fact.Subjects, (std::array<int, 4>{50, 6, 0, 0}));
  EXPECT_EQ(u.DegreeBranch[2], 3);
  EXPECT_EQ(u.DegreeBranch[1], 0);
  EXPECT_EQ(DegreeFactsOf(u, 4).Code, 0);  // above DegreeCount
}

TEST_F(UniversityFolder, RegionsPlacesAndProvinces) {
  folder.write("lugar", JoinLines({" 2" + FitColumns("Universidad A", 35) + "ua.es   ",
                                   " 1" + FitColumns("Universidad B", 35) + "ub.es",
                                   " 2" + FitColumns("Universidad C", 35) + "uc.es"}));
  load();
  EXPECT_EQ(PlacesOfRegion(u, 2), (std::vector<int>{1, 3}));
  EXPECT_EQ(PlacesOfRegion(u, 5), std::vector<int>{});
  EXPECT_EQ(PlaceName(u, 2), "Universidad B" + std::string(22, ' '));
  EXPECT_EQ(PlaceName(u, 0), "");
  EXPECT_EQ(PlaceName(u, 4), "");
  EXPECT_EQ(u.places.web[1], "ua.es");

  // The fixture's "comunida" starts region r after position 3(r-1)+1.
  EXPECT_EQ(RegionProvinces(u, 1), (std::vector<std::string>{"37", "38", "39"}));
  EXPECT_EQ(RegionProvinces(u, 19), std::vector<std::string>{"42"});  // position 56 only
  EXPECT_EQ(RegionProvinces(u, 20), std::vector<std::string>{});
}

TEST_F(UniversityFolder, DoubleDegreesOfADegreeAndOfAPlace) {
  // Degree codes come from "datgrados": the fixture gives degree d the code 100 + d.
  folder.write("dobles", JoinLines({" 3Universidad Uno", "    101102 9,5", "    102abc", " 1Universidad Dos",
                                    "    103101    "}));
  load();
  EXPECT_EQ(sink.messages, std::vector<std::string>{"ERROR en fichero de dobles"});
  const auto refs = DoubleDegreesOfDegree(u, 1);
  ASSERT_EQ(refs.size(), 2u);
  EXPECT_EQ(refs[0].group, 1);
  EXPECT_EQ(refs[0].item, 1);
  EXPECT_EQ(refs[1].group, 2);

  const PlaceDoubles first = DoubleDegreesOfPlace(u, 1);
  EXPECT_EQ(first.university, "Universidad Uno");
  EXPECT_EQ(first.region, 3);
  ASSERT_EQ(first.items.size(), 2u);
  EXPECT_EQ(first.items[0].note, "9,5");
  EXPECT_EQ(first.items[1].degree1, 2);
  EXPECT_EQ(first.items[1].degree2, 0);
  EXPECT_EQ(DoubleDegreesOfPlace(u, 2).items[0].note, " -  ");
  EXPECT_EQ(DoubleDegreesOfPlace(u, 3).items.size(), 0u);
}

TEST_F(UniversityFolder, QuestionnaireGroupBlocksKeepTheLastTriple) {
  std::string bytes;
  for (int triple = 1; triple <= 2; ++triple)
    for (int block = 1; block <= 3; ++block) {
      ByteCells cells(20, 51);
      cells.setCell(1, {triple, block});
      cells.setCell(20, std::vector<int>(50, 9));
      bytes += cells.bytes();
    }
  folder.write("datgrub", bytes);
  load();
  EXPECT_EQ(GroupItems(u.QualityGroups, 1), (std::vector<int>{2, 1}));
  EXPECT_EQ(GroupItems(u.QuestionGroups, 1), (std::vector<int>{2, 3}));
  EXPECT_EQ(GroupItems(u.InterestGroups, 20).size(), 50u);
  EXPECT_EQ(GroupItems(u.InterestGroups, 21), std::vector<int>{});
}

TEST(DegreeProfile, FindsTheBlockByItsRightAlignedCode) {
  // The second line after the marker is shown even when it holds "<<" further on; the end is looked
  // for from the third line on.
  const std::vector<std::string> file = {"intro", "xx<< 45 marker", "heading", "shown one <<", "shown \xE1",
                                         "<<123", "heading 123", "last"};
  EXPECT_EQ(DegreeProfileLines(file, 45), (std::vector<std::string>{"shown one <<", "shown \xC3\xA1"}));
  // A second line that starts with "<<" is left out.
  EXPECT_EQ(DegreeProfileLines({"<< 45", "h", "<<x", "kept", "<< 46"}, 45), std::vector<std::string>{"kept"});
  // "<<45" without the blank does not match; the last marker has no end, so the memo is blank.
  EXPECT_EQ(DegreeProfileLines({"<<45", "a", "b", "<< 46"}, 45), std::vector<std::string>(100, "  "));
  EXPECT_EQ(DegreeProfileLines(file, 123), std::vector<std::string>(100, "  "));
}

TEST_F(UniversityFolder, ProfileAndMasterTextsAreReadOnDemand) {
  folder.write("grados.txt", JoinLines({"<<101", "h", "data folder", "<<102"}));
  EXPECT_EQ(DegreeProfileLines(ReadDegreeProfileFile(state), 101), std::vector<std::string>{"data folder"});
  folder.write("cas/grados.txt", JoinLines({"<<101", "h", "language folder", "<<102"}));
  EXPECT_EQ(DegreeProfileLines(ReadDegreeProfileFile(state), 101), std::vector<std::string>{"language folder"});

  EXPECT_EQ(ReadMasterText(state), std::vector<std::string>{});
  folder.write("cas/master.txt", JoinLines({"-M\xE1ster", "texto"}));
  EXPECT_EQ(ReadMasterText(state), (std::vector<std::string>{"-M\xC3\xA1ster", "texto"}));
  EXPECT_EQ(sink.messages, std::vector<std::string>{});
}

TEST_F(UniversityFolder, ArtsFilesKeepTheirMarkersAndCounts) {
  folder.write("cas/musica", JoinLines({"Titulos", "f1", "Especialidad", "f2", " 1Conservatorio http://c.es"}));
  ASSERT_TRUE(LoadArtsFile(state, ArtsFile::Music));
  EXPECT_EQ(u.ArtsCount, 5);
  EXPECT_EQ(u.ArtsLineCounts[1], 5);
  const ArtsMarkers markers = FindArtsMarkers(u.ArtsTable, u.ArtsCount);
  EXPECT_EQ(markers.f1, 2);
  EXPECT_EQ(markers.f2, 4);
  EXPECT_FALSE(LoadArtsFile(state, ArtsFile::Dance));
  EXPECT_EQ(sink.messages, std::vector<std::string>{"Faltan ficheros (cas/danza). Vuelva a instalar el programa"});
  EXPECT_EQ(u.ArtsCount, 5);
}

TEST_F(UniversityFolder, WeightingsKeepTheGoodLinesAndReportTheBadOnesOnce) {
  // Place 2, degree 3, subject 14, weight 0.2; then a weight of 0.3, a word, and a good line again.
  folder.write("ponderaciones", "  2  314 20\r\n  1  1 1 30\r\n  1  1 x 10\r\n\r\n 12  1 2 10\r\n");
  load();
  EXPECT_EQ(sink.messages, std::vector<std::string>{"ERROR en fichero de ponderaciones"});
  const WeightingTables& w = state.content.weightings;
  ASSERT_EQ(w.Count, 2);
  EXPECT_EQ(WeightOf(w, 2, 3, 14), 20);
  EXPECT_EQ(WeightOf(w, 12, 1, 2), 10);
  EXPECT_EQ(WeightOf(w, 1, 1, 1), 0);
  EXPECT_EQ(WeightsAt(w, 2, 3).size(), 1u);
  EXPECT_EQ(WeightedSubjects(w), (std::vector<int>{2, 14}));
}
