// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <string>

#include "core/Standings.h"
#include "core/Team.h"

class ColorImage;
class QLabel;
class QWidget;

// A team with its place, time and gap: one row of a team results table. A component on the
// row: it creates its labels and its colour image on the row, and the row template places them.
class UITeamRow : public QObject {
    Q_OBJECT
public:
    explicit UITeamRow(QWidget* row);

    QLabel* rank = nullptr;
    QLabel* team = nullptr;
    QLabel* times = nullptr;
    QLabel* gap = nullptr;
    ColorImage* teamColor = nullptr;

    // How a row without a time reads in the tables.
    static constexpr const char* DNF_MARK = "<color=red>DNF";

    // A negative time is a team out of the team classification: "-", "<color=red>DNF", no gap.
    void Set(int startRank, int endRank, const Team& teamRecord, int times, int gap);
    // Lays out a team row of the standings as it stands.
    void Show(const Standings::Row& row);

    // "2" for a place of its own, "2-3" for a group of tied places (Standings::RankText).
    static std::string GetRankText(int startRank, int endRank);

    // Writes the system's text, colour mark-up included, into a row label; the label keeps the
    // mark-up as it stands in its "markup" property (what tests and readers compare).
    static void SetText(QLabel* label, const std::string& markup);

    static UITeamRow* Of(const QWidget* row);
};
