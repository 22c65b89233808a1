// The data start-up and the line readers on folders filled to capacity. The whole data start-up must stay
// far below the time Qt needs to show its first window (tens of milliseconds).
#include <benchmark/benchmark.h>

#include "core/readers/line_readers.h"
#include "core/startup/data_startup.h"
#include "fixtures/minimal_folder.h"

using namespace brujula;

namespace {

struct NoPictures : PictureLoader {
  bool load(SharedPicture, const std::string&) override { return true; }
};

std::string FullLines(int lines, int width) {
  std::string text;
  for (int i = 1; i <= lines; ++i) {
    std::string line = "L\xEDnea " + std::to_string(i) + " ";
    line.resize(static_cast<std::size_t>(width), '\xE1');
    text += line + "\r\n";
  }
  return text;
}

const fixtures::TempFolder& FullFolder() {
  static fixtures::TempFolder program;
  static bool written = false;
  if (!written) {
    fixtures::WriteMinimalDataFolder(program, {0, 1100});
    program.write("brujula15_16/cas/textos", FullLines(1100, 75));
    program.write("brujula15_16/cas/informa_l", FullLines(600, 100));
    program.write("brujula15_16/cas/materias_l", FullLines(600, 100));
    program.write("brujula15_16/carreran", FullLines(1100, 60));
    written = true;
  }
  return program;
}

void BM_DataStartup(benchmark::State& st) {
  const auto& program = FullFolder();
  for (auto _ : st) {
    RecordingSink sink;
    ProgramState state(sink);
    NoPictures loader;
    StartupOptions options;
    options.programDir = program.path();
    RunDataStartup(state, options, loader);
    benchmark::DoNotOptimize(state.informaLCount);
  }
}
BENCHMARK(BM_DataStartup)->Unit(benchmark::kMillisecond);

void BM_ReadPaddedLines1100(benchmark::State& st) {
  const auto& program = FullFolder();
  RecordingSink sink;
  DataContext ctx(sink);
  ctx.dataFolder = program.path() + "brujula15_16/";
  LineTable table = MakeLineTable();
  for (auto _ : st) {
    int count = 0;
    ReadPaddedLines(ctx, "carreran", table, count, 60);
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_ReadPaddedLines1100)->Unit(benchmark::kMicrosecond);

}  // namespace
