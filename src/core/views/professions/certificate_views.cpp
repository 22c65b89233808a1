#include "core/views/professions/certificate_views.h"

#include <algorithm>
#include <array>

#include "core/tables/links.h"
#include "core/tables/family_icons.h"
#include "core/text/text.h"

namespace brujula {
namespace {

const std::string& LineAt(const CertificateTables& tables, int line) {
  static const std::string empty;
  if (line < 1 || line > tables.CertificateCount) return empty;
  return tables.Certificates[static_cast<std::size_t>(line)];
}

const std::string& HoursLineAt(const CertificateTables& tables, int line) {
  static const std::string empty;
  if (line < 1 || line > tables.CertificateHoursCount) return empty;
  return tables.CertificateHours[static_cast<std::size_t>(line)];
}

std::string ShownText(const std::string& line) { return TrimTrailingSpaces(Utf8Mid(line, 2, 59)); }

}  // namespace

std::vector<std::string> CertificateFamilyNames(const CertificateTables& tables) {
  std::vector<std::string> names;
  for (int f = 1; f <= kCertificateFamilies; ++f)
    names.push_back(TrimTrailingSpaces(tables.Families[static_cast<std::size_t>(f)].name));
  return names;
}

int CertificateFamilyIcon(const CertificateTables& tables, int family) {
  if (family < 1 || family > kCertificateFamilies) return -1;
  return FamilyCodesIcon(tables.Families[static_cast<std::size_t>(family)].letters, -1);
}

std::vector<CertificateLine> CertificateGroups(const CertificateTables& tables, int family) {
  std::vector<CertificateLine> groups;
  for (int n : FamilyGroupLines(tables, family)) groups.push_back({n, ShownText(LineAt(tables, n))});
  return groups;
}

std::vector<CertificateLine> CertificatesOfGroup(const CertificateTables& tables, int groupLine) {
  std::vector<CertificateLine> certificates;
  for (int n : GroupCertificates(tables, groupLine)) certificates.push_back({n, ShownText(LineAt(tables, n))});
  return certificates;
}

CertificatePlace FindCertificate(const CertificateTables& tables, int line) {
  for (int family = 1; family <= kCertificateFamilies; ++family) {
    const std::vector<CertificateLine> groups = CertificateGroups(tables, family);
    for (std::size_t g = 0; g < groups.size(); ++g) {
      const std::vector<CertificateLine> certificates = CertificatesOfGroup(tables, groups[g].line);
      for (std::size_t c = 0; c < certificates.size(); ++c)
        if (certificates[c].line == line) return {family, static_cast<int>(g), static_cast<int>(c)};
    }
  }
  return {};
}

CertificateDetail CertificateDetailOf(const CertificateTables& tables, int line) {
  CertificateDetail detail;
  detail.title = ShownText(LineAt(tables, line));
  for (const std::string& text : CertificateRequirementTexts(tables, line))
    detail.requirements += TrimTrailingSpaces(text) + "\n";
  const std::string& hours = HoursLineAt(tables, line);
  detail.hours = TrimTrailingSpaces(Utf8Mid(hours, 4, 3));
  detail.description = TrimTrailingSpaces(Utf8Mid(hours, 8, 83));
  return detail;
}

ReportLines CertificateGroupReport(const CertificateTables& tables, const TextSlots& texts, int groupLine,
                                   const std::vector<CertificateLine>& certificates) {
  ReportLines report;
  report.title = TrimTrailingSpaces(texts(580));
  report.add(TrimTrailingSpaces(texts(583)) + ":");
  // The group's title is the line just before its first certificate; a group without certificates
  // prints its own line.
  const int titleLine = certificates.empty() ? groupLine : certificates.front().line - 1;
  report.add(ShownText(LineAt(tables, titleLine)), true);
  report.add("");
  const std::string seven(7, ' ');
  for (const CertificateLine& c : certificates) {
    const CertificateDetail detail = CertificateDetailOf(tables, c.line);
    report.add(detail.title, true);
    report.add(TrimTrailingSpaces(Utf8Left(detail.description, 60)));
    report.add(TrimTrailingSpaces(texts(581)));
    for (const std::string& requirement : CertificateRequirementTexts(tables, c.line))
      report.add(seven + TrimTrailingSpaces(Utf8Left(requirement, 25)));
    report.add(TrimTrailingSpaces(texts(582)) + ": " + detail.hours);
    report.add("");
  }
  return report;
}

int CertificateListHeight(int rows, int rowHeight) { return std::max(rows, 0) * rowHeight + 25; }

int CertificateRowHeight(int itemHeight, int fontHeight, int extra) {
  return itemHeight < 5 ? fontHeight + 4 : itemHeight + extra;
}

int SlideStep(int left, int to) { return std::max(left - 4, to); }

}  // namespace brujula
