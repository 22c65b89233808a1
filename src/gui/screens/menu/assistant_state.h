#pragma once
// The program's one AssistantStep and the talking pictures live in the main menu, which is created
// before every screen that carries the assistant and exists for the whole run.
#include <QImage>
#include <vector>

#include "core/views/menu/assistant.h"
#include "gui/startup/app_context.h"

namespace brujula::gui {

// The shared step counter; the main menu must have been created.
AssistantState& SharedAssistantState(AppContext& app);
// AssistantFrames: the main menu's ImageList1.
const std::vector<QImage>& SharedAssistantFrames(AppContext& app);

}  // namespace brujula::gui
