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
    std::optional<Jersey> Shown() const { return m_jersey; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<Jersey> m_jersey;
    QColor m_teamColor;
};
