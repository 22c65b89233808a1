// Compiling the sample content into a data folder in memory (every step, no writing).
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "compilation.h"

namespace {

void BM_CompileContent(benchmark::State& st) {
  for (auto _ : st) {
    brujula::datac::Compilation c(BRUJULA_CONTENT_DIR);
    brujula::datac::RunAllSteps(c);
    if (!c.ok()) st.SkipWithError(c.problems().front().c_str());
    benchmark::DoNotOptimize(c.outputs().size());
  }
}
BENCHMARK(BM_CompileContent)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
