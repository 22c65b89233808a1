#pragma once
// What one screen offers to another, behind a narrow interface: the screen that offers a service
// registers itself here when it is created; a screen that uses it asks here and never includes the
// other screen's header. A service that is not registered (its screen does not exist, as in a test of
// one screen) is null: the caller then does without it.
#include <QStringList>
#include <memory>

namespace brujula::gui {

// The requirements of a degree in their short form, as the university screen's requirements button
// shows them: one line each (the titles catalogue borrows them).
class DegreeRequirementsService {
 public:
  virtual ~DegreeRequirementsService() = default;
  virtual QStringList ShortRequirements(int degree) const = 0;
};

// The stars map window: shown over the university screen with the regions of the program state's map
// marks pulsing, and hidden again.
class StarsMapService {
 public:
  virtual ~StarsMapService() = default;
  virtual void ShowStars() = 0;
  virtual void HideStars() = 0;
};

// What a click on a region of the stars map hands to the screen that shows it.
class StarsMapClient {
 public:
  virtual ~StarsMapClient() = default;
  virtual void StarsMapRegionChosen(int region) = 0;
};

// The cut-off marks screen's two panels, chosen by the university screen before it opens the screen.
class CutoffMarksService {
 public:
  virtual ~CutoffMarksService() = default;
  virtual void ShowMarksPanel() = 0;
  virtual void ShowWeightingPanel() = 0;
};

// The jobs-versus-studies charts prepare one chart before the FP-by-region screen opens them: the centres
// of each higher-grade title (the chosen "fp" line), a family's share of students or the job offers, or
// the family's studies against its job offers.
class JobsChartsService {
 public:
  virtual ~JobsChartsService() = default;
  virtual void PrepareCentresChart(int titleLine) = 0;
  virtual void PrepareFamilyChart(int family, bool jobOffers) = 0;
  virtual void PrepareStudiesAndJobsChart(int family) = 0;
};

// The FP browser's intermediate-grade questionnaire, asked for by the questionnaires screen before it
// opens the browser.
class FpQuestionnaireService {
 public:
  virtual ~FpQuestionnaireService() = default;
  virtual void StartIntermediateQuestionnaire() = 0;
};

// The basic-grade screen in its initial view (the family list with the search by place), asked for by the
// itineraries diagram before it opens the screen.
class BasicGradeService {
 public:
  virtual ~BasicGradeService() = default;
  virtual void ShowInitialView() = 0;
};

// What a main-menu door or a guidance-assistant button asks of the screen it opens, before the navigator
// shows it. The start-up, which knows every screen, carries them out; the asking screen only names them.
enum class Preparation {
  UniversityFromMenu,            // door 1
  FpByRegionFromMenu,            // door 3
  ItinerariesFromMenu,           // door 4
  FpBrowserFromMenu,             // door 5
  InitialQualificationFromMenu,  // door 6
  ProfessionsFromMenu,           // door 7
  QuestionnairesFromMenu,        // door 9
  GuidanceAssistantFromMenu,     // door 11
  InitialQualificationFromAssistant,
  CertificatesFromAssistant,
  ProfessionsFromAssistant,
  CatalogueFromAssistant,
  FpBrowserFromAssistant,
  QuestionnairesFromAssistant,
  ItinerariesDiagramFromAssistant,
  UniversityFromAssistant,
  FpByRegionFromAssistant,
  AdviceFromAssistant,
};

class OpeningPreparations {
 public:
  virtual ~OpeningPreparations() = default;
  // Prepares the screen the preparation is for; nothing when that screen does not exist.
  virtual void Prepare(Preparation preparation) = 0;
};

// What the search screen opens. Each screen that shows a kind of result puts itself in the state that
// shows it; the search screen then opens it through the navigator, and its back button leads back there.
// A degree's panel with its universities and marks, or a university's degrees (the university screen).
class DegreeResultService {
 public:
  virtual ~DegreeResultService() = default;
  virtual void ShowDegree(int degree) = 0;
  virtual void ShowUniversity(int place) = 0;
};
// An intermediate or higher-grade title's detail with its map, given by its line in its grade's list:
// the intermediate-grade screen ("fp2") and the higher-grade screen ("fp") each offer one.
class FpTitleResultService {
 public:
  virtual ~FpTitleResultService() = default;
  virtual void ShowTitle(int line) = 0;
};
// The centres of a town, by its province's position in ProvinceCodes and its first centre line (the
// intermediate-grade screen, with the centres of every grade).
class TownCentresService {
 public:
  virtual ~TownCentresService() = default;
  virtual void ShowTownCentres(int province, int firstLine) = 0;
};
// A basic-grade title's detail (the basic-grade screen).
class BasicTitleResultService {
 public:
  virtual ~BasicTitleResultService() = default;
  virtual void ShowBasicTitle(int title) = 0;
};
// A certificate's detail, by its line of "certifica" (the certificates screen).
class CertificateResultService {
 public:
  virtual ~CertificateResultService() = default;
  virtual void ShowCertificate(int line) = 0;
};
// A profession's detail, the studies that lead to it, or an activity's professions (the titles catalogue).
class ProfessionResultService {
 public:
  virtual ~ProfessionResultService() = default;
  virtual void ShowProfession(int profession) = 0;
  virtual void ShowActivity(int activity) = 0;
};

struct ScreenServices {
  std::unique_ptr<OpeningPreparations> preparations;  // set by the start-up when it makes the screens
  DegreeRequirementsService* degreeRequirements = nullptr;
  StarsMapService* starsMap = nullptr;
  StarsMapClient* starsMapClient = nullptr;
  CutoffMarksService* cutoffMarks = nullptr;
  JobsChartsService* jobsCharts = nullptr;
  FpQuestionnaireService* fpQuestionnaire = nullptr;
  BasicGradeService* basicGrade = nullptr;
  DegreeResultService* degreeResult = nullptr;
  FpTitleResultService* middleTitleResult = nullptr;
  FpTitleResultService* higherTitleResult = nullptr;
  TownCentresService* townCentres = nullptr;
  BasicTitleResultService* basicTitleResult = nullptr;
  CertificateResultService* certificateResult = nullptr;
  ProfessionResultService* professionResult = nullptr;
};

}  // namespace brujula::gui
