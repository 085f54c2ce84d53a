// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/TeamEditFolded.h"

#include "core/ColorTranslator.h"
#include "screens/SetupLayout.h"
#include "screens/TeamsScene.h"
#include "ui/Retranslate.h"
#include "ui/BackKey.h"
#include "ui/Colors.h"
#include "ui/DestroyChildObjects.h"
#include "ui/Guard.h"
#include "widgets/ColorImage.h"
#include "widgets/UIEditRider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Builds the editor for one team and holds the pending choice of riders until it is saved. Set or
// Load fills the panel: each drops the old rows, makes one row per rider and wires its tick to
// OnRiderToggled. That method changes `riders`, and UpdateToggleUI then compares its size with the
// scene's figurinesCount to enable the save button and reword the line above the list. Save merges
// the typed names into the copy and passes it, with the choice, to the scene.
QColor TeamColor(const Team& team) { return Colors::ToQColor(ColorTranslator::GetColor(team.color)); }

}  // namespace

TeamEditFolded::TeamEditFolded(TeamsScene* owner, QWidget* parent) : QWidget(parent), teamsScene(owner) {
    setObjectName(QStringLiteral("teamEdit"));
    // Takes the focus itself when opened, and a tap beside the fields leaves them.
    setFocusPolicy(Qt::ClickFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    SetupLayout::Header(this, column, "teamEditTitle", [] { return tr("EDIT TEAM"); });

    // The team's colour runs as a band under the title and beside the name.
    auto* band = new ColorImage(this, 3);
    band->setObjectName(QStringLiteral("teamColorBand"));
    band->setFixedHeight(6);
    column->addWidget(band);
    teamColorize.push_back(band);

    auto* nameRow = new QHBoxLayout();
    nameRow->setSpacing(12);
    auto* swatch = new ColorImage(this, 10);
    swatch->setObjectName(QStringLiteral("teamColorSwatch"));
    swatch->setFixedSize(48, 48);
    teamColorize.push_back(swatch);
    nameRow->addWidget(swatch);
    teamNameEditInput = new QLineEdit(this);
    teamNameEditInput->setObjectName(QStringLiteral("teamNameEditInput"));
    Retranslate::AccessibleName(teamNameEditInput, [] { return tr("Team name"); });
    teamNameEditInput->setMinimumHeight(52);
    teamNameEditInput->setMaxLength(40);
    nameRow->addWidget(teamNameEditInput, 1);
    column->addLayout(nameRow);

    chosenText = SetupLayout::Caption(this, nullptr, "chosenText");
    column->addWidget(chosenText);

    contentEditRiders = SetupLayout::ScrollList(this, column, "contentEditRiders");

    QBoxLayout* bar = SetupLayout::ButtonBar(column);
    cancelBtn = SetupLayout::BarButton(this, bar, "cancelBtn", [] { return tr("Cancel"); });
    BackKey::Mark(cancelBtn);
    saveBtn = SetupLayout::BarButton(this, bar, "saveBtn", [] { return tr("Save team"); }, true);
    Guard::Connect(saveBtn, &QPushButton::clicked, this, [this] { Save(); }, "the team editor's save button");
}

void TeamEditFolded::Set(const Team& given) {
    // The copy starts with an empty rider list, filled below with a copy of each rider, so the
    // edit does not work on the list inside `given`.
    team = Team(given.name, given.color, SharedList<Rider>(), given.teamId);
    riders.clear();
    teamNameEditInput->setText(QString::fromStdString(given.name));
    // setText leaves the cursor at the end, so a name wider than the field would show its tail;
    // position 0 shows its beginning.
    teamNameEditInput->setCursorPosition(0);
    ClearRows();

    const QColor color = TeamColor(given);
    // Counts down the ticks still to give: with 4 figurines and 6 riders k runs 4, 3, 2, 1, 0, -1,
    // so the first four rows start ticked and the last two do not.
    int k = teamsScene->figurinesCount;
    for (const Rider& rider : given.riders) {
        team.riders.push_back(Rider(rider));
        UIEditRider* row = NewRow();
        row->Set(rider, [this](const Rider& r, bool toggle) { OnRiderToggled(r, toggle); }, k > 0, color);
        if (k > 0) riders.push_back(rider);
        --k;
    }
    for (ColorImage* image : teamColorize) image->SetColor(color);
    UpdateToggleUI();
}

void TeamEditFolded::Load(const Team& given, const std::vector<Rider>& saved) {
    team = given;
    riders = saved;
    teamNameEditInput->setText(QString::fromStdString(given.name));
    teamNameEditInput->setCursorPosition(0);
    ClearRows();

    const QColor color = TeamColor(given);
    for (const Rider& rider : team.riders) {
        UIEditRider* row = NewRow();
        // A rider found in the saved choice is shown from that saved copy, ticked; one not found
        // comes from the team, unticked.
        const auto chosen = std::find(riders.begin(), riders.end(), rider);
        auto onToggle = [this](const Rider& r, bool toggle) { OnRiderToggled(r, toggle); };
        if (chosen != riders.end())
            row->Set(*chosen, onToggle, true, color);
        else
            row->Set(rider, onToggle, false, color);
    }
    // Recoloured and re-evaluated as in a fresh edit: otherwise the panel would keep the colour
    // and the save state of whichever team was edited last.
    for (ColorImage* image : teamColorize) image->SetColor(color);
    UpdateToggleUI();
}

void TeamEditFolded::OnRiderToggled(const Rider& rider, bool toggle) {
    if (toggle) {
        riders.push_back(rider);
    } else {
        // Removes one matching entry and keeps the others in ticking order; a rider who is not in
        // the list changes nothing.
        const auto found = std::find(riders.begin(), riders.end(), rider);
        if (found != riders.end()) riders.erase(found);
    }
    UpdateToggleUI();
}

void TeamEditFolded::UpdateToggleUI() {
    // An exact match, not a minimum: with 4 figurines, both 3 and 5 chosen riders disable the
    // button.
    saveBtn->setEnabled(static_cast<int>(riders.size()) == teamsScene->figurinesCount);
    UpdateChosenText();
}

void TeamEditFolded::Save() {
    // Matched by number, not by position: the rows stand in team order, `riders` in ticking order.
    // The names must be copied before the next step, because both the team and the scene are given
    // this list.
    for (UIEditRider* row : uiEditRiders)
        for (Rider& chosen : riders)
            if (row->rider.number == chosen.number) chosen.name = row->GetRiderName();
    team.ApplyChangeToRiders(SharedList<Rider>(riders));
    // A name of spaces only would show as no name at all: the team keeps the one it had.
    const QString typed = teamNameEditInput->text();
    if (typed.isEmpty() || !typed.trimmed().isEmpty()) team.name = typed.toStdString();
    teamsScene->SaveEditedTeam(team, riders);
}

void TeamEditFolded::ClearRows() {
    // Emptied together with the widgets, as Save walks these pointers and must not meet a
    // destroyed row.
    uiEditRiders.clear();
    DestroyChildObjects::Destroy(contentEditRiders);
}

UIEditRider* TeamEditFolded::NewRow() {
    auto* row = new UIEditRider(contentEditRiders);
    contentEditRiders->layout()->addWidget(row);
    uiEditRiders.push_back(row);
    return row;
}

void TeamEditFolded::UpdateChosenText() {
    const int wanted = teamsScene->figurinesCount;
    const int chosen = static_cast<int>(riders.size());
    // The first arg fills both places marked %1. With 4 wanted and 5 chosen the line reads "Tick
    // the 4 riders who ride: 5 of 4 chosen, untick 1".
    QString text = tr("Tick the %1 riders who ride: %2 of %1 chosen").arg(wanted).arg(chosen);
    if (chosen > wanted) text += tr(", untick %1").arg(chosen - wanted);
    chosenText->setText(text);
}
