#include "core/views/university/branch_lists.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <unordered_map>

#include "core/tables/links.h"
#include "core/text/text.h"

namespace brujula {
namespace {

std::size_t Index(int n) { return static_cast<std::size_t>(n); }

int DegreeTotal(const UniversityTables& u) { return std::min(u.DegreeCount, kMaxDegrees); }

bool HasVariants(const UniversityTables& u, int d) { return !u.DegreeNameVariants[Index(d)].empty(); }

BranchRow DegreeRow(const UniversityTables& u, int d) {
  return {DegreeName(u, d), HasVariants(u, d) ? "+" : "", d, false};
}

std::string GroupName(const UniversityTables& u, int g) {
  return g >= 1 && g <= u.DegreeGroupCount ? TrimBlanks(u.DegreeGroupNames[Index(g)]) : std::string();
}

// Activities 23 and 24 of "activida" head no degrees in the list of activities.
bool ListedActivity(int a) { return a != 23 && a != 24; }

void AddByGroup(const UniversityTables& u, std::vector<TreeNode>& tree) {
  std::vector<bool> met(Index(u.DegreeGroupCount) + 1);
  for (int i = 1; i <= DegreeTotal(u); ++i) {
    const int g = u.DegreeFacts[Index(i)].Group;
    if (g == 0) {
      tree.push_back({TrimBlanks(DegreeName(u, i)), i, {}});
      continue;
    }
    if (g < 0 || g > u.DegreeGroupCount || met[Index(g)]) continue;
    met[Index(g)] = true;
    TreeNode node{GroupName(u, g), 0, {}};
    for (int j = i; j <= DegreeTotal(u); ++j)
      if (u.DegreeFacts[Index(j)].Group == g) node.children.push_back({DegreeName(u, j), j, {}});
    tree.push_back(std::move(node));
  }
}

void AddByActivity(const ContentTables& c, std::vector<TreeNode>& tree) {
  const UniversityTables& u = c.university;
  const ProfessionsTables& p = c.professions;
  // One node per listed activity, and the nodes of each activity code.
  std::unordered_map<std::string_view, std::vector<std::size_t>> nodesOfCode;
  for (int a = 1; a <= p.ActivityLineCount; ++a) {
    if (!ListedActivity(a)) continue;
    const std::string& activity = p.ActivityLines[Index(a)];
    nodesOfCode[Columns(activity, 1, 4)].push_back(tree.size());
    tree.push_back({TrimTrailingSpaces(Utf8Mid(activity, 6, 60)), 0, {}});
  }
  // A degree goes under every activity whose code is the first or second code of one of its
  // professions; degrees are met in order, so each node keeps degree order and no repeats.
  const int professionCount = std::min(p.ProfessionLineCount, static_cast<int>(p.ProfessionLines.entries()) - 1);
  for (int d = 1; d <= DegreeTotal(u); ++d)
    for (int n : u.DegreeFacts[Index(d)].Professions) {
      if (n < 1 || n > professionCount) continue;
      const std::string& line = p.ProfessionLines[Index(n)];
      for (const std::string_view code : {Columns(line, 1, 4), Columns(line, 6, 9)}) {
        const auto found = nodesOfCode.find(code);
        if (found == nodesOfCode.end()) continue;
        for (std::size_t k : found->second) {
          std::vector<TreeNode>& children = tree[k].children;
          if (children.empty() || children.back().degree != d) children.push_back({DegreeName(u, d), d, {}});
        }
      }
    }
}

void AddByArea(const ContentTables& c, std::vector<TreeNode>& tree) {
  const UniversityTables& u = c.university;
  // Area 12 has no node of its own: its degrees join those of area 11.
  for (int k = 1; k <= 12; ++k) {
    if (k != 12) tree.push_back({AreaName(c.guidance, k), 0, {}});
    TreeNode& node = tree.back();
    for (int d = 1; d <= DegreeTotal(u); ++d)
      if (u.DegreeFacts[Index(d)].Area1 == k) node.children.push_back({DegreeName(u, d), d, {}});
    for (int d = 1; d <= DegreeTotal(u); ++d)
      if (u.DegreeFacts[Index(d)].Area2 == k) node.children.push_back({DegreeName(u, d), d, {}});
  }
}

void AddAlphabetical(const UniversityTables& u, bool regionalLanguage, std::vector<TreeNode>& tree) {
  std::vector<int> order(Index(DegreeTotal(u)));
  std::iota(order.begin(), order.end(), 1);
  // Only the regional languages' files are not in alphabetical order already: their names are sorted
  // whole, in the alphabetical order of those languages (accents and case aside, ñ after n, l·l as ll).
  if (regionalLanguage) {
    std::vector<std::string> keys(order.size() + 1);
    for (int d : order) keys[Index(d)] = AlphabeticalKey(u.DegreeNames[Index(d)]);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[Index(a)] < keys[Index(b)]; });
  }
  for (int d : order) tree.push_back({DegreeName(u, d), d, {}});
}

void CollectDegrees(const std::vector<TreeNode>& nodes, std::vector<int>& degrees) {
  for (const TreeNode& node : nodes) {
    degrees.push_back(node.degree);
    CollectDegrees(node.children, degrees);
  }
}

}  // namespace

std::vector<BranchRow> BranchDegreeRows(const UniversityTables& u, int item) {
  std::vector<BranchRow> rows;
  if (item < 1 || item > kAllGroupedItem) return rows;
  if (item == 2 || item == 5) {
    for (int d = 1; d <= DegreeTotal(u); ++d)
      if (u.DegreeFacts[Index(d)].Branch == item) rows.push_back(DegreeRow(u, d));
    return rows;
  }
  for (int g = 1; g <= u.DegreeGroupCount; ++g) {
    const std::size_t heading = rows.size();
    rows.push_back({GroupName(u, g), "", 0, true});
    for (int d = 1; d <= DegreeTotal(u); ++d) {
      const DegreeFact& f = u.DegreeFacts[Index(d)];
      if (f.Group == g && (f.Branch == item || item == kAllGroupedItem)) rows.push_back(DegreeRow(u, d));
    }
    if (rows.size() == heading + 1) rows.pop_back();
  }
  return rows;
}

std::string DegreeVariantsHint(const UniversityTables& u, const TextSlots& texts, int degree) {
  if (degree < 1 || degree > DegreeTotal(u) || !HasVariants(u, degree)) return {};
  std::string hint = "    " + texts(538) + "\n";
  for (int n : u.DegreeNameVariants[Index(degree)]) hint += "-" + NewDegreeName(u, n) + "\n";
  return hint;
}

std::vector<TreeNode> DegreeTree(const ContentTables& c, bool regionalLanguage, Arrangement arrangement) {
  std::vector<TreeNode> tree;
  switch (arrangement) {
    case Arrangement::ByGroup: AddByGroup(c.university, tree); break;
    case Arrangement::ByActivity: AddByActivity(c, tree); break;
    case Arrangement::ByArea: AddByArea(c, tree); break;
    case Arrangement::Alphabetical: AddAlphabetical(c.university, regionalLanguage, tree); break;
  }
  return tree;
}

std::vector<int> TreeNodeDegrees(const std::vector<TreeNode>& tree) {
  std::vector<int> degrees;
  CollectDegrees(tree, degrees);
  return degrees;
}

}  // namespace brujula
