#pragma once
// Why each result of the interests and advice questionnaires came out as it did: the answers behind a
// mark, taken from the same tallies the marks are computed from, and the lines that say it in the
// detail panel, in print and in the saved file.
#include <cstddef>
#include <string>
#include <vector>

#include "core/startup/text_slots.h"
#include "core/views/guidance/advice.h"
#include "core/views/guidance/questionnaire_scoring.h"

namespace brujula {

// Explanation lines fit the printer's cells of 65 bytes, so nothing of them is cut in print.
constexpr std::size_t kExplanationBytes = 64;
constexpr std::size_t kExplainedAnswers = 5;
// The caption of the control beside a result line, and its accessible name ("¿Por qué? " + the line).
constexpr int kWhyCaptionText = 960;
constexpr int kWhyNameText = 961;

// Interface text `pattern` with %1, %2 ... replaced by the arguments in turn.
std::string FillPattern(const std::string& pattern, const std::vector<std::string>& arguments);
// A text broken at blanks into lines of at most `width` bytes; the lines after the first start with
// `indent`. A word longer than a line is cut.
std::vector<std::string> WrapText(const std::string& text, std::size_t width, const std::string& indent);
// A number of points as the explanations write it, with the decimal comma: "3", "2,5".
std::string FormatPoints(double points);

// An answer as an explanation names it: a question counted twice in one mark shows once, its points and
// maxima added.
struct WeighedAnswer {
  int question = 0;
  int option = 1;
  int points = 0;
  int max = 0;
};
// Every answer of the tally, merged by question, in the order first counted.
std::vector<WeighedAnswer> WeighedAnswers(const MarkTally& tally);
// Up to `count` answers that added points, most points first; equal points keep counting order.
std::vector<WeighedAnswer> MostAdded(const MarkTally& tally, std::size_t count = kExplainedAnswers);
// Up to `count` answers that fell short of their most, the most points lost first; ties keep counting order.
// Answers of `named` (already said to have added most) are left out.
std::vector<WeighedAnswer> MostHeldBack(const MarkTally& tally, std::size_t count = kExplainedAnswers,
                                        const std::vector<WeighedAnswer>& named = {});

// "Respondiste «Mucho» a «Me gusta arreglar aparatos»: +3 de 3", wrapped.
std::vector<std::string> AnswerLines(const QuestionnaireSources& s, const WeighedAnswer& answer);

// Which mark a result line stands for.
enum class ExplainedMark { None, FirstPart, Area, SecondPart, AdviceGroup };
struct ResultMark {
  ExplainedMark kind = ExplainedMark::None;
  int group = 0;          // the area (0 for the advice, which explains every advice group)
  bool heldBack = false;  // also say what kept it lower
  int textHeading = 0;    // what the explanation says first
};
// The mark behind full-mode result line `line` (1-based): the first-part mark (line 6), the recommended
// areas (10, 11), the ranked areas (17 to 22, every rank after the first also with what kept it lower),
// the second-part ranking (25, 26) and the heading of the advice (29), which explains every advice given.
ResultMark FullResultLineMark(const FullResult& result, int line);
// The explanation of full-mode result line `line`; empty for a line without one.
std::vector<std::string> FullResultExplanation(const QuestionnaireSources& s, const FullResult& result, int line);
// The area detail of rank r (1..6): an empty line, then the explanation of that ranked line, to follow
// the detail's studies on screen and in print; empty outside the ranks.
std::vector<std::string> RankDetailExplanation(const QuestionnaireSources& s, const FullResult& result, int rank);
// The first-part verdict (short-mode result line 4): the answers that weighed most on the attitude mark.
constexpr int kShortVerdictLine = 4;
std::vector<std::string> FirstPartExplanation(const QuestionnaireSources& s, const MarkTally& firstPart);
// Every explanation of the full results, each under its result line, after a heading: what follows the
// results in print and in the saved file.
std::vector<std::string> FullResultExplanations(const QuestionnaireSources& s, const FullResult& result);

// The advice questionnaire: the qualities or interests chosen that counted for an area's mark. Qualities
// selected only because a higher one was chosen are marked as implied.
enum class AdviceMode { Qualities, Interests, Average };
struct AdviceSelections {
  std::vector<bool> qualities;  // entry i: quality i is selected
  std::vector<bool> interests;
  AdviceMarks qualityMarks{};
  AdviceMarks interestMarks{};
};
// Quality `item` is selected and a selected quality brings it along.
bool IsImpliedQuality(const std::vector<bool>& qualities, int item);
std::vector<std::string> AdviceExplanation(const QuestionnaireSources& s, const AdviceSelections& chosen,
                                           AdviceMode mode, int area);
// The explanations of the ranked areas of the three rankings, after a heading: what follows the report
// in print and in the saved file.
std::vector<std::string> AdviceReportExplanations(const QuestionnaireSources& s, const AdviceSelections& chosen);

}  // namespace brujula
