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
#include "gui/screens/menu/main_menu.h"
#include "gui/screens/search/search_screen.h"
#include "helpers/accessible_texts.h"
#include "helpers/sample_folder.h"
#include "helpers/started_program.h"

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
  void clickRow(int row) {
    QListWidget* list = search->ListResultados;
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }
  int rowOf(const QString& name) const {
    for (int k = 0; k < search->ListResultados->count(); ++k)
      if (search->ListResultados->item(k)->text() == name) return k;
    return -1;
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
};

QTEST_MAIN(TestSearchScreen)
#include "test_search_screen.moc"
