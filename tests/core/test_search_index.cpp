// The search index on a small catalogue: accents and case, word prefixes in any order, other names and
// codes, the ranking and its ties, every kind of result with its description, the languages' own letters,
// and queries that are empty, blank, symbols, other scripts or very long.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/search/search_index.h"
#include "core/search/search_text.h"

namespace brujula {
namespace {

// Each degree owns 101 bytes: a count, then up to 100 university numbers of one byte each. Degree
// numbers start at 1, so degree 2 with {2} gets base 101, where byte 101 becomes 1 and byte 102
// becomes 2. Bytes past the new values keep what they held.
void SetDegreeCell(RecordBlock& block, int d, const std::vector<int>& values) {
  std::string bytes = block.bytes();
  const std::size_t base = static_cast<std::size_t>(d - 1) * 101;
  bytes[base] = static_cast<char>(values.size());
  for (std::size_t j = 0; j < values.size(); ++j) bytes[base + 1 + j] = static_cast<char>(values[j]);
  block.assign(bytes);
}

void SetCentre(RecordBlock& block, int line, const std::vector<int>& titles) {
  std::string bytes = block.bytes();
  auto put = [&](std::size_t offset, int v) {
    // The lowest byte goes first whatever the machine's own byte order is, so the block always has
    // the same layout.
    for (int b = 0; b < 4; ++b) bytes[offset + static_cast<std::size_t>(b)] = static_cast<char>((v >> (8 * b)) & 0xFF);
  };
  const std::size_t base = static_cast<std::size_t>(line - 1) * 104;
  put(base, static_cast<int>(titles.size()));
  for (std::size_t k = 0; k < titles.size(); ++k) put(base + 4 * (k + 1), titles[k]);
  block.assign(bytes);
}

// The tables are numbered from 1, so lines[0] becomes entry 1. The count is set together with the
// lines, and entries above it are not cleared.
void SetLines(LineTable& table, int& count, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) table.set(i + 1, lines[i]);
  count = static_cast<int>(lines.size());
}

// Builds the catalogue on the first call and returns the same object afterwards. It is never
// deleted, so references to it last until the program ends. Entry numbers are used as links
// between the tables, so inserting a line also means changing the numbers that point past it.
ContentTables& Fixture() {
  static ContentTables* t = [] {
    auto* c = new ContentTables;
    UniversityTables& u = c->university;
    // "Derecho" stands twice, as degrees 4 and 9, so that the ranking has a tie between two exact
    // matches.
    SetLines(u.DegreeNames, u.DegreeCount,
             {"Enfermería", "Ingeniería Informática", "Historia del Derecho", "Derecho", "Derecho y Ciencias Políticas",
              "Diseño", "Comerç Internacional", "Administración y Dirección de Empresas", "Derecho"});
    u.DegreeFacts[1].Branch = 5;
    u.DegreeFacts[2].Branch = 4;
    SetDegreeCell(u.DegreePlaces, 1, {1, 2});
    SetDegreeCell(u.DegreePlaces, 2, {2});
    SetLines(u.NewDegreeNames, u.NewDegreeCount, {"Enginyeria Informàtica"});
    // Degree 2 gets new name 1 as a variant, which is how "enginyeria" can lead to "Ingeniería
    // Informática".
    u.DegreeNameVariants[2] = {1};
    SetLines(u.RegionTable, u.RegionCount, {" 1Andalucía", " 2Galicia"});
    u.places.names.set(1, "Universidad de Sevilla");
    u.places.region[1] = 1;
    u.places.names.set(2, "Universidade de Vigo");
    u.places.region[2] = 2;
    u.places.names.set(3, "Col·legi d'Estudis");
    u.PlaceCount = 3;
    u.DoubleGroupCount = 1;
    u.doubles.groups[1].itemCount = 1;
    // Degrees 4 and 8 make up the double degree that is found as "Derecho + Administración y
    // Dirección de Empresas".
    u.doubles.groups[1].items[1] = {4, 8, " -  ", 0};
    // Two towns of province "16" (list 1, letter 6); "Vigo" has two centres, not next to each other.
    SetLines(u.PlaceLists[0], u.PlaceListCounts[0],
             {"6Vigo             IES Uno", "6Ourense          IES Dos", "6Vigo             IES Tres"});

    FpTables& fp = c->fp;
    // A line that starts with "-" is a heading and gives its text to the titles below it. Title 4
    // is therefore described with "Transporte y Mantenimiento de Vehículos", and title 2 with
    // "Sanidad".
    SetLines(fp.HigherTitles.Titles, fp.HigherTitles.Count,
             {"-Sanidad", "Laboratorio Clínico y Biomédico", "-Transporte y Mantenimiento de Vehículos",
              "Automoción"});
    SetLines(fp.MiddleTitles.Titles, fp.MiddleTitles.Count,
             {"-Transporte y Mantenimiento de Vehículos", "Electromecánica de Vehículos Automóviles"});
    // Here the first character is the family letter and the second tells a heading ("-") from a
    // title (blank). The letter M finds the family name in BasicFamilies.
    SetLines(fp.BasicTitles, fp.BasicTitleCount, {"M-Mecánica", "M Mantenimiento de Vehículos"});
    fp.BasicFamilies[1] = {"M", "Transporte y mantenimiento"};
    // The line numbers are those of PlaceLists[0]. Title 4 is taught at centres 1 and 3 and title
    // 2 at centre 3 alone, which gives the "2 centros de FP" and "1 centro de FP" expected below.
    SetCentre(fp.HigherPlaceTitles[0], 1, {4});
    SetCentre(fp.HigherPlaceTitles[0], 3, {4, 2});

    CertificateTables& ce = c->certificates;
    SetLines(ce.Certificates, ce.CertificateCount, {"S-Atención social", "SAtención sociosanitaria a personas dependientes"});
    // This line shares number 2 with its certificate. The description takes the 450 hours and the
    // code SSCS0208 from it, and the code can be searched for too.
    ce.CertificateHours.set(2, "2  450 SSCS0208 Atender a personas dependientes en instituciones sociales.");
    ce.Families[1] = {"S       ", "Servicios socioculturales"};

    ProfessionsTables& p = c->professions;
    p.Professions.push_back({"", "", "Policía", 0, 0});
    p.ProfessionCount = 1;
    p.Activities.push_back({"A1", "Seguridad y vigilancia"});
    p.ActivityCount = 1;
    return c;
  }();
  return *t;
}

// The labels are Castilian for every language, so the descriptions don't change with the language
// number. The empty first branch lets a degree's branch number be used directly as the index: 5 is
// "Ciencias de la Salud".
SearchLabels Labels() {
  SearchLabels l;
  l.degree = "Grado";
  l.doubleDegree = "Doble grado";
  l.university = "Universidad";
  l.higher = "FP Grado Superior";
  l.middle = "FP Grado Medio";
  l.basic = "FP Básica";
  l.certificate = "Certificado";
  l.profession = "Profesión";
  l.activity = "Actividad profesional";
  l.town = "Localidad";
  l.universityOne = "universidad";
  l.universityMany = "universidades";
  l.degreeOne = "grado";
  l.degreeMany = "grados";
  l.centreOne = "centro de FP";
  l.centreMany = "centros de FP";
  l.hours = "horas";
  l.studyOne = "estudio";
  l.studyMany = "estudios";
  l.branches = {"", "Artes", "Ciencias", "Sociales", "Ingeniería y Arquitectura", "Ciencias de la Salud"};
  return l;
}

// All four indexes are built together on the first call, from the same tables and labels, so they
// differ just in the language number passed to the builder. The language must be from 0 to 3, as
// it is used as an index unchecked.
const SearchIndex& Index(int language) {
  static std::vector<SearchIndex> indexes = [] {
    std::vector<SearchIndex> v;
    for (int l = 0; l < 4; ++l) v.push_back(BuildSearchIndex(Fixture(), Labels(), l));
    return v;
  }();
  return indexes[static_cast<std::size_t>(language)];
}

// The names found, group by group: "Grado: Derecho, Derecho y ...; Localidad: ...".
std::string Found(const SearchIndex& index, const std::string& query) {
  const SearchResults r = index.Find(query);
  std::string out;
  for (const SearchGroup& g : r.groups) {
    if (!out.empty()) out += " | ";
    out += std::to_string(static_cast<int>(g.kind)) + ":";
    for (std::size_t h = 0; h < g.hits.size(); ++h) out += (h ? ", " : "") + index.entry(g.hits[h].entry).name;
  }
  return out;
}

struct QueryCase {
  const char* query;
  int language;
  const char* found;  // kinds: 0 degree, 1 university, 2 FP title, 3 certificate, 4 profession, 5 town
};

class SearchQueries : public ::testing::TestWithParam<QueryCase> {};

TEST_P(SearchQueries, FindWhatTheStudentMeant) {
  const QueryCase& c = GetParam();
  EXPECT_EQ(Found(Index(c.language), c.query), c.found) << "query \"" << c.query << "\"";
}

// For "derecho", degrees 4 and 9 match exactly and come first. Degree 5 and the double degree
// start with the word, and degree 3 has it further on. For "auto", "Automoción" leads for the same
// reason, although "Automóviles" matches too.
INSTANTIATE_TEST_SUITE_P(
    Table, SearchQueries,
    ::testing::Values(
        // Accents and case.
        QueryCase{"enfermeria", 0, "0:Enfermería"}, QueryCase{"ENFERMERÍA", 0, "0:Enfermería"},
        QueryCase{"  Enfermería  ", 0, "0:Enfermería"},
        // Every word a prefix of a word of the name, in any order.
        QueryCase{"ing inf", 0, "0:Ingeniería Informática"}, QueryCase{"inf ing", 0, "0:Ingeniería Informática"},
        QueryCase{"ingenieria  informatica!", 0, "0:Ingeniería Informática"},
        QueryCase{"informatik", 0, ""}, QueryCase{"nformatica", 0, ""},
        // Another name some university gives the degree.
        QueryCase{"enginyeria", 1, "0:Ingeniería Informática"},
        // Exact first, then names that start with the query, then the rest; ties in catalogue order (the
        // double degree after the degrees).
        QueryCase{"derecho", 0,
                  "0:Derecho, Derecho, Derecho y Ciencias Políticas, Derecho + Administración y Dirección de Empresas, "
                  "Historia del Derecho"},
        QueryCase{"derecho admin", 0, "0:Derecho + Administración y Dirección de Empresas"},
        // Universities, the middle dot of "l·l", towns (each once), FP titles of the three grades.
        QueryCase{"vigo", 0, "1:Universidade de Vigo | 5:Vigo"}, QueryCase{"collegi", 1, "1:Col·legi d'Estudis"},
        QueryCase{"col·legi", 1, "1:Col·legi d'Estudis"}, QueryCase{"universidad", 0, "1:Universidad de Sevilla, Universidade de Vigo"},
        QueryCase{"vehiculos", 0,
                  "2:Electromecánica de Vehículos Automóviles, Mantenimiento de Vehículos"},
        QueryCase{"auto", 0, "2:Automoción, Electromecánica de Vehículos Automóviles"},
        QueryCase{"mecanica", 0, ""}  /* a word is found by its start only; a heading is no title */,
        // Certificates by name and by code, professions and activities.
        QueryCase{"SSCS0208", 0, "3:Atención sociosanitaria a personas dependientes"},
        QueryCase{"sscs", 0, "3:Atención sociosanitaria a personas dependientes"},
        QueryCase{"policia", 0, "4:Policía"}, QueryCase{"vigilancia", 0, "4:Seguridad y vigilancia"},
        // ñ is a letter of its own in Castilian, Galician and Basque; ç in Catalan.
        QueryCase{"diseno", 0, ""}, QueryCase{"diseño", 0, "0:Diseño"}, QueryCase{"diseno", 1, "0:Diseño"},
        QueryCase{"diseno", 2, ""}, QueryCase{"diseno", 3, ""}, QueryCase{"comerc", 0, "0:Comerç Internacional"},
        QueryCase{"comerc", 1, ""}, QueryCase{"comerç", 1, "0:Comerç Internacional"},
        // Nothing to look for, or nothing that can match.
        QueryCase{"", 0, ""}, QueryCase{"     ", 0, ""}, QueryCase{"!!! ¿? ·", 0, ""}, QueryCase{"日本語", 0, ""},
        QueryCase{"\xFF\xFE\xC3", 0, ""}, QueryCase{"zzz", 0, ""}));

TEST(SearchIndex, DescriptionsSayWhatEachResultIs) {
  const SearchIndex& index = Index(0);
  // Looks at the first hit of the first group alone, so each query must put the wanted entry
  // there. An empty string means that nothing was found.
  auto describe = [&](const std::string& query) {
    const SearchResults r = index.Find(query);
    return r.groups.empty() ? std::string() : index.entry(r.groups[0].hits[0].entry).description;
  };
  // Degree 1 has branch 5 and a cell with universities 1 and 2, hence the health branch and the
  // plural. Degree 2 has a single university and checks the singular.
  EXPECT_EQ(describe("enfermeria"), "Grado · Ciencias de la Salud · 2 universidades");
  EXPECT_EQ(describe("informatica"), "Grado · Ingeniería y Arquitectura · 1 universidad");
  EXPECT_EQ(describe("derecho admin"), "Doble grado · 1 universidad");
  // University 1 is in region 1, and of the degree cells only that of degree 1 names it.
  EXPECT_EQ(describe("sevilla"), "Universidad · Andalucía · 1 grado");
  EXPECT_EQ(describe("automocion"), "FP Grado Superior · Transporte y Mantenimiento de Vehículos · 2 centros de FP");
  EXPECT_EQ(describe("laboratorio"), "FP Grado Superior · Sanidad · 1 centro de FP");
  // The headings with "Mantenimiento" are not results, so the basic title comes first. Its
  // description has the family found by the letter M, and no centre count.
  EXPECT_EQ(describe("mantenimiento"), "FP Básica · Transporte y mantenimiento");
  EXPECT_EQ(describe("sscs0208"), "Certificado SSCS0208 · Servicios socioculturales · 450 horas");
  EXPECT_EQ(describe("policia"), "Profesión");
  EXPECT_EQ(describe("ourense"), "Localidad · 1 centro de FP");
  // The towns come from the centre lines, but the centres' own names can't be searched: "ies"
  // matches no word of the town "Vigo", and every word of the query has to match.
  EXPECT_EQ(describe("vigo ies"), "");
  // Group 0 is the university and group 1 the town. Two centre lines name Vigo, but they make one
  // result.
  EXPECT_EQ(index.Find("vigo").groups[1].count, 1);
}

TEST(SearchIndex, ResultsSayWhatTheyOpenAndWhichNameFoundThem) {
  const SearchIndex& index = Index(1);
  const SearchResults r = index.Find("enginyeria informatica");
  ASSERT_EQ(r.groups.size(), 1u);
  // The hit shows the variant that matched, while the entry keeps its own name. When the entry's
  // own name matches, as for "ingenieria" below, alsoCalled stays empty.
  EXPECT_EQ(r.groups[0].hits[0].alsoCalled, "Enginyeria Informàtica");
  EXPECT_EQ(index.entry(r.groups[0].hits[0].entry).target.number, 2);
  EXPECT_EQ(index.Find("ingenieria").groups[0].hits[0].alsoCalled, "");

  const SearchResults vigo = index.Find("vigo");
  const SearchTarget town = index.entry(vigo.groups[1].hits[0].entry).target;
  EXPECT_EQ(town.kind, SearchKind::Town);
  EXPECT_EQ(town.number, 1);  // its first centre line
  EXPECT_EQ(town.detail, 1);  // in "lu1"
  const SearchTarget basic = index.entry(index.Find("mantenimiento vehiculos").groups[0].hits[0].entry).target;
  EXPECT_EQ(basic.grade, FpGrade::Basic);
  EXPECT_EQ(basic.number, 2);
}

TEST(SearchIndex, CountsEveryHitButKeepsOnlyTheLimit) {
  // Seven degrees have a word that starts with "d", counting the double one, so a limit of 2
  // leaves hits out. The count and the total must still include them.
  const SearchResults r = Index(0).Find("d", 2);
  ASSERT_FALSE(r.groups.empty());
  EXPECT_EQ(r.groups[0].kind, SearchKind::Degree);
  EXPECT_EQ(r.groups[0].hits.size(), 2u);
  EXPECT_GT(r.groups[0].count, 2);
  int total = 0;
  for (const SearchGroup& g : r.groups) total += g.count;
  EXPECT_EQ(r.total, total);
}

TEST(SearchIndex, VeryLongAndRepeatedQueries) {
  std::string longQuery;
  for (int i = 0; i < 20000; ++i) longQuery += "derecho ";
  // A repeated word asks for nothing new, so 20000 copies find the same five degrees as one
  // "derecho".
  EXPECT_EQ(Index(0).Find(longQuery).groups.at(0).count, 5);
  EXPECT_TRUE(Index(0).Find(std::string(100000, 'x')).empty());
  std::string mixed;
  // Each round adds a dash, an emoji and a letter followed by a stray byte that is not valid
  // UTF-8. What is found doesn't matter here; the search just has to get through it.
  for (int i = 0; i < 5000; ++i) mixed += std::string("\xE2\x80\x94 \xF0\x9F\x98\x80 a\x80 ");
  EXPECT_NO_FATAL_FAILURE(Index(0).Find(mixed));
}

TEST(SearchIndex, CastilianNamesAreFoundInAnotherLanguage) {
  ContentTables castilian;
  castilian.university.DegreeNames.set(1, "Enfermería");
  castilian.university.DegreeCount = 1;
  ContentTables catalan;
  catalan.university.DegreeNames.set(1, "Infermeria");
  catalan.university.DegreeCount = 1;
  // The Castilian tables are optional and given as pointers, null where there are none. Entries
  // are paired by number: degree 1 is "Infermeria" here and "Enfermería" there, so the second name
  // finds the first.
  const SearchIndex index = BuildSearchIndex(catalan, Labels(), 1, {&castilian.university, nullptr, nullptr, nullptr});
  EXPECT_EQ(Found(index, "infermeria"), "0:Infermeria");
  const SearchResults r = index.Find("enfermeria");
  ASSERT_EQ(r.total, 1);
  EXPECT_EQ(index.entry(r.groups[0].hits[0].entry).name, "Infermeria");
  EXPECT_EQ(r.groups[0].hits[0].alsoCalled, "Enfermería");
}

// Capitals and accents go, and a run of separators becomes one space, as with the colon and blank
// after "Cuidados". The middle dot vanishes without a space, so "Col·legi" becomes one word, while
// the apostrophe splits. A lone first byte of a two-byte letter gives nothing.
TEST(SearchText, FoldsLettersAndBreaksWords) {
  EXPECT_EQ(FoldForSearch("Técnico/a en Cuidados: ÁÉÍÓÚÜ", 0), "tecnico a en cuidados aeiouu");
  EXPECT_EQ(FoldForSearch("Ñandú Çà", 0), "ñandu ca");
  EXPECT_EQ(FoldForSearch("Ñandú Çà", 1), "nandu ça");
  EXPECT_EQ(FoldForSearch("Col·legi d'Arquitectes", 1), "collegi d arquitectes");
  EXPECT_EQ(FoldForSearch("SSCS0208", 0), "sscs0208");
  EXPECT_EQ(FoldForSearch("", 0), "");
  EXPECT_EQ(FoldForSearch("\xC3", 0), "");
}

}  // namespace
}  // namespace brujula
