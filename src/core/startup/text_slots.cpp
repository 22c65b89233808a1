#include "core/startup/text_slots.h"

#include <initializer_list>

#include "core/text/text.h"

namespace brujula {
namespace {

struct Range {
  int first;
  int last;
};
struct CapacityRow {
  std::size_t chars;
  std::initializer_list<Range> ranges;
};

// Slot capacities by interface text number.
const CapacityRow kCapacities[] = {
    {2, {{670, 670}}},
    {6, {{2, 2}}},
    {8, {{252, 252}}},
    {10, {{6, 6},     {8, 10},    {12, 12},   {19, 19},   {175, 175}, {222, 222}, {298, 298}, {304, 304},
          {341, 341}, {396, 396}, {436, 438}, {512, 514}, {522, 522}, {554, 554}, {664, 669}, {690, 692}}},
    {11, {{11, 11}, {13, 13}}},
    {12, {{583, 583}, {671, 671}}},
    {15, {{33, 33},   {92, 97},   {99, 102},  {104, 108}, {112, 112}, {114, 116}, {118, 121}, {123, 123},
          {127, 141}, {190, 190}, {275, 276}, {278, 281}, {284, 284}, {511, 511}, {550, 551}, {587, 588},
          {598, 598}, {600, 600}, {693, 693}}},
    {18, {{36, 37}, {43, 43}, {45, 46}, {48, 48}, {52, 52}, {54, 54}}},
    {20, {{20, 20},   {98, 98},   {113, 113}, {154, 162}, {178, 178}, {239, 239}, {277, 277}, {346, 347},
          {390, 392}, {400, 400}, {406, 407}, {426, 426}, {503, 503}, {533, 535}, {593, 593}, {622, 623},
          {625, 626}}},
    {22, {{466, 479}, {485, 486}, {494, 498}, {504, 510}, {555, 555}, {592, 592}}},
    {25, {{3, 4},     {47, 47},   {49, 49},   {75, 75},   {103, 103}, {111, 111}, {179, 180}, {185, 187},
          {191, 199}, {207, 220}, {242, 242}, {245, 251}, {255, 255}, {258, 265}, {267, 267}, {372, 372},
          {524, 524}, {526, 528}, {553, 553}, {557, 557}, {579, 579}, {581, 582}, {603, 605}, {624, 624},
          {627, 628}, {678, 678}}},
    {27, {{492, 492}, {499, 499}}},
    {29, {{480, 483}}},
    {30, {{30, 30},   {55, 55},   {124, 124}, {172, 172}, {200, 200}, {227, 227}, {266, 266}, {271, 271},
          {285, 287}, {289, 290}, {292, 292}, {294, 294}, {296, 296}, {299, 299}, {301, 303}, {305, 306},
          {311, 312}, {316, 323}, {325, 330}, {349, 371}, {374, 384}, {397, 397}, {399, 399}, {401, 404},
          {410, 413}, {415, 417}, {419, 419}, {421, 421}, {425, 425}, {431, 432}, {442, 442}, {457, 465},
          {488, 489}, {502, 502}, {525, 525}, {558, 561}, {578, 578}, {584, 584}, {594, 594}, {641, 641},
          {651, 651}, {694, 694}, {717, 717}, {719, 719}}},
    {32, {{14, 18}, {29, 29}, {720, 720}}},
    {33, {{484, 484}}},
    {35, {{273, 274}, {283, 283}, {288, 288}, {300, 300}, {307, 307}, {394, 394}, {430, 430}, {493, 493},
          {515, 519}, {523, 523}, {562, 575}, {580, 580}, {597, 597}, {601, 601}, {629, 629}, {631, 631},
          {721, 721}}},
    {40, {{21, 28},   {56, 66},   {68, 69},   {71, 74},   {79, 89},   {125, 125}, {153, 153}, {173, 174},
          {338, 340}, {386, 388}, {398, 398}, {423, 423}, {487, 487}, {529, 532}, {577, 577}, {630, 630},
          {674, 674}, {696, 696}}},
    {45, {{142, 145}, {164, 165}, {168, 171}, {176, 177}, {224, 224}, {240, 240}, {373, 373}, {552, 552},
          {596, 596}, {743, 743}}},
    {50, {{76, 76},   {91, 91},   {146, 152}, {228, 228}, {389, 389}, {395, 395}, {409, 409}, {418, 418},
          {427, 427}, {433, 433}, {435, 435}, {585, 585}, {595, 595}, {602, 602}, {722, 722}}},
    {55, {{77, 77}, {201, 202}, {434, 434}, {723, 725}, {727, 732}}},
    {60, {{393, 393}, {408, 408}, {420, 420}, {422, 422}, {424, 424}, {428, 428}, {538, 538}, {711, 715}}},
    {65, {{632, 637}, {639, 639}, {642, 650}}},
    {70, {{231, 233}, {235, 237}, {539, 549}, {689, 689}, {695, 695}, {726, 726}, {750, 781}}},
    {75, {{163, 163}, {189, 189}, {429, 429}, {800, 802}, {960, 986}}},
    {80, {{234, 234}}},
    // The FP screens: the questionnaire's "no title fits", the region web page button.
    {75, {{820, 821}}},
    // The questionnaires screens' help hints.
    {75, {{840, 842}}},
    // The main menu's configuration panel.
    {75, {{860, 864}}},
    // The FP higher grade's hint before a region is chosen; the education chart's arrows read aloud.
    {75, {{905, 907}}},
    {75, {{920, 948}}},  // the search screen
};

std::array<std::size_t, kInterfaceTextEntries> BuildCapacities() {
  std::array<std::size_t, kInterfaceTextEntries> caps{};
  for (const auto& row : kCapacities)
    for (const auto& r : row.ranges)
      for (int n = r.first; n <= r.last; ++n) caps[static_cast<std::size_t>(n)] = row.chars;
  return caps;
}

const std::array<std::size_t, kInterfaceTextEntries>& Capacities() {
  static const auto caps = BuildCapacities();
  return caps;
}

}  // namespace

std::size_t SlotCapacity(int n) {
  if (n < 0 || n >= static_cast<int>(kInterfaceTextEntries)) return 0;
  return Capacities()[static_cast<std::size_t>(n)];
}

void TextSlots::fill(const LineTable& interfaceTexts) {
  for (std::size_t n = 0; n < kInterfaceTextEntries; ++n) {
    std::size_t cap = Capacities()[n];
    slots_[n] = cap ? CutChars(interfaceTexts[n], cap) : std::string();
  }
}

const std::string& TextSlots::operator()(int n) const {
  static const std::string empty;
  if (n < 0 || n >= static_cast<int>(kInterfaceTextEntries)) return empty;
  return slots_[static_cast<std::size_t>(n)];
}

int HighestInterfaceText() {
  static const int highest = [] {
    int last = 0;
    for (int n = 0; n < static_cast<int>(kInterfaceTextEntries); ++n)
      if (SlotCapacity(n) > 0) last = n;
    return last;
  }();
  return highest;
}

}  // namespace brujula
