#pragma once
// The questionnaire tables: questions, the intermediate-grade questionnaire, areas and itineraries,
// subjects, information blocks, qualities and interests, and what is derived from them.
#include <array>
#include <vector>

#include "core/base/line_table.h"

namespace brujula {

constexpr int kFirstPartLength = 35;
constexpr int kGmOptions = 11;
constexpr int kItineraryLabels = 7;
// Labels keep 35 characters and result texts 80.
constexpr int kItineraryLabelChars = 35;
constexpr int kResultTextChars = 80;
constexpr int kAreaNames = 13;

struct GuidanceTables {
  LineTable SubjectTable = MakeLineTable();  // "materias"
  int SubjectCount = 0;
  LineTable InfoTable = MakeLineTable();  // "informa"
  int InfoCount = 0;

  LineTable QuestionTable = MakeLineTable();  // "cuestion"
  int QuestionCount = 0;
  std::vector<int> WeightClass = std::vector<int>(1101, 0);  // column 1 of question n; 0 for a non-digit
  std::vector<int> AnswerType = std::vector<int>(1101, 0);   // column 2

  LineTable GmLines = MakeLongTextTable();  // "cuesgm" as read
  int GmLineCount = 0;
  LineTable GmOptionTable{kGmOptions + 1, 75};  // options 1..11
  LineTable GmQuestionTable = MakeLongTextTable();  // line 12 is question 1
  int GmQuestionCount = 0;
  std::vector<int> GmPrimaryCode = std::vector<int>(1101, 0);
  std::vector<int> GmSecondaryCode = std::vector<int>(1101, 0);

  LineTable ItineraryTable = MakeLineTable();  // "itinerar"; lines 1-13 are the area names
  int ItineraryCount = 0;
  int AreaCount = 0;
  LineTable ItineraryLabels{kItineraryLabels + 1, kItineraryLabelChars};  // label 1 = line 21
  LineTable ResultTexts{1101, kResultTextChars};                          // entry k = line 29 + k
  int ResultTextCount = 0;

  LineTable QualityTable = MakeLineTable();  // "cualidad"
  int QualityCount = 0;
  LineTable InterestTable = MakeLineTable();  // "interes"
  int InterestCount = 0;
};

// Weight class and answer type of every question: one digit each, 0 for anything else.
void BuildQuestionCodes(GuidanceTables& g);
// Splits "cuesgm" into its eleven options and its questions with their two category codes. A code that
// is not a digit reads 0 and its line number (in the file) goes to badLines.
void BuildGmTables(GuidanceTables& g, std::vector<int>& badLines);
// Copies the itinerary labels (lines 21-27) and the result texts (line 30 on).
void BuildItineraryTexts(GuidanceTables& g);

}  // namespace brujula
