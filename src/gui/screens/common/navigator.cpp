#include "gui/screens/common/navigator.h"

#include <QCoreApplication>
#include <QWidget>

#include "gui/platform/colours.h"
#include "gui/screens/dialogs/question_dialog.h"
#include "gui/screens/common/app_context.h"
#include "gui/screens/common/app_context.h"

namespace brujula::gui {

Navigator::Navigator(AppContext& app) : app_(app) {}

QWidget* Navigator::window(ScreenId id) const { return app_.screens.window(id); }

void Navigator::Show(ScreenId id) {
  app_.state.navigation.record(std::string("show ") + ScreenName(id));
  if (QWidget* w = EnsureScreen(app_, id)) {
    w->show();
    w->raise();
    w->activateWindow();
  }
}

void Navigator::Hide(ScreenId id) {
  app_.state.navigation.record(std::string("hide ") + ScreenName(id));
  if (QWidget* w = window(id)) w->hide();
}

void Navigator::Open(ScreenId target, ScreenId from, bool fromStaysShown) {
  app_.state.navigation.origin(target) = ScreenOrigin{from, fromStaysShown};
  if (!fromStaysShown) Hide(from);
  Show(target);
}

void Navigator::Return(ScreenId from) {
  const ScreenOrigin origin = app_.state.navigation.origin(from);
  app_.state.navigation.origin(from) = ScreenOrigin{};
  Hide(from);
  if (!origin.callerStaysShown) Show(origin.caller);
}

void Navigator::ReturnToMenu(ScreenId from) {
  app_.state.navigation.origin(from) = ScreenOrigin{};
  Hide(from);
  Show(ScreenId::form0);
}

ScreenOrigin Navigator::origin(ScreenId id) const { return app_.state.navigation.origin(id); }

bool Navigator::openedFromAssistant(ScreenId id) const { return app_.state.navigation.openedFromAssistant(id); }

bool Navigator::openedFromDiagram(ScreenId id) const {
  const ScreenOrigin o = origin(id);
  return o.caller == ScreenId::Form2 && o.callerStaysShown;
}

bool Navigator::guidedMode() const { return app_.state.navigation.guidedMode; }

void Navigator::setGuidedMode(bool on) { app_.state.navigation.guidedMode = on; }

bool Navigator::ConfirmLeave(QWidget* asking) {
  const QString question = Ui(app_.state.text(49));
  int answer = QuestionDialog::kNo;
  if (app_.screens.Form4) {
    answer = app_.screens.Form4->AskYesNo(question);
  } else {
    QuestionDialog dialog(app_, asking);
    answer = dialog.AskYesNo(question);
  }
  if (answer != QuestionDialog::kYes) return false;
  Show(ScreenId::form0);
  Leave();
  return true;
}

void Navigator::Leave() {
  app_.state.navigation.quitRequested = true;
  app_.state.navigation.record("leave");
  QCoreApplication::quit();
}

QStringList Navigator::trail() const {
  QStringList out;
  for (const std::string& step : app_.state.navigation.trail) out << QString::fromStdString(step);
  return out;
}

}  // namespace brujula::gui
