// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AlreadyOpenWindow.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Theme.h"

// Builds one message box, centred by equal stretches above and below it, from the text the caller
// passes in. The title, the message and the OK button are stacked in it, and the button's click
// ends the application's event loop.
AlreadyOpenWindow::AlreadyOpenWindow(const QString& text, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AlreadyOpenWindow"));
    setWindowTitle(QStringLiteral("Pelorama"));
    // A plain QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground, true);
    setProperty("role", QStringLiteral("screen"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->addStretch(1);
    auto* box = new QFrame(this);
    box->setProperty("role", QStringLiteral("box"));
    auto* inside = new QVBoxLayout(box);
    inside->setContentsMargins(20, 20, 20, 20);
    inside->setSpacing(16);
    titleText = new QLabel(tr("Already open"), box);
    titleText->setObjectName(QStringLiteral("titleText"));
    titleText->setProperty("role", QStringLiteral("subtitle"));
    titleText->setAlignment(Qt::AlignCenter);
    messageText = new QLabel(text, box);
    messageText->setObjectName(QStringLiteral("messageText"));
    messageText->setWordWrap(true);
    messageText->setAlignment(Qt::AlignCenter);
    // Replaces the label's default flags: the words can be selected to copy them, but a link among
    // them would not open.
    messageText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    okBtn = new QPushButton(tr("OK"), box);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    okBtn->setMinimumHeight(Theme::TOUCH_TARGET);
    okBtn->setCursor(Qt::PointingHandCursor);
    Theme::SetAccent(okBtn);
    inside->addWidget(titleText);
    inside->addWidget(messageText);
    inside->addWidget(okBtn);
    column->addWidget(box);
    column->addStretch(1);
    // Ends the event loop with code 0, so exec() returns success; a click before the loop runs
    // would have no effect.
    connect(okBtn, &QPushButton::clicked, this, [] { QCoreApplication::exit(0); });
}
