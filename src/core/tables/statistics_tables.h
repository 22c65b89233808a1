#pragma once
// The figures of the jobs-versus-studies charts ("fami_estad.txt") and that screen's own readings of
// "fp" and "familias".
#include <array>
#include <string>
#include <vector>

#include "core/base/data_context.h"

namespace brujula {

constexpr int kStatisticsFamilies = 26;

struct FamilyFigures {
  std::string percentText;  // columns 1-4, trimmed
  double studentsShare = 0;
  double jobsShare = 0;
  int jobOffers = 0;
};

struct StatisticsTables {
  std::array<FamilyFigures, kStatisticsFamilies + 1> figures{};  // families 1..26
  std::string note;                                              // line 27
  std::vector<std::string> titleLines = std::vector<std::string>(1);   // "fp", entry k = line k
  std::vector<int> titleFamily = std::vector<int>(1);                  // family heading number of line k
  std::vector<std::string> familyLines = std::vector<std::string>(1);  // "familias"
  int familyCount = kStatisticsFamilies;
};

// Lines read the statistics way: trimmed at both ends, converted, up to the first empty line.
std::vector<std::string> StatisticsLines(const std::vector<std::string>& latin1Lines);
// A decimal number with a point ("12.5", "-3", "7."); false for anything else, also for an empty text.
bool ParseDecimal(const std::string& text, double& value);
// Fills the figures from the lines of "fami_estad.txt"; "problema decimales" once per bad field, which
// keeps the family's previous value.
void BuildFamilyFigures(DataContext& ctx, const std::vector<std::string>& lines, StatisticsTables& s);
// The "fp" lines with "-|" turned into "-" and the family heading number of each line.
void BuildStatisticsTitles(const std::vector<std::string>& lines, StatisticsTables& s);

}  // namespace brujula
