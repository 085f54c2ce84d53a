#include "widgets/UITeamRow.h"

#include <QLabel>

#include "core/ColorTranslator.h"
#include "core/TimeConverter.h"
#include "ui/Colors.h"
#include "ui/RichText.h"
#include "widgets/ColorImage.h"

UITeamRow::UITeamRow(QWidget* row) : QObject(row) {
    setObjectName(QStringLiteral("UITeamRow"));
    rank = new QLabel(row);
    rank->setObjectName(QStringLiteral("rank"));
    team = new QLabel(row);
    team->setObjectName(QStringLiteral("team"));
    times = new QLabel(row);
    times->setObjectName(QStringLiteral("times"));
    gap = new QLabel(row);
    gap->setObjectName(QStringLiteral("gap"));
    teamColor = new ColorImage(row, 3);
    teamColor->setObjectName(QStringLiteral("teamColor"));
}

void UITeamRow::Set(int startRank, int endRank, const Team& teamRecord, int time, int gapTime) {
    if (time < 0) {
        SetText(rank, "-");
        SetText(gap, "");
        SetText(times, "<color=red>DNF");
    } else {
        SetText(rank, GetRankText(startRank, endRank));
        SetText(gap, gapTime == 0 ? std::string() : TimeConverter::GetTimeForGaps(gapTime));
        SetText(times, TimeConverter::GetTimeFromSeconds(time));
    }
    // An empty gap takes no room: the time stays centred in its row.
    gap->setVisible(!gap->property("markup").toString().isEmpty());
    SetText(team, teamRecord.name);
    teamColor->SetColor(Colors::ToQColor(ColorTranslator::GetColor(teamRecord.color)));
}

std::string UITeamRow::GetRankText(int startRank, int endRank) {
    if (startRank == endRank) return std::to_string(startRank);
    return std::to_string(startRank) + "-" + std::to_string(endRank);
}

void UITeamRow::SetText(QLabel* label, const std::string& markup) {
    const QString text = QString::fromStdString(markup);
    label->setProperty("markup", text);
    RichText::SetText(label, text);
}

UITeamRow* UITeamRow::Of(const QWidget* row) {
    return row ? row->findChild<UITeamRow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
