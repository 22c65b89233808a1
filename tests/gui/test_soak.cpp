// A random-action soak of the real program on a copy of the compiled sample folder: clicks anywhere in the
// shown window and on controls found by type (half the time one of those clicked least so far, so that the
// soak goes deep into each screen), key presses, the window's close button, ticks of the program's timers
// (a few at random after every action, as time passes for a user, and now and then a burst) and pauses,
// with every modal question answered at random (never "yes" to leaving) and every file chosen inside a
// scratch folder. A small window shown beside a screen (the stars map) gets some of the actions.
// After each action the program must still run and show at most one content screen in front. It covers
// whatever screens exist, so it grows with them; at the end it names the screens it did not reach.
//
// BRUJULA_SOAK_SEED=n chooses the seed (the default is fixed, so a run is repeated exactly),
// BRUJULA_SOAK_ACTIONS=n the number of actions (2000 by default; a long run is 50000), and
// BRUJULA_SOAK_TRACE=1 prints every action as it is done.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <climits>
#include <csignal>
#include <deque>
#include <filesystem>
#include <random>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "core/startup/data_startup.h"
#include "core/startup/screens.h"
#include "fixtures/temp_folder.h"
#include "gui/platform/colours.h"
#include "gui/platform/report_printer.h"
#include "gui/screens/common/content_screen.h"
#include "gui/screens/dialogs/question_dialog.h"
#include "gui/screens/menu/main_menu.h"
#include "gui/startup/picture_loader.h"
#include "gui/startup/screen_creation.h"
#include "helpers/test_platform.h"

using namespace brujula;
using namespace brujula::gui;

namespace {

// What a crash prints: the seed and the last actions, kept ready as one text for the signal handler.
std::string g_crashReport;

void PrintCrashReport() {
  if (!g_crashReport.empty()) (void)!write(STDERR_FILENO, g_crashReport.data(), g_crashReport.size());
}

// The offscreen platform says at every raise() that it cannot raise windows; everything else is shown.
QtMessageHandler g_previousHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support raise()"))) return;
  if (g_previousHandler) g_previousHandler(type, context, message);
}

