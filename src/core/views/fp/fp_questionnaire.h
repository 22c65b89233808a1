#pragma once
// The intermediate-grade questionnaire: the eleven areas, the items of the chosen areas and the titles the
// marked items recommend.
#include <string>
#include <vector>

#include "core/tables/fp_tables.h"
#include "core/tables/guidance_tables.h"

namespace brujula {

// The eleven area texts of "cuesgm".
std::vector<std::string> GmAreaTexts(const GuidanceTables& g);
// Icon of area position 0-10: the icon of the professional family that leads each area (option 1
// "Oficina, administración..." Administración y Gestión, option 10 Actividades Físicas y Deportivas), the map
// pin for the eleventh, the search by place; -1 elsewhere.
int GmAreaIcon(int position);
// The area numbers of the marked positions 0-9 (position 9, the tenth area, counts as 0); the eleventh area
// is the way to the search by place and is not an area number.
std::vector<int> ChosenGmAreas(const std::vector<bool>& marks);

struct GmItem {
  int item = 0;
  std::string text;  // columns 3-72
};
// The items whose first area is chosen, in item order, then those whose second area is a chosen area other
// than 0; an item with both areas chosen comes twice.
std::vector<GmItem> GmItemsOfAreas(const GuidanceTables& g, const std::vector<int>& areas);
// The "fp2" title lines whose fields 5-7 hold one of the items, once each, item by item in title order.
std::vector<int> RecommendedMiddleTitles(const FpTables& fp, const std::vector<int>& items);

}  // namespace brujula
