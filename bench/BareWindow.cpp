// The floor of the start-up benchmark: a bare Qt Widgets window of the app's size, with the
// app's style and style sheet, that like the app under PELORAMA_SCREENSHOT_AND_QUIT grabs its
// first frame to a PNG and quits.
// Usage: bare_window <png path>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QStyleFactory>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
    QFile sheet(QStringLiteral(":/pelorama/theme.qss"));
    if (!sheet.open(QIODevice::ReadOnly | QIODevice::Text)) return 3;
    app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    QLabel window(QStringLiteral("Pelorama"));
    window.resize(430, 900);  // the app window's default size
    window.show();
    QTimer::singleShot(0, &window, [&] { QCoreApplication::exit(window.grab().save(path, "PNG") ? 0 : 1); });
    return app.exec();
}
