#include "core/views/professions/titles_catalogue.h"

#include <algorithm>
#include <cstddef>

#include "core/tables/links.h"
#include "core/text/text.h"
#include "core/views/professions/catalogue_requirements.h"
#include "core/views/professions/professions_questionnaire.h"

namespace brujula {
namespace {

constexpr std::size_t Index(int n) { return static_cast<std::size_t>(n); }

constexpr int kFamilyNumberField = 24;  // of a "datfps" record
constexpr int kMiddleFamilyField = 4;   // of a "datfpm" record
constexpr int kFirstRequirementField = 5;
constexpr int kLastRequirementField = 16;
constexpr int kShownSubjects = 5;
// The family whose FP lists end with the arts and design cycles and whose FP details have no subjects.
constexpr char kArtsFamily = '5';

int Count(int count, std::size_t entries) { return std::clamp(count, 0, static_cast<int>(entries) - 1); }

// Lines whose first character is the family code and whose second is not a dash, from the second
// character on.
void AddFamilyLines(const LineTable& table, int count, char family, CatalogueList& list) {
  const int n = Count(count, table.entries());
  for (int k = 1; k <= n; ++k) {
    const std::string& line = table[Index(k)];
    if (line.size() < 2 || line[0] != family || line[1] == '-') continue;
    list.items.push_back(TrimTrailingSpaces(Utf8Mid(line, 2, 60)));
    list.sources.push_back(k);
  }
}

std::string Heading(const TextSlots& texts, int n) { return " " + texts(n); }

// An empty line, the heading of text 271 and entries 1 to 5 of the title's block.
void AddSubjectsPart(const TextSlots& texts, const BlockTable& blocks, int title, bool skipBlank,
                     std::vector<std::string>& lines) {
  lines.push_back("");
  lines.push_back(Heading(texts, 271));
  if (title < 1) return;
  for (int i = 1; i <= kShownSubjects; ++i) {
    const std::string entry = TrimTrailingSpaces(blocks.at(Index(title), Index(i)));
    if (skipBlank && IsBlank(entry)) continue;
    lines.push_back(entry);
  }
}

// Lines of a report list whose columns 1-2 hold the code, from column 3 on.
void AddCodedLines(const LineTable& table, int count, std::string_view code, std::vector<std::string>& lines) {
  const int n = Count(count, table.entries());
  for (int k = 1; k <= n; ++k) {
    const std::string& line = table[Index(k)];
    if (Columns(line, 1, 2) == code) lines.push_back(TrimTrailingSpaces(Utf8Mid(line, 3, 58)));
  }
}

// A description of up to 83 characters, in lines that fit the detail list.
void AddWrapped(const std::string& text, std::size_t width, std::vector<std::string>& lines) {
  std::string line;
  std::size_t start = 0;
  const std::string trimmed = TrimBlanks(text);
  while (start < trimmed.size()) {
    std::size_t end = trimmed.find(' ', start);
    if (end == std::string::npos) end = trimmed.size();
    const std::string word = trimmed.substr(start, end - start);
    if (!line.empty() && Utf8Length(line) + 1 + Utf8Length(word) > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!word.empty()) line += (line.empty() ? "" : " ") + word;
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
}

}  // namespace

std::vector<std::string> FamilyListLines(const FpTables& fp) {
  std::vector<std::string> lines;
  const int n = std::min(fp.FamilyCount, Count(fp.FamilyLineCount, fp.Families.entries()));
  for (int k = 1; k <= n; ++k) lines.push_back(TrimTrailingSpaces(Utf8Mid(fp.Families[Index(k)], 2, 59)));
  return lines;
}

char FamilyCode(const FpTables& fp, int line) {
  if (line < 1 || line > Count(fp.FamilyLineCount, fp.Families.entries())) return ' ';
  const std::string& text = fp.Families[Index(line)];
  return text.empty() ? ' ' : text[0];
}

Catalogue BuildCatalogue(const ProgramState& state, char family) {
  const ContentTables& c = state.content;
  Catalogue catalogue;
  catalogue.family = family;
  catalogue.familyNumber = FamilyNumber(family);
  const int number = catalogue.familyNumber;
  auto& lists = catalogue.lists;
  // A family number of 0 is no family: the records without one are not listed under it.
  if (number != 0) {
    const int degrees = std::min(c.university.DegreeCount, kMaxDegrees);
    for (int d = 1; d <= degrees; ++d)
      if (DegreeFactsOf(c.university, d).Family == number) {
        lists[0].items.push_back(TrimTrailingSpaces(DegreeName(c.university, d)));
        lists[0].sources.push_back(d);
      }
    const int higher = std::min(c.fp.HigherTitles.Count, kMaxTitleLines);
    for (int t = 1; t <= higher; ++t)
      if (HigherTitleFact(c.fp, t, kFamilyNumberField) == number) {
        lists[1].items.push_back(TrimTrailingSpaces(TitleName(c.fp.HigherTitles, t)));
        lists[1].sources.push_back(t);
      }
    const int middle = std::min(c.fp.MiddleTitles.Count, kMaxTitleLines);
    for (int t = 1; t <= middle; ++t)
      if (MiddleTitleFact(c.fp, t, kMiddleFamilyField) == number) {
        lists[2].items.push_back(TrimTrailingSpaces(TitleName(c.fp.MiddleTitles, t)));
        lists[2].sources.push_back(t);
      }
  }
  if (family == kArtsFamily) {
    lists[1].items.push_back(state.text(176));
    lists[1].sources.push_back(0);
    lists[2].items.push_back(state.text(177));
    lists[2].sources.push_back(0);
  }
  if (family != ' ') {
    AddFamilyLines(c.fp.BasicTitles, c.fp.BasicTitleCount, family, lists[3]);
    AddFamilyLines(c.certificates.Certificates, c.certificates.CertificateCount, family, lists[4]);
  }
  return catalogue;
}

std::vector<std::string> CatalogueDetailLines(const ProgramState& state, const Catalogue& catalogue,
                                              CatalogueGroup group, int item) {
  std::vector<std::string> lines;
  const CatalogueList& list = catalogue.lists[Index(static_cast<int>(group))];
  if (item < 0 || item >= static_cast<int>(list.sources.size())) return lines;
  const int source = list.sources[Index(item)];
  const ContentTables& c = state.content;
  const TextSlots& texts = state.textSlots;
  const bool withSubjects = catalogue.family != kArtsFamily;

  switch (group) {
    case CatalogueGroup::Degrees:
      return ShortDegreeRequirements(texts, c.university, source);
    case CatalogueGroup::HigherTitles:
      lines.push_back(Heading(texts, 277));
      for (int f = kFirstRequirementField; f <= kLastRequirementField && source > 0; ++f) {
        const int r = HigherTitleFact(c.fp, source, f);
        if (r >= 1 && r <= Count(c.fp.RequirementCount, c.fp.Requirements.entries()))
          lines.push_back(TrimTrailingSpaces(c.fp.Requirements[Index(r)]));
        else if (r != 0)
          lines.push_back("");
      }
      if (withSubjects) AddSubjectsPart(texts, c.fp.HigherBlocks, source, false, lines);
      return lines;
    case CatalogueGroup::MiddleTitles:
      lines.push_back(Heading(texts, 277));
      AddCodedLines(c.guidance.InfoTable, c.guidance.InfoCount, "17", lines);
      if (withSubjects) AddSubjectsPart(texts, c.fp.MiddleBlocks, source, false, lines);
      return lines;
    case CatalogueGroup::BasicTitles:
      lines.push_back(Heading(texts, 277));
      AddCodedLines(state.informaL, state.informaLCount, " 8", lines);
      AddSubjectsPart(texts, c.fp.BasicBlocks, source, true, lines);
      return lines;
    case CatalogueGroup::Certificates: {
      const CertificateTables& cert = c.certificates;
      lines.push_back(Heading(texts, 29));
      for (const std::string& text : CertificateRequirementTexts(cert, source))
        lines.push_back("- " + TrimTrailingSpaces(text));
      const std::string hours =
          source <= Count(cert.CertificateHoursCount, cert.CertificateHours.entries()) ? cert.CertificateHours[Index(source)]
                                                                                       : std::string();
      lines.push_back("");
      lines.push_back(Heading(texts, 582));
      lines.push_back(TrimBlanks(Utf8Mid(hours, 4, 3)));
      lines.push_back("");
      lines.push_back(Heading(texts, 271));
      AddWrapped(Utf8Mid(hours, 8, 83), 55, lines);
      return lines;
    }
  }
  return lines;
}

std::array<std::string, kCatalogueGroups> CatalogueCaptions(const TextSlots& texts) {
  return {texts(299), texts(47), texts(113), texts(172) + " / " + texts(263), texts(580)};
}

ReportLines CatalogueReport(const ProgramState& state, const Catalogue& catalogue, const std::string& familyName,
                            const std::array<std::string, kCatalogueGroups>& captions) {
  ReportLines report;
  report.title = TrimTrailingSpaces(state.text(103)) + ": " + TrimTrailingSpaces(familyName);
  for (int g = 0; g < kCatalogueGroups; ++g) {
    const CatalogueList& list = catalogue.lists[Index(g)];
    if (list.items.empty()) continue;
    report.addBold(captions[Index(g)]);
    for (const std::string& item : list.items) report.add(" -" + item);
  }
  return report;
}

std::vector<std::string> ProfessionDetailLines(const ProgramState& state, int profession) {
  const ProfessionsTables& p = state.content.professions;
  const std::string name = TrimBlanks(ProfessionName(p, profession));
  if (name.empty()) return {};
  std::vector<std::string> lines{" " + name};
  for (const std::string& line : StudiesLines(state.textSlots, state.content, profession)) {
    const std::string text = TrimBlanks(line);
    if (text.empty()) continue;
    lines.push_back((line[0] == ' ' ? " " : "-") + text);
  }
  return lines;
}

std::vector<std::string> ActivityDetailLines(const ProgramState& state, int activity) {
  const ProfessionsTables& p = state.content.professions;
  const std::string name = TrimBlanks(ActivityName(p, activity));
  if (name.empty()) return {};
  std::vector<std::string> lines{" " + name};
  for (int n : ProfessionsOfActivity(p, activity)) {
    const std::string profession = TrimBlanks(ProfessionName(p, n));
    if (!profession.empty()) lines.push_back("-" + profession);
  }
  return lines;
}

}  // namespace brujula
