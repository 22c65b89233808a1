#pragma once
// Search everything: one field that finds any degree, university, FP title, certificate, profession or
// town with FP centres. The results come grouped by kind, each group with its count and each result with a
// few words saying what it is; typing updates them, the arrows move, Enter or a click opens the result in
// the screen that shows it. Back from there comes here again with the query and the choice kept; Esc (or
// the back button) goes back where the student was.
// The program state comes before any Qt header: its text slots member is named like Qt's "slots" keyword.
#include <optional>

#include "core/search/search_index.h"
#include "gui/screens/common/content_screen.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace brujula::gui {

class GradientButton;

class SearchScreen : public ContentScreen {
  Q_OBJECT
 public:
  // At most this many results of each kind are listed; the group's count says how many there are.
  static constexpr std::size_t kShownPerGroup = 50;

  explicit SearchScreen(AppContext& app);

  void FormCreate();
  // The field's text changed: the results are found again.
  void EditBuscarChange();
  // A click on a row of the results: a result opens, a group heading does nothing.
  void ListResultadosClick(int row);
  // Enter: opens the chosen result (the first one when none is chosen).
  void OpenChosen();
  // Up and down: the next result above or below, over the group headings.
  void MoveChoice(int step);
  void BotRetrocederClick();

  const SearchIndex& index() const { return index_; }
  const SearchResults& results() const { return results_; }
  // The result on a row of the list, or null for a heading and outside it.
  const SearchEntry* entryAt(int row) const;

  QLabel* LabelTituloBuscar = nullptr;
  QLineEdit* EditBuscar = nullptr;
  QLabel* LabelAyuda = nullptr;
  QLabel* LabelNada = nullptr;
  QListWidget* ListResultados = nullptr;
  GradientButton* BotRetroceder = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void EscapePressed() override { BotRetrocederClick(); }

 private:
  void buildControls();
  void fillResults();
  void open(const SearchTarget& target);

  SearchIndex index_;
  SearchResults results_;
  std::optional<ScreenId> resultScreen_;  // the screen the last result opened
};

}  // namespace brujula::gui
