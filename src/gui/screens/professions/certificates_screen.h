#pragma once
// The professional certificates: the student picks one of nine professional families, then one of the
// family's groups (moving the pointer over a group shows its certificates; a click keeps them), then a
// certificate, and reads its access requirements, hours of training and description. A group prints as
// a report; a button opens the employment service's page. The help assistant greets at every opening.
// The program state comes before any Qt header: its text slots member is named like Qt's "slots" keyword.
#include "core/views/professions/certificate_views.h"
#include "gui/screens/common/content_screen.h"

#include <memory>

class QFrame;
class QLabel;
class QListWidget;
class QTimer;

namespace brujula::gui {

class GradientButton;
class HelpAssistant;

class CertificatesScreen : public ContentScreen, public CertificateResultService {
  Q_OBJECT
 public:
  explicit CertificatesScreen(AppContext& app);
  ~CertificatesScreen() override;

  void FormCreate();
  void FormActivate();
  bool FormCloseQuery() override;
  void ListSelFpMouseMove(int row);
  void ListSelFpMouseUp(int row);
  void ListTitFPMouseMove(int row);
  void ListTitFPMouseUp(int row);
  void ListFPExpliMouseUp(int row);
  void BotImprimirClick();
  void BotInternetMouseUp();
  void BotRetrocederFPClick();
  void TimerAyuTimer();
  void TimerAyudaTimer();
  // The search's results: a certificate's detail beside its family's group. Back from it leads to the
  // results.
  void ShowCertificate(int line) override;
  void ReturnToSearch() override;

  const CertificateScreenState& view() const { return view_; }

  QListWidget* ListSelFp = nullptr;
  QListWidget* ListTitFP = nullptr;
  QListWidget* ListFPExpli = nullptr;
  QFrame* PanelSelTit0 = nullptr;
  QFrame* PanelSelTit1 = nullptr;
  QFrame* PanelSelTit2 = nullptr;
  QLabel* LabelTit1 = nullptr;
  QLabel* LabelTit2 = nullptr;
  QLabel* LabelTit3 = nullptr;
  QFrame* PanelResul = nullptr;
  QLabel* LabelTitulo = nullptr;
  QLabel* LabelReq = nullptr;
  QLabel* LabelRequisitos = nullptr;
  QLabel* LabelHor = nullptr;
  QLabel* LabelHoras = nullptr;
  QLabel* LabelDes = nullptr;
  GradientButton* BotRetrocederFP = nullptr;
  GradientButton* BotImprimir = nullptr;
  GradientButton* BotInternet = nullptr;
  QWidget* PanelAyuda = nullptr;
  QTimer* TimerAyuda = nullptr;
  QTimer* TimerAyu = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void EscapePressed() override { BotRetrocederFPClick(); }

 private:
  void buildControls();
  // Steps back one level; true when the screen was left.
  bool stepBack();
  void showCertificates(int groupRow);
  // A click (or Enter) on a row of one of the three lists.
  void listClicked(QListWidget* list, int row);
  void sizeList(QListWidget* list, int rows, int extra);

  CertificateScreenState view_;
  std::unique_ptr<HelpAssistant> assistant_;
};

}  // namespace brujula::gui
