// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// A box over the menu (about, settings): it covers the widget it is given, dims it, and closes
// on its close button, a tap beside the box, Escape or the back key.
class MenuSheet : public QWidget {
    Q_OBJECT
public:
    // `name` is the sheet's object name; the box is `name` + "Box", its heading `title`.
    MenuSheet(const QString& name, const QString& title, QWidget* parent);

    QFrame* box = nullptr;
    QLabel* heading = nullptr;
    QPushButton* closeBtn = nullptr;

    // Covers the parent and shows the box.
    void Open();
    void Close();

protected:
    // Where the sheet's own rows go, between the heading and the close button.
    QVBoxLayout* Rows() const { return m_rows; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static constexpr int MAX_WIDTH = 520;
    void Fit();

    QScrollArea* m_scroll = nullptr;
    QVBoxLayout* m_rows = nullptr;
};
