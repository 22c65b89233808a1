#include "gui/platform/accessible_names.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>

namespace brujula::gui {
namespace {

class NamedComboBox : public QAccessibleWidget {
 public:
  explicit NamedComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = combo()->accessibleName();
      return name.isEmpty() ? combo()->currentText() : name;
    }
    if (t == QAccessible::Value) return combo()->currentText();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = combo()->view()->isVisible();
    s.editable = combo()->isEditable();
    return s;
  }
  // The list of choices, as Qt's own reading gives it.
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == combo()->view() ? 0 : -1;
  }
  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name != showMenuAction() && name != pressAction()) return QAccessibleWidget::doAction(name);
    if (combo()->view()->isVisible())
      combo()->hidePopup();
    else
      combo()->showPopup();
  }

 private:
  QComboBox* combo() const { return static_cast<QComboBox*>(object()); }
};

// Qt reads a hidden header's sections ("1", "2" ...) as the grid's first row or column: blank header
// entries take their place, kept as rows and columns come and go. The grid is mended once its model has
// finished changing, never while it is being destroyed (its model empties itself then).
void BlankHiddenHeaders(QTableWidget* grid) {
  if (grid->property("brujulaBlankHeaders").toBool()) return;
  grid->setProperty("brujulaBlankHeaders", true);
  const auto blank = [grid] {
    // The grid's model outlives the grid's own part while the grid is destroyed, and tells of its reset
    // then: a grid that is no longer a table has nothing to blank.
    if (!qobject_cast<QTableWidget*>(static_cast<QObject*>(grid))) return;
    if (grid->verticalHeader()->isHidden())
      for (int r = 0; r < grid->rowCount(); ++r)
        if (!grid->verticalHeaderItem(r)) grid->setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
    if (grid->horizontalHeader()->isHidden())
      for (int c = 0; c < grid->columnCount(); ++c)
        if (!grid->horizontalHeaderItem(c)) grid->setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
  };
  // A call left waiting is dropped with the grid.
  const auto later = [grid, blank] { QTimer::singleShot(0, grid, blank); };
  QAbstractItemModel* model = grid->model();
  QObject::connect(model, &QAbstractItemModel::rowsInserted, grid, later);
  QObject::connect(model, &QAbstractItemModel::columnsInserted, grid, later);
  QObject::connect(model, &QAbstractItemModel::modelReset, grid, later);
  QObject::connect(model, &QAbstractItemModel::headerDataChanged, grid, later);
  blank();
}

QAccessibleInterface* Readings(const QString& key, QObject* object) {
  if (key == QLatin1String("QComboBox")) {
    if (auto* combo = qobject_cast<QComboBox*>(object)) return new NamedComboBox(combo);
  } else if (key == QLatin1String("QTableWidget")) {
    // Only prepares the grid: Qt's own reading follows.
    if (auto* grid = qobject_cast<QTableWidget*>(object)) BlankHiddenHeaders(grid);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleReadings() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(Readings);
}

}  // namespace brujula::gui
