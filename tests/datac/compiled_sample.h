#pragma once
// The sample content compiled, written to a temporary data folder and loaded with the program's own
// loaders, in the screens' order: what the tests of the sample look at.
#include <memory>
#include <string>

#include "compilation.h"
#include "core/base/messages.h"
#include "core/startup/program_state.h"
#include "fixtures/load_all.h"
#include "fixtures/temp_folder.h"

namespace brujula::datac {

struct CompiledSample {
  Compilation compilation{BRUJULA_CONTENT_DIR};
  fixtures::TempFolder folder;
  RecordingSink sink;
  ProgramState state{sink};
  std::string writeError;
  bool written = false;

  CompiledSample() {
    RunAllSteps(compilation);
    written = WriteOutputs(compilation, folder.path() + "brujula15_16", writeError);
    state.ctx.dataFolder = folder.path() + "brujula15_16/";
    if (written) fixtures::LoadAllContent(state);
  }
};

}  // namespace brujula::datac
