#include "widgets/UITimeRow.h"

#include <QLabel>

#include "core/TimeConverter.h"
#include "widgets/UITeamRow.h"

UITimeRow::UITimeRow(QWidget* row) : QObject(row) {
    setObjectName(QStringLiteral("UITimeRow"));
    rank = new QLabel(row);
    rank->setObjectName(QStringLiteral("rank"));
    times = new QLabel(row);
    times->setObjectName(QStringLiteral("times"));
    gap = new QLabel(row);
    gap->setObjectName(QStringLiteral("gap"));
}

void UITimeRow::Set(int startRank, int endRank, int seconds, int gapTime) {
    if (seconds < 0) {
        UITeamRow::SetText(rank, "-");
        UITeamRow::SetText(times, "<color=red>DNF");
        UITeamRow::SetText(gap, "");
        gap->hide();
        return;
    }
    UITeamRow::SetText(rank, UITeamRow::GetRankText(startRank, endRank));
    UITeamRow::SetText(times, TimeConverter::GetTimeFromSeconds(seconds));
    const std::string gapText = gapTime == 0 ? std::string() : TimeConverter::GetTimeForGaps(gapTime);
    UITeamRow::SetText(gap, gapText);
    // An empty gap takes no room: the time stays centred in its row.
    gap->setVisible(!gapText.empty());
}

UITimeRow* UITimeRow::Of(const QWidget* row) {
    return row ? row->findChild<UITimeRow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
