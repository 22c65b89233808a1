// What a student or counsellor would notice in the sample content: a degree without a profile or a
// university, a university offering a degree it did not teach, a title taught nowhere or one of the
// former catalogue, a certificate out of its family or level, a region of the map with nothing
// behind it, a question that no area counts.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "compilation.h"
#include "compiled_sample.h"
#include "core/base/messages.h"
#include "core/startup/program_state.h"
#include "core/tables/constants.h"
#include "core/tables/links.h"
#include "core/tables/loaders.h"
#include "core/tables/point_masks.h"
#include "core/text/text.h"
#include "fixtures/temp_folder.h"
#include "fixtures/load_all.h"

namespace brujula::datac {
namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : TrimTrailingSpaces(text.substr(first));
}

// The generator's table of which university teaches which degree (tools/content/university_offers.txt,
// degree keys of university_degrees.txt): university name -> degree names.
std::map<std::string, std::set<std::string>> UniversityTable() {
  const std::string folder = std::string(BRUJULA_CONTENT_DIR) + "/../tools/content/";
  std::map<std::string, std::string> names;  // key -> degree name
  std::ifstream degrees(folder + "university_degrees.txt");
  for (std::string line; std::getline(degrees, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto bar = line.find('|'), second = line.find('|', bar + 1);
    names[Trimmed(line.substr(0, bar))] = Trimmed(line.substr(bar + 1, second - bar - 1));
  }
  std::map<std::string, std::set<std::string>> table;
  std::ifstream offers(folder + "university_offers.txt");
  std::string university;
  for (std::string line; std::getline(offers, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::string keys = line;
    if (line[0] != ' ') {
      const auto colon = line.find(':');
      university = Trimmed(line.substr(0, colon));
      keys = line.substr(colon + 1);
    }
    std::istringstream in(keys);
    for (std::string key; in >> key;) table[university].insert(names.count(key) ? names[key] : "unknown key " + key);
  }
  return table;
}

class SampleContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sample = std::make_unique<CompiledSample>();
    ASSERT_TRUE(sample->compilation.ok());
    ASSERT_TRUE(sample->written) << sample->writeError;
    sink = &sample->sink;
    state = &sample->state;
    BuildPointMasks(sample->compilation.outputs().at("puntos3"), *state->masks);
  }
  static void TearDownTestSuite() { sample.reset(); }
  static std::unique_ptr<CompiledSample> sample;
  static RecordingSink* sink;
  static ProgramState* state;
};
std::unique_ptr<CompiledSample> SampleContent::sample;
RecordingSink* SampleContent::sink = nullptr;
ProgramState* SampleContent::state = nullptr;

TEST_F(SampleContent, EveryDegreeHasAProfileAndAUniversity) {
  const auto& u = state->content.university;
  const auto profiles = ReadDegreeProfileFile(*state);
  ASSERT_GE(u.DegreeCount, 120);
  for (int d = 1; d <= u.DegreeCount; ++d) {
    EXPECT_FALSE(DegreePlacesOf(u, d).empty()) << DegreeName(u, d);
    EXPECT_GE(DegreeProfileLines(profiles, DegreeFactsOf(u, d).Code).size(), 6u) << DegreeName(u, d);
  }
}

TEST_F(SampleContent, EveryUniversityTeachesTheDegreesOfItsRowOfTheTable) {
  const auto& u = state->content.university;
  const auto table = UniversityTable();
  ASSERT_GE(table.size(), 70u);
  ASSERT_EQ(static_cast<std::size_t>(u.PlaceCount), table.size());
  for (int p = 1; p <= u.PlaceCount; ++p) {
    const std::string place = TrimTrailingSpaces(PlaceName(u, p));
    std::set<std::string> taught;
    for (const auto& offer : DegreesOfPlace(u, p)) taught.insert(TrimTrailingSpaces(DegreeName(u, offer.degree)));
    const auto row = table.find(place);
    ASSERT_NE(row, table.end()) << place << " has no row in the table";
    EXPECT_EQ(taught, row->second) << place;
  }
}

