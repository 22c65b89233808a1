#include "core/tables/professions_tables.h"

#include <algorithm>

#include "core/tables/fp_tables.h"
#include "core/tables/university_tables.h"
#include "core/text/text.h"

namespace brujula {
namespace {

// Every line is extended with 22 blanks before it is converted, so short lines still have their codes.
std::string Extended(const std::string& latin1) { return Latin1ToUtf8(latin1 + std::string(22, ' ')); }

std::string Field(const std::string& line, std::size_t from, std::size_t count, std::size_t cell) {
  return CutChars(Utf8Mid(line, from, count), cell);
}

int NumberOrZero(const std::string& text) {
  int value = 0;
  return ParseInt(text, value) ? value : 0;
}

void AddStudy(std::vector<std::vector<int>>& lists, int profession, int study) {
  if (profession < 1 || profession > kMaxProfessions) return;
  auto& list = lists[static_cast<std::size_t>(profession)];
  if (list.size() < kMaxStudiesPerProfession) list.push_back(study);
}

}  // namespace

ShortStatement ParseShortStatement(const std::string& latin1) {
  const std::string line = Extended(latin1);
  return {Field(line, 1, 4, 4 * 2), Field(line, 6, 4, 4 * 2), Field(line, 11, 60, 60)};
}

LongStatement ParseLongStatement(const std::string& latin1) {
  const std::string line = Extended(latin1);
  LongStatement s;
  s.text = Field(line, 1, 115, 135);
  for (std::size_t k = 0; k < 4; ++k) s.codes[k] = Field(line, 116 + 5 * k, 4, 4 * 2);
  return s;
}

Activity ParseActivity(const std::string& latin1) {
  const std::string line = Extended(latin1);
  return {Field(line, 1, 4, 4 * 2), Field(line, 6, 60, 60)};
}

Profession ParseProfession(const std::string& latin1) {
  const std::string line = Extended(latin1);
  Profession p;
  p.codeA = Field(line, 1, 4, 4 * 2);
  p.codeB = Field(line, 6, 4, 4 * 2);
  p.name = Field(line, 11, 40, 50);
  p.statement1 = NumberOrZero(Utf8Mid(line, 51, 3));
  p.statement2 = NumberOrZero(Utf8Mid(line, 54, 3));
  return p;
}

void BuildStudiesPerProfession(ProfessionsTables& p, const UniversityTables& u, const FpTables& fp) {
  for (auto* lists : {&p.DegreesByProfession, &p.HigherTitlesByProfession, &p.MiddleTitlesByProfession})
    for (auto& list : *lists) list.clear();

  const int degrees = std::clamp(u.DegreeCount, 0, kMaxDegrees);
  for (int d = 1; d <= degrees; ++d)
    for (int profession : ReadDegreeFact(u.DegreeFactsBlock, d).Professions)
      AddStudy(p.DegreesByProfession, profession, d);

  const int higher = std::clamp(fp.HigherTitles.Count, 0, kTitleFactRecords);
  for (int t = 1; t <= higher; ++t) {
    const std::size_t base = static_cast<std::size_t>(t - 1) * kHigherFactFields * 4;
    for (std::size_t offset = 68; offset <= 88; offset += 4)
      AddStudy(p.HigherTitlesByProfession, fp.HigherTitleFacts.int32(base + offset), t);
  }

  const int middle = std::clamp(fp.MiddleTitles.Count, 0, kTitleFactRecords);
  for (int t = 1; t <= middle; ++t) {
    const std::size_t base = static_cast<std::size_t>(t - 1) * kMiddleFactFields * 4;
    for (std::size_t offset = 0; offset <= 8; offset += 4)
      AddStudy(p.MiddleTitlesByProfession, fp.MiddleTitleFacts.int32(base + offset), t);
  }
}

}  // namespace brujula
