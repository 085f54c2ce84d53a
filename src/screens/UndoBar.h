// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QPushButton;
class QTimer;

// The small bar that offers to take back the entry just made: "Finish group at 03:38:24 saved
// · Undo". It has one height whatever it shows and keeps its room in the layout while hidden, so
// showing it, or a note in its place, moves no control; it hides itself after a few seconds or
// when its Undo is tapped.
class UndoBar : public QFrame {
    Q_OBJECT
public:
    static constexpr int OFFER_MS = 6000;

    explicit UndoBar(QWidget* parent = nullptr);

    // Whether the bar keeps its room in the layout while hidden (the default), with one height
    // for every text; otherwise it takes room only while it is up, as high as its text needs.
    void SetKeepsRoom(bool keep);
    // The one height it keeps while it keeps its room.
    int KeptHeight() const { return m_height; }

    QLabel* text = nullptr;
    QPushButton* undoBtn = nullptr;

    // Shows `what` with the Undo control for OFFER_MS (again from the start for a new offer).
    void Offer(const QString& what);
    // Shows `what` alone, no control, for the same few seconds ("Turn 14 taken back").
    void Note(const QString& what);
    // Takes the offer away.
    void Withdraw();

    // The offer's words for an entry described by the session manager ("Turn 14",
    // "Finish 03:38:24: 12, 14", ...).
    static QString OfferText(const std::string& entryText);

signals:
    void undoRequested();
    // The offer ran out (or was withdrawn) without its Undo being tapped.
    void expired();

private:
    QTimer* m_timer = nullptr;
    int m_height = 0;
};
