// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/UIBonus.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "ui/Colors.h"
#include "ui/Guard.h"
#include "ui/Theme.h"

namespace {
constexpr int PLACES = 4;
}

UIBonus::UIBonus(QWidget* parent) : QPushButton(parent), btn(this) {
    setObjectName(QStringLiteral("UIBonus"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    normal = Colors::Accent;
    disabled = Colors::SurfaceRaised;
    m_image = disabled;

    // The number in each look, styled once: switching the look shows the other label instead of
    // styling one label again (a re-polish matches the whole sheet, on every opening of the panel).
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 6, 0, 16);
    for (QLabel** label : {&id, &m_selectedId}) {
        *label = new QLabel(this);
        (*label)->setObjectName(QStringLiteral("id"));
        (*label)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        (*label)->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(*label);
    }
    Theme::SetFlag(m_selectedId, "selected", true);
    UpdateColor(false);
}

void UIBonus::Set(const Session::BonusResults& bonusResults_,
                  std::function<void(const Session::BonusResults&, UIBonus*)> onBonusClicked) {
    bonusResults = bonusResults_;
    Guard::Connect(this, &QPushButton::clicked, this, [this, onBonusClicked] {
        if (onBonusClicked) onBonusClicked(bonusResults, this);
    }, "a bonus button");
    UpdateUI();
}

void UIBonus::UpdateUI() {
    id->setText(QString::number(bonusResults.bonusId + 1));
    m_selectedId->setText(id->text());
    setAccessibleName(tr("Bonus %1").arg(bonusResults.bonusId + 1));
}

void UIBonus::UpdateColor(bool selected) {
    m_image = selected ? normal : disabled;
    // The number stays legible on either colour.
    id->setVisible(!selected);
    m_selectedId->setVisible(selected);
    update();
}

void UIBonus::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(area, 12, 12);
    const QColor image = Colors::Fill(m_image);
    painter.fillPath(shape, isDown() ? image.darker(115) : image);
    const bool selected = m_image == normal;
    painter.setPen(QPen(selected ? normal.darker(120) : Colors::Edge(Colors::Border), 1));
    painter.drawPath(shape);

    // One mark per place, filled for each rider recorded; read at paint time from the shared
    // list, so a save shows at once.
    const int recorded = static_cast<int>(bonusResults.riderIds.size());
    const qreal d = 7;
    const qreal gap = 5;
    const qreal width = PLACES * d + (PLACES - 1) * gap;
    qreal x = area.center().x() - width / 2;
    const qreal y = area.bottom() - 15;
    // On the yellow, marks in the dark of the text on it; off it, in the look's own colours.
    const QColor on = selected ? Colors::Background : Colors::Ink(Colors::Accent);
    const QColor off = selected ? Colors::WithAlpha(Colors::Background, 70) : Colors::Edge(Colors::BorderStrong);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < PLACES; ++i, x += d + gap) {
        painter.setBrush(i < recorded ? on : off);
        painter.drawEllipse(QRectF(x, y, d, d));
    }
}
