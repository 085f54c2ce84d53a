// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TapSettle.h"

#include <QApplication>
#include <QEvent>
#include <QInputEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {

// Drops presses that come too soon after a marked widget is shown. Watch marks the widget and
// installs one filter on the application; on Show the filter stamps a marked widget with the time
// of the last input it noted, and each later press is compared with the stamps from its target up
// to the window. The two properties named here carry that state on the widgets themselves.
constexpr const char* WATCHED = "tapSettleWatched";
constexpr const char* SHOWN_AT = "tapSettleShownAt";

// One filter on the application sees every input event before any widget does.
class Filter : public QObject {
public:
    explicit Filter(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            if (m_haveInput && watched->property(WATCHED).toBool())
                watched->setProperty(SHOWN_AT, QVariant::fromValue<qulonglong>(m_lastInput));
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            // Only events from the window system are judged; those the program sends itself pass
            // through.
            if (event->spontaneous()) return Press(watched, static_cast<QInputEvent*>(event));
            break;
        case QEvent::MouseMove:
        case QEvent::TouchUpdate:
            // The moves of a dropped press go with it, so no widget sees a drag without its press.
            if (m_dropping && event->spontaneous()) return true;
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            if (event->spontaneous()) return Release(static_cast<QInputEvent*>(event));
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool Press(QObject* watched, QInputEvent* event) {
        const quint64 at = event->timestamp();
        // Each press decides afresh, so a release that never came cannot keep taps dropped.
        m_dropping = Settling(qobject_cast<QWidget*>(watched), at);
        if (!m_dropping) {
            Seen(at);
            return false;
        }
        // An accepted touch is not turned into mouse presses for the control beneath.
        event->accept();
        return true;
    }

    bool Release(QInputEvent* event) {
        // Noted before the widget gets the release, so a panel opened by that click is stamped
        // with this very time.
        Seen(event->timestamp());
        if (!m_dropping) return false;
        // With two mouse buttons down, dropping goes on until the last one is up; the end of a
        // touch stops it at once.
        const bool lastButton =
            event->type() != QEvent::MouseButtonRelease || !static_cast<QMouseEvent*>(event)->buttons();
        if (lastButton) m_dropping = false;
        return true;
    }

    void Seen(quint64 at) {
        m_lastInput = at;
        m_haveInput = true;
    }

    static bool Settling(const QWidget* target, quint64 at) {
        for (const QWidget* w = target; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
            const QVariant shown = w->property(SHOWN_AT);
            if (!shown.isValid()) continue;
            const quint64 shownAt = shown.toULongLong();
            // With a stamp of 1000, presses from 1000 to 1299 are dropped and one at 1300 passes.
            // An expired stamp does not end the walk, since a parent may have been shown later.
            if (at >= shownAt && at - shownAt < static_cast<quint64>(TapSettle::SETTLE_MS)) return true;
        }
        return false;
    }

    quint64 m_lastInput = 0;
    bool m_haveInput = false;
    bool m_dropping = false;
};

}  // namespace

namespace TapSettle {

void Watch(QWidget* panel) {
    // The application owns the filter; the QPointer turns null when it goes, and the next Watch
    // installs a new one.
    static QPointer<Filter> filter;
    if (!filter && qApp) {
        filter = new Filter(qApp);
        qApp->installEventFilter(filter);
    }
    panel->setProperty(WATCHED, true);
}

}  // namespace TapSettle
