#pragma once
// The family-group, family and title lists of the intermediate and higher screens, filled the same way,
// and the title search that steps through them.
#include <optional>
#include <vector>

#include <QString>

#include "core/startup/program_state.h"
#include "core/views/fp/fp_titles.h"

class QLabel;
class QListWidget;

namespace brujula::gui {

// The eight groups with their icons (text at left + 40, top + 4).
void FillGroupList(QListWidget* list, const FpTables& fp, FpGrade grade);
// The families of group g behind the back item; `lastIcon` carries the icon last chosen.
std::vector<FamilyItem> FillFamilyList(QListWidget* list, const FpTables& fp, FpGrade grade, int group,
                                       const std::string& backText, int& lastIcon);
// The titles of head h with the bullet; returns their lines.
std::vector<int> FillTitleList(QListWidget* list, const TitleList& titles, int head);

// The search by title: the family groups in the family list; a group clicked lists its families behind a
// back item; a family clicked lists its titles in the title list below, under a caption naming the family.
// The heading panel says which level is shown.
class FpTitleSearch {
 public:
  struct Controls {
    QListWidget* families = nullptr;  // ListPreFam: groups, then a group's families
    QListWidget* titles = nullptr;    // the titles of the family clicked
    QLabel* caption = nullptr;        // "<family> - Títulos..." over the titles
    QLabel* heading = nullptr;        // PanelSelTit
  };
  // `familiesHeight`: the family list's height while titles are shown below it; the groups (and the
  // families of group 6, which has no titles of its own) take `groupsHeight`.
  FpTitleSearch(const ProgramState& state, FpGrade grade, const Controls& controls, int familiesHeight,
                int groupsHeight);

  // Back to the groups: the titles and their caption hidden.
  void ShowGroups();
  // A click on a row of the family list, at either level.
  void Click(int position);
  // The title line of a row of the title list; none outside the list.
  std::optional<int> TitleAt(int position) const;

  bool groupLevel() const { return groupLevel_; }
  // The back rules put the families back without listing them again.
  void setGroupLevel(bool on) { groupLevel_ = on; }
  bool titlesListed() const { return !titleLines_.empty(); }
  // A title reached another way (from the centres grid): its group's families and its family's titles are
  // listed, the title current, so that going back to the titles shows where it belongs. A title outside
  // every family leaves the groups listed.
  void ListTitle(int title);
  // Back from a title to the lists: the families (or groups) as they were, and the titles when listed.
  void ShowAgain();

 private:
  QString text(int n) const;

  const ProgramState& state_;
  FpGrade grade_;
  Controls c_;
  int familiesHeight_;
  int groupsHeight_;
  bool groupLevel_ = true;
  std::vector<FamilyItem> familyItems_;
  std::vector<int> titleLines_;
  int lastIcon_ = 9;
};

}  // namespace brujula::gui
