// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/SettingsPanel.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/ColorScheme.h"
#include "ui/Guard.h"

SettingsPanel::SettingsPanel(ColorScheme* scheme, QWidget* parent)
    : MenuSheet(QStringLiteral("settingsSheet"), QStringLiteral("Settings"), parent), m_scheme(scheme) {
    auto* section = new QLabel(QStringLiteral("LOOK"), box);
    section->setObjectName(QStringLiteral("themeSection"));
    section->setProperty("role", QStringLiteral("section"));
    Rows()->addWidget(section);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    const struct {
        QPushButton** button;
        const char* name;
        const char* text;
        ColorScheme::Choice choice;
    } choices[] = {
        {&themeSystemBtn, "themeSystemBtn", "System", ColorScheme::Choice::System},
        {&themeLightBtn, "themeLightBtn", "Light", ColorScheme::Choice::Light},
        {&themeDarkBtn, "themeDarkBtn", "Dark", ColorScheme::Choice::Dark},
    };
    for (const auto& c : choices) {
        auto* button = new QPushButton(QString::fromLatin1(c.text), box);
        button->setObjectName(QString::fromLatin1(c.name));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setProperty("tight", true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        group->addButton(button);
        row->addWidget(button);
        *c.button = button;
        const ColorScheme::Choice choice = c.choice;
        Guard::Connect(button, &QPushButton::clicked, this, [this, choice] {
            if (m_scheme) m_scheme->SetChoice(choice);
            ShowChoice();
        }, "the look's choice");
    }
    Rows()->addLayout(row);
    themeNote = new QLabel(box);
    themeNote->setObjectName(QStringLiteral("themeNote"));
    themeNote->setProperty("role", QStringLiteral("note"));
    themeNote->setWordWrap(true);
    Rows()->addWidget(themeNote);

    if (!m_scheme) {
        for (QWidget* w : {static_cast<QWidget*>(section), static_cast<QWidget*>(themeSystemBtn),
                           static_cast<QWidget*>(themeLightBtn), static_cast<QWidget*>(themeDarkBtn),
                           static_cast<QWidget*>(themeNote)})
            w->hide();
        return;
    }
    connect(m_scheme, &ColorScheme::changed, this, [this] { ShowChoice(); });
    ShowChoice();
}

void SettingsPanel::ShowChoice() {
    if (!m_scheme) return;
    const ColorScheme::Choice choice = m_scheme->choice();
    themeSystemBtn->setChecked(choice == ColorScheme::Choice::System);
    themeLightBtn->setChecked(choice == ColorScheme::Choice::Light);
    themeDarkBtn->setChecked(choice == ColorScheme::Choice::Dark);
    const bool light = m_scheme->System() == Colors::Scheme::Light;
    themeNote->setText(choice == ColorScheme::Choice::System
                           ? QStringLiteral("As the system's own setting: %1 now.").arg(light ? "light" : "dark")
                           : QStringLiteral("Always %1, whatever the system's setting.")
                                 .arg(choice == ColorScheme::Choice::Light ? "light" : "dark"));
}
