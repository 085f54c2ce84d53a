// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/UITeamOrderRow.h"

#include "core/ColorTranslator.h"
#include "ui/Colors.h"
#include "widgets/ColorImage.h"
#include "widgets/ElidedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>

// Builds a row of three children in a horizontal layout: a position label and a colour bar of
// fixed size, then a name that takes all the width left over. Set fills in the name and colour but
// leaves the position untouched, so a number appears only once UpdatePosition runs with the row
// already in its container's layout.
UITeamOrderRow::UITeamOrderRow(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("UITeamOrderRow"));
    setMinimumHeight(68);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_StyledBackground, true);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 16, 8);
    row->setSpacing(14);

    position = new QLabel(this);
    position->setObjectName(QStringLiteral("position"));
    position->setAlignment(Qt::AlignCenter);
    position->setFixedSize(48, 48);
    row->addWidget(position, 0, Qt::AlignVCenter);

    teamColor = new ColorImage(this, 6);
    teamColor->setObjectName(QStringLiteral("teamColor"));
    teamColor->setFixedSize(12, 44);
    row->addWidget(teamColor, 0, Qt::AlignVCenter);

    teamName = new ElidedLabel(this);
    teamName->setObjectName(QStringLiteral("teamName"));
    teamName->setTextFormat(Qt::PlainText);
    teamName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(teamName, 1);
}

void UITeamOrderRow::Set(const Team& shown) {
    team = shown;
    teamName->setText(QString::fromStdString(shown.name));
    teamColor->SetColor(Colors::ToQColor(ColorTranslator::GetColor(shown.color)));
}

void UITeamOrderRow::UpdatePosition() {
    QWidget* container = parentWidget();
    // A missing container, a container without a layout and a row its layout does not hold all
    // give -1, which keeps the label's last text. Index 0 shows "1".
    const int index = container && container->layout() ? container->layout()->indexOf(this) : -1;
    if (index >= 0) position->setText(QString::number(index + 1));
}
