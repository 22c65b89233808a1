#include "core/tables/university_tables.h"

#include <algorithm>

namespace brujula {

DegreeFact ReadDegreeFact(const RecordBlock& facts, int d) {
  DegreeFact f;
  if (d < 1 || d > kMaxDegrees) return f;
  const std::size_t base = static_cast<std::size_t>(d - 1) * kDegreeFactBytes;
  auto field = [&](std::size_t offset) { return facts.int32(base + offset); };
  f.Branch = field(0);
  f.Group = field(4);
  f.Area1 = field(8);
  f.Area2 = field(12);
  for (std::size_t i = 0; i < 4; ++i) f.Professions[i] = field(16 + 4 * i);
  f.Family = field(32);
  f.Code = field(36);
  for (std::size_t i = 0; i < 4; ++i) f.Subjects[i] = field(40 + 4 * i);
  return f;
}

void BuildDegreeFacts(UniversityTables& u) {
  const int degrees = std::clamp(u.DegreeCount, 0, kMaxDegrees);
  for (int d = 1; d <= kMaxDegrees; ++d) {
    const auto i = static_cast<std::size_t>(d);
    u.DegreeFacts[i] = d <= degrees ? ReadDegreeFact(u.DegreeFactsBlock, d) : DegreeFact{};
    u.DegreeBranch[i] = u.DegreeFacts[i].Branch;
  }
}

}  // namespace brujula
