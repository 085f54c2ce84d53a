// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/UIRider.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QVBoxLayout>

#include "ui/Colors.h"
#include "ui/DimVeil.h"
#include "ui/Guard.h"
#include "ui/RichText.h"
#include "ui/Theme.h"
#include "widgets/ElidedLabel.h"

UIRider::UIRider(QWidget* parent) : QPushButton(parent), button(this) {
    setObjectName(QStringLiteral("UIRider"));
    setCursor(Qt::PointingHandCursor);
    // The sheet takes the text buttons' padding and minimum width off: this one paints itself and
    // fits the grid's cell.
    setMinimumSize(MINIMUM_WIDTH, MINIMUM_WIDTH);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    normal = Colors::Accent;
    disabled = Colors::SurfaceRaised;
    m_image = disabled;

    riderNO = new QLabel(this);
    riderNO->setObjectName(QStringLiteral("riderNO"));
    riderNO->setAlignment(Qt::AlignCenter);
    riderNO->setAttribute(Qt::WA_TransparentForMouseEvents);

    posText = new QLabel(this);
    posText->setObjectName(QStringLiteral("posText"));
    posText->setAlignment(Qt::AlignRight | Qt::AlignTop);
    posText->setAttribute(Qt::WA_TransparentForMouseEvents);
    posText->hide();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 2, 6, 6);
    layout->addWidget(riderNO, 0, 0);
    layout->addWidget(posText, 0, 0, Qt::AlignRight | Qt::AlignTop);

    // The rider grids stand on the screen's background.
    canvasGroup = new DimVeil(this, Colors::Background);

    // Connected once: a refill only gives the button its new action.
    Guard::Connect(this, &QPushButton::clicked, this, [this] {
        if (m_onClicked) m_onClicked(this);
    }, "a rider button");
}

void UIRider::Set(const Rider& rider_, std::function<void(UIRider*)> onBtnClicked) {
    // A refilled button standing for the same rider keeps its name.
    const bool renamed = rider_.number != rider.number || accessibleName().isEmpty();
    rider = rider_;
    m_onClicked = std::move(onBtnClicked);
    if (renamed) setAccessibleName(tr("Rider %1").arg(QString::fromStdString(rider.GetNumber())));
    // The unselected look, with the number written in its colour.
    UpdateColor(false);
    ShowNameIfRoom();
}

void UIRider::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    ShowNameIfRoom();
}

void UIRider::ShowNameIfRoom() {
    const bool room = width() >= NAME_WIDTH && height() >= NAME_HEIGHT && !rider.name.empty();
    if (!room) {
        if (m_shortName && !m_shortName->isHidden()) m_shortName->hide();
        return;
    }
    // Made the first time there is room for it: a phone's grid of numbers never pays for one.
    if (!m_shortName) {
        auto* name = new ElidedLabel(this);
        name->setObjectName(QStringLiteral("riderShortName"));
        name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        name->SetShortensFirstName(true);
        static_cast<QGridLayout*>(layout())->addWidget(name, 1, 0);
        m_shortName = name;
        // Under the veil, as the number: a locked rider's name dims with it.
        canvasGroup->raise();
        if (!posText->isHidden()) posText->raise();
    }
    const QString text = QString::fromStdString(rider.name);
    if (m_shortName->text() != text) m_shortName->setText(text);
    Theme::SetTextColor(m_shortName, IsSelectedLook() ? Qt::black : Colors::TextDim);
    if (m_shortName->isHidden()) m_shortName->show();
}

// In the colour of the look it has; written only when it changes (a refill mostly sets the same
// number in the same look).
void UIRider::UpdateUI() {
    std::string markup = (IsSelectedLook() ? "<color=black>" : "<color=white>") + rider.GetNumber();
    if (markup == m_numberMarkup) return;
    RichText::SetText(riderNO, markup);
    m_numberMarkup = std::move(markup);
}

void UIRider::UpdateColor(bool sel) {
    m_image = sel ? normal : disabled;
    UpdateUI();
    if (m_shortName && !m_shortName->isHidden())
        Theme::SetTextColor(m_shortName, sel ? Qt::black : Colors::TextDim);
    update();
}

void UIRider::ShowPlace(int place) {
    if (!m_placed.isEmpty()) setAccessibleDescription(QString());
    m_placed.clear();
    if (place > 0) {
        RichText::SetText(posText, "<color=black>" + std::to_string(place));
        posText->show();
        return;
    }
    if (!posText->text().isEmpty()) posText->clear();
    posText->hide();
}

void UIRider::ShowPlaced(const QString& mark) {
    SetUsable(false);
    RichText::SetText(posText, "<color=#FFD400>" + mark.toStdString());
    posText->show();
    // Over the veil: the place reads at full strength on the dimmed button.
    posText->raise();
    if (mark != m_placed) setAccessibleDescription(tr("Placed %1").arg(mark));
    m_placed = mark;
}

QString UIRider::PlacedMark() const { return m_placed; }

QString UIRider::Ordinal(int place) {
    // English's four endings; a language with other rules says the first place apart.
    if (place == 1) return tr("%1st", "the first place alone").arg(place);
    const int tens = place % 100;
    if (tens < 11 || tens > 13) {
        switch (place % 10) {
            case 1: return tr("%1st", "21st, 31st, ...").arg(place);
            case 2: return tr("%1nd").arg(place);
            case 3: return tr("%1rd").arg(place);
            default: break;
        }
    }
    return tr("%1th").arg(place);
}

void UIRider::SetTeamColor(const QColor& color) {
    m_team = color;
    update();
}

void UIRider::SetUsable(bool usable) {
    // Usable again, it is no longer shown as placed.
    if (usable && !m_placed.isEmpty()) ShowPlace(0);
    setEnabled(usable);
    canvasGroup->setOpacity(usable ? 1.0 : LOCKED_ALPHA);
}

void UIRider::paintEvent(QPaintEvent*) {
    // A grid shows dozens of these buttons and they have few looks: each look is drawn once
    // into a pixmap kept in Qt's pixmap cache, and a paint copies it.
    QColor fill = Colors::Fill(m_image);
    if (isDown()) fill = fill.darker(115);
    const QColor border = m_image == normal ? normal.darker(120) : Colors::Edge(Colors::Border);
    const qreal ratio = devicePixelRatioF();
    const QString key = QStringLiteral("UIRider %1x%2@%3 %4 %5 %6")
                            .arg(width())
                            .arg(height())
                            .arg(ratio)
                            .arg(fill.rgba())
                            .arg(m_team.isValid() ? QString::number(m_team.rgba()) : QStringLiteral("-"))
                            .arg(border.rgba());
    QPixmap look;
    if (!QPixmapCache::find(key, &look)) {
        look = QPixmap(size() * ratio);
        look.setDevicePixelRatio(ratio);
        look.fill(Qt::transparent);
        QPainter painter(&look);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(area, 10, 10);
        painter.fillPath(shape, fill);
        if (m_team.isValid()) {
            // The team colour along the bottom edge, inside the rounded shape.
            painter.save();
            painter.setClipPath(shape);
            painter.fillRect(QRectF(area.left(), area.bottom() - 5, area.width(), 5), m_team);
            painter.restore();
        }
        painter.setPen(QPen(border, 1));
        painter.drawPath(shape);
        painter.end();
        QPixmapCache::insert(key, look);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, look);
}
