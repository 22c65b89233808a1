// The settings file of a fresh installation: Castilian.
#include "compilation.h"
#include "core/startup/settings.h"

namespace brujula::datac {
namespace {

void CompileSettings(Compilation& c) { c.output(kSettingsFile, std::string(1, '\0')); }

const StepRegistration kSettings(0, "settings", CompileSettings);

}  // namespace
}  // namespace brujula::datac
