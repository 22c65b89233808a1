// Switching to and from the FP screens on a started program whose data folder is filled to capacity: the
// main menu's door to each FP screen and its way back, and the grid of the largest province shown in the
// centres grid. Runs on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTableWidget>
#include <memory>

#include "fixtures/full_capacity.h"
#include "fixtures/minimal_folder.h"
#include "gui/screens/fp/basic_fp_screen.h"
#include "gui/screens/fp/fp_titles_screen.h"
#include "gui/screens/fp/fp_by_region_screen.h"
#include "gui/screens/fp/fp_places_view.h"
#include "gui/screens/fp/fp_widgets.h"
#include "helpers/started_program.h"

using namespace brujula;
using namespace brujula::gui;

namespace {

testing::StartedProgram& Program() {
  static std::unique_ptr<testing::StartedProgram> program;
  if (!program)
    program = std::make_unique<testing::StartedProgram>(768, [](fixtures::TempFolder& folder) {
      const std::string data = fixtures::WriteMinimalDataFolder(folder);
      fixtures::WriteContentFolder(data, fixtures::FolderSize::FullCapacity);
      return data;
    });
  return *program;
}

void BM_SwitchToAnFpScreenAndBack(benchmark::State& st) {
  testing::StartedProgram& p = Program();
  if (p.t.state.startupFailed()) {
    st.SkipWithError("the start-up failed");
    return;
  }
  const ScreenId screen = st.range(0) == 0 ? ScreenId::Form3 : st.range(0) == 1 ? ScreenId::Form8 : ScreenId::FIniPro;
  p.menu().show();
  for (auto _ : st) {
    p.t.ctx.navigation.Open(screen, ScreenId::form0);
    QApplication::processEvents();
    p.t.ctx.navigation.Return(screen);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_SwitchToAnFpScreenAndBack)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ShowTheGridOfAProvince(benchmark::State& st) {
  testing::StartedProgram& p = Program();
  if (p.t.state.startupFailed()) {
    st.SkipWithError("the start-up failed");
    return;
  }
  FpTitlesScreen& f = *p.t.ctx.screens.Form3;
  p.t.ctx.navigation.Open(ScreenId::Form3, ScreenId::form0);
  f.botLug2Click();
  std::vector<FpGridRow> rows;
  const FpPlaces places = f.places->places();
  // The province with the longest grid.
  CentresGrid longest;
  for (int position = 2; position <= kProvincePositions; ++position) {
    PlaceSelection s;
    s.province = ProvinceAt(0, position, FpGrade::Middle);
    CentresGrid grid = BuildCentresGrid(places, s, {});
    if (grid.rows.size() > longest.rows.size()) longest = std::move(grid);
  }
  for (const CentreGridRow& row : longest.rows)
    rows.push_back({QString::fromStdString(row.text), QString::fromStdString(row.phone), row.title});
  st.counters["rows"] = static_cast<double>(rows.size());
  for (auto _ : st) {
    FillFpGrid(f.places->reja, rows, static_cast<int>(rows.size()) / 2);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_ShowTheGridOfAProvince)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
