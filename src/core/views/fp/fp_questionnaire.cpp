#include "core/views/fp/fp_questionnaire.h"

#include <algorithm>
#include <array>

#include "core/tables/family_icons.h"
#include "core/tables/links.h"
#include "core/text/text.h"

namespace brujula {

std::vector<std::string> GmAreaTexts(const GuidanceTables& g) {
  std::vector<std::string> texts;
  for (int n = 1; n <= kGmOptions; ++n) texts.push_back(TrimTrailingSpaces(g.GmOptionTable[static_cast<std::size_t>(n)]));
  return texts;
}

int GmAreaIcon(int position) {
  // The family number that leads each area, in the order of "familias".
  static constexpr std::array<int, kGmOptions - 1> kAreaFamilies = {2, 16, 21, 10, 8, 11, 12, 3, 7, 1};
  if (position == kGmOptions - 1) return kPlaceSearchIcon;
  if (position < 0 || position >= kGmOptions - 1) return -1;
  return FamilyIcon(kAreaFamilies[static_cast<std::size_t>(position)]);
}

std::vector<int> ChosenGmAreas(const std::vector<bool>& marks) {
  std::vector<int> areas;
  for (std::size_t k = 0; k < marks.size() && k < 10; ++k)
    if (marks[k]) areas.push_back(k == 9 ? 0 : static_cast<int>(k) + 1);
  return areas;
}

std::vector<GmItem> GmItemsOfAreas(const GuidanceTables& g, const std::vector<int>& areas) {
  std::vector<GmItem> items;
  const int count = std::min(g.GmQuestionCount, static_cast<int>(g.GmPrimaryCode.size()) - 1);
  const auto chosen = [&](int area) { return std::find(areas.begin(), areas.end(), area) != areas.end(); };
  const auto text = [&](int n) { return TrimTrailingSpaces(Utf8Mid(g.GmQuestionTable[static_cast<std::size_t>(n)], 3, 70)); };
  for (int n = 1; n <= count; ++n)
    if (chosen(g.GmPrimaryCode[static_cast<std::size_t>(n)])) items.push_back({n, text(n)});
  for (int n = 1; n <= count; ++n) {
    const int second = g.GmSecondaryCode[static_cast<std::size_t>(n)];
    if (second != 0 && chosen(second)) items.push_back({n, text(n)});
  }
  return items;
}

std::vector<int> RecommendedMiddleTitles(const FpTables& fp, const std::vector<int>& items) {
  std::vector<int> titles;
  const int count = std::min(fp.MiddleTitles.Count, kMaxTitleLines);
  for (const int item : items)
    for (int line = 1; line <= count; ++line)
      for (int field = 5; field <= 7; ++field)
        if (MiddleTitleFact(fp, line, field) == item &&
            std::find(titles.begin(), titles.end(), line) == titles.end())
          titles.push_back(line);
  return titles;
}

}  // namespace brujula