extern "C" void OnFatalSignal(int signal) {
  PrintCrashReport();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Modal questions answered at random through the test double; files go to the scratch folder.
class SoakDialogs : public testing::ScriptedDialogs {
 public:
  SoakDialogs(std::mt19937& random, QString scratch) : random_(random), scratch_(std::move(scratch)) {}

  QString leaveQuestion;  // the one question never answered "yes"
  std::function<void(const QString&)> note;

  int exec(QDialog& dialog) override {
    bool leaving = false;
    for (QLabel* label : dialog.findChildren<QLabel*>())
      if (label->isVisibleTo(&dialog) && !leaveQuestion.isEmpty() && label->text() == leaveQuestion) leaving = true;
    const int answers[] = {QuestionDialog::kYes, QuestionDialog::kNo, QDialog::Accepted, QDialog::Rejected};
    const int result = leaving ? QuestionDialog::kNo : answers[pick(4)];
    const QString name = QStringLiteral("Nombre%1").arg(pick(1000));
    answerExec(result, [name](QDialog& d) {
      for (QLineEdit* field : d.findChildren<QLineEdit*>())
        if (field->isVisibleTo(&d)) field->setText(name);
    });
    note(QStringLiteral("  dialog %1 answered %2%3").arg(dialog.objectName()).arg(result).arg(leaving ? " (leave question)" : ""));
    return ScriptedDialogs::exec(dialog);
  }

  QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestedName,
                       const QString& filter) override {
    QString file;
    if (pick(3) > 0) {
      const QString base = QFileInfo(suggestedName).fileName();
      file = scratch_ + "/" + QString::number(++files_) + "_" + (base.isEmpty() ? QStringLiteral("saved") : base);
    }
    answerSave(file);
    note(QStringLiteral("  save dialog answered '%1'").arg(shown(file)));
    return ScriptedDialogs::saveFileName(parent, caption, suggestedName, filter);
  }

  bool choosePrinter(QWidget* parent, QPrinter& printer) override {
    const bool accepted = pick(3) > 0;
    const QString file = scratch_ + "/" + QString::number(++files_) + "_print.pdf";
    answerPrinter(accepted, file);
    note(QStringLiteral("  print dialog answered %1").arg(accepted ? shown(file) : QStringLiteral("cancel")));
    return ScriptedDialogs::choosePrinter(parent, printer);
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  // A chosen file as the log shows it: inside the scratch folder, whose name changes from run to run.
  QString shown(const QString& file) const {
    return file.isEmpty() ? file : QStringLiteral("scratch/") + QFileInfo(file).fileName();
  }
  std::mt19937& random_;
  QString scratch_;
  int files_ = 0;
};

// The started program, as the real start-up builds it, on a copy of the sample folder.
struct Program {
  explicit Program(std::mt19937& random) : dialogs(random, QString::fromStdString(folder.path()) + "files") {
    std::filesystem::create_directories(folder.path() + "files");
    std::filesystem::copy(BRUJULA_SAMPLE_DIR, folder.path() + kDataFolderName, std::filesystem::copy_options::recursive);
    QtPictureLoader loader(pictures);
    StartupOptions options;
    options.programDir = folder.path();
    RunDataStartup(state, options, loader);
    // As the program does: content screens are made when first opened, which the soak reaches at random.
    if (!state.startupFailed()) CreateScreens(ctx, [](int) {}, ScreenCreation::OnFirstUse);
    dialogs.leaveQuestion = Ui(state.text(49));
  }
  ~Program() { DestroyScreens(ctx); }

  fixtures::TempFolder folder;
  RecordingSink sink;
  ProgramState state{sink};
  SharedPictures pictures;
  SoakDialogs dialogs;
  testing::RecordingOpener opener;
  ReportPrinter printer{sink};
  AppContext ctx{state, pictures, dialogs, opener, printer};
};

int EnvironmentNumber(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : fallback;
}

// The program's windows in an order that does not depend on where they are in memory (Qt keeps them in a
// hash set), so that a seed repeats the same run.
QWidgetList TopLevelWindows() {
  QWidgetList windows = QApplication::topLevelWidgets();
  std::stable_sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
    const int byName = QString::compare(a->objectName(), b->objectName());
    return byName != 0 ? byName < 0 : qstrcmp(a->metaObject()->className(), b->metaObject()->className()) < 0;
  });
  return windows;
}

// The content screens shown in front. A screen that opened another and stays shown beneath it on purpose
// (the itineraries diagram beneath the screens it opens) is not counted: the one in front covers it.
QList<ContentScreen*> ShownContentScreens() {
  QList<ContentScreen*> shown;
  for (QWidget* w : TopLevelWindows())
    if (auto* screen = qobject_cast<ContentScreen*>(w); screen && screen->isVisible()) shown << screen;
  QList<ContentScreen*> front;
  for (ContentScreen* screen : shown) {
    bool beneath = false;
    for (ContentScreen* other : shown) {
      const ScreenOrigin origin = other->navigation().origin(other->screenId());
      if (other != screen && origin.callerStaysShown && origin.caller == screen->screenId()) beneath = true;
    }
    if (!beneath) front << screen;
  }
  return front;
}

// A widget by its class and name; one without a name, or one of Qt's own parts (their names begin with
// "qt_", as a list's viewport), by the program's control it belongs to.
QString Describe(const QWidget* w) {
  if (!w) return QStringLiteral("(none)");
  QString name = w->objectName();
  const bool qtPart = name.startsWith(QLatin1String("qt_"));
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    const QString owner = p->objectName();
    if (owner.isEmpty() || owner.startsWith(QLatin1String("qt_"))) continue;
    if (name.isEmpty()) name = QStringLiteral("child of ") + owner;
    else if (qtPart) name += QStringLiteral(" of ") + owner;
    break;
  }
  return QStringLiteral("%1 '%2'").arg(w->metaObject()->className(), name);
}

// What the least-clicked choice counts a control by: a list or a grid also by how many rows it shows, so
// that one whose content has changed (from groups to families, say) counts as new.
QString ChoiceKey(const QWidget* w) {
  if (const auto* view = qobject_cast<const QAbstractItemView*>(w); view && view->model())
    return Describe(w) + QStringLiteral(" #%1").arg(view->model()->rowCount());
  return Describe(w);
}

}  // namespace

