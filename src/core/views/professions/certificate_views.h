#pragma once
// What the professional certificates screen shows, from the certificate tables: the nine families, the
// groups of a family, the certificates of a group, a certificate's requirements, hours and description,
// and the report of a group. Lines keep their number in the renumbered "certifica" list, which is also
// their line in "certificah".
#include <string>
#include <vector>

#include "core/startup/text_slots.h"
#include "core/tables/certificate_tables.h"
#include "core/views/print/report_lines.h"

namespace brujula {

struct CertificateLine {
  int line = 0;      // number in the certificate list (from 1)
  std::string text;  // columns 2 to 60, trailing blanks removed
};

// The nine family names (columns 9 to 60, trailing blanks removed), family 1 first.
std::vector<std::string> CertificateFamilyNames(const CertificateTables& tables);
// The icon of family 1 to 9: the icon of the professional family of its first group letter (group letters
// are professional family codes); -1 for any other number.
int CertificateFamilyIcon(const CertificateTables& tables, int family);

// The group lines of family 1 to 9, in file order: lines whose first column is one of the family's
// letters and whose second column is "-". Blanks in the letters field match nothing.
std::vector<CertificateLine> CertificateGroups(const CertificateTables& tables, int family);
// The certificates of the group on `groupLine`: every line with the group's letter in its first column
// and anything but "-" in its second, in file order.
std::vector<CertificateLine> CertificatesOfGroup(const CertificateTables& tables, int groupLine);

// Where certificate `line` is listed: its family (1 to 9), its group's row and its own row in the
// group's list; family 0 when no family lists it.
struct CertificatePlace {
  int family = 0;
  int groupRow = -1;
  int row = -1;
};
CertificatePlace FindCertificate(const CertificateTables& tables, int line);

struct CertificateDetail {
  std::string title;         // columns 2 to 60 of "certifica"
  std::string requirements;  // each matching requirement's text followed by a line break
  std::string hours;         // columns 4 to 6 of "certificah"
  std::string description;   // columns 8 to 90
};

// The detail of certificate `line`. For each of its three requirement codes in order, the text of every
// requirement with that code; a blank code matches nothing.
CertificateDetail CertificateDetailOf(const CertificateTables& tables, int line);

// The report of a group: title interface text 580; interface text 583 + ":"; the group's title (bold);
// an empty line; then for each certificate its name (bold), the first 60 characters of its
// description, interface text 581, its requirements (first 25 characters, after seven blanks),
// interface text 582 + ": " + its hours, and an empty line.
ReportLines CertificateGroupReport(const CertificateTables& tables, const TextSlots& texts, int groupLine,
                                   const std::vector<CertificateLine>& certificates);

// Height of a list of `rows` rows of `rowHeight` pixels with its 25 pixels of margin.
int CertificateListHeight(int rows, int rowHeight);
// The row height of a list: `itemHeight` + `extra`, or the font height + 4 when the item height is below 5.
int CertificateRowHeight(int itemHeight, int fontHeight, int extra);

// Where the screen stands: the chosen family, the group row under the pointer, whether a click locked
// the certificate list, the lines shown, and the chosen certificate.
struct CertificateScreenState {
  int family = 0;             // 1 to 9, 0 before a choice
  int groupRow = -1;          // row of ListTitFP under the pointer, -1 for none
  bool locked = false;
  std::vector<CertificateLine> groups;        // ListTitFP
  std::vector<CertificateLine> certificates;  // ListFPExpli
  int chosen = 0;             // line of the chosen certificate, 0 for none
};

// The start of the sliding title labels and where they stop.
struct TitleSlide {
  int from = 0;
  int to = 0;
};
// One tick of the slide: 4 pixels left, never past the end.
int SlideStep(int left, int to);

}  // namespace brujula
