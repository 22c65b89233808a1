#pragma once
// The professions questionnaire: long statements answered Yes or No, up to three kept, short statements
// picked page by page and a final one, then the two best professional activities, the professions of
// the chosen statement and the studies that lead to each; printed with the student's name.
#include <QString>
#include <vector>

#include "core/base/line_table.h"
#include "core/views/print/report_layout.h"
#include "core/views/professions/professions_explanations.h"
#include "core/views/professions/professions_questionnaire.h"
#include "gui/screens/common/content_screen.h"

class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTimer;

namespace brujula::gui {

class GradientButton;
class WhyColumn;

class ProfessionsScreen : public ContentScreen {
  Q_OBJECT
 public:
  explicit ProfessionsScreen(AppContext& app);

  QListWidget* ListCues;
  QFrame* PanelFrase;
  QLabel* LabelFrase0;
  QLabel* LabelFrase;
  QLabel* ImageIcono;
  GradientButton* BotSi;
  GradientButton* BotNo;
  GradientButton* BotFraRet;
  GradientButton* BotFraSig;
  QFrame* PanelSelTit0;
  QLabel* LabelTit0;
  QListWidget* ListSel;
  QFrame* PanelResul;
  QLabel* LabelTitulo;
  QLabel* LabelTit1;
  QLabel* Labeltit2;
  QLabel* LabelTit3;
  QLabel* LabelActi;
  QLabel* LabelTitExpli;
  QListWidget* ListResulAct;
  QListWidget* ListResulProf;
  QListWidget* ListResProf;
  QPlainTextEdit* ListTit;
  GradientButton* BotImp;
  GradientButton* BotAcabar;
  QTimer* TimerFrase;
  QTimer* TimerAyu;
  QTimer* TimerAyu0;

  void BotCuestioClick();
  void botSiClick();
  void BotNoClick();
  void BotFraSigClick();
  void BotFraRetClick();
  // After a click (or Space) changed the selection of item `row` of ListSel.
  void ListSelClick(int row);
  // The pointer over item `row` of a results list; a release there toggles the freeze.
  void ListResulActMouseMove(int row);
  void ListResulProfMouseMove(int row);
  void ListResulActMouseUp(int row);
  void ListResulProfMouseUp(int row);
  // The "¿Por qué?" button beside result item `row` of ListResulAct (activities) or ListResulProf.
  void BotPorQueActClick(int row);
  void BotPorQueProfClick(int row);
  void BotImpClick();
  void BotAcabarClick();
  void TimerFraseTimer();
  void TimerAyuTimer();
  void TimerAyu0Timer();

  bool FormCloseQuery() override;
  void EscapePressed() override { BotAcabarClick(); }

  // Questionnaire state.
  int CurrentStatement = -2;
  int page = 0;
  CandidatePages pages;
  std::vector<std::vector<bool>> pageSelections;
  std::vector<int> FinalList;
  bool FinalMode = false;
  std::vector<ActivityScore> ranking;
  std::vector<int> resultProfessions;  // profession of item k + 1 of ListResulProf
  ProfessionsAnswers answersKept;      // what the results came from: kept statements, pages, final list
  WhyColumn* whyActivities = nullptr;  // beside the activities and the professions
  WhyColumn* whyProfessions = nullptr;
  bool frozen = false;
  QString studentName;
  LineTable printTable = MakePrintTable();
  TitleLines printTitles;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Advance(bool yes);
  void OpenPanel();
  void SlideTitleIn(int text);
  void ShowPage(int p);
  void ShowResults();
  void ShowActivity(int row);
  void ShowProfession(int row);
  void AddWhyButtons();
  void ShowExplanation(const QString& title, const std::vector<std::string>& lines);
  int SelectedLongStatements() const;

  QRect panelDesign_;
  int shownActivity_ = -1;
  int shownProfession_ = -1;
  int ayuTicks_ = 0;
  bool applying_ = false;
  QListWidget* pressedList_ = nullptr;  // the results list a click began on
};

}  // namespace brujula::gui
