#include "core/tables/certificate_tables.h"

#include <algorithm>

#include "core/text/text.h"

namespace brujula {
namespace {

// Moves lines 10 on to 1 on and gives the new count.
int DropHeadLines(LineTable& table, int count, int head) {
  const int lines = std::clamp(count, 0, static_cast<int>(table.entries()) - 1);
  const int kept = std::max(lines - head, 0);
  for (int n = 1; n <= kept; ++n)
    table.set(static_cast<std::size_t>(n), std::string(table[static_cast<std::size_t>(n + head)]));
  table.clearFrom(static_cast<std::size_t>(kept) + 1);
  return kept;
}

}  // namespace

void BuildCertificateTables(CertificateTables& c) {
  for (int f = 1; f <= kCertificateFamilies; ++f) {
    const auto i = static_cast<std::size_t>(f);
    const std::string& line = f <= c.CertificateCount ? c.Certificates[i] : std::string();
    c.Families[i] = {Utf8Left(line, 8), Utf8Mid(line, 9, 52)};
  }
  for (int r = 1; r <= kCertificateRequirements; ++r) {
    const auto i = static_cast<std::size_t>(r);
    const std::string line = r <= c.CertificateHoursCount ? c.CertificateHours[i] : std::string();
    c.Requirements[i] = {Utf8Left(line, 1), Utf8Mid(line, 2, 28)};
  }
  c.CertificateCount = DropHeadLines(c.Certificates, c.CertificateCount, kCertificateFamilies);
  c.CertificateHoursCount = DropHeadLines(c.CertificateHours, c.CertificateHoursCount, kCertificateRequirements);

  c.GroupLines.clear();
  for (int n = 1; n <= c.CertificateCount && n < 256; ++n)
    if (Utf8Mid(c.Certificates[static_cast<std::size_t>(n)], 2, 1) == "-") c.GroupLines.push_back(n);
}

}  // namespace brujula
