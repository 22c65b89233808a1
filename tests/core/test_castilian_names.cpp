// The Castilian names read for the search when another language is chosen: from the Castilian folder of
// the data, Latin-1 as every catalogue file, with missing files giving no names and no message.
#include <gtest/gtest.h>

#include "core/search/castilian_names.h"
#include "core/startup/program_state.h"
#include "core/tables/links.h"
#include "core/text/text.h"
#include "fixtures/temp_folder.h"

namespace brujula {
namespace {

TEST(CastilianNames, AreReadFromTheCastilianFolderOnlyForAnotherLanguage) {
  fixtures::TempFolder folder;
  folder.write("cas/carreran", "Enfermer\xED" "a\r\nDerecho\r\n");
  folder.write("cas/fp2", "-Sanidad\r\nCuidados Auxiliares de Enfermer\xED" "a\r\n");
  std::string certifica;
  for (int f = 1; f <= 9; ++f) certifica += "N       Familia\r\n";
  certifica += "N-Servicios\r\nN Atenci\xF3n sociosanitaria\r\n";
  folder.write("cas/certifica", certifica);
  RecordingSink sink;
  ProgramState state(sink);
  state.ctx.dataFolder = folder.path();

  state.settings.languageIndex = 0;
  EXPECT_EQ(ReadCastilianNames(state), nullptr);

  state.settings.languageIndex = 3;
  const std::unique_ptr<CastilianNames> names = ReadCastilianNames(state);
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(names->university.DegreeCount, 2);
  EXPECT_EQ(TrimBlanks(DegreeName(names->university, 1)), "Enfermería");
  EXPECT_EQ(names->fp.MiddleTitles.Titles[2].substr(0, 8), "Cuidados");
  EXPECT_EQ(names->certificates.CertificateCount, 2);
  EXPECT_EQ(names->certificates.Certificates[2].substr(0, 11), "N Atenci\xC3\xB3n");
  // "fp", "fpba", "profesio" and "activida" are missing: fewer names, nothing said.
  EXPECT_EQ(names->fp.HigherTitles.Count, 0);
  EXPECT_EQ(names->professions.ProfessionCount, 0);
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_FALSE(state.ctx.startupFailed);
}

}  // namespace
}  // namespace brujula
