#include "gui/startup/program.h"

#include <QApplication>
#include <QScreen>
#include <iostream>

#include "core/startup/command_line.h"
#include "core/startup/data_startup.h"
#include "gui/platform/colours.h"
#include "gui/platform/fonts.h"
#include "gui/platform/gui_messages.h"
#include "gui/platform/qt_translations.h"
#include "gui/platform/report_printer.h"
#include "gui/screens/menu/main_menu.h"
#include "gui/startup/splash_screen.h"
#include "gui/startup/picture_loader.h"
#include "gui/startup/screen_creation.h"
#include "gui/startup/start_check.h"

namespace brujula::gui {

int RunProgram(int argc, char** argv) {
  // --help, --version and refused arguments are answered before anything of the window system starts.
  const CommandLine command = ParseCommandLine(argc, argv);
  if (command.action != CommandAction::Run) return AnswerCommandLine(command, std::cout, std::cerr);

  // Phase B begins by initialising the application object; the data start-up needs it for its messages.
  QApplication app(argc, argv);
  QApplication::setApplicationName("Brujula");
  QGuiApplication::setDesktopFileName(BRUJULA_APP_ID);  // the menu entry's icon and name for the windows
  InstallFontSubstitutes();
  // Qt's words in the start-up's messages are Castilian, as the program's own are, until the language
  // setting is read.
  InstallQtTranslations(0);

  GuiMessageSink messages;
  // The installation check runs unattended: a failed start is reported on standard error, not in a box.
  messages.setBoxesShown(!command.checkStart);
  ProgramState state(messages);
  SharedPictures pictures;
  QtPictureLoader loader(pictures);

  StartupOptions options;
  options.programDir = QCoreApplication::applicationDirPath().toStdString() + "/";
  if (const QScreen* display = QGuiApplication::primaryScreen()) options.screenHeight = display->geometry().height();
  options.changeWorkingDirectory = true;
  options.userSettingsFolder = UserSettingsFolder();
  RunDataStartup(state, options, loader);
  // A failed data start-up ends the program after its messages: no splash, no screen.
  if (state.startupFailed()) return 1;
  InstallQtTranslations(state.settings.languageIndex);

  QtDialogs dialogs;
  QtDesktopOpener opener;
  ReportPrinter printer(messages, pictures[SharedPicture::Chica], state.text(175));
  AppContext context{state, pictures, dialogs, opener, printer};

  SplashScreen splash(pictures[SharedPicture::Chica]);
  QPalette pal = splash.palette();
  pal.setColor(QPalette::Window, ToQColor(ColorCream));
  splash.setPalette(pal);
  context.splash = &splash;
  splash.show();
  splash.setProgress(5);
  splash.repaint();  // painted at once: the event loop does not run while the files are read
  QApplication::processEvents();

  // Content screens are made when first opened: the main menu shows as soon as the files are read.
  CreateScreens(context, [&](int value) { splash.setProgress(value); }, ScreenCreation::OnFirstUse);
  // A screen that could not read its files, or a missing menu picture, ends the program before the main
  // menu is ever shown.
  if (state.startupFailed()) {
    splash.close();
    ReleaseTables(context);
    return 1;
  }

  context.screens.form0->show();
  if (command.checkStart) ScheduleStartCheck(context.screens.form0);
  const int result = QApplication::exec();
  ReleaseTables(context);
  return state.startupFailed() ? 1 : result;
}

}  // namespace brujula::gui
