// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/RiderPicking.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <string>

#include "core/ColorTranslator.h"
#include "ui/Colors.h"
#include "ui/FlexibleGridLayout.h"
#include "ui/ScrollList.h"
#include "widgets/UIRider.h"

namespace RiderPicking {

namespace {

// A button of the Load keeps its place in the grid while hidden out of view; one past the Load
// gives it up.
void Hold(UIRider* ui, bool held) {
    QSizePolicy policy = ui->sizePolicy();
    if (policy.retainSizeWhenHidden() == held) return;
    policy.setRetainSizeWhenHidden(held);
    ui->setSizePolicy(policy);
}

// Calls back when the watched view shows or changes size.
class ViewWatch : public QObject {
public:
    explicit ViewWatch(std::function<void()> changed) : m_changed(std::move(changed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) m_changed();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_changed;
};

}  // namespace

bool Offered(const UIRider* ui) { return ui && (!ui->isHidden() || ui->sizePolicy().retainSizeWhenHidden()); }

void BringIntoView(UIRider* ui) {
    for (QWidget* up = ui ? ui->parentWidget() : nullptr; up; up = up->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            area->ensureWidgetVisible(ui, 0, 0);
            return;
        }
}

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

RiderButtons::RiderButtons() = default;
RiderButtons::~RiderButtons() = default;

void RiderButtons::Watch(QScrollArea* area) {
    m_area = area;
    // Shown, the grid is laid out at its view: its buttons stand where they show.
    m_watch = std::make_unique<ViewWatch>([this] {
        if (m_area && m_area->viewport()->isVisible()) m_laidOut = true;
        ShowInView();
    });
    area->viewport()->installEventFilter(m_watch.get());
    // The grid laid out anew (more columns on a wider view, a field of another size) moves
    // its buttons: its own resize comes after its layout placed them.
    if (area->widget()) area->widget()->installEventFilter(m_watch.get());
    QObject::connect(area->verticalScrollBar(), &QScrollBar::valueChanged, m_watch.get(), [this] { ShowInView(); });
}

bool RiderButtons::InView(const UIRider* ui) const {
    const int top = m_area->verticalScrollBar()->value();
    const int bottom = top + m_area->viewport()->height();
    // A scroll shows the buttons it brings before the frame that draws them.
    const QRect at = ui->geometry();
    return at.bottom() >= top && at.top() < bottom;
}

void RiderButtons::HideOutOfView() {
    if (!m_area || !m_laidOut) return;
    for (size_t i = 0; i < m_used; ++i)
        if (UIRider* ui = m_buttons[i]; ui && !ui->isHidden() && !InView(ui)) ui->hide();
}

void RiderButtons::ShowInView() {
    if (!m_area || !m_area->isVisible()) return;
    for (size_t i = 0; i < m_used; ++i)
        if (UIRider* ui = m_buttons[i]; ui && ui->isHidden() && InView(ui)) ui->show();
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
    // A watched grid hides the buttons out of its view in their places; elsewhere a panel may
    // hide a button to take it out of the grid.
    if (m_area) Hold(ui, true);
    ++m_used;
    ui->Set(rider, std::move(onClicked));
    return ui;
}

namespace {
constexpr size_t MAKE_PIECE = 16;
}  // namespace

bool RiderButtons::MakeAhead(QWidget* content, const std::function<UIRider*(QWidget*)>& make, size_t count,
                             const QDeadlineTimer& deadline) {
    // Buttons a panel destroyed still hold their entries until a Load passes them.
    size_t live = static_cast<size_t>(
        std::count_if(m_buttons.begin(), m_buttons.end(), [](const QPointer<UIRider>& ui) { return !ui.isNull(); }));
    for (size_t made = 0; live < count; ++live, ++made) {
        // Looked at by pieces of a few buttons: a grid short of a few makes them in one go.
        if (made % MAKE_PIECE == 0 && made > 0 && deadline.hasExpired()) return false;
        UIRider* ui = make(content);
        // As a button past a Load waits: hidden, giving up its place, until a Load shows it.
        ui->setVisible(false);
        Hold(ui, false);
        // Styled now, in this piece, rather than all at once when the posted polish comes.
        ui->ensurePolished();
        for (QWidget* part : ui->findChildren<QWidget*>()) part->ensurePolished();
        m_buttons.emplace_back(ui);
    }
    return true;
}

void RiderButtons::End(size_t field) {
    for (size_t i = m_used; i < m_buttons.size(); ++i)
        if (UIRider* unused = m_buttons[i]) {
            unused->setVisible(false);
            Hold(unused, false);
        }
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
