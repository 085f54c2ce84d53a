// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/UISession.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Retranslate.h"
#include "widgets/ElidedLabel.h"

// Lays out one saved session as a wide button holding two lines of text, with a delete button
// beside it. SetSession stores the key, shows it and names both buttons after it for screen
// readers; SetDetails fills only the second line. The clicks are not connected here.
UISession::UISession(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("UISession"));
    setFixedHeight(HEIGHT);

    btn = new QPushButton(this);
    btn->setObjectName(QStringLiteral("btn"));
    btn->setCursor(Qt::PointingHandCursor);
    btn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* texts = new QVBoxLayout(btn);
    texts->setContentsMargins(18, 8, 12, 8);
    texts->setSpacing(2);
    // A foreign file can have a long name: it ends in "…" rather than pushing the delete button off.
    id = new ElidedLabel(btn);
    id->setObjectName(QStringLiteral("id"));
    // The labels lie on top of the button, so they let the mouse through; otherwise a tap on the
    // text might not press it.
    id->setAttribute(Qt::WA_TransparentForMouseEvents);
    detailText = new ElidedLabel(btn);
    detailText->setObjectName(QStringLiteral("detailText"));
    detailText->setProperty("role", QStringLiteral("caption"));
    detailText->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(id);
    texts->addWidget(detailText);

    deleteBtn = new QPushButton(this);
    Retranslate::Text(deleteBtn, [] { return tr("Delete"); });
    deleteBtn->setObjectName(QStringLiteral("deleteBtn"));
    deleteBtn->setCursor(Qt::PointingHandCursor);
    deleteBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(btn, 1);
    row->addWidget(deleteBtn);
    // NameControls builds its names from translated text, so it is registered here as well as
    // being called by SetSession.
    Retranslate::Keep(this, [this] { NameControls(); });
}

void UISession::SetSession(const std::string& key_) {
    key = key_;
    id->setText(QString::fromStdString(key));
    NameControls();
}

// `btn` has no caption of its own and "Delete" reads the same in each row, so the key tells them
// apart: "Tour" gives "Load Tour" and "Delete Tour". Before SetSession the key is empty and no
// name is set.
void UISession::NameControls() {
    if (key.empty()) return;
    const QString name = QString::fromStdString(key);
    btn->setAccessibleName(tr("Load %1").arg(name));
    deleteBtn->setAccessibleName(tr("Delete %1").arg(name));
}

void UISession::SetDetails(const QString& details) { detailText->setText(details); }
