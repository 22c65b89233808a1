#include "helpers/test_context.h"

namespace brujula::gui::testing {

void TestContext::setTexts(std::initializer_list<std::pair<int, std::string>> texts) {
  for (const auto& [n, text] : texts) state.interfaceTexts.set(static_cast<std::size_t>(n), text);
  state.textSlots.fill(state.interfaceTexts);
}

}  // namespace brujula::gui::testing
