#pragma once
// The interface texts table and the fixed-capacity text slots that screens read their captions from.
#include <array>
#include <cstddef>
#include <string>

#include "core/base/line_table.h"

namespace brujula {

constexpr std::size_t kInterfaceTextEntries = 1101;
constexpr std::size_t kInterfaceTextChars = 75;

// Capacity in characters of slot n; 0 for numbers that no screen shows.
std::size_t SlotCapacity(int n);
// The highest interface text number that a screen shows: a texts file must hold at least that many lines.
int HighestInterfaceText();

class TextSlots {
 public:
  // Copies every listed entry into its slot, cut to the slot's capacity. Filled once.
  void fill(const LineTable& interfaceTexts);
  // Interface text n as the screens see it; empty for numbers without a slot.
  const std::string& operator()(int n) const;

 private:
  std::array<std::string, kInterfaceTextEntries> slots_{};
};

}  // namespace brujula
