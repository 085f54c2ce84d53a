// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/UITeamRow.h"

#include <QLabel>

#include "core/ColorTranslator.h"
#include "ui/Colors.h"
#include "ui/RichText.h"
#include "widgets/ColorImage.h"
#include "widgets/ElidedLabel.h"
#include "widgets/MeasuredLabel.h"

UITeamRow::UITeamRow(QWidget* row) : QObject(row) {
    setObjectName(QStringLiteral("UITeamRow"));
    rank = new MeasuredLabel(row);
    rank->setObjectName(QStringLiteral("rank"));
    team = new ElidedLabel(row);
    team->setObjectName(QStringLiteral("team"));
    times = new MeasuredLabel(row);
    times->setObjectName(QStringLiteral("times"));
    gap = new MeasuredLabel(row);
    gap->setObjectName(QStringLiteral("gap"));
    teamColor = new ColorImage(row, 3);
    teamColor->setObjectName(QStringLiteral("teamColor"));
}

void UITeamRow::Set(int startRank, int endRank, const Team& teamRecord, int time, int gapTime) {
    Standings::Row row = Standings::TimedRow(Standings::Table::TEAM, startRank, endRank, time, gapTime);
    row.teamName = teamRecord.name;
    row.teamColor = ColorTranslator::GetColor(teamRecord.color);
    Show(row);
}

void UITeamRow::Show(const Standings::Row& row) {
    SetText(rank, row.rankText);
    SetText(times, row.HasTime() ? row.timeText : DNF_MARK);
    SetText(gap, row.gapText);
    // An empty gap takes no room: the time stays centred in its row.
    gap->setVisible(!row.gapText.empty());
    SetText(team, row.teamName);
    teamColor->SetColor(Colors::ToQColor(row.teamColor));
}

std::string UITeamRow::GetRankText(int startRank, int endRank) { return Standings::RankText(startRank, endRank); }

void UITeamRow::SetText(QLabel* label, const std::string& markup) {
    const QString text = QString::fromStdString(markup);
    // A refilled row keeps the texts that did not change: turning mark-up into rich text and
    // laying it out again is most of what setting a text costs.
    const QVariant shown = label->property("markup");
    if (shown.isValid() && shown.toString() == text) return;
    label->setProperty("markup", text);
    // Most texts carry no colour: a plain text is drawn and measured without a rich-text
    // document, and looks the same.
    if (RichText::HasMarkup(text)) {
        RichText::SetText(label, text);
    } else {
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    }
}

UITeamRow* UITeamRow::Of(const QWidget* row) {
    return row ? row->findChild<UITeamRow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
