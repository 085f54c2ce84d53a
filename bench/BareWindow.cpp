// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up benchmark: a bare Qt Widgets window of the app's size, with the
// app's style and style sheet, that like the app under PELORAMA_SCREENSHOT_AND_QUIT grabs its
// first frame to a PNG and quits. With --rss it then prints its resident memory
// ("rss_kb=N"), the floor of the memory figures.
// Usage: bare_window <png path> [--rss]
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QStyleFactory>
#include <QTimer>
#include <cstring>

#include "Rss.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool rss = argc == 3 && std::strcmp(argv[2], "--rss") == 0;
    if (argc != 2 && !rss) return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
    QFile sheet(QStringLiteral(":/pelorama/theme.qss"));
    if (!sheet.open(QIODevice::ReadOnly | QIODevice::Text)) return 3;
    app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    QLabel window(QStringLiteral("Pelorama"));
    window.resize(430, 900);  // the app window's default size
    window.show();
    QTimer::singleShot(0, &window, [&] {
        const bool saved = window.grab().save(path, "PNG");
        if (rss) std::printf("rss_kb=%ld\n", ResidentKb());
        QCoreApplication::exit(saved ? 0 : 1);
    });
    return app.exec();
}
