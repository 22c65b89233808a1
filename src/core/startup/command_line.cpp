#include "core/startup/command_line.h"

#include <array>
#include <ostream>
#include <string_view>

#ifndef BRUJULA_VERSION
#error "BRUJULA_VERSION comes from the project version in CMakeLists.txt"
#endif

namespace brujula {
namespace {

// The options QGuiApplication, QApplication and the X11 platform take out of the command line; Qt
// accepts each with one dash or two.
constexpr std::array<std::string_view, 16> kQtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowicon", "icon", "qwindowtitle", "title", "session", "display", "name", "style", "stylesheet",
    "visual"};
constexpr std::array<std::string_view, 6> kQtSwitches = {"reverse", "widgetcount", "nograb",
                                                         "dograb",  "sync",        "testability"};
// Options Qt also reads as "-name=value".
constexpr std::array<std::string_view, 3> kQtOptionsWithEquals = {"style", "stylesheet", "qmljsdebugger"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& list, std::string_view name) {
  for (std::string_view entry : list)
    if (entry == name) return true;
  return false;
}

// The option's name without its one or two leading dashes.
std::string_view QtOptionName(std::string_view arg) {
  if (arg.size() < 2 || arg[0] != '-') return {};
  arg.remove_prefix(arg[1] == '-' ? 2 : 1);
  return arg;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine command;
  auto refuse = [&](std::string_view arg) {
    if (command.action != CommandAction::Refuse) command.refused = std::string(arg);
    command.action = CommandAction::Refuse;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i] ? argv[i] : "";
    if (arg == "-h" || arg == "--help") {
      if (command.action == CommandAction::Run) command.action = CommandAction::Help;
      continue;
    }
    if (arg == "-v" || arg == "--version") {
      if (command.action == CommandAction::Run) command.action = CommandAction::Version;
      continue;
    }
    if (arg == "--check-start") {
      command.checkStart = true;
      continue;
    }
    const std::string_view name = QtOptionName(arg);
    if (Contains(kQtOptionsWithValue, name)) {
      ++i;  // its value, whatever it looks like
      continue;
    }
    if (Contains(kQtSwitches, name)) continue;
    if (const auto eq = name.find('='); eq != std::string_view::npos && Contains(kQtOptionsWithEquals, name.substr(0, eq)))
      continue;
    refuse(arg);
  }
  return command;
}

std::string VersionText() { return std::string("brujula ") + BRUJULA_VERSION + "\n"; }

std::string HelpText() {
  return "Uso: brujula [OPCIÓN]...\n"
         "Brujula: orientación para estudiantes de secundaria sobre los estudios que siguen a la ESO\n"
         "y al Bachillerato (curso 2015/16).\n"
         "\n"
         "  -h, --help       muestra esta ayuda y termina\n"
         "  -v, --version    muestra la versión y termina\n"
         "  --check-start    arranca, escribe en la salida las ventanas y los rótulos del menú\n"
         "                   principal cuando se muestra y termina (comprueba una instalación);\n"
         "                   si falta un fichero, lo dice en la salida de errores y termina con 1\n"
         "\n"
         "Acepta también las opciones de Qt, como -platform offscreen o -style Fusion.\n"
         "Los datos se leen de la carpeta brujula15_16 junto al programa. Si esa carpeta no se puede\n"
         "escribir, el idioma elegido se guarda en $XDG_CONFIG_HOME/brujula/ (~/.config/brujula/).\n";
}

int AnswerCommandLine(const CommandLine& command, std::ostream& out, std::ostream& err) {
  switch (command.action) {
    case CommandAction::Help: out << HelpText(); return 0;
    case CommandAction::Version: out << VersionText(); return 0;
    case CommandAction::Refuse:
      err << "brujula: " << (command.refused.starts_with('-') ? "opción desconocida: " : "argumento no esperado: ")
          << command.refused << "\n"
          << "Pruebe «brujula --help» para ver las opciones.\n";
      return 2;
    case CommandAction::Run: break;
  }
  return 0;
}

}  // namespace brujula
