// The search screen on the sample content, driven as a student does: the sign on the main menu and
// Ctrl+F on a content screen open it, typing updates the grouped results, the arrows move over the group
// headings, Enter and a click open a result in the screen that shows it, and back from there (and Esc
// here) returns with the query and the choice kept.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>
#include <memory>

#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include <QPushButton>
#include <QTableWidget>

#include "gui/screens/fp/basic_fp_screen.h"
#include "gui/screens/fp/fp_titles_screen.h"
#include "gui/screens/fp/fp_by_region_screen.h"
#include "gui/screens/fp/fp_places_view.h"
#include "gui/screens/menu/main_menu.h"
#include "gui/screens/professions/certificates_screen.h"
#include "gui/screens/professions/titles_catalogue_screen.h"
#include "gui/screens/search/search_screen.h"
#include "gui/screens/university/university_screen.h"
#include "helpers/accessible_texts.h"
#include "helpers/sample_folder.h"
#include "helpers/started_program.h"
#include "helpers/user_input.h"

using namespace brujula;
using namespace brujula::gui;
using brujula::gui::testing::StartedProgram;

class TestSearchScreen : public QObject {
  Q_OBJECT

  std::unique_ptr<StartedProgram> p;
  SearchScreen* search = nullptr;
  QString text(int n) const { return Ui(p->t.state.text(n)); }

