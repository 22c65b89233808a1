#pragma once
// The "¿Por qué?" control beside a result line: a small push button with the hand cursor whose
// accessible name says which line it explains. A click, Enter, Return or Space opens the explanation.
#include <QPushButton>
#include <functional>

class QListWidget;
class QTableWidget;

namespace brujula::gui {

class WhyButton : public QPushButton {
  Q_OBJECT
 public:
  WhyButton(const QString& objectName, const QString& caption, const QString& accessibleName,
            std::function<void()> open);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// Puts the button at the right end of row `row` of the list (or of a grid's cell); a click elsewhere on
// the row still reaches the list.
void PlaceBesideRow(QListWidget* list, int row, WhyButton* button);
void PlaceInCell(QTableWidget* grid, int row, int column, WhyButton* button);

}  // namespace brujula::gui
