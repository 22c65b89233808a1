#pragma once
// Why the professions questionnaire recommends what it does: for each activity the statements kept and
// the pages' choices that scored for it, with their points (from the same tally as the score), and for
// each profession the final choice and the kept statements that led to it.
#include <string>
#include <vector>

#include "core/startup/text_slots.h"
#include "core/views/professions/professions_questionnaire.h"

namespace brujula {

// What the student did: the long statements kept, the pages dealt and the final list with its choice.
struct ProfessionsAnswers {
  std::vector<int> kept;
  CandidatePages pages;
  std::vector<FinalItem> finalItems;
};

// The page (from 1) a short statement was dealt to; 0 when it is on none.
int PageOfStatement(const CandidatePages& pages, int statement);
// The kept long statements that brought a short statement among the candidates: those carrying code A
// or code B of a profession that names it. In the order they were kept.
std::vector<int> LeadingLongStatements(const ProfessionsTables& p, const std::vector<int>& kept, int statement);

std::vector<std::string> ActivityExplanation(const TextSlots& texts, const ProfessionsTables& p,
                                             const ProfessionsAnswers& answers, int activity);
std::vector<std::string> ProfessionExplanation(const TextSlots& texts, const ProfessionsTables& p,
                                               const ProfessionsAnswers& answers, int profession);
// The explanations of the two best activities and of the recommended professions, after a heading: what
// follows the printed results.
std::vector<std::string> ProfessionsExplanations(const TextSlots& texts, const ProfessionsTables& p,
                                                 const ProfessionsAnswers& answers,
                                                 const std::vector<ActivityScore>& ranking,
                                                 const std::vector<int>& professions);

}  // namespace brujula