// The program's timers (its animations) tick only when the soak fires them, not by the clock, so that a
// seed repeats the same run however fast the machine is. Only the soak's own watchdog, which has no
// parent, runs by the clock.
class TimerGate : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Timer)
      if (auto* timer = qobject_cast<QTimer*>(watched); timer && timer->parent()) return true;
    return false;
  }
};

// The running timers of the program's windows, of the shown ones only or of all.
QList<QPointer<QTimer>> RunningTimers(bool shownOnly) {
  QList<QPointer<QTimer>> running;
  for (QWidget* w : TopLevelWindows())
    if (w->isVisible() || !shownOnly)
      for (QTimer* timer : w->findChildren<QTimer*>())
        if (timer->isActive()) running << timer;
  return running;
}

QString TimerName(const QTimer* timer) {
  return timer->objectName().isEmpty() ? QStringLiteral("(unnamed timer)") : timer->objectName();
}

// Fires the timer up to `ticks` times, as the clock would; it may stop or be destroyed on the way.
void Tick(const QPointer<QTimer>& timer, int ticks) {
  for (int i = 0; i < ticks && timer && timer->isActive(); ++i) {
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    QCoreApplication::processEvents();
  }
}

class Soak : public QObject {
  Q_OBJECT

 private slots:
  void randomActionsKeepTheProgramRunning();
  void aSeedRepeatsItsRun();

 private:
  void run(unsigned seed, int actions);
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  QWidget* currentWindow() const;
  QWidget* actionWindow();
  void act(int step);
  void clickAnywhere(QWidget* window);
  void clickControl(QWidget* window);
  void pressKey(QWidget* window);
  void tickTimer();
  void timePasses();
  void log(const QString& line);
  QString report(const QString& problem) const;
  void closeStrayModals();

  std::mt19937 random_;
  unsigned seed_ = 0;
  std::deque<QString> last_;
  Program* program_ = nullptr;
  QStringList strays_;
  QMap<QString, int> visited_;  // the windows the actions went to, with how many went to each
  QHash<QString, int> chosen_;  // how often each control was clicked, by its description
  bool trace_ = false;  // every action printed as it is done
  std::size_t digest_ = 0;  // of every action: two runs of one seed give the same
};

void Soak::randomActionsKeepTheProgramRunning() {
  trace_ = EnvironmentNumber("BRUJULA_SOAK_TRACE", 0) != 0;
  run(static_cast<unsigned>(EnvironmentNumber("BRUJULA_SOAK_SEED", 18)),
      EnvironmentNumber("BRUJULA_SOAK_ACTIONS", 2000));
}

// A failure can then be replayed from its seed: two processes given the same seed do the same actions,
// whatever else the machine does meanwhile (the digest sums up every action and what followed from it).
void Soak::aSeedRepeatsItsRun() {
  QStringList digests;
  for (int attempt = 0; attempt < 2; ++attempt) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("BRUJULA_SOAK_SEED", "18");
    environment.insert("BRUJULA_SOAK_ACTIONS", "1000");
    environment.remove("BRUJULA_SOAK_TRACE");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"randomActionsKeepTheProgramRunning"});
    QVERIFY(child.waitForFinished(600000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
    const QRegularExpressionMatch digest = QRegularExpression("digest ([0-9a-f]+)").match(output);
    QVERIFY2(digest.hasMatch(), qPrintable(output));
    digests << digest.captured(1);
  }
  QCOMPARE(digests[1], digests[0]);
}

