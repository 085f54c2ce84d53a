// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

class QFrame;
class QPushButton;

// The choice behind "Export and share": the standings picture, the printable PDF or the CSV
// report. It lies over the widget it is given (the results panel), dims it, and calls back
// once with the choice; a tap beside the box or Escape closes it without a choice.
class ShareSheet : public QWidget {
    Q_OBJECT
public:
    enum class Choice { Picture, Pdf, Csv };

    explicit ShareSheet(QWidget* parent);

    QFrame* shareBox = nullptr;
    QPushButton* pictureBtn = nullptr;
    QPushButton* pdfBtn = nullptr;
    QPushButton* csvBtn = nullptr;
    QPushButton* cancelBtn = nullptr;

    // Called after the sheet closed, with the file the player picked.
    std::function<void(Choice)> onChoice;

    // Covers the parent and shows the choice.
    void Open();
    void Close();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Below this height the choices show without their captions.
    static constexpr int COMPACT_BELOW = 480;

    void Choose(Choice choice);
    void FitHeight();
};
