// The catalogue in each interface language on the sample content: the university screen's degrees in
// alphabetical order, the titles catalogue's degrees, FP titles and certificates, and the professions
// questionnaire's statements read, through accessibility, in the language the program speaks.
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>
#include <QtTest>
#include <memory>
#include <string>

#include "core/text/text.h"
#include "gui/platform/gradient_button.h"
#include "gui/screens/professions/titles_catalogue_screen.h"
#include "gui/screens/professions/professions_screen.h"
#include "gui/screens/university/university_screen.h"
#include "helpers/accessible_texts.h"
#include "helpers/sample_folder.h"
#include "helpers/started_program.h"

using namespace brujula;
using namespace brujula::gui;
using brujula::gui::testing::StartedProgram;

namespace {

// Whether some name read contains the text.
bool Reads(const QStringList& names, const QString& text) {
  for (const QString& name : names)
    if (name.contains(text)) return true;
  return false;
}

}  // namespace

class TestCatalogueLanguages : public QObject {
  Q_OBJECT

  std::unique_ptr<StartedProgram> p;

  // The sample started in the language of settings byte `language` (1 Catalan/Valencian, 2 Galician,
  // 3 Basque).
  void start(char language) {
    p = std::make_unique<StartedProgram>(768, [language](fixtures::TempFolder& folder) {
      const std::string data = testing::CopySampleFolder(folder);
      folder.write("brujula15_16/brujula.cfg", std::string(1, language));
      return data;
    });
    QVERIFY(!p->t.state.startupFailed());
    p->menu().show();
  }

 private slots:
  void init() {
    if (testing::BuiltSampleFolder().empty()) QSKIP("the build has not written the sample data folder");
  }
  void cleanup() { p.reset(); }

  void theUniversityScreenReadsInItsLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("degree");
    QTest::addColumn<QString>("sportsDegree");
    QTest::addColumn<QString>("higherTitle");
    QTest::addColumn<QString>("certificate");
    QTest::addColumn<QString>("statement");
    QTest::newRow("catVal") << 1 << "catVal/" << QString::fromUtf8("Grau en Medicina")
                            << QString::fromUtf8("Grau en Ciències de l'Activitat Física i de l'Esport")
                            << QString::fromUtf8("Animació d'Activitats Físiques i Esportives")
                            << QString::fromUtf8("Socorrisme en instal·lacions aquàtiques")
                            << QString::fromUtf8("M'agradaria tindre cura de la salut de les persones");
    QTest::newRow("galego") << 2 << "galego/" << QString::fromUtf8("Grao en Medicina")
                            << QString::fromUtf8("Grao en Ciencias da Actividade Física e do Deporte")
                            << QString::fromUtf8("Animación de Actividades Físicas e Deportivas")
                            << QString::fromUtf8("Socorrismo en instalacións acuáticas")
                            << QString::fromUtf8("Gustaríame coidar a saúde das persoas");
    QTest::newRow("euskera") << 3 << "euskera/" << QString::fromUtf8("Medikuntzako Gradua")
                             << QString::fromUtf8("Jarduera Fisikoaren eta Kirolaren Zientzietako Gradua")
                             << QString::fromUtf8("Jarduera Fisiko eta Kirolen Animazioa")
                             << QString::fromUtf8("Uretako instalazioetako sorospena")
                             << QString::fromUtf8("Pertsonen osasuna zaindu");
  }

  void theUniversityScreenReadsInItsLanguage() {
    QFETCH(int, language);
    QFETCH(QString, folder);
    start(static_cast<char>(language));
    QCOMPARE(QString::fromStdString(p->t.state.languageFolder()), folder);

    // Every degree in the alphabetical tree, in that language's order.
    UniversityScreen* f = p->t.ctx.screens.Form1;
    p->t.ctx.navigation.Open(ScreenId::Form1, ScreenId::form0);
    QTest::mouseClick(f->menunuevo1, Qt::LeftButton);
    f->ComboAgruChange(4);
    QVERIFY(f->tree->isVisible());
    f->show();
    QCoreApplication::processEvents();
    // The first name read is the tree's column heading.
    const QStringList degrees = testing::AccessibleChildNames(f->tree).mid(1);
    QFETCH(QString, degree);
    QVERIFY2(degrees.contains(degree), qPrintable(degrees.mid(0, 5).join(" | ")));
    QVERIFY(degrees.size() > 100);
    for (int k = 0; k + 1 < degrees.size(); ++k)
      QVERIFY2(!AlphabeticallyBefore(degrees[k + 1].toStdString(), degrees[k].toStdString()),
               qPrintable(degrees[k] + " / " + degrees[k + 1]));
  }

  void theTitlesCatalogueReadsInItsLanguage_data() { theUniversityScreenReadsInItsLanguage_data(); }

  // The titles catalogue: the first family's degrees, higher FP titles and certificates.
  void theTitlesCatalogueReadsInItsLanguage() {
    QFETCH(int, language);
    start(static_cast<char>(language));
    QTest::mouseClick(p->menu().LabelCat, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    TitlesCatalogueScreen* cat = p->t.ctx.screens.FormCat;
    QCOMPARE(cat->catalogue.family, '1');
    QFETCH(QString, sportsDegree);
    QFETCH(QString, higherTitle);
    QFETCH(QString, certificate);
    QVERIFY2(Reads(testing::AccessibleChildNames(cat->ListCat1), sportsDegree),
             qPrintable(testing::AccessibleChildNames(cat->ListCat1).join(" | ")));
    QVERIFY2(Reads(testing::AccessibleChildNames(cat->ListCat2), higherTitle),
             qPrintable(testing::AccessibleChildNames(cat->ListCat2).join(" | ")));
    QVERIFY2(Reads(testing::AccessibleChildNames(cat->ListCat5), certificate),
             qPrintable(testing::AccessibleChildNames(cat->ListCat5).join(" | ")));
  }

  void theProfessionsQuestionnaireAsksInItsLanguage_data() { theUniversityScreenReadsInItsLanguage_data(); }

  void theProfessionsQuestionnaireAsksInItsLanguage() {
    QFETCH(int, language);
    QFETCH(QString, statement);
    start(static_cast<char>(language));
    QTest::mouseClick(p->menu().LabelProfe, Qt::LeftButton, {}, QPoint(5, 5));
    p->finishDoor();
    ProfessionsScreen* profe = p->t.ctx.screens.profe;
    const QStringList read = testing::AccessibleChildNames(profe->ListCues);
    QVERIFY2(Reads(read, statement), qPrintable(read.mid(0, 3).join(" | ")));
  }
};

QTEST_MAIN(TestCatalogueLanguages)
#include "test_catalogue_languages.moc"
