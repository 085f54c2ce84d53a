// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QOrientationSensor;
class QScreen;
class QWidget;

// The device's physical orientations, as the orientation sensor reports them.
enum class DeviceOrientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,   // turned counter-clockwise: the top of the device points left
    LandscapeRight,  // turned clockwise: the top of the device points right
    FaceUp,
    FaceDown,
};

// The name written to the log when a grid switches fit type ("Portrait", "LandscapeLeft", ...).
const char* DeviceOrientationName(DeviceOrientation orientation);

// The seam between the layout components and the screen and sensors they adapt to. Sizes and
// rectangles are in pixels with Qt's top-left origin. Emits `Changed` whenever any reading may
// have changed; listeners compare with what they saw last and refit only on a real change.
class Device : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Device() override;

    virtual QSize ScreenSize() const = 0;
    virtual QRect SafeArea() const = 0;
    virtual Qt::ScreenOrientation ScreenOrientation() const = 0;
    virtual DeviceOrientation GetDeviceOrientation() const = 0;

signals:
    void changed();
};

// The real device: the screen from QScreen, the physical orientation from QOrientationSensor
// where a real sensor exists. With a host window (a phone-sized window on a desktop), the window
// stands for the screen: its size is the screen size, its shape the screen orientation, and all
// of it is safe unless it fills the screen (then the screen's status bar and notches are not).
// Without a sensor, the physical orientation follows the screen orientation.
class QtDevice : public Device {
    Q_OBJECT
public:
    explicit QtDevice(QWidget* hostWindow = nullptr, QObject* parent = nullptr);
    ~QtDevice() override;

    QSize ScreenSize() const override;
    QRect SafeArea() const override;
    Qt::ScreenOrientation ScreenOrientation() const override;
    DeviceOrientation GetDeviceOrientation() const override;

    bool HasOrientationSensor() const { return m_sensor != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScreen* Screen() const;
    void WatchScreen(QScreen* screen);

    QPointer<QWidget> m_hostWindow;
    QPointer<QScreen> m_screen;
    QOrientationSensor* m_sensor = nullptr;
};

// A device whose readings a test (or a demo) sets by hand; every setter emits Changed.
class FakeDevice : public Device {
    Q_OBJECT
public:
    explicit FakeDevice(QSize screenSize = {1080, 1920}, QObject* parent = nullptr);

    QSize ScreenSize() const override { return m_screenSize; }
    QRect SafeArea() const override { return m_safeArea; }
    Qt::ScreenOrientation ScreenOrientation() const override { return m_screenOrientation; }
    DeviceOrientation GetDeviceOrientation() const override { return m_deviceOrientation; }

    void SetScreenSize(QSize size);
    void SetSafeArea(QRect area);
    void SetScreenOrientation(Qt::ScreenOrientation orientation);
    void SetDeviceOrientation(DeviceOrientation orientation);
    // Turns the device the way a phone turns: screen size swapped, safe area reset to the whole
    // screen, screen and physical orientation both set. One Changed for the whole turn.
    void Turn(DeviceOrientation orientation);

private:
    QSize m_screenSize;
    QRect m_safeArea;
    Qt::ScreenOrientation m_screenOrientation = Qt::PortraitOrientation;
    DeviceOrientation m_deviceOrientation = DeviceOrientation::Portrait;
};
