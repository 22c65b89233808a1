#include "gui/startup/program.h"

int main(int argc, char** argv) { return brujula::gui::RunProgram(argc, argv); }
