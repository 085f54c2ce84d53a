// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

#include "core/Rider.h"
#include "core/Standings.h"
#include "core/Team.h"
#include "widgets/TintedLabel.h"

class Session;

class ColorImage;
class QLabel;


// A rider as one line of a list: the race number on the team's colour, the rider's name and,
// under it, the team's name; in starting lists also the starting position in front. Used by
// the starting list and by the results and end-of-stage lists; other row widgets (times,
// points) sit beside it.
//
//   auto* row = new UIRiderRow(content);
//   row->Set(rider, session); // team looked up in the session
//   row->InsertRank(12);      // starting lists only: shows "12" in front
class UIRiderRow : public QFrame {
    Q_OBJECT
public:
    explicit UIRiderRow(QWidget* parent = nullptr);

    // The least height of a row: lists size their views by it.
    static constexpr int MINIMUM_HEIGHT = 60;

    TintedLabel* riderNO = nullptr;  // in the colour that reads on the team colour
    QLabel* riderName = nullptr;
    QLabel* teamName = nullptr;
    // None until InsertRank: rows without a rank have no label for it.
    QLabel* startingPos = nullptr;
    ColorImage* teamColor = nullptr;

    // Looks up the rider's team by its teamId in `session`'s teamIdToTeamDic (the screen passes
    // the current one) and calls UpdateUI. Throws std::out_of_range for a team the session
    // does not know.
    void Set(const Rider& rider, const Session& session);
    void UpdateUI(const Rider& rider, const Team& team);
    // The rider of a standings row, as it stands (no lookup).
    void ShowRow(const Standings::Row& row);
    void InsertRank(int rank);

private:
    void Fill(const std::string& number, const std::string& name, const std::string& team, const RgbaColor& color);
};
