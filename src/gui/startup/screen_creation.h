#pragma once
// Creates the seventeen screens once, in their fixed order, reporting the progress after each row.
#include <functional>

#include "gui/startup/app_context.h"

namespace brujula::gui {

// Fills app.screens. `progress` receives 10, 20 … 100 after the rows that advance the splash.
void CreateScreens(AppContext& app, const std::function<void(int)>& progress);
// Destroys them (at the end of the process).
void DestroyScreens(AppContext& app);
// Leaving the program: the screens, then every shared picture and content table. Runs once the event loop
// has ended, because until then the hidden screens still point into the tables.
void ReleaseTables(AppContext& app);

}  // namespace brujula::gui
