#pragma once
// The four interface languages and their folders in the data folder and in content/.
#include <array>
#include <string>

namespace brujula::datac {

struct Language {
  const char* folder;  // data folder sub-folder and content/texts file name
  const char* name;
};
constexpr std::array<Language, 4> kLanguages = {{
    {"cas", "Castellano"},
    {"catVal", "Catal./Valenc."},
    {"galego", "Galego"},
    {"euskera", "Euskera"},
}};

}  // namespace brujula::datac
