// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

#include "share/Jersey.h"

// The leader's jersey beside a row: hidden until a row is marked. The picture draws the same
// jersey (PaintJersey), so the screen and the shared card match.
class UIJerseyMark : public QWidget {
    Q_OBJECT
public:
    static constexpr int SIZE = 28;

    explicit UIJerseyMark(QWidget* parent = nullptr);

    // Shows the jersey (the team colour is used by the team jersey only).
    void Set(Jersey jersey, const QColor& teamColor = QColor());
    // Hides the mark: the row leads nothing.
    void Clear();
    // Keeps the mark over the top-right corner of `anchor` (a widget inside the mark's parent,
    // such as a rider's number badge), out of any layout, so it takes no room from the names
    // on a narrow phone.
    void PinTo(QWidget* anchor);
    std::optional<Jersey> Shown() const { return m_jersey; }
    // Moves the mark to its anchor's corner now (a hidden row gets no move events to follow).
    void Follow();

    // Paints the jersey shown at the painter's origin, as the widget paints it.
    void PaintOn(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:

    QWidget* m_anchor = nullptr;
    std::optional<Jersey> m_jersey;
    QColor m_teamColor;
};
