// The data start-up on small folders: which message a missing or spoilt file gives, and what is loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/startup/data_startup.h"
#include "core/text/text.h"
#include "fixtures/minimal_folder.h"

using namespace brujula;
using brujula::fixtures::TempFolder;

namespace {

// Pretends to decode every picture file that exists; records what was asked.
struct FakeLoader : PictureLoader {
  std::vector<SharedPicture> loaded;
  bool load(SharedPicture which, const std::string&) override {
    loaded.push_back(which);
    return true;
  }
};

struct Started {
  RecordingSink sink;
  ProgramState state{sink};
  FakeLoader loader;
};

void Start(Started& s, const TempFolder& program) {
  StartupOptions options;
  options.programDir = program.path();
  RunDataStartup(s.state, options, s.loader);
}

std::string Missing(const std::string& path) { return "Faltan ficheros (" + path + "). Vuelva a instalar el programa"; }

}  // namespace

TEST(DataStartup, NormalFolderStartsWithoutMessages) {
  TempFolder program;
  fixtures::WriteMinimalDataFolder(program);
  Started s;
  Start(s, program);
  EXPECT_FALSE(s.state.startupFailed());
  EXPECT_TRUE(s.sink.messages.empty());
  EXPECT_EQ(s.loader.loaded.size(), 10u);
  EXPECT_EQ(s.state.settings.languageFolder, "cas/");
  EXPECT_EQ(s.state.interfaceTexts[0], "cas/textos");
  EXPECT_EQ(s.state.text(82), "Texto 82");
  EXPECT_EQ(s.state.informaLCount, 2);
  // Every report list entry is exactly 60 characters.
  EXPECT_EQ(Utf8Length(s.state.informaL[2]), 60u);
  EXPECT_EQ(s.state.informaL[2].substr(0, 10), "L\xC3\xADnea dos");
}

TEST(DataStartup, MissingDataFolderGivesOneMessageAndReadsNothing) {
  TempFolder program;
  Started s;
  Start(s, program);
  EXPECT_TRUE(s.state.startupFailed());
  ASSERT_EQ(s.sink.messages.size(), 1u);
  EXPECT_EQ(s.sink.messages[0],
            "El progama no funcionará correctamente. Falta la carpeta brujula15_16 con los archivos necesarios.");
  EXPECT_TRUE(s.loader.loaded.empty());
}

TEST(DataStartup, MissingOrEmptySettingsFileStopsBeforeTheTexts) {
  for (bool empty : {false, true}) {
    TempFolder program;
    fixtures::WriteMinimalDataFolder(program);
    if (empty)
      program.write("brujula15_16/brujula.cfg", "");
    else
      program.remove("brujula15_16/brujula.cfg");
    Started s;
    Start(s, program);
    EXPECT_TRUE(s.state.startupFailed());
    EXPECT_EQ(s.sink.messages, std::vector<std::string>{
                                   "El programa no funcionará correctamente. Faltan ficheros. Vuelva a instalarlo."});
    EXPECT_EQ(s.state.interfaceTexts[0], "");
  }
}

TEST(DataStartup, TextsComeFromTheLanguageFolder) {
  struct Case {
    std::uint8_t index;
    std::string textsPath;
  };
  for (const Case& c : {Case{0, "cas/textos"}, Case{1, "catVal/textos"}, Case{2, "galego/textos"},
                        Case{3, "euskera/textos"}, Case{7, "textos"}}) {
    SCOPED_TRACE(c.textsPath);
    TempFolder program;
    fixtures::WriteMinimalDataFolder(program, {c.index, 10});
    // Present: the start-up reads it.
    if (c.index == 7) program.write("brujula15_16/textos", program.read("brujula15_16/cas/textos"));
    {
      Started s;
      Start(s, program);
      EXPECT_EQ(s.state.interfaceTexts[0], c.textsPath);
      EXPECT_EQ(s.state.settings.regionalLanguage, c.index > 0);
    }
    // Missing: the message names the path as opened and nothing further is read.
    program.remove("brujula15_16/" + c.textsPath);
    Started s;
    Start(s, program);
    EXPECT_TRUE(s.state.startupFailed());
    EXPECT_EQ(s.sink.messages, std::vector<std::string>{Missing(c.textsPath)});
    EXPECT_TRUE(s.loader.loaded.empty());
  }
}