TEST_F(SampleContent, NoTitleOfTheFormerCatalogueRemainsUnlessStillOffered) {
  // Titles of the LOGSE catalogue (some replaced by LOE titles before 2015/16, some still taught); those
  // still offered that are in the sample are checked against the sources' own table in test_sample_checks.
  const std::set<std::string> former = {
      "Secretariado", "Restauración",
      "Información y Comercialización Turísticas", "Dietética", "Salud Ambiental", "Óptica de Anteojería",
      "Prevención de Riesgos Profesionales", "Interpretación de la Lengua de Signos",
      "Desarrollo de Productos Electrónicos", "Sistemas de Regulación y Control Automáticos",
      "Mantenimiento de Equipo Industrial", "Mantenimiento Aeromecánico", "Mantenimiento de Aviónica",
      "Plásticos y Caucho", "Industrias de Proceso de Pasta y Papel", "Curtidos",
      "Gestión y Organización de Empresas Agropecuarias", "Servicios al Consumidor",
      "Producción de Audiovisuales, Radio y Espectáculos",
      "Laboratorio de Imagen", "Comercio", "Laboratorio", "Equipos Electrónicos de Consumo",
      "Explotaciones Agrarias Extensivas", "Explotaciones Agrícolas Intensivas", "Explotaciones Ganaderas",
      "Trabajos Forestales y de Conservación del Medio Natural", "Caracterización", "Acabados de Construcción",
      "Fabricación Industrial de Carpintería y Mueble", "Operaciones de Transformación de Plásticos y Caucho",
      "Producción de Tejidos de Punto", "Operaciones de Fabricación de Vidrio y Transformados",
      "Pesca y Transporte Marítimo", "Fundición", "Matadero y Carnicería-Charcutería",
      "Elaboración de Vinos y Otras Bebidas", "Molinería e Industrias Cerealistas",
      "Tratamientos Superficiales y Térmicos"};
  const auto& fp = state->content.fp;
  for (const TitleList* list : {&fp.HigherTitles, &fp.MiddleTitles}) {
    const std::set<int> heads(list->HeadLines.begin(), list->HeadLines.end());
    int titles = 0;
    for (int line = 1; line <= list->Count; ++line) {
      if (heads.count(line)) continue;
      ++titles;
      EXPECT_FALSE(former.count(TrimTrailingSpaces(TitleName(*list, line)))) << TitleName(*list, line);
    }
    EXPECT_GE(titles, 40);
  }
}

