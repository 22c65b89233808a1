#pragma once
// Everything a screen needs, built for one test: program state with a recording message sink, empty
// shared pictures, scripted dialogs, a recording opener and a report printer.
#include <initializer_list>
#include <string>
#include <utility>

#include "core/base/messages.h"
#include "core/startup/program_state.h"
#include "gui/platform/report_printer.h"
#include "gui/screens/common/app_context.h"
#include "helpers/test_platform.h"

namespace brujula::gui::testing {

struct TestContext {
  TestContext() = default;
  TestContext(const TestContext&) = delete;
  TestContext& operator=(const TestContext&) = delete;

  // Sets interface texts n and fills the text slots again, as the start-up does once.
  void setTexts(std::initializer_list<std::pair<int, std::string>> texts);

  brujula::RecordingSink sink;
  brujula::ProgramState state{sink};
  SharedPictures pictures;
  ScriptedDialogs dialogs;
  RecordingOpener opener;
  ReportPrinter printer{sink};
  AppContext ctx{state, pictures, dialogs, opener, printer};
};

}  // namespace brujula::gui::testing
