#include "gui/screens/common/shell_screen.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/screens/common/decoration.h"

namespace brujula::gui {

ShellScreen::ShellScreen(AppContext& app, const QString& name, const QString& title, LoadStep loadFiles)
    : ContentScreen(app, name) {
  DecorateScreen(*this);
  // A file missing here leaves StartupFailed set: the main menu then ends the program when first shown.
  if (loadFiles) loadFiles(app.state);
  auto* heading = new QLabel(title, client());
  heading->setObjectName("LabelTitulo");
  heading->setGeometry(112, 320, 800, 60);
  heading->setAlignment(Qt::AlignCenter);
  QFont font(ScreenFontName, 24, QFont::Bold);
  heading->setFont(font);
  heading->setStyleSheet(QString("color: %1").arg(ToQColor(ColorNavy).name()));

  BotRetroceder = new GradientButton(client());
  BotRetroceder->setObjectName("BotRetroceder");
  BotRetroceder->setGeometry(440, 660, 145, 33);
  BotRetroceder->setText(Ui(app.state.text(82)));
  BotRetroceder->setFont(QFont(ScreenFontName, 10, QFont::Bold));
  BotRetroceder->setRoundness(4);
  connect(BotRetroceder, &QAbstractButton::clicked, this, &ShellScreen::BotRetrocederClick);
}

void ShellScreen::BotRetrocederClick() { ReturnToMenu(); }

void ShellScreen::closeEvent(QCloseEvent* event) {
  event->ignore();
  BotRetrocederClick();
}

void ShellScreen::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    BotRetrocederClick();
    return;
  }
  ContentScreen::keyPressEvent(event);
}

}  // namespace brujula::gui
