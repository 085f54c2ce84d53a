// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/UITimeRow.h"

#include <QLabel>

#include "widgets/MeasuredLabel.h"
#include "widgets/UITeamRow.h"

UITimeRow::UITimeRow(QWidget* row) : QObject(row) {
    setObjectName(QStringLiteral("UITimeRow"));
    rank = new MeasuredLabel(row);
    rank->setObjectName(QStringLiteral("rank"));
    times = new MeasuredLabel(row);
    times->setObjectName(QStringLiteral("times"));
    gap = new MeasuredLabel(row);
    gap->setObjectName(QStringLiteral("gap"));
}

void UITimeRow::Set(int startRank, int endRank, int seconds, int gapTime) {
    Show(Standings::TimedRow(Standings::Table::TIME, startRank, endRank, seconds, gapTime));
}

void UITimeRow::Show(const Standings::Row& row) {
    UITeamRow::SetText(rank, row.rankText);
    UITeamRow::SetText(times, row.HasTime() ? row.timeText : UITeamRow::DNF_MARK);
    UITeamRow::SetText(gap, row.gapText);
    // An empty gap takes no room: the time stays centred in its row. Put away in place where
    // the row's template allows it: showing or hiding it lays out the whole window at once.
    if (auto* measured = qobject_cast<MeasuredLabel*>(gap))
        measured->SetShown(!row.gapText.empty());
    else
        gap->setVisible(!row.gapText.empty());
}

UITimeRow* UITimeRow::Of(const QWidget* row) {
    return row ? row->findChild<UITimeRow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
