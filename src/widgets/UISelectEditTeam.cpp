// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Retranslate.h"
#include "widgets/UISelectEditTeam.h"

#include "core/ColorTranslator.h"
#include "ui/Colors.h"
#include "ui/Guard.h"
#include "widgets/ColorImage.h"
#include "ui/Theme.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

// Shows a team with a tick, and lets the tick's state decide the row's look. Set stores the team,
// fills the row and wires the two callbacks. A tap on the row goes through ToggleSwitch to the
// checkbox, whose toggled signal calls the callback and then UpdateColor. Until Set has run, that
// signal is not wired, so a tick changed earlier shows only at the next UpdateColor.
UISelectEditTeam::UISelectEditTeam(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("UISelectEditTeam"));
    setMinimumHeight(76);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 10, 0);
    row->setSpacing(12);

    teamColor = new ColorImage(this, 6);
    teamColor->setObjectName(QStringLiteral("teamColor"));
    teamColor->setFixedSize(12, 48);
    row->addWidget(teamColor, 0, Qt::AlignVCenter);

    teamName = new QLabel(this);
    teamName->setObjectName(QStringLiteral("teamName"));
    // A name holding something like "<b>" is shown as typed; by default QLabel would take it for
    // rich text.
    teamName->setTextFormat(Qt::PlainText);
    teamName->setWordWrap(true);
    // The name's own width is ignored, so a long one wraps within the room left instead of
    // widening the row.
    teamName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(teamName, 1);

    // A pencil keeps the name room on a narrow phone.
    button = new QPushButton(QStringLiteral("✎"), this);
    Retranslate::AccessibleName(button, [] { return tr("Edit team"); }, true);
    button->setObjectName(QStringLiteral("button"));
    button->setCursor(Qt::PointingHandCursor);
    row->addWidget(button, 0, Qt::AlignVCenter);

    toggle = new QCheckBox(this);
    toggle->setObjectName(QStringLiteral("toggle"));
    Retranslate::AccessibleName(toggle, [] { return tr("Takes part"); });
    toggle->setMinimumSize(48, 48);
    toggle->setCursor(Qt::PointingHandCursor);
    row->addWidget(toggle, 0, Qt::AlignVCenter);

    // The highlight is a yellow outline drawn over the whole row, so it takes no room.
    selectionHighlight = new QWidget(this);
    selectionHighlight->setObjectName(QStringLiteral("selectionHighlight"));
    selectionHighlight->setAttribute(Qt::WA_TransparentForMouseEvents);
    selectionHighlight->setAttribute(Qt::WA_StyledBackground, true);

    UpdateColor();
}

void UISelectEditTeam::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // The outline is in no layout, so it has to follow the row's size by hand, and it is raised to
    // stay above the other children.
    selectionHighlight->setGeometry(rect());
    selectionHighlight->raise();
}

// Adds connections without dropping earlier ones, so a row that is already wired is refilled
// through OverrideTeam. A tick made before this call is not reported to `onTeamToggle`; UpdateUI
// only shows it.
void UISelectEditTeam::Set(const Team& shown, OnTeamEdit onTeamEdit, OnTeamToggle onTeamToggle) {
    team = shown;
    UpdateUI();
    m_editConnection = Guard::Connect(button, &QPushButton::clicked, this,
        [this, onTeamEdit] { if (onTeamEdit) onTeamEdit(team); }, "a team's edit button");
    m_toggleConnection = Guard::Connect(toggle, &QCheckBox::toggled, this, [this, onTeamToggle](bool ticked) {
        if (onTeamToggle) onTeamToggle(team, ticked);
        // Reads the checkbox again rather than using `ticked`: if the callback has flipped the
        // tick back, the row still ends in the look of the final state.
        UpdateColor();
    }, "a team's tick");
}

// With the old connections left in place, one click would call both the old and the new callback.
// The tick itself is left as it was.
void UISelectEditTeam::OverrideTeam(const Team& shown, OnTeamEdit onTeamEdit, OnTeamToggle onTeamToggle) {
    disconnect(m_editConnection);
    disconnect(m_toggleConnection);
    Set(shown, std::move(onTeamEdit), std::move(onTeamToggle));
}

void UISelectEditTeam::UpdateUI() {
    teamName->setText(QString::fromStdString(team.name));
    teamName->setToolTip(teamName->text());
    teamColor->SetColor(Colors::ToQColor(ColorTranslator::GetColor(team.color)));
    UpdateColor();
}

void UISelectEditTeam::UpdateColor() {
    const bool ticked = toggle->isChecked();
    Theme::SetBackground(this, ticked ? normal : disabled);
    Theme::SetFlag(teamName, "ticked", ticked);
    button->setVisible(ticked);
    selectionHighlight->setVisible(ticked);
}

// Goes through setChecked so that toggled is emitted and the callback runs just as for a tap on
// the checkbox.
void UISelectEditTeam::ToggleSwitch() { toggle->setChecked(!toggle->isChecked()); }

void UISelectEditTeam::mouseReleaseEvent(QMouseEvent* event) {
    // A press that began on the row but was let go outside it does not count, so a finger can
    // slide off to cancel.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Guard::Run("a team row", [this] { ToggleSwitch(); });
    QFrame::mouseReleaseEvent(event);
}
