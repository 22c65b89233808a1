#pragma once
// The professional certificates: nine families with their group letters, nine requirements, and the
// parallel lists of groups and certificates with their hours and descriptions.
#include <array>
#include <string>
#include <vector>

#include "core/base/line_table.h"

namespace brujula {

constexpr int kCertificateFamilies = 9;
constexpr int kCertificateRequirements = 9;
constexpr std::size_t kCertificateHoursEntries = 251;

struct CertificateFamily {
  std::string letters;  // columns 1-8, blank-padded
  std::string name;     // columns 9-60
};

struct CertificateRequirement {
  std::string code;  // one character
  std::string text;  // 28 characters
};

struct CertificateTables {
  LineTable Certificates = MakeLineTable();  // "certifica" from line 10 on, renumbered from 1
  int CertificateCount = 0;
  LineTable CertificateHours{kCertificateHoursEntries, 90};  // "certificah" likewise
  int CertificateHoursCount = 0;
  std::array<CertificateFamily, kCertificateFamilies + 1> Families{};        // 1..9
  std::array<CertificateRequirement, kCertificateRequirements + 1> Requirements{};  // 1..9
  std::vector<int> GroupLines;  // numbers of the group lines, each below 256
};

// Moves lines 1-9 of both files to their own tables and renumbers the rest; collects the group lines.
void BuildCertificateTables(CertificateTables& c);

}  // namespace brujula
