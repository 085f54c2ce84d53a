// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/PanelHeader.h"

#include "ui/BackKey.h"
#include "ui/Retranslate.h"
#include "widgets/ElidedLabel.h"
#include "widgets/WrappedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace PanelHeader {

void SetUpPanel(QWidget* panel, const QString& name) {
    panel->setObjectName(name);
    // A plain QWidget subclass does not paint a style sheet background unless this attribute is
    // set.
    panel->setAttribute(Qt::WA_StyledBackground, true);
    panel->setProperty("role", QStringLiteral("screen"));
}

QVBoxLayout* PanelColumn(QWidget* panel, int spacing) {
    // Constructed with the panel, the layout installs itself there. A widget holds one layout, so
    // call this once per panel.
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(spacing);
    return column;
}

QPushButton* BackButton(QWidget* parent, const char* name, Text accessibleName) {
    auto* button = new QPushButton(QStringLiteral("‹"), parent);
    button->setObjectName(QString::fromLatin1(name));
    Retranslate::AccessibleName(button, std::move(accessibleName));
    BackKey::Mark(button);
    button->setFixedSize(52, 52);
    button->setCursor(Qt::PointingHandCursor);
    button->setProperty("role", QStringLiteral("back"));
    return button;
}

Parts Add(QWidget* parent, QBoxLayout* column, const char* backName, Text backAccessibleName, Text title,
          const char* subtitleName, Text subtitle) {
    Parts parts;
    auto* header = new QHBoxLayout();
    header->setSpacing(8);
    parts.back = BackButton(parent, backName, std::move(backAccessibleName));
    header->addWidget(parts.back, 0, Qt::AlignVCenter);
    auto* titles = new QVBoxLayout();
    titles->setSpacing(0);
    // On a phone too narrow for them the title ends in "…" and the subtitle (which may carry
    // colour mark-up, the finish panel's race clock) takes a second line: never cut mid-letter.
    parts.title = new ElidedLabel(parent);
    Retranslate::Text(parts.title, std::move(title));
    parts.title->setObjectName(QStringLiteral("titleText"));
    parts.title->setProperty("role", QStringLiteral("heading"));
    parts.title->setWordWrap(true);
    parts.subtitle = new WrappedLabel(QString(), parent);
    // A subtitle the owner fills (a race clock) is left to it.
    if (subtitle) Retranslate::Text(parts.subtitle, std::move(subtitle));
    if (subtitleName) parts.subtitle->setObjectName(QString::fromLatin1(subtitleName));
    parts.subtitle->setProperty("role", QStringLiteral("note"));
    parts.subtitle->setWordWrap(true);
    titles->addWidget(parts.title);
    titles->addWidget(parts.subtitle);
    header->addLayout(titles, 1);
    column->addLayout(header);
    return parts;
}

}  // namespace PanelHeader
