// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Device.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QOrientationSensor>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// A real orientation sensor exists unless the sensor framework fell back to its dummy backend.
bool HasRealSensor() {
    // Both lookups must succeed: an accelerometer that is not the dummy, and a default orientation
    // sensor. An empty identifier means that none is registered.
    const QByteArray accelerometer = QSensor::defaultSensorForType(QByteArray("QAccelerometer"));
    if (accelerometer.isEmpty() || accelerometer == "dummy.accelerometer") return false;
    return !QSensor::defaultSensorForType(QOrientationSensor::sensorType).isEmpty();
}

// Pairs each screen orientation with one device orientation; FakeDevice::Turn uses the same pairs
// the other way round, so the two must change together. PrimaryOrientation names no direction and
// gives Unknown.
DeviceOrientation FromScreen(Qt::ScreenOrientation orientation) {
    switch (orientation) {
    case Qt::PortraitOrientation: return DeviceOrientation::Portrait;
    case Qt::InvertedPortraitOrientation: return DeviceOrientation::PortraitUpsideDown;
    case Qt::LandscapeOrientation: return DeviceOrientation::LandscapeLeft;
    case Qt::InvertedLandscapeOrientation: return DeviceOrientation::LandscapeRight;
    case Qt::PrimaryOrientation: break;
    }
    return DeviceOrientation::Unknown;
}

// Unlike a screen, a sensor can also report a device lying flat, hence the two extra results.
DeviceOrientation FromReading(QOrientationReading::Orientation orientation) {
    switch (orientation) {
    case QOrientationReading::TopUp: return DeviceOrientation::Portrait;
    case QOrientationReading::TopDown: return DeviceOrientation::PortraitUpsideDown;
    case QOrientationReading::RightUp: return DeviceOrientation::LandscapeLeft;
    case QOrientationReading::LeftUp: return DeviceOrientation::LandscapeRight;
    case QOrientationReading::FaceUp: return DeviceOrientation::FaceUp;
    case QOrientationReading::FaceDown: return DeviceOrientation::FaceDown;
    case QOrientationReading::Undefined: break;
    }
    return DeviceOrientation::Unknown;
}

}  // namespace

const char* DeviceOrientationName(DeviceOrientation orientation) {
    switch (orientation) {
    case DeviceOrientation::Unknown: return "Unknown";
    case DeviceOrientation::Portrait: return "Portrait";
    case DeviceOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
    case DeviceOrientation::LandscapeLeft: return "LandscapeLeft";
    case DeviceOrientation::LandscapeRight: return "LandscapeRight";
    case DeviceOrientation::FaceUp: return "FaceUp";
    case DeviceOrientation::FaceDown: return "FaceDown";
    }
    // Reached only by a value outside the enum. With no default in the switch, a compiler's switch
    // warnings can point out a new enumerator that has no name here.
    return "Unknown";
}

Device::~Device() = default;

QtDevice::QtDevice(QWidget* hostWindow, QObject* parent) : Device(parent), m_hostWindow(hostWindow) {
    if (m_hostWindow) m_hostWindow->installEventFilter(this);
    WatchScreen(Screen());
    if (HasRealSensor()) {
        m_sensor = new QOrientationSensor(this);
        connect(m_sensor, &QSensor::readingChanged, this, &Device::changed);
        // A sensor that will not start is dropped, because GetDeviceOrientation takes a non-null
        // m_sensor as its source and would not fall back to the window's shape.
        if (!m_sensor->start()) {
            delete m_sensor;
            m_sensor = nullptr;
        }
    }
}

QtDevice::~QtDevice() = default;

// The host window's own screen comes first, the primary one otherwise. The result can be null when
// there is no screen, so callers test it.
QScreen* QtDevice::Screen() const {
    if (m_hostWindow && m_hostWindow->screen()) return m_hostWindow->screen();
    return QGuiApplication::primaryScreen();
}

void QtDevice::WatchScreen(QScreen* screen) {
    // Connecting the same screen again would emit `changed` twice for each of its signals.
    if (m_screen == screen) return;
    // Drops the links to the screen the window has left, whose changes no longer matter here.
    if (m_screen) disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    if (!screen) return;
    connect(screen, &QScreen::orientationChanged, this, &Device::changed);
    connect(screen, &QScreen::geometryChanged, this, &Device::changed);
    connect(screen, &QScreen::availableGeometryChanged, this, &Device::changed);
}

bool QtDevice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_hostWindow) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange) emit changed();
        // Sent when the window moves to another screen; the connections follow it before listeners
        // are told.
        if (event->type() == QEvent::ScreenChangeInternal) {
            WatchScreen(Screen());
            emit changed();
        }
    }
    return Device::eventFilter(watched, event);
}

// With a host window the "screen" is that window's size, so a layout made from it fits the window
// rather than the monitor.
QSize QtDevice::ScreenSize() const {
    if (m_hostWindow) return m_hostWindow->size();
    QScreen* screen = Screen();
    return screen ? screen->size() : QSize();
}

