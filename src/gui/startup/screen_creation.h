#pragma once
// Reads every screen's files in their fixed order and creates the screens, reporting the progress after
// each row.
#include <functional>

#include "gui/screens/common/app_context.h"

namespace brujula::gui {

enum class ScreenCreation {
  AllAtStart,  // every screen is made during the start-up (what the tests of one screen use)
  OnFirstUse,  // the main menu and the question dialog at start, each content screen when first opened
};

// Reads every screen's files and fills app.screens. `progress` receives 10, 20 … 100 after the rows that
// advance the splash. Every file is read during the start-up either way, so a missing or damaged one
// still ends the program before the main menu shows.
void CreateScreens(AppContext& app, const std::function<void(int)>& progress,
                   ScreenCreation how = ScreenCreation::AllAtStart);
// Destroys them, the last made first (at the end of the process).
void DestroyScreens(AppContext& app);
// Leaving the program: the screens, then every shared picture and content table. Runs once the event loop
// has ended, because until then the hidden screens still point into the tables.
void ReleaseTables(AppContext& app);

}  // namespace brujula::gui
