#include "core/views/fp/fp_basic.h"

#include <array>
#include <string_view>

#include "core/tables/family_icons.h"
#include "core/text/text.h"

namespace brujula {
namespace {

std::size_t Index(int n) { return static_cast<std::size_t>(n); }

bool ValidTitle(const FpTables& fp, int title) { return title >= 1 && title <= fp.BasicTitleCount; }

std::vector<std::string> Entries(const FpTables& fp, int title, int from, int to) {
  std::vector<std::string> entries;
  if (!ValidTitle(fp, title) || Index(title) > fp.BasicBlocks.groups()) return entries;
  for (int i = from; i <= to; ++i) entries.push_back(fp.BasicBlocks.at(Index(title), Index(i)));
  return entries;
}

}  // namespace

std::vector<std::string> BasicFamilyNames(const FpTables& fp) {
  std::vector<std::string> names;
  for (int f = 1; f <= kBasicFamilies; ++f) names.push_back(TrimTrailingSpaces(fp.BasicFamilies[Index(f)].name));
  return names;
}

int BasicFamilyIcon(const FpTables& fp, int family) {
  if (family < 1 || family > kBasicFamilies) return -1;
  if (BasicFamilyIsPlaceSearch(fp, family)) return kPlaceSearchIcon;
  const std::string& code = fp.BasicFamilies[Index(family)].code;
  return FamilyCodesIcon(std::string_view(code).substr(0, 3), -1);
}

bool BasicFamilyIsPlaceSearch(const FpTables& fp, int family) {
  if (family < 1 || family > kBasicFamilies) return false;
  const std::string& code = fp.BasicFamilies[Index(family)].code;
  return !code.empty() && code[0] == '0';
}

std::vector<BasicTitleItem> BasicFamilyTitles(const FpTables& fp, int family) {
  std::vector<BasicTitleItem> items;
  if (family < 1 || family > kBasicFamilies) return items;
  const std::string& code = fp.BasicFamilies[Index(family)].code;
  for (std::size_t k = 0; k < 3 && k < code.size(); ++k) {
    const char letter = code[k];
    if (letter == ' ') continue;
    for (int t = 1; t <= fp.BasicTitleCount; ++t) {
      const std::string& line = fp.BasicTitles[Index(t)];
      if (line.empty() || line[0] != letter) continue;
      const bool sub = line.size() > 1 && line[1] == '-';
      BasicTitleItem item;
      item.text = TrimTrailingSpaces(Utf8Mid(line, sub ? 2 : 3, 60));
      item.title = t;
      item.subheading = sub;
      item.onMaroon = item.text.size() >= 3 && item.text.compare(0, 3, "   ") == 0;
      items.push_back(item);
    }
  }
  return items;
}

std::string BasicTitleText(const FpTables& fp, int title) {
  return ValidTitle(fp, title) ? Utf8Mid(fp.BasicTitles[Index(title)], 2, 60) : std::string();
}

std::string BasicTitleCaption(const FpTables& fp, int title) { return TrimTrailingSpaces(BasicTitleText(fp, title)); }

std::vector<std::string> BasicHoverLines(const FpTables& fp, const TextSlots& texts, int title) {
  std::vector<std::string> lines{"    " + texts(271)};
  const std::vector<std::string> jobs = Entries(fp, title, 1, 5);
  lines.insert(lines.end(), jobs.begin(), jobs.end());
  return lines;
}

std::vector<std::string> InformationLines(const LineTable& informaL, int count, const std::string& code) {
  std::vector<std::string> lines;
  const int last = std::min(count, static_cast<int>(informaL.entries()) - 1);
  for (int n = 1; n <= last; ++n)
    if (Columns(informaL[Index(n)], 1, 2) == code) lines.push_back(Utf8Mid(informaL[Index(n)], 3, 60));
  return lines;
}

std::vector<BasicDetailLine> BasicDetailMarks(const std::vector<std::string>& lines) {
  std::vector<BasicDetailLine> marked;
  for (const std::string& line : lines) {
    BasicDetailLine d;
    d.blue = line.empty() || line[0] != ' ';
    if (!line.empty() && line[0] == '-') {
      d.text = TrimTrailingSpaces(line);
    } else if (!IsBlank(line)) {
      // The leading blank is a marker; a line without it (a job or module of the title) keeps its first letter.
      d.bullet = true;
      d.text = TrimBlanks(line);
    }
    marked.push_back(d);
  }
  return marked;
}

std::vector<std::string> BasicRequirementTexts(const LineTable& informaL, int count) {
  return InformationLines(informaL, count, " 8");
}

std::vector<std::string> BasicJobTexts(const FpTables& fp, const LineTable& informaL, int count,
                                       const TextSlots& texts, int title) {
  std::vector<std::string> lines{std::string(), "  " + texts(199)};
  const std::vector<std::string> jobs = Entries(fp, title, 1, 5);
  lines.insert(lines.end(), jobs.begin(), jobs.end());
  lines.emplace_back();
  const std::vector<std::string> info = InformationLines(informaL, count, "10");
  lines.insert(lines.end(), info.begin(), info.end());
  return lines;
}

std::vector<std::string> BasicSubjectTexts(const FpTables& fp, const LineTable& informaL, int count, int title) {
  std::vector<std::string> lines = InformationLines(informaL, count, " 9");
  lines.emplace_back();
  const std::vector<std::string> subjects = Entries(fp, title, 6, 25);
  lines.insert(lines.end(), subjects.begin(), subjects.end());
  return lines;
}

}  // namespace brujula