void Soak::run(unsigned seed, int actions) {
  seed_ = seed;
  random_.seed(seed_);
  last_.clear();
  strays_.clear();
  visited_.clear();
  chosen_.clear();
  digest_ = 0;
  qInfo("soak: seed %u, %d actions (BRUJULA_SOAK_SEED, BRUJULA_SOAK_ACTIONS)", seed_, actions);

  Program program(random_);
  program_ = &program;
  program.dialogs.note = [this](const QString& line) { log(line); };
  QVERIFY2(!program.state.startupFailed(), "the sample folder did not start");
  QVERIFY(program.ctx.screens.form0);

  std::signal(SIGSEGV, OnFatalSignal);
  std::signal(SIGABRT, OnFatalSignal);
  std::signal(SIGFPE, OnFatalSignal);
  std::signal(SIGBUS, OnFatalSignal);
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(PrintCrashReport);
#endif
  // A dialog that does not go through Dialogs would block the soak: it is closed and reported.
  QTimer watchdog;
  connect(&watchdog, &QTimer::timeout, this, &Soak::closeStrayModals);
  watchdog.start(200);

  TimerGate gate;
  qApp->installEventFilter(&gate);
  g_previousHandler = qInstallMessageHandler(QuietHandler);
  program.ctx.screens.form0->show();
  QVERIFY(QTest::qWaitForWindowExposed(program.ctx.screens.form0));
  for (int step = 1; step <= actions; ++step) {
    act(step);
    QCoreApplication::processEvents();
    timePasses();
    const QList<ContentScreen*> shown = ShownContentScreens();
    if (shown.size() > 1) {
      QStringList names;
      for (ContentScreen* s : shown) names << s->objectName();
      QFAIL(qPrintable(report("more than one content screen shown: " + names.join(", "))));
    }
    if (program.state.startupFailed()) QFAIL(qPrintable(report("the program is ending (StartupFailed is set)")));
    if (!currentWindow()) QFAIL(qPrintable(report("no window of the program is shown")));
    if (!strays_.isEmpty()) QFAIL(qPrintable(report("a modal window did not go through Dialogs: " + strays_.join(", "))));
  }
  g_crashReport.clear();
  qInstallMessageHandler(g_previousHandler);
  qApp->removeEventFilter(&gate);
  QStringList visited;
  for (auto it = visited_.cbegin(); it != visited_.cend(); ++it)
    visited << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
  qInfo("soak: %d actions done (digest %zx) in %s; %d dialogs, %d save and %d print questions, %d messages",
        actions, digest_, qPrintable(visited.join(", ")), int(program.dialogs.execAsked.size()),
        int(program.dialogs.saveAsked.size()), program.dialogs.printerAsked, int(program.sink.messages.size()));
  for (const std::string& message : program.sink.messages) qInfo("soak: message \"%s\"", message.c_str());
  // Every screen a user can reach: Form4 is not among them, as its questions are answered through Dialogs.
  QStringList unreached;
  for (const ScreenCreationStep& row : ScreenCreationOrder())
    if (row.screen != ScreenId::Form4 && !visited_.contains(QString::fromLatin1(ScreenName(row.screen))))
      unreached << QString::fromLatin1(ScreenName(row.screen));
  qInfo("soak: screens not reached: %s", unreached.isEmpty() ? "none" : qPrintable(unreached.join(", ")));
  program_ = nullptr;
}

QWidget* Soak::currentWindow() const {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  const QList<ContentScreen*> shown = ShownContentScreens();
  if (!shown.isEmpty()) return shown.front();
  for (QWidget* w : TopLevelWindows())
    if (w->isVisible() && !w->objectName().isEmpty() && w->isWindow() && !qobject_cast<QDialog*>(w)) return w;
  return nullptr;
}

// The window an action goes to: the shown content screen (or the menu, or an open popup), and now and
// then a small window shown beside it, such as the stars map over the university screen.
QWidget* Soak::actionWindow() {
  QWidget* window = currentWindow();
  if (!window || QApplication::activePopupWidget()) return window;
  QList<QWidget*> besides;
  for (QWidget* w : TopLevelWindows())
    if (w != window && w->isVisible() && !w->objectName().isEmpty() && !qobject_cast<ContentScreen*>(w) &&
        !qobject_cast<QDialog*>(w) && w != program_->ctx.screens.form0)
      besides << w;
  if (!besides.isEmpty() && pick(4) == 0) return besides[pick(static_cast<int>(besides.size()))];
  return window;
}

