#include "screens/RiderPicking.h"

#include <QLabel>
#include <QScrollArea>
#include <algorithm>
#include <string>

#include "core/ColorTranslator.h"
#include "ui/Colors.h"
#include "ui/FlexibleGridLayout.h"
#include "ui/ScrollList.h"
#include "widgets/UIRider.h"

namespace RiderPicking {

QColor TeamColor(const Session& session, const Rider& rider) {
    const auto team = session.teamIdToTeamDic.find(rider.teamId);
    if (team == session.teamIdToTeamDic.end() || team->second.color.size() < 4) return {};
    return Colors::ToQColor(ColorTranslator::GetColor(team->second.color));
}

void ShowPicked(UIRider* ui, bool selected, bool showPlace, const std::vector<UIRider*>& picked) {
    ui->UpdateColor(selected);
    if (!showPlace) return;
    ui->ShowPlace(selected ? static_cast<int>(std::find(picked.begin(), picked.end(), ui) - picked.begin()) + 1 : 0);
}

UIRider* RiderButtons::Next(QWidget* content, const std::function<UIRider*(QWidget*)>& make, const Rider& rider,
                            std::function<void(UIRider*)> onClicked) {
    // A button destroyed by its panel leaves the grid.
    while (m_used < m_buttons.size() && !m_buttons[m_used])
        m_buttons.erase(m_buttons.begin() + static_cast<std::ptrdiff_t>(m_used));
    UIRider* ui = nullptr;
    if (m_used < m_buttons.size()) {
        ui = m_buttons[m_used];
        ui->ShowPlace(0);
        if (!ui->isEnabled()) ui->SetUsable(true);
        if (ui->isHidden()) ui->setVisible(true);
    } else {
        ui = make(content);
        m_buttons.emplace_back(ui);
    }
    ++m_used;
    ui->Set(rider, std::move(onClicked));
    return ui;
}

void RiderButtons::End(size_t field) {
    for (size_t i = m_used; i < m_buttons.size(); ++i)
        if (m_buttons[i]) m_buttons[i]->setVisible(false);
    // Past the field no Load of this game needs them: an earlier, larger game made them, and
    // hidden they still cost every hiding of their screen.
    while (m_buttons.size() > std::max(m_used, field)) {
        if (UIRider* extra = m_buttons.back()) extra->deleteLater();
        m_buttons.pop_back();
    }
}

QScrollArea* RiderGrid(QWidget* parent, QWidget** content) {
    auto* grid = new QWidget();
    grid->setObjectName(QStringLiteral("contentRiders"));
    // A narrow column (beside the bonus entry on a phone on its side) takes fewer columns
    // rather than squeeze the numbers.
    FlexibleGridLayout::Columns(grid, 4, 56)->minimumCellWidth = UIRider::MINIMUM_WIDTH;
    *content = grid;
    return ScrollList::Wrap(parent, grid, QStringLiteral("contentRidersScroll"));
}

}  // namespace RiderPicking
