// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScreenshotHandler.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include "core/Log.h"

namespace {

// Renders a widget into an image and saves it as a PNG, either on request or once after
// construction. A request sets a flag, schedules a repaint and queues OnPostRender, which needs a
// running event loop; the second class queues its capture from its constructor. Both write through
// SaveCapture, and both fall back to the executable's folder when no directory is set.
QString InstallDirectory(const QString& directory) {
    return directory.isEmpty() ? QCoreApplication::applicationDirPath() : directory;
}

}  // namespace

ScreenshotHandler::ScreenshotHandler(QWidget* cameraWidget, QObject* parent)
    : QObject(parent ? parent : cameraWidget), camera(cameraWidget) {}

QString ScreenshotHandler::FilePath() const { return InstallDirectory(directory) + "/screenshot.png"; }

void ScreenshotHandler::TakeScreenshot() {
    if (!camera) return;
    takeScreenShotOnNextFrame = true;
    camera->update();
    QMetaObject::invokeMethod(this, &ScreenshotHandler::OnPostRender, Qt::QueuedConnection);
}

void ScreenshotHandler::OnPostRender() {
    // Two requests made before the event loop runs queue two calls; the first clears the flag, so
    // the second returns here and one file is written.
    if (!takeScreenShotOnNextFrame || !camera) return;
    takeScreenShotOnNextFrame = false;
    // Both sides must be positive: 800 x 0 falls back to the widget's own size.
    const QSize size = width > 0 && height > 0 ? QSize(width, height) : camera->size();
    QString error;
    if (SaveCapture(camera, size, FilePath(), &error))
        Log::Info("Screenshot Saved!");
    else
        Log::Error("Screenshot not saved [" + FilePath().toStdString() + "]: " + error.toStdString());
}

bool ScreenshotHandler::SaveCapture(QWidget* source, QSize size, const QString& path, QString* error) {
    if (!source || size.isEmpty()) {
        if (error) *error = "nothing to capture";
        return false;
    }
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; whatever the widget leaves unpainted stays transparent.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Each axis scales on its own: a 400 x 300 widget saved at 800 x 300 is stretched to twice
        // its width. qMax keeps a widget of zero size from dividing by zero.
        painter.scale(double(size.width()) / qMax(1, source->width()), double(size.height()) / qMax(1, source->height()));
        source->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    QSaveFile file(path);
    // QSaveFile replaces the target only in commit(), so a failed open or encode leaves an earlier
    // screenshot as it was.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

ScreenshotHandlerTwo::ScreenshotHandlerTwo(QWidget* window, QString directory)
    : QObject(window), m_window(window), m_directory(std::move(directory)) {
    // After the frame in which the window is created has been drawn.
    QMetaObject::invokeMethod(this, &ScreenshotHandlerTwo::Capture, Qt::QueuedConnection);
}

QString ScreenshotHandlerTwo::FilePath() const { return InstallDirectory(m_directory) + "/screenshot2.png"; }

void ScreenshotHandlerTwo::Capture() {
    if (!m_window) return;
    QString error;
    if (!ScreenshotHandler::SaveCapture(m_window, m_window->size(), FilePath(), &error))
        Log::Error("Screenshot not saved [" + FilePath().toStdString() + "]: " + error.toStdString());
}
