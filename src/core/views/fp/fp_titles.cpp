#include "core/views/fp/fp_titles.h"

#include <array>

#include "core/tables/family_icons.h"
#include "core/tables/links.h"
#include "core/text/text.h"

namespace brujula {
namespace {

std::size_t Index(int n) { return static_cast<std::size_t>(n); }

std::vector<std::string> BlockEntries(const BlockTable& blocks, int title, int from, int to) {
  std::vector<std::string> entries;
  if (title < 1 || Index(title) > blocks.groups()) return entries;
  for (int i = from; i <= to; ++i) entries.push_back(blocks.at(Index(title), Index(i)));
  return entries;
}

}  // namespace

const TitleList& TitleListOf(const FpTables& fp, FpGrade grade) {
  return grade == FpGrade::Higher ? fp.HigherTitles : fp.MiddleTitles;
}

const std::array<FamilyGroup, kFamilyGroupCount + 1>& FamilyGroupsOf(const FpTables& fp, FpGrade grade) {
  return grade == FpGrade::Higher ? fp.HigherFamilyGroups : fp.MiddleFamilyGroups;
}

std::vector<std::string> GroupNames(const FpTables& fp, FpGrade grade) {
  std::vector<std::string> names;
  const auto& groups = FamilyGroupsOf(fp, grade);
  for (int g = 1; g <= kFamilyGroupCount; ++g) names.push_back(groups[Index(g)].name);
  return names;
}

std::vector<FamilyItem> GroupFamilies(const FpTables& fp, FpGrade grade, int group, const std::string& backText) {
  std::vector<FamilyItem> items{{backText, 0}};
  if (group < 1 || group > kFamilyGroupCount) return items;
  const TitleList& list = TitleListOf(fp, grade);
  for (const int head : FamilyGroupsOf(fp, grade)[Index(group)].heads)
    if (head != 0) items.push_back({TrimTrailingSpaces(HeadName(list, head)), head});
  if (group == 6) {
    for (int head = list.FirstBarHead + 1; head <= list.HeadCount; ++head) {
      std::string text = TrimTrailingSpaces(HeadName(list, head));
      // Only the series mark goes: a list without "|" heads keeps its names whole.
      if (!text.empty() && text[0] == '|') text.erase(0, 1);
      items.push_back({text, head});
    }
  }
  return items;
}

std::vector<int> HeadTitleLines(const TitleList& list, int head) {
  std::vector<int> lines;
  const LineRange range = HeadTitles(list, head);
  for (int line = range.first; line <= range.last && line <= kMaxTitleLines; ++line) lines.push_back(line);
  return lines;
}

std::string TitleCaption(const TitleList& list, int line) { return TrimTrailingSpaces(TitleName(list, line)); }

int TitleFamily(const FpTables& fp, FpGrade grade, int line) {
  const int family = grade == FpGrade::Higher ? HigherTitleFact(fp, line, 24) : MiddleTitleFact(fp, line, 4);
  return family >= 1 && family <= kFamilyCount ? family : 0;
}

int HeadIcon(const FpTables& fp, FpGrade grade, int head, int lastIcon) {
  if (grade != FpGrade::Basic) {
    for (const int line : HeadTitleLines(TitleListOf(fp, grade), head)) {
      const int family = TitleFamily(fp, grade, line);
      if (family != 0) return FamilyIcon(family);
    }
  }
  return lastIcon;
}

int GroupIcon(const FpTables& fp, FpGrade grade, int position) {
  if (position < 0 || position >= kFamilyGroupCount) return -1;
  return HeadIcon(fp, grade, FamilyGroupsOf(fp, grade)[Index(position + 1)].heads[0], -1);
}

int FamilyItemIcon(const FpTables& fp, FpGrade grade, int position, int head, int lastIcon) {
  if (position == 0) return 43;
  return HeadIcon(fp, grade, head, lastIcon);
}

std::vector<DetailLine> PlainLines(const std::vector<std::string>& texts) {
  std::vector<DetailLine> lines;
  for (const std::string& t : texts) lines.push_back({t, LineMark::Plain});
  return lines;
}

std::vector<DetailLine> SubjectLines(const std::vector<std::string>& texts) {
  std::vector<DetailLine> lines;
  bool afterHeading = false;
  for (const std::string& t : texts) {
    LineMark mark = LineMark::Plain;
    if (!t.empty() && t[0] == '-') {
      mark = LineMark::Heading;
      afterHeading = true;
    } else if (afterHeading && !t.empty() && t[0] == ' ') {
      mark = LineMark::Bullet;
    }
    lines.push_back({t, mark});
  }
  return lines;
}

std::vector<std::string> MiddleRequirementTexts(const GuidanceTables& g) {
  std::vector<std::string> texts;
  const int count = std::min(g.InfoCount, static_cast<int>(g.InfoTable.entries()) - 1);
  for (int n = 1; n <= count; ++n) {
    const std::string& line = g.InfoTable[Index(n)];
    if (Columns(line, 1, 2) == "17") texts.push_back(Utf8Mid(line, 3, 58));
  }
  return texts;
}

std::vector<std::string> MiddleJobTexts(const FpTables& fp, int title) {
  return BlockEntries(fp.MiddleBlocks, title, 1, 5);
}

std::vector<std::string> MiddleSubjectTexts(const FpTables& fp, int title) {
  std::vector<std::string> entries = BlockEntries(fp.MiddleBlocks, title, 6, 25);
  if (entries.size() > 1 && !IsBlank(entries[1])) entries.insert(entries.begin() + 1, std::string());
  return entries;
}

std::vector<std::string> HigherRequirementTexts(const FpTables& fp, int title) {
  std::vector<std::string> texts;
  for (int field = 5; field <= 17; ++field) {
    const int n = HigherTitleFact(fp, title, field);
    // A line number outside "reqfp" shows nothing.
    if (n >= 1 && n <= fp.RequirementCount) texts.push_back(fp.Requirements[Index(n)]);
  }
  return texts;
}

std::vector<std::string> HigherSubjectTexts(const FpTables& fp, const TextSlots& texts, int title) {
  std::vector<std::string> items{"     " + texts(271)};
  std::vector<std::string> entries = BlockEntries(fp.HigherBlocks, title, 1, 25);
  if (entries.size() > 5 && !IsBlank(entries[5])) entries.insert(entries.begin() + 5, std::string());
  items.insert(items.end(), entries.begin(), entries.end());
  while (items.size() >= 15 && IsBlank(items.back())) items.pop_back();
  return items;
}

std::vector<std::string> HigherInformationTexts(const TextSlots& texts) {
  std::vector<std::string> lines;
  for (int n = 711; n <= 715; ++n) lines.push_back(texts(n));
  return lines;
}

}  // namespace brujula
