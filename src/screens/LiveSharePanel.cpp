// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/LiveSharePanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "live/LiveQr.h"
#include "live/LiveShare.h"
#include "screens/PanelHeader.h"
#include "ui/Guard.h"
#include "ui/Retranslate.h"

// Shows the state of a live share and lets the player switch it on or off. The constructor builds
// the controls once and leaves the code, address and viewer texts to Refresh, which reads them
// from the share. A toggle of the switch, a change in the share and a new viewer count all end in
// Refresh, so the panel keeps no copy of the state. The back control only emits closed(); hiding
// the panel is left to the listener.
LiveSharePanel::LiveSharePanel(LiveShare& share, QWidget* parent) : QWidget(parent), m_share(share) {
    PanelHeader::SetUpPanel(this, QStringLiteral("LiveSharePanel"));
    QVBoxLayout* column = PanelHeader::PanelColumn(this, 14);
    const PanelHeader::Parts header =
        PanelHeader::Add(this, column, "closeBtn", [] { return tr("Back"); }, [] { return tr("Share live"); },
                         "liveCaption", [] { return tr("The standings on every phone at the table"); });
    connect(header.back, &QPushButton::clicked, this, [this] { emit closed(); });

    liveSwitch = new QCheckBox(this);
    liveSwitch->setObjectName(QStringLiteral("liveSwitch"));
    Retranslate::Text(liveSwitch, [] { return tr("Share the race live"); });
    liveSwitch->setMinimumHeight(48);
    column->addWidget(liveSwitch);

    liveCode = new QLabel(this);
    liveCode->setObjectName(QStringLiteral("liveCode"));
    liveCode->setAlignment(Qt::AlignCenter);
    liveCode->setMinimumSize(240, 240);
    // The only stretch in this column's rows, so the code takes the spare height.
    column->addWidget(liveCode, 1);

    liveAddress = new QLabel(this);
    liveAddress->setObjectName(QStringLiteral("liveAddress"));
    liveAddress->setAlignment(Qt::AlignCenter);
    liveAddress->setWordWrap(true);
    liveAddress->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(liveAddress);

    liveViewers = new QLabel(this);
    liveViewers->setObjectName(QStringLiteral("liveViewers"));
    liveViewers->setAlignment(Qt::AlignCenter);
    column->addWidget(liveViewers);

    // Refresh reads the state back after SetOn, so a share that did not start puts the switch back
    // to off and shows its problem.
    Guard::Connect(liveSwitch, &QCheckBox::toggled, this, [this](bool on) {
        m_share.SetOn(on);
        Refresh();
    }, "the live switch");
    connect(&m_share, &LiveShare::Changed, this, [this] { Refresh(); });
    connect(&m_share, &LiveShare::ViewersChanged, this, [this] { Refresh(); });
    Retranslate::Keep(this, [this] { Refresh(); });
}

void LiveSharePanel::Refresh() {
    const bool on = m_share.IsOn();
    {
        // Without the blocker, setChecked would emit toggled and run SetOn and Refresh again from
        // inside this one.
        const QSignalBlocker quiet(liveSwitch);
        liveSwitch->setChecked(on);
    }
    const QString url = m_share.Url();
    if (on) {
        // Large enough for a camera across the table; whole modules, so it stays sharp.
        const int side = std::max(240, std::min(width(), height() / 2) - 40);
        // Drawn at scale 1 just to measure its width. In a 400 by 800 panel, side is 360; a code
        // 41 wide gets scale 360 / 41 = 8, so 328 pixels. A null image skips the division by its
        // zero width.
        const QImage code = LiveQr::Image(url, 1);
        const int scale = code.isNull() ? 1 : std::max(2, side / code.width());
        liveCode->setPixmap(QPixmap::fromImage(LiveQr::Image(url, scale)));
        liveAddress->setText(url);
        // The address breaks before its token (after "/r/"): two lines on a phone, kept whole,
        // in the font the style gave it.
        liveAddress->ensurePolished();
        liveAddress->setMinimumHeight(2 * liveAddress->fontMetrics().lineSpacing() + 8);
        const int viewers = m_share.Viewers();
        liveViewers->setText(viewers == 1 ? tr("1 device watching") : tr("%1 devices watching").arg(viewers));
    } else {
        liveCode->clear();
        liveCode->setText(m_share.Problem().isEmpty() ? tr("Off: nobody can open the page.")
                                                      : tr("Cannot share: %1").arg(m_share.Problem()));
        liveAddress->clear();
        liveViewers->clear();
    }
    // Applies the changed size hints and minimum height now instead of at the next layout pass.
    if (layout()) layout()->activate();
}
