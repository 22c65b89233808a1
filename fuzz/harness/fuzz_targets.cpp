#include "fuzz_targets.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

#include "compilation.h"
#include "content_common.h"
#include "core/readers/line_readers.h"
#include "core/readers/record_readers.h"
#include "core/readers/structured_readers.h"
#include "core/startup/data_startup.h"
#include "core/startup/settings.h"
#include "core/startup/text_slots.h"
#include "core/tables/links.h"
#include "core/tables/loaders.h"
#include "core/text/text.h"
#include "gui/startup/picture_loader.h"
#include "scratch_folder.h"

namespace brujula::fuzz {
namespace {

class QuietSink : public MessageSink {
 public:
  void show(const std::string&) override {}
};

// A property the program relies on did not hold: a finding like a crash.
[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "fuzz property broken: %s\n", what);
  std::abort();
}

// Puts the bytes in the scratch data folder as `file` and hands the readers a context on that folder.
template <typename Body>
void WithDataFile(const std::string& file, std::string_view bytes, Body body) {
  ScratchFolder& folder = ScratchFolder::data();
  folder.put(file, bytes);
  QuietSink sink;
  DataContext ctx(sink);
  ctx.dataFolder = folder.path();
  body(ctx);
  folder.restore();
}

// The large tables are made once: each input gets a working copy put back to its first state (copying
// into the same buffers is far cheaper than making them anew for every execution).
template <typename Tables>
Tables& Fresh() {
  static const Tables* pristine = new Tables();
  static Tables* work = new Tables();
  *work = *pristine;
  return *work;
}

// The tables as a start with nothing read leaves them, for code that only reads them.
template <typename Tables>
const Tables& Pristine() {
  static const Tables* pristine = new Tables();
  return *pristine;
}

// One working copy kept between inputs, for a reader that writes only a few of its parts: the caller puts
// back just those parts (copying whole university tables for every input took most of a run's time).
template <typename Tables>
Tables& Kept() {
  static Tables* work = new Tables();
  return *work;
}

// Reads every line a screen might ask for, past both ends too.
void ReadAll(const LineTable& table, int count) {
  std::size_t bytes = 0;
  for (int i = -1; i <= count + 1; ++i) bytes += table[static_cast<std::size_t>(i)].size();
  if (count < 0 || static_cast<std::size_t>(count) >= table.entries() + 1) Broken("count beyond the table");
  for (std::size_t i = 0; i < table.entries(); ++i)
    if (Utf8Length(table[i]) > table.capacity()) Broken("cell longer than its capacity");
  (void)bytes;
}

// ---- padded lines: the lists read line by line, padded or cut, and what is built from them at once ----

const std::vector<std::string> kPaddedFiles = {
    "cas/textos",   "cas/materiasp", "cas/carreran", "cas/carrenue", "cas/carreranb", "cas/otros",
    "comunida",     "lu1",           "lu2",          "lu3",          "lu4",           "cas/itinerar",
    "cas/fp",       "cas/fp2",       "cas/reqfp",    "cas/activida", "cas/familias",  "cas/profesio",
    "cas/materias", "cas/informa",   "cas/fps",      "cas/cuestion", "cas/cuesgm",    "cas/fpba",
    "cas/cualidad", "cas/interes",   "cas/certifica", "cas/certificah", "cas/informa_l", "cas/artesplas",
    "cas/grados.txt", "cas/master.txt"};

void RunPaddedLines(std::size_t file, std::string_view bytes) {
  const std::string& name = kPaddedFiles[file];
  WithDataFile(name, bytes, [&](DataContext& ctx) {
    int count = 0;
    if (name == "cas/textos") {
      LineTable texts = MakeLongTextTable();
      if (ReadInterfaceTexts(ctx, name, texts)) {
        TextSlots textSlots;
        textSlots.fill(texts);
        for (int n = 0; n <= static_cast<int>(kInterfaceTextEntries); ++n)
          if (Utf8Length(textSlots(n)) > SlotCapacity(n)) Broken("text slot over its capacity");
      }
    } else if (name == "cas/materiasp") {
      LineTable t{1101, 70};
      if (ReadSubjectLines(ctx, name, t, count)) ReadAll(t, count);
    } else if (name == "cas/carrenue") {
      LineTable t{kMaxNewDegreeNames + 1, 120};
      if (ReadWideLines(ctx, name, t, count)) ReadAll(t, count);
    } else if (name == "cas/fp" || name == "cas/fp2") {
      TitleList list;
      if (LoadTitleList(ctx, name, list)) {
        ReadAll(list.Titles, list.Count);
        for (int h = 0; h <= list.HeadCount + 1; ++h) {
          const LineRange range = HeadTitles(list, h);
          for (int line = range.first - 1; line <= range.last + 1; ++line) (void)TitleName(list, line);
          (void)HeadName(list, h);
        }
      }
    } else if (name == "cas/activida" || name == "cas/familias") {
      auto* fp = &Fresh<FpTables>();
      if (ReadRawLines60(ctx, name, fp->Families, fp->FamilyLineCount)) {
        ReadAll(fp->Families, fp->FamilyLineCount);
        if (name == "cas/familias") {
          BuildFamilyGroups(ctx, *fp);
          for (int f = -1; f <= kFamilyCount + 1; ++f) (void)FamilyName(*fp, f);
        }
      }
    } else if (name == "cas/cuestion" || name == "cas/cuesgm" || name == "cas/itinerar") {
      auto* g = &Fresh<GuidanceTables>();
      if (name == "cas/cuestion" && ReadPaddedLines(ctx, name, g->QuestionTable, g->QuestionCount, 50))
        BuildQuestionCodes(*g);
      if (name == "cas/cuesgm" && ReadPaddedLines75(ctx, name, g->GmLines, g->GmLineCount, 75)) {
        std::vector<int> badLines;
        BuildGmTables(*g, badLines);
      }
      if (name == "cas/itinerar" && ReadPaddedLines(ctx, name, g->ItineraryTable, g->ItineraryCount, 54)) {
        BuildItineraryTexts(*g);
        for (int area = -1; area <= 14; ++area) (void)AreaName(*g, area);
      }
    } else if (name == "cas/fpba") {
      auto* fp = &Fresh<FpTables>();
      if (ReadPaddedLines(ctx, name, fp->BasicTitles, fp->BasicTitleCount, WidthLists)) {
        fp->BasicTitleCount = std::min(fp->BasicTitleCount, kMaxTitleLines);
        SetUpBasicTitles(*fp);
      }
    } else if (name == "lu2") {
      LineTable t = MakeLineTable();
      if (ReadPaddedLines(ctx, name, t, count, WidthLists)) {
        BlankLu2AreaColumn(t, count);
        ReadAll(t, count);
        auto* fp = &Fresh<FpTables>();
        LineTable lu4 = MakeLineTable();
        AdjustPlaceLists(t, count, lu4, 0, *fp);
      }
    } else if (name == "cas/certifica" || name == "cas/certificah") {
      CertificateTables c;
      if (name == "cas/certifica")
        ReadPaddedLines(ctx, name, c.Certificates, c.CertificateCount, WidthLists);
      else
        ReadRawLines90(ctx, name, c.CertificateHours, c.CertificateHoursCount);
      BuildCertificateTables(c);
      for (int f = -1; f <= kCertificateFamilies + 1; ++f)
        for (int line : FamilyGroupLines(c, f)) (void)GroupCertificates(c, line);
      for (int cert = -1; cert <= c.CertificateCount + 1; ++cert) (void)CertificateRequirementTexts(c, cert);
    } else if (name == "cas/informa_l") {
      LineTable t{kReportListEntries, 100};
      if (ReadPaddedLines100(ctx, name, t, count, 60)) ReadAll(t, count);
    } else if (name == "cas/artesplas") {
      LineTable t = MakeLineTable();
      if (ReadPaddedLines(ctx, name, t, count, WidthArts)) (void)FindArtsMarkers(t, count);
    } else if (name == "cas/grados.txt") {
      if (auto lines = ctx.readLines(name))
        for (int code : {0, 1, 101, 2501, -1}) (void)DegreeProfileLines(*lines, code);
    } else if (name == "cas/master.txt") {
      if (auto lines = ctx.readLines(name))
        for (const auto& line : *lines) (void)Latin1ToUtf8(line);
    } else {
      const bool shortList = name == "cas/otros" || name == "comunida" || name == "cas/reqfp";
      LineTable t = MakeLineTable();
      if (ReadPaddedLines(ctx, name, t, count, shortList ? WidthShortLists : WidthLists)) ReadAll(t, count);
    }
  });
}

// ---- structured lines: files whose lines have their own shapes ----

const std::vector<std::string> kStructuredFiles = {"dobles",         "comarcas",      "comarcasm",
                                                   "cas/fracortas",  "cas/fralargas", "cas/activida",
                                                   "cas/profesio",   "fami_estad.txt", "cas/fp"};

void RunStructuredLines(std::size_t file, std::string_view bytes) {
  const std::string& name = kStructuredFiles[file];
  WithDataFile(name, bytes, [&](DataContext& ctx) {
    if (name == "dobles") {
      auto* u = &Kept<UniversityTables>();
      u->doubles = Pristine<UniversityTables>().doubles;
      u->DoubleGroupCount = 0;
      u->DegreeCount = kMaxDegrees;
      ReadDoubleDegrees(ctx, name, u->doubles, u->DoubleGroupCount, [](int code) { return code % 400; });
      for (int d = 0; d <= kMaxDegrees + 1; ++d) (void)DoubleDegreesOfDegree(*u, d);
      for (int p = 0; p <= 3; ++p) (void)DoubleDegreesOfPlace(*u, p);
    } else if (name == "comarcas" || name == "comarcasm") {
      auto* fp = &Fresh<FpTables>();
      if (name == "comarcas") ReadRegionNames(ctx, name, fp->comarcas, fp->ComarcaCount, 20);
      if (name == "comarcasm") ReadRegionGroups(ctx, name, fp->zones, fp->ZoneCount, 25);
      LineTable lu2 = MakeLineTable();
      LineTable lu4 = MakeLineTable();
      for (int i = 1; i <= 40; ++i) {
        lu2.set(static_cast<std::size_t>(i), std::string(58, ' ') + "3A");
        lu4.set(static_cast<std::size_t>(i), std::string(58, ' ') + "1I");
      }
      AdjustPlaceLists(lu2, 40, lu4, 40, *fp);
      for (int zone = -1; zone <= 30; ++zone) (void)ZoneMembersOf(*fp, zone);
    } else if (name == "fami_estad.txt" || name == "cas/fp") {
      StatisticsTables s;
      if (auto lines = ReadTextFileOrReport(ctx, name)) {
        auto parsed = StatisticsLines(*lines);
        if (name == "fami_estad.txt") {
          BuildFamilyFigures(ctx, parsed, s);
        } else {
          if (parsed.size() > kMaxTitleLines) parsed.resize(kMaxTitleLines);
          BuildStatisticsTitles(parsed, s);
        }
      }
    } else {
      auto* p = &Fresh<ProfessionsTables>();
      if (name == "cas/fracortas")
        ReadParsedLines(ctx, name, p->ShortStatements, p->ShortStatementCount, kMaxStatementLines, ParseShortStatement);
      if (name == "cas/fralargas")
        ReadParsedLines(ctx, name, p->LongStatements, p->LongStatementCount, kMaxStatementLines, ParseLongStatement);
      if (name == "cas/activida")
        ReadParsedLines(ctx, name, p->Activities, p->ActivityCount, kMaxStatementLines, ParseActivity);
      if (name == "cas/profesio")
        ReadParsedLines(ctx, name, p->Professions, p->ProfessionCount, kMaxProfessions, ParseProfession);
      BuildStudiesPerProfession(*p, Pristine<UniversityTables>(), Pristine<FpTables>());
      for (int n = -1; n <= p->ProfessionCount + 1; ++n) (void)StudiesOfProfession(*p, n);
    }
  });
}

// ---- blocks of subject lines ----

const std::vector<std::string> kBlockFiles = {"cas/asignafp", "cas/asignagm", "cas/asignaba", "cas/asignaot"};

void RunBlocks(std::size_t file, std::string_view bytes) {
  const std::string& name = kBlockFiles[file];
  WithDataFile(name, bytes, [&](DataContext& ctx) {
    if (name == "cas/asignaot") {
      BlockTable t{50, 60, 60};
      ReadBlocks51(ctx, name, t);
    } else {
      BlockTable t{kMaxTitleLines, 25, 60};
      ReadBlocks26(ctx, name, t, static_cast<int>(bytes.size() % 200));
      for (std::size_t g = 0; g <= t.groups() + 1; ++g)
        for (std::size_t i = 0; i <= t.cellsPerGroup() + 1; ++i)
          if (Utf8Length(t.at(g, i)) > t.capacity()) Broken("block cell over its capacity");
    }
  });
}

// ---- place lines ----

const std::vector<std::string> kPlaceFiles = {"lugar", "comuint"};

void RunPlaceLines(std::size_t file, std::string_view bytes) {
  const std::string& name = kPlaceFiles[file];
  WithDataFile(name, bytes, [&](DataContext& ctx) {
    if (name == "lugar") {
      auto* u = &Kept<UniversityTables>();
      u->places = Pristine<UniversityTables>().places;
      u->PlaceCount = 0;
      if (ReadPlaceLines(ctx, name, u->places, u->PlaceCount)) {
        for (int r = -1; r <= 21; ++r) (void)PlacesOfRegion(*u, r);
        for (int p = -1; p <= u->PlaceCount + 1; ++p) (void)PlaceName(*u, p);
      }
    } else {
      LineTable t{1101, 60};
      int count = 0;
      if (ReadUrlLines(ctx, name, t, count)) ReadAll(t, count);
    }
  });
}

// ---- files of binary records ----

const std::vector<std::string> kRecordFiles = {"datgrub", "datcarn",  "datcarnue", "datgrados", "datfps",
                                               "datfpm",  "datluggs", "datluggm",  "datlugbas"};

void RunRecordFiles(std::size_t file, std::string_view bytes) {
  const std::string& name = kRecordFiles[file];
  WithDataFile(name, bytes, [&](DataContext& ctx) {
    if (name == "datgrub") {
      std::array<RecordBlock, 3> b{RecordBlock(kGroupBlockBytes), RecordBlock(kGroupBlockBytes),
                                   RecordBlock(kGroupBlockBytes)};
      if (ReadRecordGroups(ctx, name, kGroupBlockBytes, {&b[0], &b[1], &b[2]}))
        for (const auto& block : b)
          for (int g = -1; g <= kGroupRecords + 1; ++g) (void)GroupItems(block, g);
    } else if (name == "datcarn" || name == "datcarnue" || name == "datgrados") {
      auto* u = &Fresh<UniversityTables>();
      u->DegreeCount = kMaxDegrees;
      if (name == "datcarn") ReadRecordGroups(ctx, name, kDegreeBlockBytes, {&u->DegreePlaces, &u->DegreeMarks});
      if (name == "datcarnue" &&
          ReadRecordGroups(ctx, name, kDegreeBlockBytes, {&u->DegreeNamesUnused, &u->DegreePlaceNames})) {
        // Read against itself: its own lengths decide how many bytes are looked at.
        u->DegreeNameVariants = BuildNameVariants(u->DegreePlaceNames, u->DegreePlaceNames, u->DegreeCount);
        for (const auto& variants : u->DegreeNameVariants)
          if (variants.size() > kMaxNameVariants) Broken("more name variants than a degree keeps");
      }
      if (name == "datgrados" && ReadRecords(ctx, name, kDegreeFactsBlockBytes, {&u->DegreeFactsBlock})) {
        BuildDegreeFacts(*u);
        for (int d = -1; d <= kMaxDegrees + 1; ++d) (void)DegreeFactsOf(*u, d);
        (void)FindDegreeByCode(u->DegreeFactsBlock, u->DegreeCount, ReadInt32LE(bytes, 36));
      }
      for (int d = -1; d <= 3; ++d) {
        (void)DegreePlacesOf(*u, d);
        (void)DegreeCellLength(u->DegreePlaces, d);
      }
    } else if (name == "datfps" || name == "datfpm") {
      auto* fp = &Fresh<FpTables>();
      if (name == "datfps") ReadRecords(ctx, name, kHigherFactsBytes, {&fp->HigherTitleFacts});
      if (name == "datfpm") ReadRecords(ctx, name, kMiddleFactsBytes, {&fp->MiddleTitleFacts});
      for (int line = -1; line <= kTitleFactRecords + 1; ++line)
        for (int field = -1; field <= kHigherFactFields + 1; ++field) {
          (void)HigherTitleFact(*fp, line, field);
          (void)MiddleTitleFact(*fp, line, field);
        }
    } else {
      auto* fp = &Fresh<FpTables>();
      auto& blocks = name == "datluggs" ? fp->HigherPlaceTitles
                     : name == "datluggm" ? fp->MiddlePlaceTitles
                                          : fp->BasicPlaceTitles;
      const FpGrade grade = name == "datluggs" ? FpGrade::Higher : name == "datluggm" ? FpGrade::Middle : FpGrade::Basic;
      if (ReadRecords(ctx, name, kPlaceTitleBlockBytes, {&blocks[0], &blocks[1], &blocks[2], &blocks[3]}))
        for (int list = 0; list <= 5; ++list)
          for (int centre : {-1, 0, 1, 2, 550, 1100, 1101}) (void)PlaceTitleList(*fp, grade, list, centre);
    }
  });
}

// ---- pictures and masks, as the start-up loads them ----

const std::vector<std::string> kPictureFiles(kSharedPictureFiles.begin(), kSharedPictureFiles.end());

void RunPictures(std::size_t file, std::string_view bytes) {
  const std::string& name = kPictureFiles[file];
  WithDataFile(name, bytes, [&](DataContext& ctx) {
    const QImage image = gui::LoadBitmap(QString::fromStdString(ctx.resolve(name)));
    if (!image.isNull()) (void)image.pixel(0, 0);
  });
}

const std::vector<std::string> kMaskFiles = {"puntos3"};

void RunMasks(std::size_t, std::string_view bytes) {
  WithDataFile("puntos3", bytes, [&](DataContext& ctx) {
    static QuietSink sink;
    static ProgramState* state = new ProgramState(sink);  // its masks are rebuilt completely by every load
    state->ctx = ctx;
    state->ctx.startupFailed = false;
    if (LoadPointMasks(*state) && bytes.size() >= kPuntosRecordBytes) {
      // The lowest byte of the first value is the mask at (1, 1).
      if (state->masks->mapa.at(1, 1) != static_cast<std::uint8_t>(bytes[0])) Broken("mask at (1, 1)");
    }
  });
}

// ---- the settings file ----

const std::vector<std::string> kSettingsFiles = {kSettingsFile};

void RunSettings(std::size_t, std::string_view bytes) {
  WithDataFile(kSettingsFile, bytes, [&](DataContext& ctx) {
    ProbeSettingsFile(ctx, kSettingsFile);
    Settings settings;
    if (!ReadSettings(ctx, kSettingsFile, settings)) {
      if (!bytes.empty()) Broken("a settings file with bytes was refused");
      return;
    }
    if (settings.content != bytes) Broken("settings not kept as read");
    // Saving a new language keeps every other byte.
    settings.languageIndex = static_cast<std::uint8_t>((settings.languageIndex + 1) % 4);
    if (!SaveSettings(ctx, kSettingsFile, settings)) Broken("settings could not be saved");
    Settings again;
    if (!ReadSettings(ctx, kSettingsFile, again)) Broken("saved settings could not be read");
    if (again.languageIndex != settings.languageIndex || again.content.substr(1) != bytes.substr(1))
      Broken("saved settings differ");
    if (again.languageFolder.empty()) Broken("saved language has no folder");
  });
}

// ---- the data compiler's sources ----

struct SourceFile {
  const char* file;
  const char* step;
};
const std::vector<SourceFile> kTsvSources = {
    {"texts/cas.tsv", "texts"},
    {"lists/informa_l.tsv", "report lists"},
    {"lists/materias_l.tsv", "report lists"},
    {"professions/activities.tsv", "professions"},
    {"professions/short_statements.tsv", "professions"},
    {"professions/long_statements.tsv", "professions"},
    {"professions/professions.tsv", "professions"},
    {"guidance/itineraries.tsv", "guidance"},
    {"guidance/questions.tsv", "guidance"},
    {"guidance/gm_options.tsv", "guidance"},
    {"guidance/gm_questions.tsv", "guidance"},
    {"guidance/subjects.tsv", "guidance"},
    {"guidance/information.tsv", "guidance"},
    {"guidance/qualities.tsv", "guidance"},
    {"guidance/interests.tsv", "guidance"},
    {"guidance/groups.tsv", "guidance"},
    {"certificates/families.tsv", "certificates"},
    {"certificates/requirements.tsv", "certificates"},
    {"certificates/certificates.tsv", "certificates"},
    {"university/regions.tsv", "university"},
    {"university/provinces.tsv", "university"},
    {"university/places.tsv", "university"},
    {"university/degrees.tsv", "university"},
    {"university/degree_groups.tsv", "university"},
    {"university/new_names.tsv", "university"},
    {"university/offers.tsv", "university"},
    {"university/double_degrees.tsv", "university"},
    {"university/other_studies.tsv", "university"},
    {"university/other_subjects.tsv", "university"},
    {"university/subjects.tsv", "university"},
    {"fp/requirements.tsv", "fp"},
    {"fp/basic_families.tsv", "fp"},
    {"fp/basic_titles.tsv", "fp"},
    {"fp/basic_blocks.tsv", "fp"},
    {"fp/higher_titles.tsv", "fp"},
    {"fp/middle_titles.tsv", "fp"},
    {"fp/higher_blocks.tsv", "fp"},
    {"fp/middle_blocks.tsv", "fp"},
    {"fp/families.tsv", "fp"},
    {"fp/family_groups.tsv", "fp"},
    {"fp/itinerary_titles.tsv", "fp"},
    {"fp/comarcas.tsv", "fp"},
    {"fp/zones.tsv", "fp"},
    {"fp/centres.tsv", "fp"},
    {"statistics/families.tsv", "statistics"},
};
const std::vector<SourceFile> kProseSources = {
    {"university/grados.txt", "university"},    {"university/master.txt", "university"},
    {"university/artesplas.txt", "university"}, {"university/musica.txt", "university"},
    {"university/danza.txt", "university"},     {"university/dramatico.txt", "university"},
    {"statistics/note.txt", "statistics"},
};

std::vector<std::string> FilesOf(const std::vector<SourceFile>& sources) {
  std::vector<std::string> files;
  for (const auto& s : sources) files.emplace_back(s.file);
  return files;
}

// A TSV source read with its header and every cell taken every way a step takes cells.
void RunTsvSources(std::size_t file, std::string_view bytes) {
  const std::string name = kTsvSources[file].file;
  ScratchFolder& folder = ScratchFolder::content();
  folder.put(name, bytes);
  datac::Compilation c(folder.path());
  datac::Source source(c, name, {});
  if (source.ok()) {
    const auto table = c.readTsv(name);
    for (const auto& row : source.rows())
      for (const auto& column : table->header) {
        (void)source.cell(row, column);
        if (source.latin1(row, column, 60, 60).size() > 60) Broken("a cell wider than its columns");
        (void)source.texts(row, column, 40);
        (void)source.number(row, column, -100000, 100000, true, 0);
        (void)source.numbers(row, column, 20, 0, 1000);
        (void)source.words(row, column, 20);
        (void)source.refer(row, column, static_cast<int>(row.cells.size()), 3, "line");
      }
    source.checkNumbering();
    source.checkCapacity(1100, "rows");
  }
  folder.restore();
}

// A prose source and its language variants, as the steps read them.
void RunProseSources(std::size_t file, std::string_view bytes) {
  const std::string name = kProseSources[file].file;
  ScratchFolder& folder = ScratchFolder::content();
  folder.put(name, bytes);
  datac::Compilation c(folder.path());
  if (auto prose = datac::ReadProse(c, name))
    for (const auto& lines : prose->lines)
      for (const auto& line : lines) (void)Latin1ToUtf8(line);
  folder.restore();
}

// The small content set compiled with one source replaced: its step reads it with the others it needs.
const std::vector<SourceFile> kStepSources = [] {
  std::vector<SourceFile> all = kTsvSources;
  all.insert(all.end(), kProseSources.begin(), kProseSources.end());
  return all;
}();

void RunSteps(std::size_t file, std::string_view bytes) {
  const SourceFile& source = kStepSources[file];
  ScratchFolder& folder = ScratchFolder::content();
  folder.put(source.file, bytes);
  datac::Compilation c(folder.path());
  datac::RunStep(c, "content facts");
  if (!datac::RunStep(c, source.step)) Broken("no such compile step");
  // Nothing is written while there is a problem; a clean compile gives files.
  if (c.ok() && c.outputs().empty()) Broken("a clean step wrote nothing");
  folder.restore();
}

}  // namespace

