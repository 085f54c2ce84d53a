#include "app/AppWindow.h"
#include "app/Startup.h"
#include "ui/Theme.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (Startup::NoDisplay()) {
        std::fprintf(stderr, "%s\n", Startup::NoDisplayText());
        return 1;
    }
    GuardedApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Pelorama"));
    QCoreApplication::setApplicationName(QStringLiteral("Pelorama"));
    Startup::RouteLogToQt();
    Theme::Apply(app);

    AppWindow window({Startup::DataFolder(), true});
    window.resize(Startup::WindowSize(AppWindow::DEFAULT_SIZE));
    window.show();
    Startup::ScreenshotAndQuitIfAsked(&window);
    return app.exec();
}