TEST(DataStartup, MissingPicturesFailSilentlyExceptTheMaps) {
  for (std::size_t i = 0; i < kSharedPictureFiles.size(); ++i) {
    const std::string name = kSharedPictureFiles[i];
    SCOPED_TRACE(name);
    TempFolder program;
    fixtures::WriteMinimalDataFolder(program, {0, 10});
    program.remove("brujula15_16/" + name);
    Started s;
    Start(s, program);
    EXPECT_TRUE(s.state.startupFailed());
    const bool map = name == "mapa" || name == "mapac" || name == "mapam";
    EXPECT_EQ(s.sink.messages, map ? std::vector<std::string>{"Faltan ficheros"} : std::vector<std::string>{});
    EXPECT_EQ(s.sink.notes, map ? std::vector<std::string>{} : std::vector<std::string>{"Falta la imagen " + name});
    // Loading goes on with the next picture.
    EXPECT_EQ(s.loader.loaded.size(), 9u);
  }
}

TEST(DataStartup, AnEmptiedOrCutTextsFileCountsAsMissing) {
  for (const std::string& texts : {std::string(), std::string("Uno\r\nDos\r\n")}) {
    TempFolder program;
    fixtures::WriteMinimalDataFolder(program);
    program.write("brujula15_16/cas/textos", texts);
    Started s;
    Start(s, program);
    EXPECT_TRUE(s.state.startupFailed());
    EXPECT_EQ(s.sink.messages, std::vector<std::string>{Missing("cas/textos")});
    EXPECT_TRUE(s.loader.loaded.empty());
  }
}

TEST(DataStartup, AllThreeMapsMissingGiveThreeMessages) {
  TempFolder program;
  fixtures::WriteMinimalDataFolder(program, {0, 10});
  for (const char* map : {"mapa", "mapac", "mapam"}) program.remove(std::string("brujula15_16/") + map);
  Started s;
  Start(s, program);
  EXPECT_EQ(s.sink.messages, (std::vector<std::string>{"Faltan ficheros", "Faltan ficheros", "Faltan ficheros"}));
}

TEST(DataStartup, MissingOrShortPuntosStopsBeforeTheReportLists) {
  for (bool shortFile : {false, true}) {
    TempFolder program;
    fixtures::WriteMinimalDataFolder(program, {0, 10});
    if (shortFile)
      program.write("brujula15_16/puntos3", std::string(1000, '\1'));
    else
      program.remove("brujula15_16/puntos3");
    program.remove("brujula15_16/cas/informa_l");  // would give its own message if it were read
    Started s;
    Start(s, program);
    EXPECT_TRUE(s.state.startupFailed());
    EXPECT_EQ(s.sink.messages, std::vector<std::string>{"Faltan ficheros"});
    EXPECT_EQ(s.state.informaLCount, 0);
  }
}

TEST(DataStartup, PuntosValuesLandInTheirMasks) {
  TempFolder program;
  fixtures::WriteMinimalDataFolder(program, {0, 10});
  program.write("brujula15_16/puntos3", fixtures::PuntosRecord([](int x, int k) {
                  if (x == 1 && k == 1) return 0x00000105;  // only the lowest byte counts
                  if (x == 10 && k == 197) return 7;
                  if (x == 10 && k == 417) return 9;
                  if (x == 281 && k == 636) return 28;
                  return 0;
                }));
  Started s;
  Start(s, program);
  ASSERT_FALSE(s.state.startupFailed());
  const PointMasks& m = *s.state.masks;
  EXPECT_EQ(m.mapa.at(1, 1), 5);
  EXPECT_EQ(m.mapac.at(10, 1), 7);
  EXPECT_EQ(m.mapam.at(10, 1), 9);
  EXPECT_EQ(m.mapam.at(281, 220), 28);
  EXPECT_EQ(m.mapa.at(0, 1), 0);
  EXPECT_EQ(m.mapa.at(282, 1), 0);
}

