// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

// Runs configured actions each time its widget is shown (`EnableEvent`) or hidden
// (`DisableEvent`), including when a parent shows or hides it.
class EnableEvents : public QObject {
    Q_OBJECT
public:
    explicit EnableEvents(QWidget* object);

    std::vector<std::function<void()>> EnableEvent;
    std::vector<std::function<void()>> DisableEvent;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_object;
};
