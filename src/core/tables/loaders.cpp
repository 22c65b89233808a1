#include "core/tables/loaders.h"

#include <algorithm>

#include "core/readers/line_readers.h"
#include "core/readers/record_readers.h"
#include "core/readers/structured_readers.h"
#include "core/text/text.h"

namespace brujula {
namespace {

bool LoadPlaceTitles(DataContext& ctx, const std::string& path, std::array<RecordBlock, 4>& blocks) {
  return ReadRecords(ctx, path, kPlaceTitleBlockBytes, {&blocks[0], &blocks[1], &blocks[2], &blocks[3]});
}

}  // namespace

bool LoadTitleList(DataContext& ctx, const std::string& path, TitleList& list) {
  if (!ReadPaddedLines(ctx, path, list.Titles, list.Count, WidthLists)) return false;
  list.Count = std::min(list.Count, kMaxTitleLines);
  list.Titles.clearFrom(static_cast<std::size_t>(kMaxTitleLines) + 1);
  if (!ReadHeadingLines(ctx, path, list.FamilyHeads, list.HeadCount, list.HeadLines, WidthLists)) return false;
  while (list.HeadCount > 0 && list.HeadLines[static_cast<std::size_t>(list.HeadCount)] > list.Count) {
    list.FamilyHeads.set(static_cast<std::size_t>(list.HeadCount), "");
    list.HeadLines[static_cast<std::size_t>(list.HeadCount)] = 0;
    --list.HeadCount;
  }
  SetFirstBarHead(list);
  return true;
}

bool ReadSubjectLines(DataContext& ctx, const std::string& path, LineTable& table, int& count) {
  auto lines = ReadTextFileOrReport(ctx, path);
  if (!lines) return false;
  const std::size_t kept = std::min(lines->size(), table.entries() - 1);
  for (std::size_t i = 0; i < kept; ++i) table.set(i + 1, Latin1ToUtf8((*lines)[i]));
  count = static_cast<int>(kept);
  return true;
}

void LoadLanguageLists(ProgramState& state) {
  DataContext& ctx = state.ctx;
  auto& u = state.content.university;
  auto& fp = state.content.fp;
  auto& g = state.content.guidance;
  auto& p = state.content.professions;
  auto lang = [&](const char* name) { return state.languageFile(name); };

  ReadSubjectLines(ctx, lang("materiasp"), u.SubjectNames, u.SubjectCount);
  if (ReadPaddedLines(ctx, lang("carreran"), u.DegreeNames, u.DegreeCount, WidthLists))
    u.DegreeCount = std::min(u.DegreeCount, kMaxDegrees);
  ReadWideLines(ctx, lang("carrenue"), u.NewDegreeNames, u.NewDegreeCount);
  ReadPaddedLines(ctx, lang("carreranb"), u.DegreeGroupNames, u.DegreeGroupCount, WidthLists);
  ReadPaddedLines(ctx, lang("otros"), u.OtherStudies, u.OtherStudyCount, WidthShortLists);

  ReadPaddedLines(ctx, lang("itinerar"), g.ItineraryTable, g.ItineraryCount, WidthLists);
  g.AreaCount = 12;
  LoadTitleList(ctx, lang("fp"), fp.HigherTitles);
  ReadPaddedLines(ctx, lang("reqfp"), fp.Requirements, fp.RequirementCount, WidthShortLists);
  ReadBlocks26(ctx, lang("asignafp"), fp.HigherBlocks, fp.HigherTitles.Count);
  ReadBlocks51(ctx, lang("asignaot"), fp.OtherStudySubjects);
  ReadRawLines60(ctx, lang("activida"), p.ActivityLines, p.ActivityLineCount);
  if (ReadRawLines60(ctx, lang("familias"), fp.Families, fp.FamilyLineCount)) BuildFamilyGroups(ctx, fp);
  ReadPaddedLines(ctx, lang("profesio"), p.ProfessionLines, p.ProfessionLineCount, WidthLists);

  if (!ctx.startupFailed) u.DegreeNames.set(0, state.text(48));
}

bool LoadUniversityFiles(ProgramState& state) {
  DataContext& ctx = state.ctx;
  if (ctx.startupFailed) return false;
  auto& u = state.content.university;
  auto& fp = state.content.fp;

  ReadPaddedLines(ctx, "comunida", u.RegionTable, u.RegionCount, WidthShortLists);
  ReadPlaceLines(ctx, "lugar", u.places, u.PlaceCount);
  ReadUrlLines(ctx, "comuint", u.RegionWebs, u.RegionWebCount);
  for (std::size_t n = 0; n < kPlaceListFiles; ++n)
    ReadPaddedLines(ctx, "lu" + std::to_string(n + 1), u.PlaceLists[n], u.PlaceListCounts[n], WidthLists);

  ReadRecordGroups(ctx, "datgrub", kGroupBlockBytes, {&u.QualityGroups, &u.InterestGroups, &u.QuestionGroups});
  ReadRecordGroups(ctx, "datcarn", kDegreeBlockBytes, {&u.DegreePlaces, &u.DegreeMarks});
  if (ReadRecordGroups(ctx, "datcarnue", kDegreeBlockBytes, {&u.DegreeNamesUnused, &u.DegreePlaceNames})) {
    u.DegreeNameVariants = BuildNameVariants(u.DegreePlaces, u.DegreePlaceNames, u.DegreeCount);
    u.DegreeNameVariants.resize(kMaxDegrees + 1);
  }
  if (ReadRecords(ctx, "datgrados", kDegreeFactsBlockBytes, {&u.DegreeFactsBlock})) BuildDegreeFacts(u);
  ReadRecords(ctx, "datfps", kHigherFactsBytes, {&fp.HigherTitleFacts});
  LoadPlaceTitles(ctx, "datluggs", fp.HigherPlaceTitles);
  const DegreeCodeIndex degreesByCode(u.DegreeFactsBlock, u.DegreeCount);
  ReadDoubleDegrees(ctx, "dobles", u.doubles, u.DoubleGroupCount,
                    [&degreesByCode](int code) { return degreesByCode.find(code); });
  ReadWeightings(ctx, "ponderaciones", state.content.weightings);

  if (ctx.startupFailed) return false;
  u.RegionTable.set(0, state.text(275));
  for (auto& list : u.PlaceLists) list.set(0, state.text(276));
  return true;
}

void LoadQuestionnaireFiles(ProgramState& state) {
  DataContext& ctx = state.ctx;
  auto& fp = state.content.fp;
  auto& g = state.content.guidance;
  auto lang = [&](const char* name) { return state.languageFile(name); };

  ReadPaddedLines(ctx, lang("materias"), g.SubjectTable, g.SubjectCount, WidthLists);
  ReadPaddedLines(ctx, lang("informa"), g.InfoTable, g.InfoCount, WidthLists);
  ReadPaddedLines(ctx, lang("fps"), fp.ItineraryTitles, fp.ItineraryTitleCount, 50);
  if (ReadPaddedLines(ctx, lang("cuestion"), g.QuestionTable, g.QuestionCount, 50)) BuildQuestionCodes(g);
  if (ReadPaddedLines75(ctx, lang("cuesgm"), g.GmLines, g.GmLineCount, 75)) {
    std::vector<int> badLines;
    BuildGmTables(g, badLines);
    for (int line : badLines) ctx.show("cuesgm: línea " + std::to_string(line) + ": código de categoría no válido");
  }
  if (ReadPaddedLines(ctx, lang("itinerar"), g.ItineraryTable, g.ItineraryCount, 54)) BuildItineraryTexts(g);
  LoadTitleList(ctx, lang("fp2"), fp.MiddleTitles);
  ReadBlocks26(ctx, lang("asignagm"), fp.MiddleBlocks, fp.MiddleTitles.Count);
}

void LoadQuestionnaireScreenFiles(ProgramState& state) {
  LoadQuestionnaireFiles(state);
  auto& fp = state.content.fp;
  LoadPlaceTitles(state.ctx, "datluggm", fp.MiddlePlaceTitles);
  ReadRecords(state.ctx, "datfpm", kMiddleFactsBytes, {&fp.MiddleTitleFacts});
}

void LoadFpRegionScreenFiles(ProgramState& state) {
  DataContext& ctx = state.ctx;
  auto& u = state.content.university;
  auto& fp = state.content.fp;
  // A malformed number stops the reading before the count is set, so the count stays 0.
  fp.ComarcaCount = 0;
  fp.ZoneCount = 0;
  ReadRegionNames(ctx, "comarcas", fp.comarcas, fp.ComarcaCount, 20);
  ReadRegionGroups(ctx, "comarcasm", fp.zones, fp.ZoneCount, 25);
  AdjustPlaceLists(u.PlaceLists[1], u.PlaceListCounts[1], u.PlaceLists[3], u.PlaceListCounts[3], fp);
}

void LoadBasicScreenFiles(ProgramState& state) {
  DataContext& ctx = state.ctx;
  auto& fp = state.content.fp;
  LoadPlaceTitles(ctx, "datlugbas", fp.BasicPlaceTitles);
  if (ReadPaddedLines(ctx, state.languageFile("fpba"), fp.BasicTitles, fp.BasicTitleCount, WidthLists)) {
    fp.BasicTitleCount = std::min(fp.BasicTitleCount, kMaxTitleLines);
    SetUpBasicTitles(fp);
  }
  ReadBlocks26(ctx, state.languageFile("asignaba"), fp.BasicBlocks, fp.BasicTitleCount + kBasicFamilies);
  if (ReadPaddedLines(ctx, "lu2", fp.BasicPlaceList2, fp.BasicPlaceList2Count, WidthLists))
    BlankLu2AreaColumn(fp.BasicPlaceList2, fp.BasicPlaceList2Count);
}

void LoadAdviceScreenFiles(ProgramState& state) {
  auto& g = state.content.guidance;
  ReadPaddedLines(state.ctx, state.languageFile("cualidad"), g.QualityTable, g.QualityCount, WidthLists);
  ReadPaddedLines(state.ctx, state.languageFile("interes"), g.InterestTable, g.InterestCount, WidthLists);
}

void LoadProfessionsScreenFiles(ProgramState& state) {
  DataContext& ctx = state.ctx;
  auto& p = state.content.professions;
  auto lang = [&](const char* name) { return state.languageFile(name); };
  ReadParsedLines(ctx, lang("fracortas"), p.ShortStatements, p.ShortStatementCount, kMaxStatementLines,
                  ParseShortStatement);
  ReadParsedLines(ctx, lang("fralargas"), p.LongStatements, p.LongStatementCount, kMaxStatementLines,
                  ParseLongStatement);
  ReadParsedLines(ctx, lang("activida"), p.Activities, p.ActivityCount, kMaxStatementLines, ParseActivity);
  ReadParsedLines(ctx, lang("profesio"), p.Professions, p.ProfessionCount, kMaxProfessions, ParseProfession);
  BuildStudiesPerProfession(p, state.content.university, state.content.fp);
}

void LoadCertificateScreenFiles(ProgramState& state) {
  auto& c = state.content.certificates;
  ReadPaddedLines(state.ctx, state.languageFile("certifica"), c.Certificates, c.CertificateCount, WidthLists);
  ReadRawLines90(state.ctx, state.languageFile("certificah"), c.CertificateHours, c.CertificateHoursCount);
  BuildCertificateTables(c);
}

void LoadStatisticsScreenFiles(ProgramState& state) {
  DataContext& ctx = state.ctx;
  auto& s = state.content.statistics;
  if (auto lines = ReadTextFileOrReport(ctx, "fami_estad.txt")) BuildFamilyFigures(ctx, StatisticsLines(*lines), s);
  if (auto lines = ReadTextFileOrReport(ctx, state.languageFile("fp"))) {
    auto titles = StatisticsLines(*lines);
    if (titles.size() > kMaxTitleLines) titles.resize(kMaxTitleLines);
    BuildStatisticsTitles(titles, s);
  }
  if (auto lines = ReadTextFileOrReport(ctx, state.languageFile("familias"))) {
    s.familyLines.assign(1, std::string());
    for (auto& line : StatisticsLines(*lines)) s.familyLines.push_back(std::move(line));
  }
  s.familyCount = kStatisticsFamilies;
}

std::vector<std::string> ReadDegreeProfileFile(const ProgramState& state) {
  const std::string inLanguage = state.languageFile("grados.txt");
  auto lines = state.ctx.readLines(state.ctx.exists(inLanguage) ? inLanguage : std::string("grados.txt"));
  return lines ? *lines : std::vector<std::string>();
}

std::vector<std::string> ReadMasterText(const ProgramState& state) {
  std::vector<std::string> text;
  if (auto lines = state.ctx.readLines(state.languageFile("master.txt")))
    for (const auto& line : *lines) text.push_back(Latin1ToUtf8(line));
  return text;
}

const char* ArtsFileName(ArtsFile file) {
  switch (file) {
    case ArtsFile::PlasticArts: return "artesplas";
    case ArtsFile::Music: return "musica";
    case ArtsFile::Dance: return "danza";
    case ArtsFile::Drama: return "dramatico";
  }
  return "";
}

bool LoadArtsFile(ProgramState& state, ArtsFile file) {
  auto& u = state.content.university;
  LineTable table = MakeLineTable();
  int count = 0;
  if (!ReadPaddedLines(state.ctx, state.languageFile(ArtsFileName(file)), table, count, WidthArts)) return false;
  u.ArtsTable = std::move(table);
  u.ArtsCount = count;
  u.ArtsLineCounts[static_cast<std::size_t>(file)] = count;
  return true;
}

void LoadUniversityScreenFiles(ProgramState& state) {
  LoadLanguageLists(state);
  if (state.startupFailed()) return;
  LoadUniversityFiles(state);
}

}  // namespace brujula
