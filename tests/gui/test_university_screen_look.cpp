// Screenshots of the university screen's states on a real data folder, to look at: runs only with
// BRUJULA_DATA (a built "brujula15_16" folder) and BRUJULA_SHOTS (where the pictures go).
#include <QListWidget>
#include <QTimer>
#include <QTableWidget>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "gui/screens/dialogs/stars_map_window.h"
#include "gui/screens/statistics/education_statistics_screen.h"
#include "gui/screens/university/cutoff_marks_screen.h"
#include "gui/screens/university/university_screen.h"
#include "helpers/started_program.h"

using namespace brujula;
using namespace brujula::gui;
using brujula::gui::testing::StartedProgram;

class TestUniversityScreenLook : public QObject {
  Q_OBJECT

 private slots:
  void everyState() {
    const QString data = qEnvironmentVariable("BRUJULA_DATA");
    const QString shots = qEnvironmentVariable("BRUJULA_SHOTS");
    if (data.isEmpty() || shots.isEmpty()) QSKIP("BRUJULA_DATA and BRUJULA_SHOTS are not set");
    StartedProgram p(768, [&](fixtures::TempFolder& folder) {
      const std::string target = folder.path() + "brujula15_16";
      std::filesystem::copy(data.toStdString(), target, std::filesystem::copy_options::recursive);
      return target + "/";
    });
    QVERIFY(!p.t.state.startupFailed());
    UniversityScreen& f = *p.t.ctx.screens.Form1;
    p.t.ctx.navigation.Open(ScreenId::Form1, ScreenId::form0);
    f.botinformacionClick();
    const auto shot = [&](const char* name) {
      QCoreApplication::processEvents();
      f.client()->grab().save(shots + "/" + name + ".png");
    };
    f.BotinfoDropDown();
    shot("01_menu");
    f.BotinfoDropDown();
    f.MenuCarUni3Click();
    // The first map pixel of region 13 (Madrid in the sample).
    int x = 0, y = 0;
    for (int i = 1; i <= 281 && x == 0; ++i)
      for (int j = 1; j <= 196; ++j)
        if (p.t.state.masks->mapa.at(i, j) == 13) {
          x = i;
          y = j;
          break;
        }
    f.mapaMouseMove(x + 3, y + 3);
    shot("02_region_map");
    f.mapaClick();
    shot("03_universities_of_region");
    f.ListComunidad->setCurrentRow(0);
    f.ListComunidadClick(0);
    shot("04_degrees_of_university");
    int row = 0;
    while (row < static_cast<int>(f.GridDegree.size()) && f.GridDegree[static_cast<std::size_t>(row)] == 0) ++row;
    f.GridNotasDblClick(row);
    shot("05_degree_universities");
    p.t.ctx.screens.Form7->grab().save(shots + "/05b_stars_map.png");
    f.BotReqClick();
    shot("06_requirements");
    f.BotSalClick();
    shot("07_profile");
    f.BotDoblesCarMouseUp();
    shot("08_degree_doubles");
    f.ListramasClick(1);
    shot("09_branch_grid");
    f.ComboAgruChange(2);
    shot("10_tree_activity");
    f.ButtonRetroNClick();
    f.ButtonRetroNClick();
    f.menui6Click();
    f.ListComunidadClick(5);
    shot("11_other_studies");
    f.BotRetrocederClick();
    // The cut-off marks and statistics screens opened from the degree panel and the menu.
    f.menunuevo1Click();
    f.ListramasClick(5);
    f.listgradosMouseUp(1);
    f.BotCorteClick();
    auto* marks = p.t.ctx.screens.Form6;
    marks->ButtoncorteClick(1);
    marks->LClick(0);
    marks->client()->grab().save(shots + "/20_form6_marks.png");
    p.t.ctx.navigation.Return(ScreenId::Form6);
    f.BotPondeClick();
    marks->client()->grab().save(shots + "/21_form6_weighting.png");
    p.t.ctx.navigation.Return(ScreenId::Form6);
    f.ButEstadisticasClick();
    auto* graphs = p.t.ctx.screens.FormEstGra;
    for (int g = 1; g <= 3; ++g) {
      graphs->GraphButtonClick(g);
      graphs->client()->grab().save(shots + QString("/2%1_graph%2.png").arg(g + 1).arg(g));
    }
    f.BotMasterClick();
    shot("12_master");
    f.BotRetrocederClick();
    f.BotDoblesClick();
    f.ListComunidad->setCurrentRow(3);
    f.ListComunidadClick(3);
    shot("13_double_degrees");
    f.BotRetrocederClick();
    shot("14_menu_again");
    f.botinfo1Click();
    for (int step = 0; step < 6; ++step) {
      f.BotAvanzaClick();
      int ticks = 0;
      while (f.Timergrado->isActive() && ticks++ < 2000) f.TimergradoTimer();
      while (f.Timerfrase->isActive() && ticks++ < 4000) f.TimerfraseTimer();
    }
    shot("15_explainer");
    f.BotAcabarGClick();
    f.BotArtesPlasClick();
    f.BotArtesEspClick();
    f.ListComunidadClick(3);
    shot("16_plastic_arts_speciality");
    f.BotRetrocederClick();
    f.BotDramaticoClick();
    f.BotArtesLugClick();
    shot("17_drama_places");
    f.BotRetrocederClick();
  }
};

QTEST_MAIN(TestUniversityScreenLook)
#include "test_university_screen_look.moc"
