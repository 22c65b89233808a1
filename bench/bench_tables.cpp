// Loading every content table from a folder filled to capacity, as the screens do during their creation.
#include <benchmark/benchmark.h>

#include "core/tables/loaders.h"
#include "fixtures/full_capacity.h"
#include "fixtures/load_all.h"
#include "fixtures/temp_folder.h"

using namespace brujula;

namespace {

const fixtures::TempFolder& FullFolder() {
  static fixtures::TempFolder folder;
  static bool written = false;
  if (!written) {
    fixtures::WriteContentFolder(folder.path(), fixtures::FolderSize::FullCapacity);
    written = true;
  }
  return folder;
}

void BM_LoadAllContentTables(benchmark::State& st) {
  const auto& folder = FullFolder();
  for (auto _ : st) {
    st.PauseTiming();
    RecordingSink sink;
    auto state = std::make_unique<ProgramState>(sink);
    state->ctx.dataFolder = folder.path();
    st.ResumeTiming();
    fixtures::LoadAllContent(*state);
    benchmark::DoNotOptimize(state->content.university.DegreeCount);
    st.PauseTiming();
    state.reset();
    st.ResumeTiming();
  }
}
BENCHMARK(BM_LoadAllContentTables)->Unit(benchmark::kMillisecond);

void BM_CreateProgramState(benchmark::State& st) {
  for (auto _ : st) {
    RecordingSink sink;
    ProgramState state(sink);
    benchmark::DoNotOptimize(&state);
  }
}
BENCHMARK(BM_CreateProgramState)->Unit(benchmark::kMillisecond);

}  // namespace
