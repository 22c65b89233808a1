#pragma once
// The professions questionnaire as plain values: the short statements drawn from the kept long
// statements and dealt onto pages, the selection limits of a page, the final list, the scored and
// ranked activities, the professions and their studies, and the printed report.
#include <string>
#include <vector>

#include "core/startup/text_slots.h"
#include "core/tables/content_tables.h"
#include "core/views/print/report_lines.h"

namespace brujula {

constexpr int kMaxKeptLongStatements = 3;
constexpr int kMaxFinalItems = 120;
constexpr int kMaxPages = 4;

// The codes of the kept long statements (numbers in list order): their four codes in order, blank
// codes and repeats left out.
std::vector<std::string> KeptCodes(const ProfessionsTables& p, const std::vector<int>& longStatements);

// Distinct non-zero short-statement numbers in order of discovery: statement 1, then 2, of every
// profession whose code A is kept; then statement 1, then 2, of every profession whose code B is kept.
std::vector<int> CandidateStatements(const ProfessionsTables& p, const std::vector<std::string>& codes);

struct CandidatePages {
  int PageSize = 4;
  int PageCount = 0;
  // grid[page - 1][slot - 1]: a short-statement number, 0 for an empty slot.
  std::vector<std::vector<int>> grid;

  // The statements page `page` (from 1) shows: its slots in order up to the first empty one.
  std::vector<int> statements(int page) const;
};

// Four slots a page; with more than four pages' worth, four pages of as many slots as needed. Dealt
// round-robin: candidate i goes to page (i - 1) mod PageCount + 1.
CandidatePages DealCandidates(const std::vector<int>& candidates);

// The selection of a page after a click on item `clicked` (0-based) changed it: at most two stay
// selected (the first selected item from the second position on gives way); in the final choice only
// the clicked one.
void LimitPageSelection(std::vector<bool>& selected, int clicked, bool finalMode);

// The statements selected on pages 1 to PageCount, page by page, in list order; at most 120.
// selections[page - 1][k]: item k of that page is selected.
std::vector<int> BuildFinalList(const CandidatePages& pages, const std::vector<std::vector<bool>>& selections);

struct FinalItem {
  int statement = 0;
  bool selected = false;
};

struct ActivityScore {
  int activity = 0;
  double score = 0;
};

// One final item's share of an activity's score: a code-A match brings 1.0 (2.5 when the item is the
// one chosen), a code-B match 0.5 (1.25 chosen).
struct ActivityContribution {
  int statement = 0;
  bool selected = false;
  bool byCodeB = false;
  double points = 0;
};
// What makes an activity's score: its contributions in the order of the final list, code A before code
// B for each item; the score is their sum in that order.
struct ActivityTally {
  std::vector<ActivityContribution> parts;
  double score() const;
};
ActivityTally ActivityTallyOf(const ProfessionsTables& p, int activity, const std::vector<FinalItem>& items);

// Every activity with a positive score, best first; equal scores keep the activities' file order.
// A code-A match adds 1.0 (2.5 when the item is selected), a code-B match 0.5 (1.25 selected).
std::vector<ActivityScore> RankActivities(const ProfessionsTables& p, const std::vector<FinalItem>& items);

// The statement of the last selected item; 0 when none is selected.
int ChosenStatement(const std::vector<FinalItem>& items);

// Professions whose statement 1 or 2 is `statement`, in file order, a name already listed left out.
std::vector<int> ProfessionsOfStatement(const ProfessionsTables& p, int statement);
// Professions whose code A or code B is the activity's code, in file order.
std::vector<int> ProfessionsOfActivity(const ProfessionsTables& p, int activity);

std::string ActivityName(const ProfessionsTables& p, int activity);
std::string ShortStatementText(const ProfessionsTables& p, int statement);
std::string LongStatementText(const ProfessionsTables& p, int statement);
std::string ProfessionName(const ProfessionsTables& p, int profession);

// The best activities list: nine blanks + text 625, then "1. " and "2. " + the two best names.
std::vector<std::string> ActivityResultLines(const TextSlots& texts, const ProfessionsTables& p,
                                             const std::vector<ActivityScore>& ranking);
// The professions list of the chosen statement: an empty first line, then "- " + each name.
std::vector<std::string> StatementProfessionLines(const ProfessionsTables& p, const std::vector<int>& professions);
// The professions of the activity of rank `rank` (1 or 2): five blanks + text 624 + " 1." or " 2.",
// then "- " + each name.
std::vector<std::string> ActivityProfessionLines(const TextSlots& texts, const ProfessionsTables& p,
                                                 const std::vector<ActivityScore>& ranking, int rank);
// The studies of a profession: for each non-empty list (degrees, FP higher grade, FP intermediate
// grade) six blanks + its heading + ":" and then the names.
std::vector<std::string> StudiesLines(const TextSlots& texts, const ContentTables& c, int profession);

// The printed results: the student's name as the report title (at most 45 characters), the results
// title, the recommended professions (bold) each with its studies, and the best activity with its
// professions.
ReportLines ProfessionsReport(const TextSlots& texts, const ContentTables& c, const std::string& studentName,
                              const std::vector<ActivityScore>& ranking, const std::vector<int>& professions);

}  // namespace brujula
