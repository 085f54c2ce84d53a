#include "screens/RiderPicking.h"

#include <QLabel>
#include <QScrollArea>
#include <algorithm>
#include <string>

#include "core/ColorTranslator.h"
#include "ui/Colors.h"
#include "ui/FlexibleGridLayout.h"
#include "ui/ScrollList.h"
#include "ui/RichText.h"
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
    if (selected) {
        const auto at = std::find(picked.begin(), picked.end(), ui);
        RichText::SetText(ui->posText, "<color=black>" + std::to_string(at - picked.begin() + 1));
    } else {
        ui->posText->clear();
    }
}

QScrollArea* RiderGrid(QWidget* parent, QWidget** content) {
    auto* grid = new QWidget();
    grid->setObjectName(QStringLiteral("contentRiders"));
    FlexibleGridLayout::Columns(grid, 4, 56);
    *content = grid;
    return ScrollList::Wrap(parent, grid, QStringLiteral("contentRidersScroll"));
}

}  // namespace RiderPicking