void Soak::act(int step) {
  QWidget* window = actionWindow();
  if (!window) return;
  const int kind = pick(100);
  ++visited_[window->objectName().isEmpty() ? QString(window->metaObject()->className()) : window->objectName()];
  last_.push_back(QStringLiteral("%1: in %2").arg(step).arg(Describe(window)));
  if (trace_) std::fprintf(stderr, "%s\n", qPrintable(last_.back()));
  while (last_.size() > 20) last_.pop_front();
  if (kind < 30)
    clickAnywhere(window);
  else if (kind < 60)
    clickControl(window);
  else if (kind < 84)
    pressKey(window);
  else if (kind < 94)
    tickTimer();
  else if (kind < 95) {
    // The window's close button, as the title bar sends it.
    log(QStringLiteral("  close %1").arg(Describe(window)));
    window->close();
  } else {
    const int ms = pick(250);
    log(QStringLiteral("  wait %1 ms").arg(ms));
    QTest::qWait(ms);
  }
}

void Soak::clickAnywhere(QWidget* window) {
  const QPoint at(pick(std::max(1, window->width())), pick(std::max(1, window->height())));
  QWidget* target = window->childAt(at);
  if (!target) target = window;
  const QPoint local = target->mapFrom(window, at);
  const int how = pick(10);
  log(QStringLiteral("  %1 at (%2, %3) on %4")
          .arg(how == 0 ? "double-click" : how == 1 ? "right click" : how == 2 ? "move" : "click")
          .arg(at.x()).arg(at.y()).arg(Describe(target)));
  if (how == 0)
    QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, local);
  else if (how == 1)
    QTest::mouseClick(target, Qt::RightButton, Qt::NoModifier, local);
  else if (how == 2)
    QTest::mouseMove(target, local);
  else
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
}

void Soak::clickControl(QWidget* window) {
  // Controls by type: whatever kinds the shown window has.
  QList<QList<QWidget*>> kinds;
  auto collect = [&](auto* typeTag) {
    using Type = std::remove_pointer_t<decltype(typeTag)>;
    QList<QWidget*> found;
    for (Type* w : window->findChildren<Type*>())
      if (w->isVisible()) found << w;
    if (!found.isEmpty()) kinds << found;
  };
  collect(static_cast<QAbstractButton*>(nullptr));
  collect(static_cast<QLabel*>(nullptr));
  collect(static_cast<QAbstractItemView*>(nullptr));
  collect(static_cast<QComboBox*>(nullptr));
  collect(static_cast<QLineEdit*>(nullptr));
  collect(static_cast<QAbstractSlider*>(nullptr));
  collect(static_cast<QTabBar*>(nullptr));
  if (kinds.isEmpty()) return clickAnywhere(window);
  QWidget* control = nullptr;
  if (pick(2) == 0) {
    const QList<QWidget*>& controls = kinds[pick(static_cast<int>(kinds.size()))];
    control = controls[pick(static_cast<int>(controls.size()))];
  } else {
    // Half the time one of the controls clicked least so far: a panel that has just opened gets its
    // buttons tried soon, so the soak goes deeper than the first controls of each screen.
    QList<QWidget*> least;
    int fewest = INT_MAX;
    for (const QList<QWidget*>& controls : kinds)
      for (QWidget* w : controls) {
        const int n = chosen_.value(ChoiceKey(w));
        if (n < fewest) {
          least.clear();
          fewest = n;
        }
        if (n == fewest) least << w;
      }
    control = least[pick(static_cast<int>(least.size()))];
  }
  ++chosen_[ChoiceKey(control)];
  if (auto* view = qobject_cast<QAbstractItemView*>(control)) control = view->viewport();
  const QPoint at(pick(std::max(1, control->width())), pick(std::max(1, control->height())));
  if (auto* field = qobject_cast<QLineEdit*>(control); field && pick(2) == 0) {
    const QString text = QStringLiteral("ab%1").arg(pick(100));
    log(QStringLiteral("  type '%1' into %2").arg(text, Describe(control)));
    QTest::keyClicks(field, text);
    return;
  }
  const bool twice = pick(8) == 0;
  log(QStringLiteral("  %1 %2 at (%3, %4)").arg(twice ? "double-click" : "click", Describe(control)).arg(at.x()).arg(at.y()));
  if (twice)
    QTest::mouseDClick(control, Qt::LeftButton, Qt::NoModifier, at);
  else
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
}

