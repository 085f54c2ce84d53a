// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <string>

class QLabel;
class QPushButton;

// One row of the saved-games list: the file's key on a button that loads the game, a line
// about the save (kind and time), and a separate button that deletes the file. The two buttons
// sit side by side, so a tap on one never reaches the other.
class UISession : public QWidget {
    Q_OBJECT
public:
    static constexpr int HEIGHT = 76;

    explicit UISession(QWidget* parent = nullptr);

    // The key of the listed file: its name without its last extension.
    std::string key;
    QLabel* id = nullptr;
    QLabel* detailText = nullptr;
    QPushButton* btn = nullptr;
    QPushButton* deleteBtn = nullptr;

    // Keeps the key and writes it into the label.
    void SetSession(const std::string& key);
    // The line under the key ("End of stage 2 · 23 Dec 2026 00:15").
    void SetDetails(const QString& details);

private:
    // The two buttons' names for a screen reader, in the language spoken now.
    void NameControls();
};
