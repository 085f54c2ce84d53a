// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/UIBonusRow.h"

#include <QLabel>

#include "widgets/MeasuredLabel.h"
#include "widgets/UITeamRow.h"

// Creates a place label and a points label on the row widget, which owns them and this object, and
// fills them from loose numbers or from a standings row.
UIBonusRow::UIBonusRow(QWidget* row) : QObject(row) {
    setObjectName(QStringLiteral("UIBonusRow"));
    rank = new MeasuredLabel(row);
    rank->setObjectName(QStringLiteral("rank"));
    bonus = new MeasuredLabel(row);
    bonus->setObjectName(QStringLiteral("bonus"));
}

void UIBonusRow::Set(int startRank, int endRank, int bonusScore) {
    UITeamRow::SetText(rank, UITeamRow::GetRankText(startRank, endRank));
    UITeamRow::SetText(bonus, std::to_string(bonusScore));
}

void UIBonusRow::Show(const Standings::Row& row) {
    UITeamRow::SetText(rank, row.rankText);
    UITeamRow::SetText(bonus, std::to_string(row.score));
}

// Looks at direct children only, so a component on a nested widget is not found; a null row gives
// null.
UIBonusRow* UIBonusRow::Of(const QWidget* row) {
    return row ? row->findChild<UIBonusRow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
