// The certificates screen's lines from a small "certifica"/"certificah" pair: families with fewer than
// eight letters, groups and their certificates, blank requirement codes, and the group's report.
#include <gtest/gtest.h>

#include "core/views/professions/certificate_views.h"

namespace brujula {
namespace {

// Lines 1-9 are the families (letters in columns 1-8, name from 9) and the requirements (code, text);
// the rest are groups ("A-...") and certificates ("A ...") with their codes, hours and description.
CertificateTables Fixture() {
  CertificateTables c;
  const std::vector<std::string> certifica = {
      "AB      Administración",  // family 1: letters A and B only
      "C       Informática",     // family 2
      "", "", "", "", "", "", "",
      "A-Gestión",           // 1
      "A Contabilidad",      // 2
      "A Nóminas",           // 3
      "B-Oficina",           // 4
      "B Archivo",           // 5
      "C-Sistemas",          // 6
      "C Redes",             // 7
      " -Sin letra",         // 8: a blank letter is nobody's group
      "A Auditoría",         // 9: listed with group A although it comes later
  };
  const std::vector<std::string> certificah = {
      "1Sin requisitos académicos",  "2Graduado en ESO", "3Título de Bachiller", "", "", "", "", "", "9Competencias clave",
      "",                            // group lines have a line too
      "23 630 Llevar la contabilidad de la empresa y preparar sus cuentas anuales con el programa de gestión",
      "   800 Gestionar nóminas.",  // blank codes
      "", "1  430 Archivar.", "", "9  510 Redes.", "", "1  100 Auditar.",
  };
  for (std::size_t i = 0; i < certifica.size(); ++i) c.Certificates.set(i + 1, certifica[i]);
  c.CertificateCount = static_cast<int>(certifica.size());
  for (std::size_t i = 0; i < certificah.size(); ++i) c.CertificateHours.set(i + 1, certificah[i]);
  c.CertificateHoursCount = static_cast<int>(certificah.size());
  BuildCertificateTables(c);
  return c;
}

std::vector<int> Lines(const std::vector<CertificateLine>& lines) {
  std::vector<int> out;
  for (const auto& l : lines) out.push_back(l.line);
  return out;
}

TEST(CertificateViews, FamiliesListTheirOwnLettersOnly) {
  const CertificateTables c = Fixture();
  EXPECT_EQ(CertificateFamilyNames(c)[0], "Administración");
  EXPECT_EQ(Lines(CertificateGroups(c, 1)), (std::vector<int>{1, 4}));
  EXPECT_EQ(Lines(CertificateGroups(c, 2)), (std::vector<int>{6}));
  // Family 3 has no letters at all: its blank field matches the blank-letter line of nobody.
  EXPECT_TRUE(CertificateGroups(c, 3).empty());
  EXPECT_TRUE(CertificateGroups(c, 0).empty());
  EXPECT_TRUE(CertificateGroups(c, 10).empty());
  EXPECT_EQ(CertificateGroups(c, 1)[0].text, "-Gestión");
}

TEST(CertificateViews, AGroupListsEveryCertificateOfItsLetter) {
  const CertificateTables c = Fixture();
  EXPECT_EQ(Lines(CertificatesOfGroup(c, 1)), (std::vector<int>{2, 3, 9}));
  EXPECT_EQ(CertificatesOfGroup(c, 1)[0].text, " Contabilidad");
  EXPECT_TRUE(CertificatesOfGroup(c, 8).empty());
  EXPECT_TRUE(CertificatesOfGroup(c, 99).empty());
}

TEST(CertificateViews, ACertificateIsFoundInItsFamilyAndGroup) {
  const CertificateTables c = Fixture();
  struct Case {
    int line, family, groupRow, row;
  };
  for (const Case& k : {Case{9, 1, 0, 2}, Case{5, 1, 1, 0}, Case{7, 2, 0, 0}, Case{1, 0, -1, -1}, Case{8, 0, -1, -1},
                        Case{0, 0, -1, -1}, Case{99, 0, -1, -1}}) {
    const CertificatePlace place = FindCertificate(c, k.line);
    EXPECT_EQ(place.family, k.family) << k.line;
    EXPECT_EQ(place.groupRow, k.groupRow) << k.line;
    EXPECT_EQ(place.row, k.row) << k.line;
  }
}

TEST(CertificateViews, DetailTakesRequirementsInCodeOrderAndBlankCodesMatchNothing) {
  const CertificateTables c = Fixture();
  const CertificateDetail d = CertificateDetailOf(c, 2);
  EXPECT_EQ(d.requirements, "Graduado en ESO\nTítulo de Bachiller\n");
  EXPECT_EQ(d.hours, "630");
  EXPECT_EQ(d.description.substr(0, 18), "Llevar la contabil");
  EXPECT_EQ(CertificateDetailOf(c, 3).requirements, "");
  EXPECT_EQ(CertificateDetailOf(c, 3).hours, "800");
  EXPECT_EQ(CertificateDetailOf(c, 0).title, "");
}

TEST(CertificateViews, TheGroupReportListsEachCertificateWithItsRequirementsAndHours) {
  const CertificateTables c = Fixture();
  LineTable texts = MakeLongTextTable();
  texts.set(580, "Certificados de profesionalidad");
  texts.set(581, "Requisitos de acceso:");
  texts.set(582, "Horas de formación");
  texts.set(583, "Familia");
  TextSlots slots;
  slots.fill(texts);
  const ReportLines r = CertificateGroupReport(c, slots, 1, CertificatesOfGroup(c, 1));
  EXPECT_EQ(r.title, "Certificados de profesionalidad");
  const std::vector<std::string> expectedStart = {
      "Familia:", "-Gestión", "", " Contabilidad",
      "Llevar la contabilidad de la empresa y preparar sus cuentas",
      "Requisitos de acceso:", "       Graduado en ESO", "       Título de Bachiller",
      "Horas de formación: 630", "", " Nóminas"};
  EXPECT_EQ(std::vector<std::string>(r.lines.begin(), r.lines.begin() + 11), expectedStart);
  EXPECT_EQ(r.bold, (std::vector<int>{2, 4, 11, 16}));
  // Auditoría comes after group B's lines: its title line is still the group's from the line before
  // the first certificate.
  EXPECT_EQ(r.lines.back(), "");

  LineTable table = MakePrintTable();
  TitleLines titles;
  const int n = FillPrintTable(r, table, titles);
  EXPECT_EQ(n, static_cast<int>(r.lines.size()));
  EXPECT_EQ(table[0], "Certificados de profesionalidad");
  EXPECT_TRUE(titles.contains(4));
  EXPECT_FALSE(titles.contains(5));
}

TEST(CertificateViews, ListSizesAndTheTitleSlide) {
  EXPECT_EQ(CertificateListHeight(3, CertificateRowHeight(26, 18, 4)), 3 * 30 + 25);
  EXPECT_EQ(CertificateRowHeight(2, 18, 4), 22);
  EXPECT_EQ(CertificateRowHeight(22, 18, 0), 22);
  EXPECT_EQ(SlideStep(100, 30), 96);
  EXPECT_EQ(SlideStep(32, 30), 30);
}

}  // namespace
}  // namespace brujula
