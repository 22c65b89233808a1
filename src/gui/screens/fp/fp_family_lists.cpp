#include "gui/screens/fp/fp_family_lists.h"

#include <QLabel>
#include <QListWidget>
#include <algorithm>

#include "gui/platform/colours.h"
#include "gui/resources/icons.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/fp/fp_widgets.h"

namespace brujula::gui {

void FillGroupList(QListWidget* list, const FpTables& fp, FpGrade grade) {
  list->clear();
  const std::vector<std::string> names = GroupNames(fp, grade);
  for (std::size_t k = 0; k < names.size(); ++k) {
    FpItemLook look;
    look.icon = MenuIcon(GroupIcon(fp, grade, static_cast<int>(k)));
    look.textLeft = 40;
    look.textTop = 4;
    AddFpItem(list, Ui(names[k]), look);
  }
}

std::vector<FamilyItem> FillFamilyList(QListWidget* list, const FpTables& fp, FpGrade grade, int group,
                                       const std::string& backText, int& lastIcon) {
  const std::vector<FamilyItem> items = GroupFamilies(fp, grade, group, backText);
  list->clear();
  for (std::size_t k = 0; k < items.size(); ++k) {
    FpItemLook look;
    const int icon = FamilyItemIcon(fp, grade, static_cast<int>(k), items[k].head, lastIcon);
    if (k >= 1) lastIcon = icon;
    look.icon = MenuIcon(icon);
    look.textLeft = 40;
    look.textTop = 4;
    look.value = items[k].head;
    AddFpItem(list, Ui(items[k].text), look);
  }
  return items;
}

std::vector<int> FillTitleList(QListWidget* list, const TitleList& titles, int head) {
  const std::vector<int> lines = HeadTitleLines(titles, head);
  list->clear();
  for (const int line : lines) {
    FpItemLook look;
    look.icon = UniversityIcon(3);
    look.value = line;
    AddFpItem(list, Ui(TitleCaption(titles, line)), look);
  }
  return lines;
}

FpTitleSearch::FpTitleSearch(const ProgramState& state, FpGrade grade, const Controls& controls, int familiesHeight,
                             int groupsHeight)
    : state_(state), grade_(grade), c_(controls), familiesHeight_(familiesHeight), groupsHeight_(groupsHeight) {}

QString FpTitleSearch::text(int n) const { return Display(state_.text(n)); }

void FpTitleSearch::ShowGroups() {
  groupLevel_ = true;
  c_.titles->hide();
  c_.caption->hide();
  FillGroupList(c_.families, state_.content.fp, grade_);
  c_.families->setCurrentRow(0);  // the keyboard starts on the first group
  c_.families->setFixedHeight(groupsHeight_);
  c_.heading->setText(text(595));
}

void FpTitleSearch::Click(int position) {
  if (position < 0) return;
  const FpTables& fp = state_.content.fp;
  if (groupLevel_) {
    const int group = position + 1;
    familyItems_ = FillFamilyList(c_.families, fp, grade_, group, state_.text(82), lastIcon_);
    c_.families->setFixedHeight(group == 6 ? groupsHeight_ : familiesHeight_);
    c_.families->setCurrentRow(c_.families->count() > 1 ? 1 : 0);  // on the first family, after the back item
    groupLevel_ = false;
    c_.heading->setText(text(578));
    return;
  }
  if (position == 0) {
    ShowGroups();
    return;
  }
  if (position >= static_cast<int>(familyItems_.size())) return;
  const FamilyItem& family = familyItems_[static_cast<std::size_t>(position)];
  c_.families->setCurrentRow(position);
  titleLines_ = FillTitleList(c_.titles, TitleListOf(fp, grade_), family.head);
  c_.titles->setCurrentRow(0);
  // Over the families of group 6 the titles need room: the list shrinks to show them.
  c_.families->setFixedHeight(familiesHeight_);
  c_.titles->show();
  c_.caption->setText(Ui(family.text).trimmed() + " - " + text(307) + "...");
  c_.caption->show();
  c_.titles->setFocus();
}

void FpTitleSearch::ListTitle(int title) {
  const FpTables& fp = state_.content.fp;
  for (int group = 1; group <= kFamilyGroupCount; ++group) {
    const std::vector<FamilyItem> items = GroupFamilies(fp, grade_, group, state_.text(82));
    for (std::size_t k = 1; k < items.size(); ++k) {
      const std::vector<int> lines = HeadTitleLines(TitleListOf(fp, grade_), items[k].head);
      const auto at = std::find(lines.begin(), lines.end(), title);
      if (at == lines.end()) continue;
      groupLevel_ = true;
      Click(group - 1);
      Click(static_cast<int>(k));
      c_.titles->setCurrentRow(static_cast<int>(at - lines.begin()));
      return;
    }
  }
  ShowGroups();
  titleLines_.clear();
}

void FpTitleSearch::ShowAgain() {
  c_.families->show();
  c_.titles->setVisible(!groupLevel_ && titlesListed());
  c_.caption->setVisible(!groupLevel_ && titlesListed());
  c_.heading->setText(text(groupLevel_ ? 595 : 578));
  if (c_.titles->isVisible())
    c_.titles->setFocus();
  else
    c_.families->setFocus();
}

std::optional<int> FpTitleSearch::TitleAt(int position) const {
  if (position < 0 || position >= static_cast<int>(titleLines_.size())) return std::nullopt;
  return titleLines_[static_cast<std::size_t>(position)];
}

}  // namespace brujula::gui
