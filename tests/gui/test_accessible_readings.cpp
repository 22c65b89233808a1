// What a screen reader reads: a combo box by what it is for, with its choice as its value; a button by
// its caption without the arrow that marks a sub-menu; a grid by its cells, without the numbers of a
// hidden header. Checked on small controls and on every control of every screen.
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include "gui/platform/accessible_names.h"
#include "helpers/started_program.h"

using namespace brujula::gui;

namespace {

QStringList CellNames(QTableWidget& grid) {
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&grid);
  QStringList texts;
  for (int i = 0; i < read->childCount(); ++i) texts << read->child(i)->text(QAccessible::Name);
  texts.removeAll(QString());
  return texts;
}

}  // namespace

class TestAccessibleReadings : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InstallAccessibleReadings();
    // As with a screen reader running: the readings follow the changes of the views.
    QAccessible::setActive(true);
  }

  void comboBoxesAreReadByWhatTheyAreFor() {
    QComboBox combo;
    combo.addItems({"(ninguna)", "Historia"});
    combo.setAccessibleName("Materia 1");
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&combo);
    QCOMPARE(read->role(), QAccessible::ComboBox);
    QCOMPARE(read->text(QAccessible::Name), QString("Materia 1"));
    QCOMPARE(read->text(QAccessible::Value), QString("(ninguna)"));
    combo.setCurrentIndex(1);
    QCOMPARE(read->text(QAccessible::Value), QString("Historia"));
    QCOMPARE(read->childCount(), 1);  // the list of choices
    QComboBox unnamed;
    unnamed.addItem("Todas");
    QCOMPARE(QAccessible::queryAccessibleInterface(&unnamed)->text(QAccessible::Name), QString("Todas"));
  }

  void gridsDoNotReadTheirHiddenHeaders() {
    QTableWidget grid(2, 2);
    grid.verticalHeader()->hide();
    grid.horizontalHeader()->hide();
    grid.setItem(0, 0, new QTableWidgetItem("Derecho"));
    QCOMPARE(CellNames(grid), QStringList{"Derecho"});
    // Rows that come later, and a grid emptied and filled again, stay without numbers.
    grid.setRowCount(3);
    grid.setItem(2, 1, new QTableWidgetItem("7,5"));
    QCoreApplication::processEvents();  // the grid is mended once the change is over
    QCOMPARE(CellNames(grid), (QStringList{"Derecho", "7,5"}));
    grid.clear();
    grid.setItem(1, 0, new QTableWidgetItem("Medicina"));
    QCoreApplication::processEvents();
    for (int row = 0; row < grid.rowCount(); ++row)
      QCOMPARE(grid.model()->headerData(row, Qt::Vertical).toString(), QString());
    for (int column = 0; column < grid.columnCount(); ++column)
      QCOMPARE(grid.model()->headerData(column, Qt::Horizontal).toString(), QString());

    // A header in sight is read.
    QTableWidget offers(1, 2);
    offers.verticalHeader()->hide();
    offers.setHorizontalHeaderLabels({"Grado", "Nota"});
    offers.setItem(0, 0, new QTableWidgetItem("Derecho"));
    QCOMPARE(CellNames(offers), (QStringList{"Grado", "Nota", "Derecho"}));

    // A grid read and then destroyed (its model empties itself as it goes) is left alone.
    auto* gone = new QTableWidget(2, 2);
    gone->verticalHeader()->hide();
    gone->horizontalHeader()->hide();
    QCOMPARE(CellNames(*gone), QStringList{});
    delete gone;
    QCoreApplication::processEvents();
  }

  // Every screen of the program, made on the sample.
  void everyScreenReadsWell() {
    testing::StartedProgram p(QFileInfo(BRUJULA_SAMPLE_DATA_DIR).absolutePath().toStdString());
    QStringList faults;
    int combos = 0, grids = 0;
    for (QWidget* window : p.t.ctx.screens.windows) {
      if (!window) continue;
      const QString screen = window->objectName();
      for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        ++combos;
        const QString name = QAccessible::queryAccessibleInterface(combo)->text(QAccessible::Name);
        if (combo->accessibleName().isEmpty() || name != combo->accessibleName())
          faults << screen + "/" + combo->objectName() + " is read as «" + name + "»";
      }
      for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QString name = QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
        if (name.contains(QChar(0x25B8)) || (!name.isEmpty() && name.trimmed().isEmpty()))
          faults << screen + "/" + button->objectName() + " is read as «" + name + "»";
      }
      for (QTableWidget* grid : window->findChildren<QTableWidget*>()) {
        ++grids;
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(grid);
        for (int i = 0; i < read->childCount(); ++i) {
          QAccessibleInterface* cell = read->child(i);
          const bool header = cell->role() == QAccessible::RowHeader || cell->role() == QAccessible::ColumnHeader;
          const bool hidden = cell->role() == QAccessible::RowHeader ? grid->verticalHeader()->isHidden()
                                                                      : grid->horizontalHeader()->isHidden();
          if (header && hidden && !cell->text(QAccessible::Name).isEmpty())
            faults << screen + "/" + grid->objectName() + " reads its hidden header «" + cell->text(QAccessible::Name) + "»";
        }
      }
    }
    QVERIFY(combos >= 4);
    QVERIFY(grids >= 4);
    QCOMPARE(faults, QStringList{});
  }
};

QTEST_MAIN(TestAccessibleReadings)
#include "test_accessible_readings.moc"