TEST(InterfaceTexts, LinesAreConvertedTrimmedAndCut) {
  TempFolder program;
  fixtures::WriteMinimalDataFolder(program, {0, 0});
  std::string texts;
  texts += std::string(80, 'a') + "\r\n";          // 1: 80 plain characters
  texts += std::string(80, '\xE1') + "\r\n";       // 2: 80 accented letters, 160 bytes once converted
  texts += "  Hola   \r\n";                         // 3: trailing blanks go, leading ones stay
  texts += std::string(20, '\xE9') + "\r\n";       // 4
  for (int n = 5; n <= 13; ++n) texts += "Cerrar la ventana " + std::to_string(n) + "\r\n";
  for (int n = 14; n <= HighestInterfaceText(); ++n) texts += "\r\n";
  program.write("brujula15_16/cas/textos", texts);
  Started s;
  Start(s, program);
  const LineTable& t = s.state.interfaceTexts;
  EXPECT_EQ(t[1], std::string(75, 'a'));
  EXPECT_EQ(t[2], Latin1ToUtf8(std::string(75, '\xE1')));  // 75 characters, whole
  EXPECT_EQ(t[3], "  Hola");
  // Text 13 is 11 characters at most wherever it is shown; the 25-character slot of text 4 keeps 20
  // whole "é"; the 6-character slot of text 2 keeps six "á".
  EXPECT_EQ(s.state.text(13), "Cerrar la v");
  EXPECT_EQ(s.state.text(4), Latin1ToUtf8(std::string(20, '\xE9')));
  EXPECT_EQ(s.state.text(2), Latin1ToUtf8(std::string(6, '\xE1')));
}

TEST(TextSlots, CapacitiesFollowTheirTable) {
  struct Case {
    int n;
    std::size_t chars;
  };
  for (const Case& c : {Case{670, 2}, Case{2, 6}, Case{13, 11}, Case{175, 10}, Case{338, 40}, Case{234, 80},
                        Case{163, 75}, Case{82, 40}, Case{49, 25}, Case{1, 0}, Case{1100, 0}, Case{-1, 0}}) {
    EXPECT_EQ(SlotCapacity(c.n), c.chars) << "text " << c.n;
  }
}

TEST(Settings, SavingReplacesOnlyTheLanguageByte) {
  TempFolder program;
  const std::string data = fixtures::WriteMinimalDataFolder(program, {0, 10});
  program.write("brujula15_16/brujula.cfg", std::string("\0rest", 5));
  Started s;
  Start(s, program);
  s.state.settings.languageIndex = 3;
  EXPECT_TRUE(SaveSettings(s.state.ctx, kSettingsFile, s.state.settings));
  EXPECT_EQ(program.read("brujula15_16/brujula.cfg"), std::string("\3rest", 5));
  EXPECT_FALSE(std::filesystem::exists(data + "brujula.cfg.tmp"));
  // What is already loaded stays: the new language is for the next start.
  EXPECT_EQ(s.state.settings.languageFolder, "cas/");
}

TEST(Settings, ReadOnlySettingsFileIsProbedAndNeverOverwritten) {
  TempFolder program;
  const std::string data = fixtures::WriteMinimalDataFolder(program, {1, 10});
  std::filesystem::permissions(data + "brujula.cfg", std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::group_read |
                                                         std::filesystem::perms::others_read);
  Started s;
  Start(s, program);
  EXPECT_FALSE(s.state.startupFailed());
  EXPECT_TRUE(s.state.ctx.readOnlyMedium);
  s.state.settings.languageIndex = 2;
  EXPECT_FALSE(SaveSettings(s.state.ctx, kSettingsFile, s.state.settings));
  EXPECT_EQ(program.read("brujula15_16/brujula.cfg"), std::string(1, '\1'));
  EXPECT_EQ(s.state.settings.languageIndex, 2);  // the choice is kept in memory
}
