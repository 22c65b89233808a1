// The language saved from the main menu on a data folder that cannot be written: the choice goes to the
// user's own folder and the next start shows the menu in it; when that folder cannot be written either,
// the menu says so. Write permission taken away is what "cannot be written" means, so this holds for root.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "core/startup/data_startup.h"
#include "fixtures/minimal_folder.h"
#include "gui/screens/menu/main_menu.h"
#include "gui/startup/picture_loader.h"
#include "gui/startup/screen_creation.h"
#include "helpers/test_context.h"

using namespace brujula;
using namespace brujula::gui;
namespace fs = std::filesystem;

namespace {

// One start of the program on the given folders, with every screen.
struct Program {
  Program(const fixtures::TempFolder& folder, const std::string& userFolder) {
    QtPictureLoader loader(t.pictures);
    StartupOptions options;
    options.programDir = folder.path();
    options.userSettingsFolder = userFolder;
    RunDataStartup(t.state, options, loader);
    CreateScreens(t.ctx, [](int) {});
  }
  ~Program() { DestroyScreens(t.ctx); }
  MainMenu& menu() { return *t.ctx.screens.form0; }
  QStringList saveLanguage(const char* option) {
    t.sink.messages.clear();
    menu().LabelConfigClick();
    menu().PanelConfig->findChild<QRadioButton*>(option)->setChecked(true);
    QTest::mouseClick(menu().ButtonGrabar, Qt::LeftButton);
    QStringList shown;
    for (const auto& s : t.sink.messages) shown << QString::fromStdString(s);
    return shown;
  }
  gui::testing::TestContext t;
};

}  // namespace

class TestUserSettings : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    folder = std::make_unique<fixtures::TempFolder>();
    home = std::make_unique<fixtures::TempFolder>();
    data = fixtures::WriteMinimalDataFolder(*folder);
    std::string galician;
    for (int n = 1; n <= 1100; ++n) galician += (n == 84 ? std::string("Graos") : "Texto " + std::to_string(n)) + "\r\n";
    folder->write("brujula15_16/galego/textos", galician);
    // The content files the screens read at creation are written for Castilian only.
    fs::copy(data + "cas", data + "galego", fs::copy_options::recursive | fs::copy_options::skip_existing);
    fs::permissions(data + "brujula.cfg", fs::perms::owner_write, fs::perm_options::remove);
    userFolder = home->path() + "brujula/";
  }
  void cleanup() {
    std::error_code ec;
    fs::permissions(userFolder, fs::perms::owner_all, fs::perm_options::add, ec);
    folder.reset();
    home.reset();
  }

  void theNextStartShowsTheMenuInTheSavedLanguage() {
    {
      Program first(*folder, userFolder);
      QVERIFY(first.t.state.ctx.readOnlyMedium);
      QCOMPARE(first.menu().LabelCarreras->text(), QString("Texto 84"));
      // The reminder speaks the language in use (text 864 of the smallest folder).
      QCOMPARE(first.saveLanguage("gal"), QStringList{"Texto 864"});
    }
    QCOMPARE(folder->read("brujula15_16/brujula.cfg"), std::string(1, '\0'));
    QCOMPARE(home->read("brujula/brujula.cfg"), std::string(1, '\2'));

    Program next(*folder, userFolder);
    QVERIFY(!next.t.state.startupFailed());
    QCOMPARE(QString::fromStdString(next.t.state.languageFolder()), QString("galego/"));
    QCOMPARE(next.menu().LabelCarreras->text(), QString("Graos"));
  }

  void anUnwritableUserFolderGivesTheMenusMessage() {
    fs::create_directories(userFolder);
    fs::permissions(userFolder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    Program program(*folder, userFolder);
    QVERIFY(!program.t.state.startupFailed());
    QCOMPARE(program.saveLanguage("eus"), QStringList{"Lo siento. No puedo grabar."});
    QVERIFY(program.menu().PanelConfig->isHidden());
    QVERIFY(!fs::exists(userFolder + "brujula.cfg"));
    QCOMPARE(folder->read("brujula15_16/brujula.cfg"), std::string(1, '\0'));
  }

 private:
  std::unique_ptr<fixtures::TempFolder> folder, home;
  std::string data, userFolder;
};

QTEST_MAIN(TestUserSettings)
#include "test_user_settings.moc"
