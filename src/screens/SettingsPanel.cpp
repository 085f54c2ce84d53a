// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/SettingsPanel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/ColorScheme.h"
#include "ui/Guard.h"
#include "ui/Language.h"
#include "ui/Retranslate.h"

// Builds two groups of exclusive buttons, one for the look and one for the language, each with a
// note under it. A click stores the choice in the borrowed scheme or language object, and
// ShowChoice or ShowLanguage then reads it back to set the checked button and the note. The same
// two methods answer the objects' changed signals, so the stored choice stays the one source of
// what the sheet shows.
SettingsPanel::SettingsPanel(ColorScheme* scheme, QWidget* parent, Language* language)
    : MenuSheet(QStringLiteral("settingsSheet"), QStringLiteral("Settings"), parent), m_scheme(scheme),
      m_language(language) {
    Retranslate::Text(heading, [] { return tr("Settings"); });
    auto* section = new QLabel(box);
    Retranslate::Text(section, [] { return tr("LOOK"); });
    section->setObjectName(QStringLiteral("themeSection"));
    section->setProperty("role", QStringLiteral("section"));
    Rows()->addWidget(section);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    // Each row holds the address of the member that receives its button, so one loop fills all
    // three fields. QT_TR_NOOP only marks the text for translation; the lookup is the tr(text)
    // call in the loop.
    const struct {
        QPushButton** button;
        const char* name;
        const char* text;
        ColorScheme::Choice choice;
    } choices[] = {
        {&themeSystemBtn, "themeSystemBtn", QT_TR_NOOP("System"), ColorScheme::Choice::System},
        {&themeLightBtn, "themeLightBtn", QT_TR_NOOP("Light"), ColorScheme::Choice::Light},
        {&themeDarkBtn, "themeDarkBtn", QT_TR_NOOP("Dark"), ColorScheme::Choice::Dark},
    };
    for (const auto& c : choices) {
        auto* button = new QPushButton(box);
        // The lambda keeps the bare pointer, which outlives the local table because it points to a
        // string literal.
        Retranslate::Text(button, [text = c.text] { return tr(text); });
        button->setObjectName(QString::fromLatin1(c.name));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setProperty("tight", true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        group->addButton(button);
        row->addWidget(button);
        *c.button = button;
        // Copied out of the row, because the table ends with the constructor while the click
        // handler runs later.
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

    // Has to come before the test of the scheme below, which returns early; a sheet without a
    // scheme still gets its language section.
    BuildLanguageSection();

    // Without a scheme the look's widgets exist but are hidden, so the public pointers to them are
    // set either way. The casts give the braced list a single element type, which the mix of
    // labels and buttons would not.
    if (!m_scheme) {
        for (QWidget* w : {static_cast<QWidget*>(section), static_cast<QWidget*>(themeSystemBtn),
                           static_cast<QWidget*>(themeLightBtn), static_cast<QWidget*>(themeDarkBtn),
                           static_cast<QWidget*>(themeNote)})
            w->hide();
        return;
    }
    // Brings in a choice changed elsewhere than on these buttons.
    connect(m_scheme, &ColorScheme::changed, this, [this] { ShowChoice(); });
    // The note's wording depends on the choice as well as the language, so the whole refresh is
    // registered instead of one fixed text.
    Retranslate::Keep(this, [this] { ShowChoice(); });
}

// Without a language object nothing is created here: languageBtns stays empty and languageNote
// stays null, unlike the look's widgets, which are built and then hidden.
void SettingsPanel::BuildLanguageSection() {
    if (!m_language) return;
    auto* section = new QLabel(box);
    section->setObjectName(QStringLiteral("languageSection"));
    section->setProperty("role", QStringLiteral("section"));
    Retranslate::Text(section, [] { return tr("LANGUAGE"); });
    Rows()->addWidget(section);
    // Two to a row: seven names in their own languages do not fit one row of a phone.
    auto* grid = new QGridLayout;
    grid->setSpacing(8);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    int index = 0;
    for (const Language::Offered& offered : Language::Choices()) {
        // The code identifies the entry throughout: it ends the button's object name, the click
        // handler passes it to SetChoice, and an empty one marks the System entry.
        const QString code = QString::fromLatin1(offered.code);
        auto* button = new QPushButton(box);
        button->setObjectName(QStringLiteral("languageBtn_") + code);
        // Each language keeps its own name; "System" is said in the language now spoken.
        if (code.isEmpty())
            Retranslate::Text(button, [] { return tr("System"); });
        else
            button->setText(QString::fromUtf8(offered.name));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setProperty("tight", true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        group->addButton(button);
        // Fills the grid row by row: the fifth button has index 4 and goes to row 2, column 0.
        grid->addWidget(button, index / 2, index % 2);
        ++index;
        languageBtns.push_back(button);
        // The handler uses m_language without a test because this method has already returned when
        // it is null.
        Guard::Connect(button, &QPushButton::clicked, this, [this, code] {
            m_language->SetChoice(code);
            ShowLanguage();
        }, "the language's choice");
    }
    Rows()->addLayout(grid);
    languageNote = new QLabel(box);
    languageNote->setObjectName(QStringLiteral("languageNote"));
    languageNote->setProperty("role", QStringLiteral("note"));
    languageNote->setWordWrap(true);
    Rows()->addWidget(languageNote);
    connect(m_language, &Language::changed, this, [this] { ShowLanguage(); });
    Retranslate::Keep(this, [this] { ShowLanguage(); });
}

// Finds the button to check by its object name, so the "languageBtn_" prefix here and in
// BuildLanguageSection must stay the same. An empty choice matches the bare prefix, which is the
// System button.
void SettingsPanel::ShowLanguage() {
    if (!m_language) return;
    const QString choice = m_language->choice();
    for (QPushButton* button : languageBtns)
        button->setChecked(button->objectName() == QStringLiteral("languageBtn_") + choice);
    languageNote->setText(choice.isEmpty() ? tr("As the system's own setting.")
                                           : tr("Saves, reports and the journal stay as they are in every language."));
}

void SettingsPanel::ShowChoice() {
    if (!m_scheme) return;
    const ColorScheme::Choice choice = m_scheme->choice();
    // In an exclusive group the checked button ignores setChecked(false); it is released when
    // another one is checked. Going from System to Dark, the first call does nothing and the third
    // one moves the check. setChecked does not emit clicked, so this refresh never leads back into
    // SetChoice.
    themeSystemBtn->setChecked(choice == ColorScheme::Choice::System);
    themeLightBtn->setChecked(choice == ColorScheme::Choice::Light);
    themeDarkBtn->setChecked(choice == ColorScheme::Choice::Dark);
    // Matters only for the System note; the Light and Dark notes ignore it.
    const bool light = m_scheme->System() == Colors::Scheme::Light;
    themeNote->setText(choice == ColorScheme::Choice::System
                           ? (light ? tr("As the system's own setting: light now.")
                                    : tr("As the system's own setting: dark now."))
                           : choice == ColorScheme::Choice::Light ? tr("Always light, whatever the system's setting.")
                                                                  : tr("Always dark, whatever the system's setting."));
}
