// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// What a second start on a data folder already in use shows instead of the app: the words of
// FolderLock::AlreadyOpenText and one control that closes it.
class AlreadyOpenWindow : public QWidget {
    Q_OBJECT
public:
    explicit AlreadyOpenWindow(const QString& text, QWidget* parent = nullptr);

    QLabel* titleText = nullptr;
    QLabel* messageText = nullptr;
    QPushButton* okBtn = nullptr;
};
