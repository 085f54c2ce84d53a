// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QString>
#include <functional>
#include <string>

class FrameLoop;
class QWidget;

// What main() needs around the window: the data folder, the log route, the guarded event
// loop and the screenshot switch.
namespace Startup {

// The app's name (its settings file's place) and version (the project's, from the build).
void Identify();

// PELORAMA_DATA_DIR when set, else "pelorama" in the platform's data folder
// (~/.local/share/pelorama), where an old "Pelorama/Pelorama" folder is moved once; created
// when missing.
std::string DataFolder();

// Core's log lines go to Qt's logging (category "pelorama"): info and critical.
void RouteLogToQt();

// True when there is no display to open a window on and no platform was asked for: the
// caller prints NoDisplayText() and exits instead of letting Qt abort.
bool NoDisplay();
const char* NoDisplayText();

// PELORAMA_SCREENSHOT_AND_QUIT=path: once the first frame of `frames` has run, grabs `window`
// to the PNG at path and quits: through `quit` when given (the way the menu's quit goes), else
// with exit code 0; exit code 1 when the file could not be written. Returns whether the switch
// is set.
bool ScreenshotAndQuitIfAsked(QWidget* window, FrameLoop& frames, std::function<void()> quit = {});

// PELORAMA_WINDOW_SIZE=WIDTHxHEIGHT (e.g. 1280x800 for a landscape tablet); invalid or missing:
// `fallback`.
QSize WindowSize(QSize fallback);

}  // namespace Startup

// The last net under the boundary guard: an exception escaping any event handler is logged
// and the event loop goes on.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
