// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

// Captures a widget (the "camera": what it shows, children included) into
// <directory>/screenshot.png, after the next frame, at `width` × `height` pixels (the widget's
// own size when either is 0). The file is replaced whole; "Screenshot Saved!" is logged once it
// is written.
class ScreenshotHandler : public QObject {
    Q_OBJECT
public:
    explicit ScreenshotHandler(QWidget* camera, QObject* parent = nullptr);

    int width = 0;
    int height = 0;
    QPointer<QWidget> camera;
    bool takeScreenShotOnNextFrame = false;
    // The application's install data directory unless set.
    QString directory;

    void TakeScreenshot();
    // Runs after the camera's next frame; writes the capture when one was asked for.
    void OnPostRender();

    QString FilePath() const;

    // Renders `source` into an image of `size` and writes it as PNG to `path`, replacing any
    // earlier file. False with a reason in `error` when it cannot be written.
    static bool SaveCapture(QWidget* source, QSize size, const QString& path, QString* error);
};

// Captures the window once, just after it is created and first drawn, into
// <directory>/screenshot2.png.
class ScreenshotHandlerTwo : public QObject {
    Q_OBJECT
public:
    explicit ScreenshotHandlerTwo(QWidget* window, QString directory = {});

    QString FilePath() const;

private:
    void Capture();

    QPointer<QWidget> m_window;
    QString m_directory;
};
