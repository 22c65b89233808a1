#include "core/tables/statistics_tables.h"

#include <cmath>

#include "core/text/text.h"

namespace brujula {

std::vector<std::string> StatisticsLines(const std::vector<std::string>& latin1Lines) {
  std::vector<std::string> lines;
  for (const auto& raw : latin1Lines) {
    std::string line = TrimBlanks(Latin1ToUtf8(raw));
    if (line.empty()) break;
    lines.push_back(std::move(line));
  }
  return lines;
}

bool ParseDecimal(const std::string& text, double& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  double whole = 0, fraction = 0, scale = 1;
  int digits = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) whole = whole * 10 + (text[i] - '0');
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
      scale /= 10;
      fraction += (text[i] - '0') * scale;
    }
  }
  if (digits == 0 || i != text.size()) return false;
  value = negative ? -(whole + fraction) : whole + fraction;
  return true;
}

void BuildFamilyFigures(DataContext& ctx, const std::vector<std::string>& lines, StatisticsTables& s) {
  auto field = [&](const std::string& text, double& target) {
    double v = 0;
    if (ParseDecimal(text, v))
      target = v;
    else
      ctx.show("problema decimales");
  };
  for (int k = 1; k <= kStatisticsFamilies && static_cast<std::size_t>(k) <= lines.size(); ++k) {
    const std::string& line = lines[static_cast<std::size_t>(k) - 1];
    auto& f = s.figures[static_cast<std::size_t>(k)];
    f.percentText = TrimBlanks(Utf8Mid(line, 1, 4));
    field(f.percentText, f.studentsShare);
    field(TrimBlanks(Utf8Mid(line, 6, 5)), f.jobsShare);
    double offers = f.jobOffers;
    field(TrimBlanks(Utf8Mid(line, 11, 7)), offers);
    // Only the integer part of the number of job offers is used; a number far out of range reads as 0.
    f.jobOffers = std::fabs(offers) < 2e9 ? static_cast<int>(std::trunc(offers)) : 0;
  }
  s.note = lines.size() > kStatisticsFamilies ? lines[kStatisticsFamilies] : std::string();
}

void BuildStatisticsTitles(const std::vector<std::string>& lines, StatisticsTables& s) {
  s.titleLines.assign(1, std::string());
  s.titleFamily.assign(1, 0);
  int family = 0;
  for (std::string line : lines) {
    if (line.rfind("-|", 0) == 0) line.erase(1, 1);
    if (!line.empty() && line[0] == '-') ++family;
    s.titleLines.push_back(std::move(line));
    s.titleFamily.push_back(family);
  }
}

}  // namespace brujula