QRect QtDevice::SafeArea() const {
    QScreen* screen = Screen();
    if (m_hostWindow) {
        const QRect whole(QPoint(0, 0), m_hostWindow->size());
        // A window that fills the screen (a phone) keeps out of the status bar and notches; a
        // window placed on a desktop is safe everywhere.
        if (!screen || !(m_hostWindow->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))) return whole;
        // Intersects in global coordinates, then shifts back to the window's own. A full-screen
        // window at (1000, 0) of 400 × 800, on a screen whose available area starts at (1000, 30)
        // and is 400 × 770, gives (0, 30) with 400 × 770.
        const QRect global(m_hostWindow->mapToGlobal(QPoint(0, 0)), m_hostWindow->size());
        const QRect safe = global.intersected(screen->availableGeometry()).translated(-global.topLeft());
        // With no overlap at all the whole window is returned, so the caller is not left with an
        // empty area.
        return safe.isEmpty() ? whole : safe;
    }
    if (!screen) return QRect();
    // Status bars and notches are outside the available geometry on the platforms that have them.
    return screen->availableGeometry().translated(-screen->geometry().topLeft());
}

Qt::ScreenOrientation QtDevice::ScreenOrientation() const {
    if (m_hostWindow) {
        const QSize size = m_hostWindow->size();
        // Judged by shape alone: a square window counts as portrait, and the inverted orientations
        // do not come from a window.
        return size.height() >= size.width() ? Qt::PortraitOrientation : Qt::LandscapeOrientation;
    }
    QScreen* screen = Screen();
    return screen ? screen->orientation() : Qt::PrimaryOrientation;
}

DeviceOrientation QtDevice::GetDeviceOrientation() const {
    if (m_sensor) {
        // A sensor that has not delivered a first reading yet has none.
        if (QOrientationReading* reading = m_sensor->reading())
            return FromReading(reading->orientation());
        // A working sensor is not mixed with the screen's answer: until its first reading the
        // result is Unknown.
        return DeviceOrientation::Unknown;
    }
    // With a host window this gives only Portrait or LandscapeLeft, following the window's shape.
    return FromScreen(ScreenOrientation());
}

FakeDevice::FakeDevice(QSize screenSize, QObject* parent)
    : Device(parent), m_screenSize(screenSize), m_safeArea(QPoint(0, 0), screenSize) {
    // Wider than tall starts in landscape, with both orientations in agreement; a square or tall
    // size keeps the members' defaults.
    if (screenSize.width() > screenSize.height()) {
        m_screenOrientation = Qt::LandscapeOrientation;
        m_deviceOrientation = DeviceOrientation::LandscapeLeft;
    }
}

// Changes the size alone: the safe area and both orientations stay as they were, and a caller that
// wants them to match sets them too or uses Turn. Like the other setters it emits even when the
// value is the same.
void FakeDevice::SetScreenSize(QSize size) {
    m_screenSize = size;
    emit changed();
}

void FakeDevice::SetSafeArea(QRect area) {
    m_safeArea = area;
    emit changed();
}

void FakeDevice::SetScreenOrientation(Qt::ScreenOrientation orientation) {
    m_screenOrientation = orientation;
    emit changed();
}

// Leaves the screen's orientation alone, so a device turned while its screen stays put can be set
// up.
void FakeDevice::SetDeviceOrientation(DeviceOrientation orientation) {
    m_deviceOrientation = orientation;
    emit changed();
}

void FakeDevice::Turn(DeviceOrientation orientation) {
    const bool landscape =
        orientation == DeviceOrientation::LandscapeLeft || orientation == DeviceOrientation::LandscapeRight;
    const bool portrait =
        orientation == DeviceOrientation::Portrait || orientation == DeviceOrientation::PortraitUpsideDown;
    // Sorting the sides makes the result independent of how the device was held: 400 × 800 turned
    // to LandscapeLeft becomes 800 × 400, and turned on to LandscapeRight it stays 800 × 400.
    const int longSide = std::max(m_screenSize.width(), m_screenSize.height());
    const int shortSide = std::min(m_screenSize.width(), m_screenSize.height());
    if (landscape) {
        m_screenSize = QSize(longSide, shortSide);
        m_screenOrientation = orientation == DeviceOrientation::LandscapeLeft ? Qt::LandscapeOrientation
                                                                              : Qt::InvertedLandscapeOrientation;
    } else if (portrait) {
        m_screenSize = QSize(shortSide, longSide);
        m_screenOrientation = orientation == DeviceOrientation::Portrait ? Qt::PortraitOrientation
                                                                         : Qt::InvertedPortraitOrientation;
    }
    // Lying flat leaves the screen as it was.
    m_safeArea = QRect(QPoint(0, 0), m_screenSize);
    // By now the safe area covers the whole screen again, even after a turn to lying flat, so a
    // custom one has to be set after Turn.
    m_deviceOrientation = orientation;
    // Emitted once, after size, safe area and orientations are all set, so a listener does not see
    // a half-turned device.
    emit changed();
}
