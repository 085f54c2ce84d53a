// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/UIRiderRow.h"

#include "core/ColorTranslator.h"
#include "core/Session.h"
#include "ui/Colors.h"
#include "widgets/ColorImage.h"
#include "widgets/ElidedLabel.h"
#include "widgets/TextColumn.h"
#include "widgets/TintedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Builds one list line from a coloured badge with the race number and, beside it, two texts
// stacked in a column. Set and UpdateUI start from a rider record, ShowRow from a standings row,
// and both ways end in Fill, which writes all the shown values. InsertRank is separate from them:
// the rank it shows stays through a later Fill.
UIRiderRow::UIRiderRow(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("UIRiderRow"));
    setMinimumHeight(MINIMUM_HEIGHT);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_StyledBackground, true);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 12, 6);
    row->setSpacing(12);

    teamColor = new ColorImage(this, 9);
    teamColor->setObjectName(QStringLiteral("teamColor"));
    teamColor->setFixedSize(52, 44);
    auto* badge = new QHBoxLayout(teamColor);
    badge->setContentsMargins(0, 0, 0, 0);
    riderNO = new TintedLabel(teamColor);
    riderNO->setObjectName(QStringLiteral("riderNO"));
    riderNO->setAlignment(Qt::AlignCenter);
    badge->addWidget(riderNO);
    row->addWidget(teamColor, 0, Qt::AlignVCenter);

    riderName = new ElidedLabel(this);
    riderName->setObjectName(QStringLiteral("riderName"));
    teamName = new ElidedLabel(this);
    teamName->setObjectName(QStringLiteral("teamName"));
    row->addLayout(TextColumn({riderName, teamName}, 0, false), 1);
}

// The team is looked up before anything is written, so when `at` throws, the row still shows its
// former rider.
void UIRiderRow::Set(const Rider& rider, const Session& session) {
    UpdateUI(rider, session.teamIdToTeamDic.at(rider.teamId));
}

void UIRiderRow::UpdateUI(const Rider& rider, const Team& team) {
    Fill(rider.GetNumber(), rider.name, team.name, ColorTranslator::GetColor(team.color));
}

// The row already carries its colour as RgbaColor, so ColorTranslator is not needed here as it is
// in UpdateUI.
void UIRiderRow::ShowRow(const Standings::Row& row) {
    Fill(std::to_string(row.number), row.riderName, row.teamName, row.teamColor);
}

void UIRiderRow::Fill(const std::string& number, const std::string& name, const std::string& team,
                      const RgbaColor& rgba) {
    riderNO->setText(QString::fromStdString(number));
    riderName->setText(QString::fromStdString(name));
    teamName->setText(QString::fromStdString(team));
    const QColor color = Colors::ToQColor(rgba);
    teamColor->SetColor(color);
    // The number's colour follows from the badge's, so the two are set together; changing the
    // badge alone could leave the number unreadable.
    riderNO->SetColor(ColorImage::ContrastText(color));
}

void UIRiderRow::InsertRank(int rank) {
    // Made for the first rank, in front of the badge: most lists show none, and a hidden label
    // still costs every showing and hiding of its screen.
    if (!startingPos) {
        startingPos = new QLabel(this);
        startingPos->setObjectName(QStringLiteral("startingPos"));
        startingPos->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        startingPos->setFixedWidth(34);
        // The cast relies on the constructor having given this widget a QHBoxLayout. Index 0 puts
        // the label before the badge.
        static_cast<QHBoxLayout*>(layout())->insertWidget(0, startingPos);
    }
    startingPos->setText(QString::number(rank));
    // A child made after its parent is already on screen stays hidden until it is shown.
    startingPos->show();
}
