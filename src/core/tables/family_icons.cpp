#include "core/tables/family_icons.h"

#include <array>
#include <cstddef>

namespace brujula {
namespace {

// By family number, in the order of "familias" (alphabetical): physical activities, administration,
// agriculture, graphic arts, arts and crafts, trade, building, electricity, energy, mechanical
// manufacturing, hospitality, personal image, image and sound, food, extractive industries, computing,
// installation, wood, maritime, chemistry, health, safety, socio-cultural services, textile, transport,
// glass and ceramics.
constexpr std::array<int, 27> kFamilyIcons = {-1, 1,  31, 39, 2,  26, 32, 3,  36, 34, 4,  33, 0,  18,
                                              37, 14, 19, 7,  12, 38, 41, 8,  35, 21, 16, 40, 42};
// By interest area: sciences, nature, engineering and computing, health and sport, economy, law,
// education, languages, history, communication, music, fine arts, image and crafts.
constexpr std::array<int, 14> kAreaIcons = {-1, 41, 9, 19, 13, 25, 29, 17, 23, 24, 22, 27, 26, 28};

}  // namespace

int FamilyNumber(char code) {
  if (code >= '1' && code <= '9') return code - '0';
  if (code >= 'A' && code <= 'Q') return code - 'A' + 10;
  return 0;
}

int FamilyIcon(int family) {
  return family >= 1 && family < static_cast<int>(kFamilyIcons.size()) ? kFamilyIcons[static_cast<std::size_t>(family)]
                                                                        : -1;
}

int FamilyCodeIcon(char code) { return FamilyIcon(FamilyNumber(code)); }

int FamilyCodesIcon(std::string_view codes, int other) {
  for (const char c : codes)
    if (FamilyNumber(c) != 0) return FamilyCodeIcon(c);
  return other;
}

int InterestAreaIcon(int area) {
  return area >= 1 && area < static_cast<int>(kAreaIcons.size()) ? kAreaIcons[static_cast<std::size_t>(area)] : -1;
}

}  // namespace brujula
