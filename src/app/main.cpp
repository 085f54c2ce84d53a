// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AlreadyOpenWindow.h"
#include "app/AppIcon.h"
#include "app/AppWindow.h"
#include "app/FolderLock.h"
#include "app/Startup.h"
#include "screens/SceneManager.h"
#include "core/Log.h"
#include "ui/ColorScheme.h"
#include "ui/FrameLoop.h"
#include "ui/Language.h"
#include "ui/Theme.h"

#include <QDBusConnection>
#include <QSettings>

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

constexpr const char* USAGE = "usage: pelorama [--help] [--version]";

constexpr const char* HELP =
    "usage: pelorama [--help] [--version]\n"
    "\n"
    "Opens the Pelorama window: prepare a tabletop cycling race, keep its clock and turns on race\n"
    "day, record sprints, mountain tops and finish groups, and share the classifications.\n"
    "\n"
    "  -h, --help   show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "Qt's own options (-platform NAME, -style NAME, -reverse, ...) are passed on to Qt.\n"
    "PELORAMA_DATA_DIR names another data folder. See also pelorama-save(1), pelorama-replay(1),\n"
    "pelorama-convert(1).\n";

// The options QGuiApplication and QApplication take out of the command line themselves; they
// are accepted here so that a Qt user's habits keep working, and left for Qt to read.
const char* const QT_VALUE_OPTIONS[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                        "qwindowicon", "qwindowtitle", "style", "stylesheet", "session", "display",
                                        "geometry", "qmljsdebugger"};
const char* const QT_FLAG_OPTIONS[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The exit status when the command line is all there is to do (help, version, a usage error);
// nothing when the app is to start. Read before any window or display is touched. Tells
// whether Qt's -platform option names the platform to open on.
std::optional<int> HandleCommandLine(int argc, char** argv, bool& platformGiven) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({help, version});
    for (const char* name : QT_VALUE_OPTIONS) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QT_FLAG_OPTIONS) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    const bool parsed = parser.parse(arguments);
    platformGiven = parser.isSet(QStringLiteral("platform"));
    if (parser.isSet(help)) {
        std::fputs(HELP, stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (parser.isSet(version)) {
        std::printf("pelorama %s\n", PELORAMA_VERSION);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    QString problem;
    if (!parsed) {
        const QStringList unknown = parser.unknownOptionNames();
        problem = unknown.isEmpty() ? parser.errorText()
                                    : QStringLiteral("unknown option %1%2")
                                          .arg(unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"),
                                               unknown.first());
    } else if (!parser.positionalArguments().isEmpty()) {
        problem = QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first());
    }
    if (problem.isEmpty()) return std::nullopt;
    std::fprintf(stderr, "pelorama: %s (%s)\n", qPrintable(problem), USAGE);
    return 2;
}

}  // namespace

// A display that is named but cannot be reached makes Qt abort with a page of plugin advice;
// say the one line that helps instead.
static void ExplainUnreachableDisplay(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        std::fprintf(stderr, "%s\n", Startup::NoDisplayText());
        std::_Exit(1);
    }
    if (type != QtFatalMsg && (text.contains(QLatin1String("could not connect to display")) ||
                                 text.contains(QLatin1String("platform plugin"))))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, QMessageLogContext(), text)));
}

int main(int argc, char** argv) {
    bool platformGiven = false;
    if (const std::optional<int> status = HandleCommandLine(argc, argv, platformGiven)) return *status;
    if (!platformGiven && Startup::NoDisplay()) {
        std::fprintf(stderr, "%s\n", Startup::NoDisplayText());
        return 1;
    }
    const QtMessageHandler defaultHandler = qInstallMessageHandler(ExplainUnreachableDisplay);
    GuardedApplication app(argc, argv);
    qInstallMessageHandler(defaultHandler);
    Startup::Identify();
    // Lets a shell match the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PELORAMA_APP_ID));
    QApplication::setWindowIcon(AppIcon::Make());
    Startup::RouteLogToQt();
    Theme::Apply(app);
    // Light or dark as the player chose, or as the desktop says.
    const QString settings = QSettings().fileName();
    auto* scheme = new ColorScheme(QDBusConnection::sessionBus(), ColorScheme::StoredChoice(settings), &app);
    scheme->SetSettingsFile(settings);
    Theme::Follow(app, scheme);
    // The texts in the player's language, or the system's, before the first window is built.
    auto* language = new Language(Language::StoredChoice(settings), &app);
    language->SetSettingsFile(settings);

    const std::string dataFolder = Startup::DataFolder();
    // Held until main returns: the app's whole life.
    FolderLock lock(dataFolder);
    const FolderLock::Outcome outcome = lock.Acquire();
    if (outcome == FolderLock::Outcome::HeldElsewhere) {
        const bool broughtForward = lock.AskHolderToShow();
        Log::Info(std::string("The data folder is in use by another window [") + dataFolder + "]" +
                  (broughtForward ? ": it was brought forward" : ": it did not answer"));
        AlreadyOpenWindow notice(FolderLock::AlreadyOpenText(dataFolder, broughtForward));
        notice.resize(Startup::WindowSize(AppWindow::DEFAULT_SIZE));
        notice.show();
        FrameLoop frames;
        Startup::ScreenshotAndQuitIfAsked(&notice, frames);
        return app.exec();
    }

    AppWindow::Options options{dataFolder, true};
    options.ownsFolder = outcome == FolderLock::Outcome::Held;
    options.colorScheme = scheme;
    options.language = language;
    AppWindow window(options);
    window.resize(Startup::WindowSize(AppWindow::DEFAULT_SIZE));
    window.show();
    lock.Listen([&window] {
        window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window.show();
        window.raise();
        window.activateWindow();
    });
    Startup::ScreenshotAndQuitIfAsked(&window, window.frameLoop(), [&window] {
        if (SceneManager* scenes = window.sceneManager()) scenes->ExitApp();
    });
    return app.exec();
}
