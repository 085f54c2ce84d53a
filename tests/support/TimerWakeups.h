// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <map>
#include <string>

// The timer events the app's thread wakes up for while its event loop waits with nothing to
// do: every tick of a QTimer, step of an animation or single shot is one. The wait's own end is
// not counted. `sources` names what woke it ("FrameLoop×3 QSingleShotTimer×1"), for a failure
// message.
struct TimerWakeups {
    int count = 0;
    std::string sources;

    // Lets the event loop run for `ms` milliseconds, counting.
    static TimerWakeups During(int ms) {
        Counter counter;
        QEventLoop loop;
        QTimer end;
        end.setSingleShot(true);
        counter.ignored = &end;
        QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
        QCoreApplication::instance()->installEventFilter(&counter);
        end.start(ms);
        loop.exec();
        QCoreApplication::instance()->removeEventFilter(&counter);
        TimerWakeups result;
        for (const auto& [name, n] : counter.byReceiver) {
            result.count += n;
            result.sources += (result.sources.empty() ? "" : " ") + name + "×" + std::to_string(n);
        }
        return result;
    }

private:
    class Counter : public QObject {
    public:
        const QObject* ignored = nullptr;
        std::map<std::string, int> byReceiver;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Timer && watched != ignored) {
                // The receiver's parent names the owner of a bare QTimer.
                const QObject* owner = watched->parent() ? watched->parent() : watched;
                ++byReceiver[std::string(watched->metaObject()->className()) + "(" +
                             owner->objectName().toStdString() + ")"];
            }
            return false;
        }
    };
};
