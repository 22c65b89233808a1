#pragma once
// The professions questionnaire's own tables: short and long statements, activities, professions with
// their codes, and for every profession the studies that lead to it.
#include <array>
#include <string>
#include <vector>

#include "core/base/line_table.h"

namespace brujula {

struct FpTables;
struct UniversityTables;

constexpr int kMaxProfessions = 250;
constexpr int kMaxStudiesPerProfession = 50;
constexpr int kMaxStatementLines = 1100;

struct ShortStatement {
  std::string codeA;  // 4 characters, "    " = no code
  std::string codeB;
  std::string text;  // cell of 60
};

struct LongStatement {
  std::string text;  // cell of 135
  std::array<std::string, 4> codes;
};

struct Activity {
  std::string code;
  std::string name;  // cell of 60
};

struct Profession {
  std::string codeA;
  std::string codeB;
  std::string name;  // cell of 50
  int statement1 = 0;  // short-statement numbers, 0 = none
  int statement2 = 0;
};

struct ProfessionsTables {
  // "activida" and "profesio" as the university screen reads them, for the screens that list them.
  LineTable ActivityLines = MakeLineTable();
  int ActivityLineCount = 0;
  LineTable ProfessionLines = MakeLineTable();
  int ProfessionLineCount = 0;

  // The professions screen's own readings, entry n = line n.
  std::vector<ShortStatement> ShortStatements = std::vector<ShortStatement>(1);  // entry n = line n
  std::vector<LongStatement> LongStatements = std::vector<LongStatement>(1);
  std::vector<Activity> Activities = std::vector<Activity>(1);
  std::vector<Profession> Professions = std::vector<Profession>(1);
  int ShortStatementCount = 0;
  int LongStatementCount = 0;
  int ActivityCount = 0;
  int ProfessionCount = 0;

  // Studies per profession 1..250: degrees, lines of "fp", lines of "fp2"; at most 50 each.
  std::vector<std::vector<int>> DegreesByProfession = std::vector<std::vector<int>>(kMaxProfessions + 1);
  std::vector<std::vector<int>> HigherTitlesByProfession = std::vector<std::vector<int>>(kMaxProfessions + 1);
  std::vector<std::vector<int>> MiddleTitlesByProfession = std::vector<std::vector<int>>(kMaxProfessions + 1);
};

// Each parser takes a line as read (Latin-1) and gives its fields.
ShortStatement ParseShortStatement(const std::string& latin1);
LongStatement ParseLongStatement(const std::string& latin1);
Activity ParseActivity(const std::string& latin1);
Profession ParseProfession(const std::string& latin1);

// Builds the three studies lists from the degree facts, "datfps" and "datfpm".
void BuildStudiesPerProfession(ProfessionsTables& p, const UniversityTables& u, const FpTables& fp);

}  // namespace brujula
