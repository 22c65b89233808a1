#pragma once
// The screens of the program, the order in which they are created, and which of them read
// their own data files while they are created. The start-up and every test that loads the whole content
// use this one order, so a file read by one screen and used by a later one is always there first.
#include <array>
#include <cstddef>

namespace brujula {

struct ProgramState;

enum class ScreenId {
  form0,
  Form6,
  Estadisticas,
  FormEstGra,
  Form7,
  Form1,
  Form8,
  FormCon,
  Form2,
  Form5,
  Form3,
  Form4,
  FIniPro,
  Certifica,
  profe,
  FormCat,
  Flomce,
  FormBuscar,  // search everything
};

constexpr std::size_t kScreenCount = 18;

// The screen's name (its objectName), for example "Form1".
const char* ScreenName(ScreenId id);

struct ScreenCreationStep {
  ScreenId screen;
  void (*loadFiles)(ProgramState&);  // the screen's own files, read just before it is created; may be null
  int progressAfter;                 // the splash's progress bar once the screen exists, 0 to leave it
};

// Every screen, in the order of creation: the main menu first; the university screen reads files that
// later screens use.
const std::array<ScreenCreationStep, kScreenCount>& ScreenCreationOrder();

// Reads the files of every screen in the order of creation (what the start-up does, without screens).
void LoadAllScreenFiles(ProgramState& state);

}  // namespace brujula