TEST_F(SampleContent, EveryCertificateHasALevelAndItsFamilysCode) {
  // The 26 professional families of the certificate catalogue and their codes.
  const std::map<std::string, std::string> families = {
      {"Actividades Físicas y Deportivas", "AFD"}, {"Administración y Gestión", "ADG"}, {"Agraria", "AGA"},
      {"Artes Gráficas", "ARG"}, {"Artes y Artesanías", "ART"}, {"Comercio y Marketing", "COM"},
      {"Edificación y Obra Civil", "EOC"}, {"Electricidad y Electrónica", "ELE"}, {"Energía y Agua", "ENA"},
      {"Fabricación Mecánica", "FME"}, {"Hostelería y Turismo", "HOT"}, {"Imagen Personal", "IMP"},
      {"Imagen y Sonido", "IMS"}, {"Industrias Alimentarias", "INA"}, {"Industrias Extractivas", "IEX"},
      {"Informática y Comunicaciones", "IFC"}, {"Instalación y Mantenimiento", "IMA"},
      {"Madera, Mueble y Corcho", "MAM"}, {"Marítimo-Pesquera", "MAP"}, {"Química", "QUI"}, {"Sanidad", "SAN"},
      {"Seguridad y Medio Ambiente", "SEA"}, {"Servicios Socioculturales y a la Comunidad", "SSC"},
      {"Textil, Confección y Piel", "TCP"}, {"Transporte y Mantenimiento de Vehículos", "TMV"},
      {"Vidrio y Cerámica", "VIC"}};
  // Requirement codes by level: 1 none; 2 ESO, a level-1 certificate or the key competences; 3
  // Bachillerato, a level-2 certificate or the access test to higher grade.
  const std::map<std::string, int> levels = {{"1", 1}, {"249", 2}, {"358", 3}};
  const auto& c = state->content.certificates;
  int certificates = 0;
  for (int f = 1; f <= kCertificateFamilies; ++f)
    for (int group : FamilyGroupLines(c, f)) {
      // A group line is "-" + the professional family's name, after its code.
      const std::string name = TrimTrailingSpaces(Utf8Mid(c.Certificates[static_cast<std::size_t>(group)], 3, 58));
      const auto family = families.find(name);
      ASSERT_NE(family, families.end()) << name << " is not a family of the certificate catalogue";
      for (int n : GroupCertificates(c, group)) {
        ++certificates;
        const std::string hours = c.CertificateHours[static_cast<std::size_t>(n)];
        const auto level = levels.find(TrimTrailingSpaces(Utf8Left(hours, 3)));
        EXPECT_NE(level, levels.end()) << c.Certificates[static_cast<std::size_t>(n)] << ": no level 1 to 3";
        EXPECT_EQ(Utf8Mid(hours, 8, 3), family->second) << c.Certificates[static_cast<std::size_t>(n)];
      }
    }
  EXPECT_GE(certificates, 60);
}

TEST_F(SampleContent, EveryTitleIsTaughtSomewhere) {
  const auto& fp = state->content.fp;
  struct Grade {
    FpGrade grade;
    const TitleList* list;
  };
  for (const Grade& g : {Grade{FpGrade::Higher, &fp.HigherTitles}, Grade{FpGrade::Middle, &fp.MiddleTitles}}) {
    std::set<int> taught;
    for (int file = 1; file <= 4; ++file)
      for (int m = 1; m <= state->content.university.PlaceListCounts[static_cast<std::size_t>(file - 1)]; ++m)
        for (int t : PlaceTitleList(fp, g.grade, file, m)) taught.insert(t);
    const std::set<int> heads(g.list->HeadLines.begin(), g.list->HeadLines.end());
    for (int line = 1; line <= g.list->Count; ++line) {
      if (heads.count(line)) continue;
      EXPECT_TRUE(taught.count(line)) << TitleName(*g.list, line) << " is taught nowhere";
    }
  }
}

TEST_F(SampleContent, EveryRegionOfTheMapHasPlaces) {
  const auto& u = state->content.university;
  for (int r = 1; r <= kRegionCount; ++r) {
    const auto x = RegionPointX[static_cast<std::size_t>(r)], y = RegionPointY[static_cast<std::size_t>(r)];
    EXPECT_EQ(state->masks->mapa.at(x, y), r) << "region point " << r;
    // Ceuta and Melilla show the places of Andalusia, as their campuses belong to Granada.
    EXPECT_FALSE(PlacesOfRegion(u, r >= 18 ? 1 : r).empty()) << "region " << r;
  }
}

TEST_F(SampleContent, EveryQuestionCountsForAGroup) {
  const auto& g = state->content.guidance;
  const auto& u = state->content.university;
  ASSERT_GE(g.QuestionCount, 80);
  std::set<int> grouped;
  for (int group = 1; group <= 20; ++group)
    for (int q : GroupItems(u.QuestionGroups, group)) grouped.insert(q);
  for (int q = 1; q <= g.QuestionCount; ++q) EXPECT_TRUE(grouped.count(q)) << "question " << q;
}

TEST_F(SampleContent, LoadsWithoutAMessage) { EXPECT_EQ(sink->messages, std::vector<std::string>{}); }

}  // namespace
}  // namespace brujula::datac
