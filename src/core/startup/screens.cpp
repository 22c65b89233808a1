#include "core/startup/screens.h"

#include "core/startup/program_state.h"
#include "core/tables/loaders.h"

namespace brujula {

const char* ScreenName(ScreenId id) {
  switch (id) {
    case ScreenId::form0: return "form0";
    case ScreenId::Form6: return "Form6";
    case ScreenId::Estadisticas: return "Estadisticas";
    case ScreenId::FormEstGra: return "FormEstGra";
    case ScreenId::Form7: return "Form7";
    case ScreenId::Form1: return "Form1";
    case ScreenId::Form8: return "Form8";
    case ScreenId::FormCon: return "FormCon";
    case ScreenId::Form2: return "Form2";
    case ScreenId::Form5: return "Form5";
    case ScreenId::Form3: return "Form3";
    case ScreenId::Form4: return "Form4";
    case ScreenId::FIniPro: return "FIniPro";
    case ScreenId::Certifica: return "Certifica";
    case ScreenId::profe: return "profe";
    case ScreenId::FormCat: return "FormCat";
    case ScreenId::Flomce: return "Flomce";
    case ScreenId::FormBuscar: return "FormBuscar";
  }
  return "";
}

const std::array<ScreenCreationStep, kScreenCount>& ScreenCreationOrder() {
  static const std::array<ScreenCreationStep, kScreenCount> order = {{
      {ScreenId::form0, nullptr, 10},
      {ScreenId::Form6, nullptr, 0},
      {ScreenId::Estadisticas, &LoadStatisticsScreenFiles, 0},
      {ScreenId::FormEstGra, nullptr, 0},
      {ScreenId::Form7, nullptr, 20},
      {ScreenId::Form1, &LoadUniversityScreenFiles, 0},
      {ScreenId::Form8, &LoadFpRegionScreenFiles, 30},
      {ScreenId::FormCon, &LoadAdviceScreenFiles, 0},
      {ScreenId::Form2, &LoadQuestionnaireScreenFiles, 40},
      {ScreenId::Form5, nullptr, 50},
      {ScreenId::Form3, nullptr, 60},
      {ScreenId::Form4, nullptr, 70},
      {ScreenId::FIniPro, &LoadBasicScreenFiles, 80},
      {ScreenId::Certifica, &LoadCertificateScreenFiles, 90},
      {ScreenId::profe, &LoadProfessionsScreenFiles, 100},
      {ScreenId::FormCat, nullptr, 0},
      {ScreenId::Flomce, nullptr, 0},
      {ScreenId::FormBuscar, nullptr, 0},
  }};
  return order;
}

void LoadAllScreenFiles(ProgramState& state) {
  for (const ScreenCreationStep& step : ScreenCreationOrder())
    if (step.loadFiles) step.loadFiles(state);
}

}  // namespace brujula
