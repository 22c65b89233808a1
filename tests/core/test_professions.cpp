// The professions questionnaire and the titles catalogue on small tables built in the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/messages.h"
#include "core/startup/program_state.h"
#include "core/views/professions/catalogue_requirements.h"
#include "core/views/professions/professions_questionnaire.h"
#include "core/views/professions/titles_catalogue.h"

namespace brujula {
namespace {

using Lines = std::vector<std::string>;

void PutInt32(std::string& bytes, std::size_t offset, int value) {
  if (bytes.size() < offset + 4) bytes.resize(offset + 4, '\0');
  for (int i = 0; i < 4; ++i) bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

struct Fixture {
  RecordingSink sink;
  ProgramState state{sink};
  ProfessionsTables& p = state.content.professions;

  Fixture() {
    for (int n = 1; n <= 1000; ++n) state.interfaceTexts.set(static_cast<std::size_t>(n), "T" + std::to_string(n));
    state.textSlots.fill(state.interfaceTexts);
  }
  void shortStatement(std::string a, std::string b) {
    p.ShortStatements.push_back({a, b, "Frase " + std::to_string(++p.ShortStatementCount)});
  }
  void longStatement(std::array<std::string, 4> codes) {
    p.LongStatements.push_back({"Larga", codes});
    ++p.LongStatementCount;
  }
  void activity(std::string code, std::string name) {
    p.Activities.push_back({code, name});
    ++p.ActivityCount;
  }
  void profession(std::string a, std::string b, std::string name, int s1, int s2) {
    p.Professions.push_back({a, b, name, s1, s2});
    ++p.ProfessionCount;
  }
};

std::vector<int> Numbers(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

TEST(ProfessionsQuestionnaire, KeptCodesInStatementOrderWithoutBlanksOrRepeats) {
  Fixture f;
  f.longStatement({"SANI", "PSIC", "    ", "SOCI"});
  f.longStatement({"INFO", "SANI", "ELEC", "    "});
  EXPECT_EQ(KeptCodes(f.p, {2, 1}), (Lines{"INFO", "SANI", "ELEC", "PSIC", "SOCI"}));
  EXPECT_EQ(KeptCodes(f.p, {9}), Lines{});
  EXPECT_EQ(LongStatementText(f.p, 2), "Larga");
  EXPECT_EQ(LongStatementText(f.p, 3), "");
  EXPECT_EQ(ShortStatementText(f.p, 1), "");
}

TEST(ProfessionsQuestionnaire, CandidatesComeFromFourPassesInDiscoveryOrder) {
  Fixture f;
  f.profession("INFO", "ELEC", "Programador", 5, 6);
  f.profession("SANI", "INFO", "Enfermero", 7, 5);
  f.profession("INFO", "    ", "Técnico", 8, 0);
  f.profession("ELEC", "INFO", "Electricista", 9, 0);
  // Pass 1: statement 1 of code A = INFO (5, 8); pass 2: statement 2 (6); passes 3 and 4 by code B
  // (7, 9 then 5 already kept).
  EXPECT_EQ(CandidateStatements(f.p, {"INFO"}), (std::vector<int>{5, 8, 6, 7, 9}));
  EXPECT_EQ(CandidateStatements(f.p, {"    "}), std::vector<int>{});
}

TEST(ProfessionsQuestionnaire, CandidatesAreDealtRoundRobin) {
  const CandidatePages ten = DealCandidates(Numbers(1, 10));
  EXPECT_EQ(ten.PageSize, 4);
  EXPECT_EQ(ten.PageCount, 3);
  EXPECT_EQ(ten.statements(1), (std::vector<int>{1, 4, 7, 10}));
  EXPECT_EQ(ten.statements(2), (std::vector<int>{2, 5, 8}));
  EXPECT_EQ(ten.statements(3), (std::vector<int>{3, 6, 9}));

  const CandidatePages eighteen = DealCandidates(Numbers(1, 18));
  EXPECT_EQ(eighteen.PageSize, 5);
  EXPECT_EQ(eighteen.PageCount, 4);
  EXPECT_EQ(eighteen.statements(1), (std::vector<int>{1, 5, 9, 13, 17}));
  EXPECT_EQ(eighteen.statements(4), (std::vector<int>{4, 8, 12, 16}));

  const CandidatePages none = DealCandidates({});
  EXPECT_EQ(none.PageCount, 0);
  EXPECT_EQ(none.statements(1), std::vector<int>{});
}

TEST(ProfessionsQuestionnaire, PageSelectionKeepsAtMostTwo) {
  std::vector<bool> page{true, false, true, true};  // item 3 just clicked
  LimitPageSelection(page, 3, false);
  EXPECT_EQ(page, (std::vector<bool>{true, false, false, true}));  // the first from position 2 on gives way

  std::vector<bool> two{false, true, false, true};
  LimitPageSelection(two, 3, false);
  EXPECT_EQ(two, (std::vector<bool>{false, true, false, true}));

  std::vector<bool> final{true, true, false, true};
  LimitPageSelection(final, 1, true);
  EXPECT_EQ(final, (std::vector<bool>{false, true, false, false}));
  std::vector<bool> unclicked{true, false};
  LimitPageSelection(unclicked, 1, true);  // a click that deselected the item leaves none
  EXPECT_EQ(unclicked, (std::vector<bool>{false, false}));
}

TEST(ProfessionsQuestionnaire, FinalListGathersPagesInOrder) {
  const CandidatePages pages = DealCandidates(Numbers(11, 20));  // pages: 11 14 17 20 / 12 15 18 / 13 16 19
  EXPECT_EQ(BuildFinalList(pages, {{false, true, false, true}, {true}, {false, false, true}}),
            (std::vector<int>{14, 20, 12, 19}));
  EXPECT_EQ(BuildFinalList(pages, {}), std::vector<int>{});
}

TEST(ProfessionsQuestionnaire, ScoresAndStableRanking) {
  Fixture f;
  f.shortStatement("SANI", "CIEN");  // 1
  f.shortStatement("INFO", "    ");  // 2
  f.shortStatement("INFO", "SANI");  // 3
  f.activity("CIEN", "Ciencia");     // 1
  f.activity("SANI", "Salud");       // 2
  f.activity("INFO", "Informática");  // 3
  f.activity("    ", "Sin código");  // 4: a blank code matches nothing
  f.activity("ARTE", "Arte");        // 5: no match, not listed

  // Selected item 1: code A SANI 2.5, code B CIEN 1.25. Two unselected items by code A: INFO 2.0,
  // and item 3's code B adds 0.5 to SANI.
  const auto ranking = RankActivities(f.p, {{1, true}, {2, false}, {3, false}});
  ASSERT_EQ(ranking.size(), 3u);
  EXPECT_EQ(ranking[0].activity, 2);
  EXPECT_DOUBLE_EQ(ranking[0].score, 3.0);
  EXPECT_EQ(ranking[1].activity, 3);
  EXPECT_DOUBLE_EQ(ranking[1].score, 2.0);
  EXPECT_EQ(ranking[2].activity, 1);
  EXPECT_DOUBLE_EQ(ranking[2].score, 1.25);

  // Equal scores keep file order; an item pointing nowhere adds nothing.
  const auto tie = RankActivities(f.p, {{1, false}, {3, false}, {99, true}});
  ASSERT_EQ(tie.size(), 3u);
  EXPECT_EQ(tie[0].activity, 2);  // 1.0 + 0.5
  EXPECT_EQ(tie[1].activity, 3);  // 1.0
  EXPECT_EQ(tie[2].activity, 1);  // 0.5
  EXPECT_DOUBLE_EQ(RankActivities(f.p, {{1, false}, {2, false}, {2, false}})[0].score, 2.0);

  EXPECT_EQ(ActivityResultLines(f.state.textSlots, f.p, ranking),
            (Lines{"         T625", "1. Salud", "2. Informática"}));
  EXPECT_EQ(ActivityResultLines(f.state.textSlots, f.p, {}), Lines{"         T625"});
}

TEST(ProfessionsQuestionnaire, ProfessionsOfTheChosenStatementAndOfAnActivity) {
  Fixture f;
  f.activity("SANI", "Salud");
  f.profession("SANI", "CIEN", "Médico", 2, 1);
  f.profession("INFO", "SANI", "Informático sanitario", 3, 0);
  f.profession("SANI", "    ", "Médico", 0, 2);  // named twice: listed once for the statement
  f.profession("ARTE", "    ", "Pintor", 2, 0);

  EXPECT_EQ(ChosenStatement({{1, true}, {2, false}, {3, true}}), 3);
  EXPECT_EQ(ChosenStatement({{1, false}}), 0);
  EXPECT_EQ(ProfessionsOfStatement(f.p, 2), (std::vector<int>{1, 4}));
  EXPECT_EQ(ProfessionsOfStatement(f.p, 0), std::vector<int>{});
  EXPECT_EQ(StatementProfessionLines(f.p, {1, 4, 77}), (Lines{"", "- Médico", "- Pintor", "- "}));

  EXPECT_EQ(ProfessionsOfActivity(f.p, 1), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ActivityProfessionLines(f.state.textSlots, f.p, {{1, 2.0}}, 1),
            (Lines{"     T624 1.", "- Médico", "- Informático sanitario", "- Médico"}));
  EXPECT_EQ(ActivityProfessionLines(f.state.textSlots, f.p, {{1, 2.0}}, 2), Lines{"     T624 2."});
}

// Profession 1 leads to degree 2 (named twice by its record), FP higher title 1 and FP middle title 2.
void AddStudies(Fixture& f) {
  auto& u = f.state.content.university;
  u.DegreeCount = 2;
  u.DegreeNames.set(1, "Medicina");
  u.DegreeNames.set(2, "Enfermería");
  u.DegreeFacts[2].Professions = {1, 0, 1, 0};
  auto& fp = f.state.content.fp;
  fp.HigherTitles.Count = 1;
  fp.HigherTitles.Titles.set(1, "Laboratorio clínico");
  fp.MiddleTitles.Count = 2;
  fp.MiddleTitles.Titles.set(1, "-Sanidad");
  fp.MiddleTitles.Titles.set(2, "Cuidados auxiliares");
  f.p.DegreesByProfession[1] = {2, 2};
  f.p.HigherTitlesByProfession[1] = {1};
  f.p.MiddleTitlesByProfession[1] = {2, 99};  // a title pointing nowhere gives an empty line
}

TEST(ProfessionsQuestionnaire, StudiesAndReport) {
  Fixture f;
  f.activity("SANI", "Salud");
  f.profession("SANI", "    ", "Enfermero", 1, 0);
  f.profession("SANI", "    ", "Celador", 1, 0);
  AddStudies(f);
  const Lines studies = StudiesLines(f.state.textSlots, f.state.content, 1);
  EXPECT_EQ(studies, (Lines{"      T627:", "Enfermería", "Enfermería", "      T47:", "Laboratorio clínico",
                            "      T113:", "Cuidados auxiliares", ""}));
  EXPECT_EQ(StudiesLines(f.state.textSlots, f.state.content, 2), Lines{});
  EXPECT_EQ(StudiesLines(f.state.textSlots, f.state.content, 400), Lines{});

  const ReportLines report =
      ProfessionsReport(f.state.textSlots, f.state.content, "Ana", {{1, 3.0}}, std::vector<int>{1, 2});
  EXPECT_EQ(report.title, "Ana");
  EXPECT_EQ(report.lines, (Lines{"T648", "", "T124", "T644", "", "- Enfermero", "          T627:", "    Enfermería",
                                 "    Enfermería", "          T47:", "    Laboratorio clínico", "          T113:",
                                 "    Cuidados auxiliares", "    ", "- Celador", "T642", "1. Salud", "     T624 1.:",
                                 " - Enfermero", " - Celador"}));
  EXPECT_EQ(report.bold, (std::vector<int>{6, 15}));
  EXPECT_EQ(ProfessionsReport(f.state.textSlots, f.state.content, std::string(60, 'x'), {}, {}).title.size(), 45u);

  LineTable table = MakePrintTable();
  TitleLines titles;
  EXPECT_EQ(FillPrintTable(report, table, titles), 20);
  EXPECT_EQ(table[0], "Ana");
  EXPECT_EQ(table[6], "- Enfermero");
  EXPECT_TRUE(titles.contains(15));
  EXPECT_FALSE(titles.contains(16));
}

// Catalogue fixture: family "B" (11) with a degree, FP titles, basic titles and certificates.
struct CatalogueFixture : Fixture {
  CatalogueFixture() {
    auto& fp = state.content.fp;
    fp.FamilyLineCount = 30;
    for (int k = 1; k <= 26; ++k) {
      const char code = k <= 9 ? static_cast<char>('0' + k) : static_cast<char>('A' + k - 10);
      fp.Families.set(static_cast<std::size_t>(k), std::string(1, code) + "Familia " + std::to_string(k) + "   ");
    }
    auto& u = state.content.university;
    u.DegreeCount = 3;
    for (int d = 1; d <= 3; ++d) u.DegreeNames.set(static_cast<std::size_t>(d), "Grado " + std::to_string(d) + "  ");
    u.DegreeFacts[1].Family = 11;
    u.DegreeFacts[3].Family = 11;

    std::string higher(kHigherFactsBytes, '\0');
    PutInt32(higher, (0 * 25 + 23) * 4, 11);  // title 1, family field
    PutInt32(higher, (0 * 25 + 4) * 4, 2);    // requirement field 5 -> reqfp line 2
    PutInt32(higher, (0 * 25 + 5) * 4, 77);   // a requirement pointing nowhere
    PutInt32(higher, (2 * 25 + 23) * 4, 5);   // title 3: family 5
    fp.HigherTitleFacts.assign(higher);
    fp.HigherTitles.Count = 3;
    fp.HigherTitles.Titles.set(1, "Superior uno");
    fp.HigherTitles.Titles.set(3, "Superior tres");
    fp.Requirements.set(1, "Req uno");
    fp.Requirements.set(2, "Bachillerato  ");
    fp.RequirementCount = 2;
    fp.HigherBlocks.set(1, 1, "Salida A");
    fp.HigherBlocks.set(1, 2, "Salida B");

    std::string middle(kMiddleFactsBytes, '\0');
    PutInt32(middle, (1 * 7 + 3) * 4, 11);  // title 2
    fp.MiddleTitleFacts.assign(middle);
    fp.MiddleTitles.Count = 2;
    fp.MiddleTitles.Titles.set(2, "Medio dos");

    fp.BasicTitleCount = 4;
    fp.BasicTitles.set(1, "B-Subtítulo");
    fp.BasicTitles.set(2, "BxBásico uno");
    fp.BasicTitles.set(3, "3xBásico de la familia tres");
    fp.BasicTitles.set(4, "BxBásico dos");
    fp.BasicBlocks.set(2, 1, "Peón");
    fp.BasicBlocks.set(2, 3, "Ayudante");

    auto& c = state.content.certificates;
    c.CertificateCount = 3;
    c.Certificates.set(1, "B-Grupo");
    c.Certificates.set(2, "BaCertificado uno");
    c.Certificates.set(3, "5aCertificado de otra");
    c.CertificateHoursCount = 3;
    c.CertificateHours.set(2, "12 450 Gestiona y organiza el almacén y la distribución de las mercancías");
    c.Requirements[1] = {"1", "ESO                         "};
    c.Requirements[2] = {"2", "Nivel 2                     "};

    state.content.guidance.InfoTable.set(1, "17Título de ESO");
    state.content.guidance.InfoTable.set(2, "18Otra cosa");
    state.content.guidance.InfoCount = 2;
    state.informaL.set(1, " 8Tener 15 años");
    state.informaL.set(2, "17No");
    state.informaLCount = 2;
  }
};

TEST(TitlesCatalogue, FamilyCodesAndList) {
  EXPECT_EQ(FamilyNumber('1'), 1);
  EXPECT_EQ(FamilyNumber('9'), 9);
  EXPECT_EQ(FamilyNumber('A'), 10);
  EXPECT_EQ(FamilyNumber('B'), 11);
  EXPECT_EQ(FamilyNumber('Q'), 26);
  EXPECT_EQ(FamilyNumber('R'), 0);
  EXPECT_EQ(FamilyNumber('0'), 0);
  // One icon per family, whatever list shows it: by code, and for an entry gathering several codes its
  // first family's (a character that is no code is passed over).
  EXPECT_EQ(FamilyCodeIcon('2'), FamilyIcon(2));
  EXPECT_EQ(FamilyCodeIcon('B'), FamilyIcon(11));
  EXPECT_EQ(FamilyCodeIcon('R'), -1);
  EXPECT_EQ(FamilyCodesIcon(" xE2", -1), FamilyIcon(14));
  EXPECT_EQ(FamilyCodesIcon("  ", 25), 25);
  CatalogueFixture f;
  const Lines families = FamilyListLines(f.state.content.fp);
  ASSERT_EQ(families.size(), 26u);
  EXPECT_EQ(families[10], "Familia 11");
  EXPECT_EQ(FamilyCode(f.state.content.fp, 11), 'B');
  EXPECT_EQ(FamilyCode(f.state.content.fp, 40), ' ');
}

TEST(TitlesCatalogue, FiveListsOfAFamily) {
  CatalogueFixture f;
  const Catalogue b = BuildCatalogue(f.state, 'B');
  EXPECT_EQ(b.familyNumber, 11);
  EXPECT_EQ(b.lists[0].items, (Lines{"Grado 1", "Grado 3"}));
  EXPECT_EQ(b.lists[0].sources, (std::vector<int>{1, 3}));
  EXPECT_EQ(b.lists[1].items, Lines{"Superior uno"});
  EXPECT_EQ(b.lists[2].items, Lines{"Medio dos"});
  EXPECT_EQ(b.lists[3].items, (Lines{"xBásico uno", "xBásico dos"}));  // the dash line is never listed
  EXPECT_EQ(b.lists[3].sources, (std::vector<int>{2, 4}));
  EXPECT_EQ(b.lists[4].items, Lines{"aCertificado uno"});

  const Catalogue three = BuildCatalogue(f.state, '3');
  EXPECT_EQ(three.lists[3].items, Lines{"xBásico de la familia tres"});
  EXPECT_TRUE(three.lists[4].items.empty());

  const Catalogue five = BuildCatalogue(f.state, '5');
  EXPECT_EQ(five.lists[1].items, (Lines{"Superior tres", "T176"}));
  EXPECT_EQ(five.lists[2].items, Lines{"T177"});
  EXPECT_EQ(five.lists[2].sources, std::vector<int>{0});

  // A code that names no family lists no record that has no family.
  const Catalogue none = BuildCatalogue(f.state, 'Z');
  EXPECT_TRUE(none.lists[0].items.empty());
  EXPECT_TRUE(none.lists[1].items.empty());
}

TEST(TitlesCatalogue, DetailLines) {
  CatalogueFixture f;
  const Catalogue b = BuildCatalogue(f.state, 'B');
  EXPECT_EQ(CatalogueDetailLines(f.state, b, CatalogueGroup::HigherTitles, 0),
            (Lines{" T277", "Bachillerato", "", "", " T271", "Salida A", "Salida B", "", "", ""}));
  EXPECT_EQ(CatalogueDetailLines(f.state, b, CatalogueGroup::MiddleTitles, 0),
            (Lines{" T277", "Título de ESO", "", " T271", "", "", "", "", ""}));
  EXPECT_EQ(CatalogueDetailLines(f.state, b, CatalogueGroup::BasicTitles, 0),
            (Lines{" T277", "Tener 15 años", "", " T271", "Peón", "Ayudante"}));
  EXPECT_EQ(CatalogueDetailLines(f.state, b, CatalogueGroup::Certificates, 0),
            (Lines{" T29", "- ESO", "- Nivel 2", "", " T582", "450", "", " T271",
                   "Gestiona y organiza el almacén y la distribución de las", "mercancías"}));
  EXPECT_EQ(CatalogueDetailLines(f.state, b, CatalogueGroup::Certificates, 5), Lines{});

  // Family 5: the FP details have no subjects, also for the arts and design items.
  const Catalogue five = BuildCatalogue(f.state, '5');
  EXPECT_EQ(CatalogueDetailLines(f.state, five, CatalogueGroup::HigherTitles, 0), Lines{" T277"});
  EXPECT_EQ(CatalogueDetailLines(f.state, five, CatalogueGroup::HigherTitles, 1), Lines{" T277"});
  EXPECT_EQ(CatalogueDetailLines(f.state, five, CatalogueGroup::MiddleTitles, 0), (Lines{" T277", "Título de ESO"}));
}

TEST(TitlesCatalogue, ReportOfAFamilyWithDegreesAndCertificatesOnly) {
  CatalogueFixture f;
  f.state.content.fp.HigherTitleFacts.assign(std::string());
  f.state.content.fp.MiddleTitleFacts.assign(std::string());
  f.state.content.fp.BasicTitleCount = 0;
  const Catalogue b = BuildCatalogue(f.state, 'B');
  const auto captions = CatalogueCaptions(f.state.textSlots);
  EXPECT_EQ(captions[3], "T172 / T263");
  const ReportLines report = CatalogueReport(f.state, b, "Familia 11   ", captions);
  EXPECT_EQ(report.title, "T103: Familia 11");
  EXPECT_EQ(report.lines, (Lines{"T299", " -Grado 1", " -Grado 3", "T580", " -aCertificado uno"}));
  EXPECT_EQ(report.bold, (std::vector<int>{1, 4}));
}

TEST(CatalogueRequirements, ShortForm) {
  Fixture f;
  auto& u = f.state.content.university;
  u.DegreeCount = 2;
  u.SubjectCount = 30;
  for (int s = 1; s <= 30; ++s) u.SubjectNames.set(static_cast<std::size_t>(s), "M" + std::to_string(s) + "  ");
  u.DegreeBranch[1] = 2;
  u.DegreeFacts[1].Subjects = {21, 4, 0, 0};
  std::string places(kDegreeBlockBytes, '\0');
  std::string marks(kDegreeBlockBytes, '\0');
  u.DegreePlaces.assign(places);
  u.DegreeMarks.assign(marks);
  const Lines noMarks = ShortDegreeRequirements(f.state.textSlots, u, 1);
  EXPECT_EQ(noMarks, (Lines{"-     T277", "", "T674", "", "T723", "T724", "T516", "", "-  T725", "T726", "<  M21",
                            "<  M4", "", "T727", "<  M3", "<  M10", "<  M23", "", "T730"}));

  u.DegreeBranch[2] = 3;
  u.DegreeFacts[2].Subjects = {50, 9, 0, 0};
  const Lines humanities = ShortDegreeRequirements(f.state.textSlots, u, 2);
  EXPECT_EQ(Lines(humanities.begin() + 8, humanities.end()),
            (Lines{"-  T725", "T726", "    T55", "", "T727", "<  M9", "<  M16", "<  M13", "<  M15", "<  M18",
                   "<  T729", "<  T728", "", "T730"}));
  // Marks above 11 only: 55 and 75 average 6.5; 50, 65, 52 and 40 average below 6 with a share of
  // marks above 5 over 0.2 and one above 6.
  auto cell = [](std::string& block, int d, std::vector<int> values) {
    const std::size_t base = static_cast<std::size_t>(d - 1) * kDegreeCellBytes;
    block[base] = static_cast<char>(values.size());
    for (std::size_t j = 0; j < values.size(); ++j) block[base + 1 + j] = static_cast<char>(values[j]);
  };
  cell(places, 1, {1, 2, 3});
  cell(marks, 1, {55, 75, 11});
  cell(places, 2, {1, 2, 3, 4});
  cell(marks, 2, {50, 65, 52, 40});
  u.DegreePlaces.assign(places);
  u.DegreeMarks.assign(marks);
  EXPECT_EQ(ShortDegreeRequirements(f.state.textSlots, u, 1)[3], "T721 6,5");
  const Lines low = ShortDegreeRequirements(f.state.textSlots, u, 2);
  EXPECT_EQ(Lines(low.begin() + 3, low.begin() + 6), (Lines{"T720", "T722", ""}));
  cell(marks, 2, {50, 55, 52, 40});  // none above 6: no second line
  u.DegreeMarks.assign(marks);
  EXPECT_EQ(ShortDegreeRequirements(f.state.textSlots, u, 2)[4], "");

  EXPECT_EQ(ShortDegreeRequirements(f.state.textSlots, u, 0), Lines{});
  EXPECT_EQ(ShortDegreeRequirements(f.state.textSlots, u, 3), Lines{});
}

}  // namespace
}  // namespace brujula
