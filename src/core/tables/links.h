#pragma once
// How the screens follow the numbers from one table to another. Pure functions: a number that points
// outside its table gives an empty name or an empty list.
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/certificate_tables.h"
#include "core/tables/fp_tables.h"
#include "core/tables/guidance_tables.h"
#include "core/tables/professions_tables.h"
#include "core/tables/university_tables.h"

namespace brujula {

// University.
std::string PlaceName(const UniversityTables& u, int place);
std::string DegreeName(const UniversityTables& u, int degree);
std::string NewDegreeName(const UniversityTables& u, int name);
// Places of region r, in place order.
std::vector<int> PlacesOfRegion(const UniversityTables& u, int region);

struct DegreeAtPlace {
  int place = 0;
  int mark = 0;
  std::string name;  // the name of the degree at that place
};
std::vector<DegreeAtPlace> DegreePlacesOf(const UniversityTables& u, int degree);

struct PlaceDegree {
  int degree = 0;
  int mark = 0;
};
std::vector<PlaceDegree> DegreesOfPlace(const UniversityTables& u, int place);

DegreeFact DegreeFactsOf(const UniversityTables& u, int degree);

// A mark byte as 4 characters: 65 -> " 6,5", 140 -> "14,0"; 10 (no mark) -> "  - ".
std::string FormatMark(int value);

struct DoubleDegreeRef {
  int group = 0;  // group of "dobles": its university and region
  int item = 0;
};
// Every item whose first or second degree is d.
std::vector<DoubleDegreeRef> DoubleDegreesOfDegree(const UniversityTables& u, int degree);
struct PlaceDoubles {
  std::string university;
  int region = 0;
  std::vector<DoubleItem> items;
};
// Group p of "dobles" for place p.
PlaceDoubles DoubleDegreesOfPlace(const UniversityTables& u, int place);

// The first n item numbers of record g (1..20) of a "datgrub" block.
std::vector<int> GroupItems(const RecordBlock& block, int g);

// The province codes of region r (1..19) from the number in columns 1-2 of its "comunida" line.
std::vector<std::string> RegionProvinces(const UniversityTables& u, int region);

// The shown lines of a degree's block in "grados.txt" (raw lines); 100 lines of two blanks without one.
std::vector<std::string> DegreeProfileLines(const std::vector<std::string>& latin1Lines, int code);

struct ArtsMarkers {
  int f1 = 0;  // first line starting with "f1"; 0 when none
  int f2 = 0;
};
ArtsMarkers FindArtsMarkers(const LineTable& arts, int count);

// Vocational training.
struct LineRange {
  int first = 1;
  int last = 0;  // empty when last < first
};
// The title lines of family head h: strictly between its line and the next head's line.
LineRange HeadTitles(const TitleList& list, int head);
std::string TitleName(const TitleList& list, int line);
std::string HeadName(const TitleList& list, int head);
// Field 1..25 of "datfps" record k, field 1..7 of "datfpm" record k; 0 outside.
int HigherTitleFact(const FpTables& fp, int line, int field);
int MiddleTitleFact(const FpTables& fp, int line, int field);
// The titles centre line m of place list file N offers in a grade.
std::vector<int> PlaceTitleList(const FpTables& fp, FpGrade grade, int listFile, int centreLine);
// Name of family k (1..26) of "familias", from its second character.
std::string FamilyName(const FpTables& fp, int family);
// Lines of "comarcasm" that carry zone z (1..28).
std::vector<int> ZoneMembersOf(const FpTables& fp, int zone);

// Questionnaires.
// Lines of block b of "informa"; blocks 20 to 29 bring the lines of block 20 along, in file order.
std::vector<int> InformationBlock(const GuidanceTables& g, int block);
// Lines of "materias" of the level whose group code is one of groups, in file order.
std::vector<int> SubjectSelection(const GuidanceTables& g, char level, std::string_view groups);
std::string AreaName(const GuidanceTables& g, int area);

// Professions.
struct ProfessionStudies {
  std::vector<int> degrees;
  std::vector<int> higherTitles;
  std::vector<int> middleTitles;
};
ProfessionStudies StudiesOfProfession(const ProfessionsTables& p, int profession);

// Certificates.
// Group lines of family f: the lines "letter-" of one of the family's letters, in file order.
std::vector<int> FamilyGroupLines(const CertificateTables& c, int family);
// Certificate lines of the group whose line is given.
std::vector<int> GroupCertificates(const CertificateTables& c, int groupLine);
// Requirement texts of certificate c, one per matching requirement code, in code order.
std::vector<std::string> CertificateRequirementTexts(const CertificateTables& c, int certificate);

}  // namespace brujula
