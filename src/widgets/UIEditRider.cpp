// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Retranslate.h"
#include "widgets/UIEditRider.h"

#include "ui/Guard.h"
#include "widgets/ColorImage.h"
#include "ui/Theme.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Builds and runs an editor row with a number badge, a name field and a tick. Set stores the rider
// and colour, puts the tick in place and fills the fields; after that a tap on the row or on the
// box ends in the toggled signal, which calls the callback and then refreshes the colours. Typed
// text stays in the field: `rider` keeps what Set was given, and GetRiderName() reads the edit.
// Each resize decides which line the name stands on.
constexpr int ROW_HEIGHT = 68;

}  // namespace

UIEditRider::UIEditRider(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("UIEditRider"));
    setMinimumHeight(ROW_HEIGHT);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_StyledBackground, true);

    auto* row = new QGridLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setHorizontalSpacing(12);
    row->setVerticalSpacing(8);
    row->setColumnStretch(1, 1);
    m_row = row;

    backgroundImage = new ColorImage(this, 10);
    backgroundImage->setObjectName(QStringLiteral("backgroundImage"));
    backgroundImage->setFixedSize(56, 48);
    auto* badge = new QHBoxLayout(backgroundImage);
    badge->setContentsMargins(0, 0, 0, 0);
    riderNumber = new QLabel(backgroundImage);
    riderNumber->setObjectName(QStringLiteral("riderNumber"));
    riderNumber->setAlignment(Qt::AlignCenter);
    badge->addWidget(riderNumber);
    row->addWidget(backgroundImage, 0, 0, Qt::AlignVCenter);

    riderName = new QLineEdit(this);
    riderName->setObjectName(QStringLiteral("riderName"));
    Retranslate::AccessibleName(riderName, [] { return tr("Rider name"); });
    riderName->setMinimumHeight(48);
    riderName->setMaxLength(40);
    row->addWidget(riderName, 0, 1);

    toggle = new QCheckBox(this);
    toggle->setObjectName(QStringLiteral("toggle"));
    Retranslate::AccessibleName(toggle, [] { return tr("Rides"); });
    toggle->setMinimumSize(48, 48);
    toggle->setCursor(Qt::PointingHandCursor);
    row->addWidget(toggle, 0, 2, Qt::AlignVCenter);

    // Shown while ticked: a yellow outline over the whole row, taking no room.
    selected = new QWidget(this);
    selected->setObjectName(QStringLiteral("selected"));
    selected->setAttribute(Qt::WA_TransparentForMouseEvents);
    selected->setAttribute(Qt::WA_StyledBackground, true);

    // The tick is still off, so this hides the outline, which would otherwise appear together with
    // the row.
    UpdateColor();
}

void UIEditRider::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // The room the name would have beside the number and the tick: fewer than this many
    // letters and it takes its own line.
    constexpr int NAME_LETTERS = 14;
    const QMargins margins = m_row->contentsMargins();
    // Uses only widths that do not depend on where the name stands now, so the choice cannot flip
    // back and forth. In a row 360 wide: 360 - 12 - 12 - 56 - 48 - 24 = 208. Letters averaging 8
    // need 112 and the name stays beside; at 16 they need 224 and it moves below.
    const int beside = width() - margins.left() - margins.right() - backgroundImage->width() -
                       toggle->minimumWidth() - 2 * m_row->horizontalSpacing();
    PlaceName(beside < NAME_LETTERS * QFontMetrics(riderName->font()).averageCharWidth());
    // The outline is in no layout, so it is sized by hand and raised above the other children.
    selected->setGeometry(rect());
    selected->raise();
}

void UIEditRider::PlaceName(bool ownLine) {
    // Changing the minimum height below can bring another resize, which ends here once the
    // placement is settled.
    if (ownLine == m_nameOwnLine) return;
    m_nameOwnLine = ownLine;
    // Taken out of the grid first, so the field never has two cells; it remains a child of the
    // row.
    m_row->removeWidget(riderName);
    if (ownLine)
        m_row->addWidget(riderName, 1, 0, 1, 3);
    else
        m_row->addWidget(riderName, 0, 1);
    // The row's least height follows: the list lays its rows out again.
    setMinimumHeight(ownLine ? m_row->totalSizeHint().height() : ROW_HEIGHT);
}

void UIEditRider::Set(const Rider& shown, OnToggle onToggle, bool toggleValue, const QColor& color) {
    rider = shown;
    teamColor = color;
    toggle->setChecked(toggleValue);
    Guard::Connect(toggle, &QCheckBox::toggled, this, [this, onToggle](bool ticked) {
        if (onToggle) onToggle(rider, ticked);
        UpdateColor();
    }, "a rider's tick");
    UpdateUI(shown);
}

// Shows the given rider without storing it: the tick's callback still hands out the one from Set.
void UIEditRider::UpdateUI(const Rider& shown) {
    riderName->setText(QString::fromStdString(shown.name));
    // A name longer than the field shows its start, as it is read.
    riderName->setCursorPosition(0);
    riderNumber->setText(QString::fromStdString(shown.GetNumber()));
    UpdateColor();
}

void UIEditRider::UpdateColor() {
    backgroundImage->SetColor(teamColor);
    Theme::SetTextColor(riderNumber, ColorImage::ContrastText(teamColor));
    selected->setVisible(toggle->isChecked());
}

std::string UIEditRider::GetRiderName() const { return riderName->text().toStdString(); }

// setChecked emits toggled, so this runs the same callback as a tap on the box.
void UIEditRider::ToggleSwitch() { toggle->setChecked(!toggle->isChecked()); }

void UIEditRider::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go outside the row cancels the tap. A tap the box handles itself does not reach the
    // row, so the tick changes once.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Guard::Run("a rider row", [this] { ToggleSwitch(); });
    QFrame::mouseReleaseEvent(event);
}