  // Key by key, as typed: letters outside ASCII (accents, other scripts) come as the text of their key.
  void typeQuery(const QString& query) {
    search->EditBuscar->clear();
    for (const QChar c : query) {
      if (c.unicode() < 0x80)
        QTest::keyClick(search->EditBuscar, c.toLatin1());
      else
        QTest::sendKeyEvent(QTest::Click, search->EditBuscar, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
  QStringList rows() const {
    QStringList out;
    for (int k = 0; k < search->ListResultados->count(); ++k) out << search->ListResultados->item(k)->text();
    return out;
  }
  QString chosen() const {
    const QListWidgetItem* item = search->ListResultados->currentItem();
    return item ? item->text() : QString();
  }
  void clickRow(int row) { testing::ClickItem(search->ListResultados, row); }
  int rowOf(const QString& name) const {
    for (int k = 0; k < search->ListResultados->count(); ++k)
      if (search->ListResultados->item(k)->text() == name) return k;
    return -1;
  }
  // The row of a result named `name` in the group whose heading is interface text `group`; -1 for none.
  int rowIn(int group, const QString& name) const {
    bool inGroup = false;
    for (int k = 0; k < search->ListResultados->count(); ++k) {
      const QString row = search->ListResultados->item(k)->text();
      if (!search->entryAt(k))
        inGroup = row.startsWith(text(group) + " (");
      else if (inGroup && row == name)
        return k;
    }
    return -1;
  }
  // Types the query and opens the result: by a click, or by the arrows down to it and Enter.
  void openResult(const QString& query, int group, const QString& name, bool byKeys) {
    typeQuery(query);
    const int row = rowIn(group, name);
    QVERIFY2(row >= 0, qPrintable(query + ": " + rows().join(" | ")));
    if (byKeys) {
      while (search->ListResultados->currentRow() != row) {
        const int before = search->ListResultados->currentRow();
        QTest::keyClick(search->EditBuscar, Qt::Key_Down);
        QVERIFY(search->ListResultados->currentRow() != before);
      }
      QTest::keyClick(search->EditBuscar, Qt::Key_Return);
    } else {
      clickRow(row);
    }
    QVERIFY(search->isHidden());
  }
  // Back from the screen the result opened: the results again, with the query and the choice kept.
  void backToResults(const QString& query, const QString& name) {
    QCOMPARE(p->shownScreens(), QStringList{"FormBuscar"});
    QCOMPARE(search->EditBuscar->text(), query);
    QCOMPARE(chosen(), name);
    QVERIFY(search->ListResultados->hasFocus() || !search->isActiveWindow());
  }
  void openFromMenu() {
    p->menu().show();
    QLabel* sign = p->menu().findChild<QLabel*>("LabelBuscar");
    QVERIFY(sign);
    QCOMPARE(sign->text(), text(920));
    QTest::mouseClick(sign, Qt::LeftButton);
    QCOMPARE(p->shownScreens(), QStringList{"FormBuscar"});
  }

 private slots:
  void init() {
    if (testing::BuiltSampleFolder().empty()) QSKIP("the build has not written the sample data folder");
    p = std::make_unique<StartedProgram>(768, testing::CopySampleFolder);
    QVERIFY(!p->t.state.startupFailed());
    search = p->t.ctx.screens.FormBuscar;
    QVERIFY(search);
  }
  void cleanup() { p.reset(); }

  void typingFindsGroupedResults() {
    openFromMenu();
    QCOMPARE(search->windowTitle(), text(920));
    QVERIFY(rows().isEmpty());
    QVERIFY(search->LabelNada->isHidden());
    typeQuery("enfermeria");
    const QStringList found = rows();
    QVERIFY2(found.size() >= 2, qPrintable(found.join(" | ")));
    QCOMPARE(found[0], text(923) + " (1)");
    QCOMPARE(found[1], QString::fromUtf8("Grado en Enfermería"));
    // The first result is chosen; a heading never is.
    QCOMPARE(chosen(), QString::fromUtf8("Grado en Enfermería"));
    // Every word of the query begins a word of the name, in any order.
    typeQuery(QString::fromUtf8("ENFERMERÍA"));
    QCOMPARE(rows().value(1), QString::fromUtf8("Grado en Enfermería"));
    typeQuery("inf ing");
    QVERIFY(rows().contains(QString::fromUtf8("Grado en Ingeniería Informática")));
    QVERIFY(search->LabelNada->isHidden());
  }

  void nothingFoundAndHostileQueries() {
    openFromMenu();
    typeQuery("zzzzqx");
    QVERIFY(search->LabelNada->isVisible());
    QCOMPARE(search->LabelNada->text(), text(922));
    QVERIFY(search->ListResultados->isHidden());
    for (const QString& q : {QString("    "), QString("!!!???"), QString::fromUtf8("日本語 ✓"), QString(3000, 'a')}) {
      typeQuery(q);
      QVERIFY(search->ListResultados->isHidden() || search->ListResultados->count() > 0);
    }
    typeQuery("     ");
    QVERIFY(search->LabelNada->isHidden());  // nothing typed, nothing to report
    // Enter with nothing found opens nothing.
    typeQuery("zzzzqx");
    QTest::keyClick(search->EditBuscar, Qt::Key_Return);
    QCOMPARE(p->shownScreens(), QStringList{"FormBuscar"});
  }

  void arrowsMoveOverTheHeadings() {
    openFromMenu();
    typeQuery("vigo");
    const QStringList found = rows();
    QVERIFY2(found.size() >= 4, qPrintable(found.join(" | ")));
    // Two groups at least: universities and towns.
    const QString first = chosen();
    QCOMPARE(first, found[1]);
    for (int k = 0; k < found.size(); ++k) QTest::keyClick(search->EditBuscar, Qt::Key_Down);
    const QListWidgetItem* last = search->ListResultados->currentItem();
    QVERIFY(last);
    QCOMPARE(search->ListResultados->row(last), found.size() - 1);
    for (int k = 0; k < found.size(); ++k) QTest::keyClick(search->EditBuscar, Qt::Key_Up);
    QCOMPARE(chosen(), first);
    QVERIFY(search->entryAt(search->ListResultados->currentRow()));
  }

  void readableThroughAccessibility() {
    openFromMenu();
    typeQuery("enfermeria");
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(search->EditBuscar);
    QVERIFY(field);
    QCOMPARE(field->text(QAccessible::Name), text(920));
    QCOMPARE(field->text(QAccessible::Value), QString("enfermeria"));
    const QStringList read = testing::AccessibleChildNames(search->ListResultados);
    QVERIFY2(read.contains(text(923) + " (1)"), qPrintable(read.join(" | ")));
    QVERIFY2(read.contains(QString::fromUtf8("Grado en Enfermería. ") + text(929) + QString::fromUtf8(" · ") +
                           Ui(p->t.state.text(519)).trimmed() + QString::fromUtf8(" · 57 ") + text(932)),
             qPrintable(read.join(" | ")));
  }

  void escapeAndBackGoWhereTheStudentWas() {
    openFromMenu();
    QTest::keyClick(search->EditBuscar, Qt::Key_Escape);
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
    QVERIFY(p->menu().isVisible());
    // From a content screen with Ctrl+F, back to it with the back button, then with Esc.
    QWidget* catalogue = p->window(ScreenId::FormCat);
    p->t.ctx.navigation.Open(ScreenId::FormCat, ScreenId::form0);
    QVERIFY(QTest::qWaitForWindowActive(catalogue));
    QTest::keyClick(catalogue, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(p->shownScreens(), QStringList{"FormBuscar"});
    typeQuery("derecho");
    QTest::mouseClick(search->BotRetroceder, Qt::LeftButton);
    QCOMPARE(p->shownScreens(), QStringList{"FormCat"});
    QVERIFY(QTest::qWaitForWindowActive(catalogue));
    QTest::keyClick(catalogue, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(p->shownScreens(), QStringList{"FormBuscar"});
    // The query stays, whole and chosen, so typing replaces it.
    QCOMPARE(search->EditBuscar->text(), QString("derecho"));
    QCOMPARE(search->EditBuscar->selectedText(), QString("derecho"));
    QTest::keyClick(search, Qt::Key_Escape);
    QCOMPARE(p->shownScreens(), QStringList{"FormCat"});
    // The window's close button goes back to the main menu, as on every screen.
    p->t.ctx.navigation.Open(ScreenId::FormBuscar, ScreenId::FormCat);
    search->close();
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
  }

  // Each kind of result opens its screen in the state that shows it, and back comes to the results.
  void degreeAndUniversityOpenTheUniversityScreen() {
    openFromMenu();
    UniversityScreen* uni = p->t.ctx.screens.Form1;
    const QString degree = QString::fromUtf8("Grado en Enfermería");
    openResult("enfermeria", 923, degree, false);
    QVERIFY(uni->isVisible());
    QCOMPARE(p->t.ctx.navigation.origin(ScreenId::Form1).caller, ScreenId::FormBuscar);
    // The degree's panel: its name, its buttons and the grid of its universities with their marks.
    QCOMPARE(uni->PanelSelTit->text().trimmed(), degree);
    QVERIFY(uni->BotUni->isVisible() && uni->BotCorte->isVisible());
    QVERIFY(uni->GridNotas->isVisible());
    QVERIFY(uni->GridNotas->rowCount() > 1);
    testing::PressKey(uni, Qt::Key_Escape);
    backToResults("enfermeria", degree);
    QVERIFY(uni->PanelMenu->isHidden() || !uni->isVisible());

    // A university: its region's places with the university's degrees in the grid.
    typeQuery("vigo");
    int first = -1;
    for (int k = 0; k < search->ListResultados->count() && first < 0; ++k)
      if (search->ListResultados->item(k)->text().startsWith(text(924) + " (")) first = k + 1;
    QVERIFY2(first > 0, qPrintable(rows().join(" | ")));
    const QString university = search->ListResultados->item(first)->text();
    openResult("vigo", 924, university, true);
    QVERIFY(uni->isVisible());
    QVERIFY(uni->ListComunidad->isVisible());
    QCOMPARE(uni->ListComunidad->currentItem()->text().trimmed(), university);
    QVERIFY(uni->GridNotas->isVisible());
    QVERIFY(uni->GridNotas->rowCount() > 1);
    QVERIFY(testing::Click(uni->BotRetroceder));
    backToResults("vigo", university);
  }

  void fpTitlesOpenTheirGradesScreens() {
    openFromMenu();
    const QString higher = QString::fromUtf8("Diseño en Fabricación Mecánica");
    openResult(QString::fromUtf8("diseño fabricacion"), 925, higher, true);
    FpByRegionScreen* form8 = p->t.ctx.screens.Form8;
    QVERIFY(form8->isVisible());
    QVERIFY(form8->selectedTitle() > 0);
    QCOMPARE(Ui(p->t.state.content.fp.HigherTitles.Titles[static_cast<std::size_t>(form8->selectedTitle())]).trimmed(),
             higher);
    QVERIFY(form8->places->PanelEstrellas->isVisible());  // the regions that teach it
    QVERIFY(testing::Click(form8->BotRetrocederFP));
    backToResults(QString::fromUtf8("diseño fabricacion"), higher);

    const QString middle = QString::fromUtf8("Cuidados Auxiliares de Enfermería");
    openResult("cuidados auxiliares", 925, middle, false);
    FpTitlesScreen* form3 = p->t.ctx.screens.Form3;
    QVERIFY(form3->isVisible());
    QVERIFY(form3->byTitleMode());
    QCOMPARE(Ui(p->t.state.content.fp.MiddleTitles.Titles[static_cast<std::size_t>(form3->selectedTitle())]).trimmed(),
             middle);
    QVERIFY(form3->places->PanelEstrellas->isVisible());
    QVERIFY(form3->botRequisitos->isVisible());
    QVERIFY(testing::Click(form3->BotRetrocederFP));
    backToResults("cuidados auxiliares", middle);

    const QString basic = QString::fromUtf8("Servicios Administrativos");
    openResult("servicios administrativos", 925, basic, false);
    BasicFpScreen* fini = p->t.ctx.screens.FIniPro;
    QVERIFY(fini->isVisible());
    QVERIFY(fini->byTitle());
    QVERIFY(fini->selectedTitle() > 0);
    QVERIFY(fini->BotRequisitos->isVisible());
    QVERIFY(fini->places->PanelEstrellas->isVisible());
    // The greeting about choosing a family stays away from the title.
    QVERIFY(fini->PanelAyuda->isHidden());
    QVERIFY(!fini->TimerAyuda->isActive());
    QVERIFY(testing::Click(fini->BotRetrocederFP));
    backToResults("servicios administrativos", basic);
    // Opened again from its door, the basic-grade screen starts at its families.
    QVERIFY(!fini->byTitle());
  }

  void certificateProfessionAndTownOpenTheirScreens() {
    openFromMenu();
    const QString certificate = QString::fromUtf8("Atención sociosanitaria a dependientes en instituciones");
    openResult("SSCS0208", 926, certificate, false);
    CertificatesScreen* cert = p->t.ctx.screens.Certifica;
    QVERIFY(cert->isVisible());
    QVERIFY(cert->PanelResul->isVisible());
    QCOMPARE(cert->LabelTitulo->text(), certificate);
    QVERIFY(cert->LabelDes->text().startsWith("SSCS0208"));
    QVERIFY(cert->ListFPExpli->isVisible());
    QCOMPARE(cert->ListFPExpli->currentItem()->text().trimmed(), certificate);
    testing::PressKey(cert, Qt::Key_Escape);
    backToResults("SSCS0208", certificate);
    QVERIFY(cert->PanelResul->isHidden());

    const QString profession = QString::fromUtf8("Policía");
    openResult("policia", 927, profession, true);
    TitlesCatalogueScreen* cat = p->t.ctx.screens.FormCat;
    QVERIFY(cat->isVisible());
    QVERIFY(cat->PanListSel->isVisible());
    QCOMPARE(cat->ListSel->item(0)->text(), profession);
    QVERIFY(testing::Click(cat->BotRetroceder));
    backToResults("policia", profession);
    QVERIFY(cat->PanListSel->isHidden());

    // An activity lists its professions.
    const QString activity = QString::fromUtf8("Sanidad y atención a la salud");
    openResult("sanidad atencion", 927, activity, false);
    QVERIFY(cat->PanListSel->isVisible());
    QCOMPARE(cat->ListSel->item(0)->text(), activity);
    QStringList listed;
    for (int k = 1; k < cat->ListSel->count(); ++k) listed << cat->ListSel->item(k)->text();
    QVERIFY2(listed.contains(QString::fromUtf8("Médico")), qPrintable(listed.join(" | ")));
    QVERIFY(testing::Click(cat->BotRetroceder));
    backToResults("sanidad atencion", activity);

    // A town: its province's towns with the town chosen and the centres of every grade in the grid.
    openResult("vigo", 928, "Vigo", false);
    FpTitlesScreen* form3 = p->t.ctx.screens.Form3;
    QVERIFY(form3->isVisible());
    QVERIFY(form3->byPlaceMode());
    QVERIFY(form3->places->placeChosen());
    QCOMPARE(form3->places->placeName().trimmed(), QString("Vigo"));
    QVERIFY(form3->places->allGrades());
    QVERIFY(form3->places->ListSelLugFP->isVisible());
    QCOMPARE(form3->places->ListSelLugFP->currentItem()->text().trimmed(), QString("Vigo"));
    QVERIFY(form3->places->reja->isVisible());
    QVERIFY(form3->places->reja->rowCount() > 1);
    QVERIFY(testing::Click(form3->BotRetrocederFP));
    backToResults("vigo", "Vigo");
    // Esc here goes back where the student was, the main menu.
    QTest::keyClick(search->ListResultados, Qt::Key_Escape);
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
  }

  // Half way: a result open, Ctrl+F there is the way back to the results, not a second search.
  void ctrlFOverAResultGoesBackToTheResults() {
    openFromMenu();
    const QString certificate = QString::fromUtf8("Atención sociosanitaria a dependientes en instituciones");
    openResult("SSCS0208", 926, certificate, false);
    CertificatesScreen* cert = p->t.ctx.screens.Certifica;
    QVERIFY(QTest::qWaitForWindowActive(cert));
    QTest::keyClick(cert, Qt::Key_F, Qt::ControlModifier);
    backToResults("SSCS0208", certificate);
    QTest::keyClick(search->ListResultados, Qt::Key_Escape);
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
    // The certificates screen opened from its door later starts at its families.
    p->t.ctx.navigation.Open(ScreenId::Certifica, ScreenId::form0);
    QVERIFY(cert->ListSelFp->isVisible());
    QVERIFY(cert->PanelResul->isHidden());
    QTest::keyClick(cert, Qt::Key_Escape);
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
  }
};

QTEST_MAIN(TestSearchScreen)
#include "test_search_screen.moc"
