// The search index on tables filled to capacity: building it should take at most 5 ms, and a query at most
// 1 ms at the 99th percentile over a set of queries students type (whole names, first letters, several
// words, codes, towns, nothing that matches).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/search/search_index.h"
#include "fixtures/load_all.h"

using namespace brujula;

namespace {

const ProgramState& FullState() { return fixtures::FullCapacityState(); }

const SearchIndex& FullIndex() {
  static const SearchIndex index = BuildSearchIndex(FullState());
  return index;
}

// What students type, and names of the full tables themselves (short and long).
const std::vector<std::string>& Queries() {
  static const std::vector<std::string> queries = {
      "enfermeria", "Enfermería", "ing inf", "ingenieria informatica", "derecho", "mecanica", "Vigo", "policía",
      "SSCS0208", "madrid", "a", "e", "c", "t", "administracion y direccion", "sanidad", "auto", "cocina",
      "educacion infantil", "psicologia", "medicina", "turismo", "electricidad", "zzzz", "", "   ", "!!??",
      "grado", "grado en estudio 17", "tecnico", "tecnico superior 42", "titulo basico", "universidad 200",
      "centro", "centro 1099", "profesion", "actividad", "familia", "nuevo nombre 3", "certificado 200",
      "g e", "t s", "c 1", "estudio grado", "superior tecnico 1",
  };
  return queries;
}

void BM_BuildIndex(benchmark::State& st) {
  const ProgramState& s = FullState();
  int entries = 0;
  for (auto _ : st) {
    SearchIndex index = BuildSearchIndex(s);
    entries = index.size();
    benchmark::DoNotOptimize(entries);
  }
  st.counters["entries"] = entries;
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);

// Every query of the set once per iteration; the counters give the slowest, the median and the 99th
// percentile of one query, in microseconds, over every round.
void BM_QueryPercentiles(benchmark::State& st) {
  const SearchIndex& index = FullIndex();
  std::vector<double> times;
  for (auto _ : st) {
    for (const std::string& q : Queries()) {
      const auto start = std::chrono::steady_clock::now();
      SearchResults r = index.Find(q, 200);
      benchmark::DoNotOptimize(r.total);
      times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
  }
  std::sort(times.begin(), times.end());
  auto at = [&](double p) { return times[std::min(times.size() - 1, static_cast<std::size_t>(p * static_cast<double>(times.size())))]; };
  st.counters["p50_us"] = at(0.5);
  st.counters["p99_us"] = at(0.99);
  st.counters["max_us"] = times.back();
  st.counters["queries"] = static_cast<double>(Queries().size());
}
BENCHMARK(BM_QueryPercentiles)->Unit(benchmark::kMillisecond);

void BM_Query(benchmark::State& st) {
  const SearchIndex& index = FullIndex();
  const std::string& q = Queries()[static_cast<std::size_t>(st.range(0))];
  int found = 0;
  for (auto _ : st) {
    SearchResults r = index.Find(q, 200);
    found = r.total;
    benchmark::DoNotOptimize(found);
  }
  st.SetLabel("\"" + q + "\"");
  st.counters["found"] = found;
}
BENCHMARK(BM_Query)->DenseRange(0, 14)->Unit(benchmark::kMicrosecond);

}  // namespace
