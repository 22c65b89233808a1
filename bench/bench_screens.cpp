// Screen switches on a data folder filled to capacity: a view built by its handler and the screen painted
// again, as the user sees it. A switch must stay well under one frame (16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "core/startup/data_startup.h"
#include "fixtures/full_capacity.h"
#include "fixtures/minimal_folder.h"
#include "fixtures/temp_folder.h"
#include "gui/platform/report_printer.h"
#include "gui/screens/university/university_screen.h"
#include "gui/startup/picture_loader.h"
#include "gui/startup/screen_creation.h"

using namespace brujula;
using namespace brujula::gui;

namespace {

// Answers nothing: the switches measured here ask no question.
class NoDialogs : public Dialogs {
 public:
  int exec(QDialog&) override { return 2; }
  QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  bool choosePrinter(QWidget*, QPrinter&) override { return false; }
};

class NoOpener : public DesktopOpener {
 public:
  bool openWebAddress(const QString&) override { return false; }
  bool openDocument(const QString&) override { return false; }
};

// The program started on a full-capacity folder, once for every benchmark.
struct FullProgram {
  FullProgram() {
    fixtures::WriteMinimalDataFolder(folder);
    fixtures::WriteContentFolder(folder.path() + "brujula15_16/", fixtures::FolderSize::FullCapacity);
    QtPictureLoader loader(pictures);
    StartupOptions options;
    options.programDir = folder.path();
    RunDataStartup(state, options, loader);
    CreateScreens(ctx, [](int) {});
  }
  ~FullProgram() { DestroyScreens(ctx); }

  fixtures::TempFolder folder;
  RecordingSink sink;
  ProgramState state{sink};
  SharedPictures pictures;
  NoDialogs dialogs;
  NoOpener opener;
  ReportPrinter printer{sink};
  AppContext ctx{state, pictures, dialogs, opener, printer};
};

FullProgram& Program() {
  static FullProgram program;
  return program;
}

// Region on the map, then its universities, then the degrees of the first with their marks, then a
// degree's universities: four switches an iteration (and three steps back).
void BM_UniversityScreenSwitches(benchmark::State& st) {
  FullProgram& p = Program();
  UniversityScreen& f = *p.ctx.screens.Form1;
  f.show();
  p.state.masks->mapa.set(60, 70, 5);
  for (auto _ : st) {
    f.MenuCarUni3Click();
    f.mapaMouseMove(60, 70);
    f.mapaClick();
    f.repaint();
    f.ListComunidadClick(0);
    f.repaint();
    f.GridNotasDblClick(0);
    f.repaint();
    f.BotRetrocederClick();
    f.BotRetrocederClick();
    f.BotRetrocederClick();
    f.repaint();
  }
}
BENCHMARK(BM_UniversityScreenSwitches)->Unit(benchmark::kMillisecond);

// A branch of knowledge and its degrees' grid, the largest list of the screen.
void BM_UniversityBranchSwitch(benchmark::State& st) {
  FullProgram& p = Program();
  UniversityScreen& f = *p.ctx.screens.Form1;
  f.show();
  for (auto _ : st) {
    f.ListramasClick(6);
    f.repaint();
    f.BotRetrocederClick();
    f.repaint();
  }
}
BENCHMARK(BM_UniversityBranchSwitch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
