// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "core/DataFolderMove.h"
#include "core/Log.h"
#include "ui/FrameLoop.h"

#include <QDir>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <exception>
#include <filesystem>

// Sets up what the program needs around its window: identity, data folder, log route, display
// check, window size, screenshot switch and an application class that contains exceptions. Several
// of these are steered by environment variables, where an empty value counts as unset. NoDisplay
// needs no application object, so main can call it before building one.
Q_LOGGING_CATEGORY(peloramaLog, "pelorama")

namespace Startup {

// Must run before a default QSettings is made, since that finds its file by these names.
void Identify() {
    QCoreApplication::setOrganizationName(QStringLiteral("Pelorama"));
    QCoreApplication::setApplicationName(QStringLiteral("Pelorama"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELORAMA_VERSION));
}

std::string DataFolder() {
    QString folder = qEnvironmentVariable("PELORAMA_DATA_DIR");
    if (folder.isEmpty()) {
        // The folder was once named after the organisation and the app, both "Pelorama".
        const std::filesystem::path share =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
        folder = QString::fromStdString(
            DataFolderMove::Settle(share / "Pelorama" / "Pelorama", share / "pelorama", share / "Pelorama").string());
    }
    QDir().mkpath(folder);
    // Drops a trailing slash, so callers can append "/name" to the result.
    return QDir::cleanPath(folder).toStdString();
}

void RouteLogToQt() {
    Log::SetSink([](Log::Level level, const std::string& line) {
        // The line is passed as an argument, so a percent sign in a path is not read as a format.
        if (level == Log::Level::Error)
            qCCritical(peloramaLog, "%s", line.c_str());
        else
            qCInfo(peloramaLog, "%s", line.c_str());
    });
}

bool NoDisplay() {
    auto unset = [](const char* name) {
        const char* value = std::getenv(name);
        return !value || !*value;
    };
    // Asking for a platform such as offscreen is enough, even with no display set.
    return unset("QT_QPA_PLATFORM") && unset("DISPLAY") && unset("WAYLAND_DISPLAY");
}

const char* NoDisplayText() {
    return "No display to open the Pelorama window on: run it under a virtual display with "
           "'xvfb-run -a pelorama' (or set QT_QPA_PLATFORM=offscreen).";
}

bool ScreenshotAndQuitIfAsked(QWidget* window, FrameLoop& frames, std::function<void()> quit) {
    const QString path = qEnvironmentVariable("PELORAMA_SCREENSHOT_AND_QUIT");
    if (path.isEmpty()) return false;
    frames.AtEndOfFrame(window, [window, path, quit] {
        const bool saved = window->grab().save(path, "PNG");
        if (saved)
            Log::Info("Screenshot saved [" + path.toStdString() + "]");
        else
            Log::Error("Cannot write the screenshot [" + path.toStdString() + "]");
        // Queued so that the frame finishes first; quitting goes the way the menu's quit goes.
        QTimer::singleShot(0, qApp, [saved, quit] {
            // A failed save skips quit even when one is given, so that exit code 1 reaches the
            // caller.
            if (saved && quit)
                quit();
            else
                QCoreApplication::exit(saved ? 0 : 1);
        });
    });
    return true;
}

QSize WindowSize(QSize fallback) {
    const QStringList parts = qEnvironmentVariable("PELORAMA_WINDOW_SIZE").split('x');
    // "1280x800" gives two parts; "1280" gives one and falls back, and "0x800" fails the check for
    // positive sizes below.
    if (parts.size() != 2) return fallback;
    bool okW = false, okH = false;
    const int w = parts[0].toInt(&okW), h = parts[1].toInt(&okH);
    return okW && okH && w > 0 && h > 0 ? QSize(w, h) : fallback;
}

}  // namespace Startup

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

// Exceptions must not travel through Qt's event loop, so they stop here; the event is then
// reported as not handled.
bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        Log::Error(std::string("Unhandled error in an event handler: ") + e.what());
    } catch (...) {
        Log::Error("Unhandled error in an event handler: unknown exception");
    }
    return false;
}
