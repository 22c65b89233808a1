#pragma once
// The preparations the main menu's doors and the guidance assistant's buttons ask of the screens they
// open (see Preparation in gui/screens/common/screen_services.h).
#include <memory>

#include "gui/screens/common/app_context.h"

namespace brujula::gui {

std::unique_ptr<OpeningPreparations> MakeOpeningPreparations(AppContext& app);

}  // namespace brujula::gui
