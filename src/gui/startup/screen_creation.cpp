#include "gui/startup/screen_creation.h"

#include "gui/screens/chart/flomce.h"
#include "gui/screens/dialogs/form4.h"
#include "gui/screens/dialogs/form7.h"
#include "gui/screens/fp/fini_pro.h"
#include "gui/screens/fp/form3.h"
#include "gui/screens/fp/form8.h"
#include "gui/screens/guidance/form2.h"
#include "gui/screens/guidance/form5.h"
#include "gui/screens/guidance/form_con.h"
#include "gui/screens/menu/form0.h"
#include "gui/screens/professions/certifica.h"
#include "gui/screens/professions/form_cat.h"
#include "gui/screens/professions/profe.h"
#include "gui/screens/statistics/estadisticas.h"
#include "gui/screens/statistics/form_est_gra.h"
#include "gui/screens/university/form1.h"
#include "gui/screens/university/form6.h"

namespace brujula::gui {

void CreateScreens(AppContext& app, const std::function<void(int)>& progress) {
  Screens& s = app.screens;
  // The main menu exists before all others; the university screen reads files that later screens use.
  s.form0 = new Tform0(app);
  progress(10);
  s.Form6 = new TForm6(app);
  s.Estadisticas = new TEstadisticas(app);
  s.FormEstGra = new TFormEstGra(app);
  s.Form7 = new TForm7(app);
  progress(20);
  s.Form1 = new TForm1(app);
  s.Form8 = new TForm8(app);
  progress(30);
  s.FormCon = new TFormCon(app);
  s.Form2 = new TForm2(app);
  progress(40);
  s.Form5 = new TForm5(app);
  progress(50);
  s.Form3 = new TForm3(app);
  progress(60);
  s.Form4 = new TForm4(app);
  progress(70);
  s.FIniPro = new TFIniPro(app);
  progress(80);
  s.Certifica = new TCertifica(app);
  progress(90);
  s.profe = new Tprofe(app);
  progress(100);
  s.FormCat = new TFormCat(app);
  s.Flomce = new TFlomce(app);
}

void DestroyScreens(AppContext& app) {
  Screens& s = app.screens;
  delete s.Flomce;
  delete s.FormCat;
  delete s.profe;
  delete s.Certifica;
  delete s.FIniPro;
  delete s.Form4;
  delete s.Form3;
  delete s.Form5;
  delete s.Form2;
  delete s.FormCon;
  delete s.Form8;
  delete s.Form1;
  delete s.Form7;
  delete s.FormEstGra;
  delete s.Estadisticas;
  delete s.Form6;
  delete s.form0;
  s = Screens{};
}

void ReleaseTables(AppContext& app) {
  DestroyScreens(app);
  app.pictures = SharedPictures{};
  app.state.content = ContentTables{};
  app.state.masks.reset();
}

}  // namespace brujula::gui
