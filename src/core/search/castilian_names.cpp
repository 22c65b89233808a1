/*
 * Loads a second set of the catalogue names from the Castilian folder, into tables of their own,
 * with the same readers as the main tables. Missing-file messages and the failure flag go to a
 * context made for this call, not to the program's own. Each list stands alone, so one that cannot
 * be read does not stop the next.
 */
#include "core/search/castilian_names.h"

#include <algorithm>

#include "core/readers/line_readers.h"
#include "core/startup/program_state.h"
#include "core/startup/settings.h"
#include "core/tables/loaders.h"

namespace brujula {
namespace {

// A missing Castilian file only means fewer names found: nothing is shown to the student.
class SilentSink : public MessageSink {
 public:
  void show(const std::string&) override {}
  void note(const std::string&) override {}
};

}  // namespace

std::unique_ptr<CastilianNames> ReadCastilianNames(const ProgramState& state) {
  if (state.settings.languageIndex == 0) return nullptr;
  // Declared before ctx, which is built on it, so it is destroyed after ctx.
  SilentSink sink;
  DataContext ctx(sink);
  ctx.dataFolder = state.ctx.dataFolder;
  const std::string folder = LanguageFolderOf(0);
  auto names = std::make_unique<CastilianNames>();
  UniversityTables& u = names->university;
  if (ReadPaddedLines(ctx, folder + "carreran", u.DegreeNames, u.DegreeCount, WidthLists))
    u.DegreeCount = std::min(u.DegreeCount, kMaxDegrees);
  FpTables& fp = names->fp;
  LoadTitleList(ctx, folder + "fp", fp.HigherTitles);
  LoadTitleList(ctx, folder + "fp2", fp.MiddleTitles);
  // Only a list that was read has its count cut and its setup run; otherwise the fresh tables
  // stay.
  if (ReadPaddedLines(ctx, folder + "fpba", fp.BasicTitles, fp.BasicTitleCount, WidthLists)) {
    fp.BasicTitleCount = std::min(fp.BasicTitleCount, kMaxTitleLines);
    SetUpBasicTitles(fp);
  }
  CertificateTables& c = names->certificates;
  if (ReadPaddedLines(ctx, folder + "certifica", c.Certificates, c.CertificateCount, WidthLists))
    BuildCertificateTables(c);
  ProfessionsTables& p = names->professions;
  ReadParsedLines(ctx, folder + "profesio", p.Professions, p.ProfessionCount, kMaxProfessions, ParseProfession);
  ReadParsedLines(ctx, folder + "activida", p.Activities, p.ActivityCount, kMaxStatementLines, ParseActivity);
  return names;
}

}  // namespace brujula