const std::vector<Target>& Targets() {
  static const std::vector<Target> targets = {
      {"padded_lines", kPaddedFiles, SeedSource::DataFolder, RunPaddedLines},
      {"structured_lines", kStructuredFiles, SeedSource::DataFolder, RunStructuredLines},
      {"blocks", kBlockFiles, SeedSource::DataFolder, RunBlocks},
      {"place_lines", kPlaceFiles, SeedSource::DataFolder, RunPlaceLines},
      {"record_files", kRecordFiles, SeedSource::DataFolder, RunRecordFiles},
      {"pictures", kPictureFiles, SeedSource::DataFolder, RunPictures},
      {"masks", kMaskFiles, SeedSource::DataFolder, RunMasks},
      {"settings", kSettingsFiles, SeedSource::DataFolder, RunSettings},
      {"datac_tsv", FilesOf(kTsvSources), SeedSource::Content, RunTsvSources},
      {"datac_prose", FilesOf(kProseSources), SeedSource::Content, RunProseSources},
      {"datac_steps", FilesOf(kStepSources), SeedSource::Content, RunSteps},
  };
  return targets;
}

const Target* FindTarget(std::string_view name) {
  for (const auto& t : Targets())
    if (name == t.name) return &t;
  return nullptr;
}

void RunInput(const Target& target, std::string_view input) {
  if (input.empty()) return;
  const std::size_t file = static_cast<unsigned char>(input[0]) % target.files.size();
  target.run(file, input.substr(1));
}

std::string MakeInput(std::size_t file, std::string_view bytes) {
  std::string input(1, static_cast<char>(file));
  input.append(bytes);
  return input;
}

}  // namespace brujula::fuzz
