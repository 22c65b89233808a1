#pragma once

namespace brujula::gui {

// The program entry: data start-up, splash, the seventeen screens, the event loop.
int RunProgram(int argc, char** argv);

}  // namespace brujula::gui
