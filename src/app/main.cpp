#include "app/AppWindow.h"
#include "app/Startup.h"
#include "ui/Theme.h"

#include <cstdio>
#include <cstdlib>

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
    if (Startup::NoDisplay()) {
        std::fprintf(stderr, "%s\n", Startup::NoDisplayText());
        return 1;
    }
    const QtMessageHandler defaultHandler = qInstallMessageHandler(ExplainUnreachableDisplay);
    GuardedApplication app(argc, argv);
    qInstallMessageHandler(defaultHandler);
    QCoreApplication::setOrganizationName(QStringLiteral("Pelorama"));
    QCoreApplication::setApplicationName(QStringLiteral("Pelorama"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELORAMA_VERSION));
    // Lets a shell match the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PELORAMA_APP_ID));
    Startup::RouteLogToQt();
    Theme::Apply(app);

    AppWindow window({Startup::DataFolder(), true});
    window.resize(Startup::WindowSize(AppWindow::DEFAULT_SIZE));
    window.show();
    Startup::ScreenshotAndQuitIfAsked(&window);
    return app.exec();
}
