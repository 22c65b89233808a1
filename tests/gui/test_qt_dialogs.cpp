// Qt's own dialogs as a user meets them: their words in the interface language, the folder the save and
// print-to-file dialogs start in.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "fixtures/temp_folder.h"
#include "gui/platform/platform.h"
#include "gui/platform/qt_translations.h"

using namespace brujula::gui;

namespace {

// Runs `look` on the modal dialog once it shows, then closes it (accepting when asked).
void WhenDialogShows(const std::function<void(QDialog*)>& look, bool accept) {
  // The zero timer fires in the event loop that the dialog's own exec starts, so this function is
  // called before the blocking call. `look` and `accept` are captured by value because they are
  // used after this function has returned. Whatever `look` itself captures by reference must still
  // be alive then.
  QTimer::singleShot(0, [=] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // The timer can fire before the dialog is up; it then queues itself again with the same
    // arguments.
    if (!dialog) return WhenDialogShows(look, accept);
    look(dialog);
    // Called through QDialog, where accept is public and virtual, so a file or print dialog still
    // runs its own override.
    accept ? dialog->accept() : dialog->reject();
  });
}

// Cleaned so that a trailing slash cannot break the comparison with absolutePath, and so that
// callers can append "/name".
QString PathOf(const brujula::fixtures::TempFolder& folder) {
  return QDir::cleanPath(QString::fromStdString(folder.path()));
}

// The box is never shown. Building a new one at each call makes Qt look the word up again, with
// the translator installed at that moment.
QString CancelText() {
  QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
  return box.button(QMessageBox::Cancel)->text();
}

// One file, the Spanish one, stands for all of Qt's translations here, the Catalan row included.
bool TranslationsInstalled() {
  return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_es.qm");
}

}  // namespace

class TestQtDialogs : public QObject {
  Q_OBJECT

 private slots:
  // An installed translation outlives the test that asked for it, so language 0 is put back after
  // the last test.
  void cleanupTestCase() { InstallQtTranslations(0); }

  void qtSpeaksTheInterfaceLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("Castilian") << 0 << "&Cancelar";
    QTest::newRow("Catalan/Valencian") << 1 << QString::fromUtf8("Cancel·la");
    QTest::newRow("Galician, as Castilian") << 2 << "&Cancelar";
    QTest::newRow("Basque, as Castilian") << 3 << "&Cancelar";
  }
  void qtSpeaksTheInterfaceLanguage() {
    if (!TranslationsInstalled()) QSKIP("Qt's translations are missing: scripts/setup installs qt6-translations-l10n");
    QFETCH(int, language);
    QFETCH(QString, cancel);
    QVERIFY(InstallQtTranslations(static_cast<std::uint8_t>(language)));
    // The & only marks the shortcut letter; it is dropped from both sides so that the words alone
    // are compared.
    QCOMPARE(CancelText().remove('&'), cancel.remove('&'));
  }

  void aNewLanguageReplacesTheOldOne() {
    if (!TranslationsInstalled()) QSKIP("Qt's translations are missing: scripts/setup installs qt6-translations-l10n");
    // Catalan goes in first, so that "Cancelar" below has to come from the second call.
    QVERIFY(InstallQtTranslations(1));
    QVERIFY(InstallQtTranslations(0));
    QCOMPARE(CancelText().remove('&'), QString("Cancelar"));
    // One translator for the run, not one more at each change.
    QCOMPARE(qApp->findChildren<QTranslator*>().size(), 1);
  }

  void saveStartsInTheDocumentsFolderThenInTheLastOne() {
    brujula::fixtures::TempFolder documents, elsewhere;
    QtDialogs dialogs(PathOf(documents));
    QString shownIn;
    WhenDialogShows(
        [&](QDialog* d) {
          auto* files = qobject_cast<QFileDialog*>(d);
          shownIn = files->directory().absolutePath();
          // Selecting an absolute path also moves the dialog to that folder, so shownIn is read
          // before it.
          files->selectFile(PathOf(elsewhere) + "/Ana.TXT");
        },
        true);
    const QString chosen = dialogs.saveFileName(nullptr, QString(), "Ana.TXT", "*.TXT");
    QCOMPARE(shownIn, PathOf(documents));
    QCOMPARE(QFileInfo(chosen).absolutePath(), PathOf(elsewhere));
    QCOMPARE(QDir(dialogs.folder()), QDir(PathOf(elsewhere)));

    // Cancelled: the folder stays the last one chosen.
    WhenDialogShows([&](QDialog* d) { shownIn = qobject_cast<QFileDialog*>(d)->directory().absolutePath(); }, false);
    QCOMPARE(dialogs.saveFileName(nullptr, QString(), "Ana.TXT", "*.TXT"), QString());
    QCOMPARE(shownIn, PathOf(elsewhere));
  }

  void printToFileStartsInTheDocumentsFolderThenInTheLastOne() {
    // Qt offers the file in the working directory only when it lies in the home folder.
    const QString home = QDir::homePath();
    QDir(home).mkpath("brujula-test-documents");
    const QString documents = home + "/brujula-test-documents";
    const QString workingDir = QDir::currentPath();
    brujula::fixtures::TempFolder elsewhere;
    QtDialogs dialogs(documents);
    QString offered;
    QPrinter printer;
    printer.setDocName("el Brujula");
    WhenDialogShows(
        [&](QDialog* d) {
          auto* file = d->findChild<QLineEdit*>("filename");
          offered = file->text();
          file->setText(PathOf(elsewhere) + "/informe.pdf");
        },
        true);
    QVERIFY(dialogs.choosePrinter(nullptr, printer));
    QVERIFY(offered.startsWith(documents + "/"));
    QCOMPARE(QDir::currentPath(), workingDir);  // the data folder stays the working directory
    QCOMPARE(printer.outputFileName(), PathOf(elsewhere) + "/informe.pdf");

    // A new printer carries no output file over from the first dialog, so the folder offered has
    // to come from `dialogs` and the file name from the document name: "el Brujula" gives "el
    // Brujula.pdf".
    QPrinter next;
    next.setDocName("el Brujula");
    WhenDialogShows([&](QDialog* d) { offered = d->findChild<QLineEdit*>("filename")->text(); }, false);
    QVERIFY(!dialogs.choosePrinter(nullptr, next));
    QCOMPARE(offered, PathOf(elsewhere) + "/el Brujula.pdf");
    QDir(documents).removeRecursively();
  }

};

QTEST_MAIN(TestQtDialogs)
#include "test_qt_dialogs.moc"