void Soak::pressKey(QWidget* window) {
  static const Qt::Key keys[] = {Qt::Key_Left,  Qt::Key_Right,    Qt::Key_Up,       Qt::Key_Down, Qt::Key_Return,
                                 Qt::Key_Enter, Qt::Key_Escape,   Qt::Key_Tab,      Qt::Key_Backtab, Qt::Key_Space,
                                 Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,    Qt::Key_End,  Qt::Key_Backspace};
  QWidget* target = QApplication::focusWidget();
  if (!target || target->window() != window) target = window;
  const int choice = pick(static_cast<int>(std::size(keys)) + 10);
  if (choice < static_cast<int>(std::size(keys))) {
    const Qt::Key key = keys[choice];
    log(QStringLiteral("  key %1 to %2").arg(QKeySequence(key).toString(), Describe(target)));
    QTest::keyClick(target, key);
  } else {
    const char letter = static_cast<char>('a' + pick(26));
    log(QStringLiteral("  key '%1' to %2").arg(QChar(letter)).arg(Describe(target)));
    QTest::keyClick(target, letter);
  }
}

void Soak::tickTimer() {
  // The animations run on timers: firing one now plays them at the soak's pace instead of the clock's.
  // Mostly a timer of a shown window (a door opening, a blinking map), now and then one that a hidden
  // screen left running.
  const QList<QPointer<QTimer>> running = RunningTimers(pick(4) > 0);
  if (running.isEmpty()) {
    log("  no timer running");
    return;
  }
  const QPointer<QTimer> timer = running[pick(static_cast<int>(running.size()))];
  // A burst of ticks lets an animation run to its end now and then.
  const int ticks = 1 + pick(40);
  log(QStringLiteral("  tick timer %1 of %2 up to %3 times")
          .arg(TimerName(timer), Describe(qobject_cast<QWidget*>(timer->parent())))
          .arg(ticks));
  Tick(timer, ticks);
}

// Between two actions of a user time passes: each running timer of a shown window ticks now and then, so
// that a door opens or a list scrolls on while the soak goes on acting.
void Soak::timePasses() {
  for (const QPointer<QTimer>& timer : RunningTimers(true)) {
    const int ticks = pick(4);
    if (ticks == 0 || !timer) continue;
    log(QStringLiteral("  tick %1 %2 times").arg(TimerName(timer)).arg(ticks));
    Tick(timer, ticks);
  }
}

// Adds a line to the action being done (an action is its step line and what followed from it).
void Soak::log(const QString& line) {
  digest_ = digest_ * 31 + qHash(line);
  if (last_.empty()) last_.emplace_back();
  last_.back() += "\n" + line;
  if (trace_) std::fprintf(stderr, "%s\n", qPrintable(line));
  g_crashReport = report("the program crashed").toStdString() + "\n";
}

QString Soak::report(const QString& problem) const {
  QStringList lines{QStringLiteral("soak: %1 (seed %2; run again with BRUJULA_SOAK_SEED=%2)").arg(problem).arg(seed_),
                    QStringLiteral("the last actions:")};
  for (const QString& a : last_) lines << a;
  return lines.join('\n');
}

void Soak::closeStrayModals() {
  if (QWidget* modal = QApplication::activeModalWidget()) {
    strays_ << Describe(modal);
    modal->close();
  }
}

int main(int argc, char** argv) {
  // A long soak runs for longer than the five minutes Qt Test allows a test function.
  if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) qputenv("QTEST_FUNCTION_TIMEOUT", "36000000");
  // Nothing the program keeps in a hash may change its order from run to run.
  QHashSeed::setDeterministicGlobalSeed();
  QApplication app(argc, argv);
  // Qt ignores a combo box popup's release for the double-click interval after it opens, by the clock:
  // with no interval nothing Qt does depends on how fast the machine runs the soak.
  QApplication::setDoubleClickInterval(0);
  QTEST_SET_MAIN_SOURCE_PATH
  Soak soak;
  return QTest::qExec(&soak, argc, argv);
}

#include "test_soak.moc"
