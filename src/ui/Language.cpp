// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Language.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>
#include <optional>

namespace {

std::optional<QLocale>& SystemOverride() {
    static std::optional<QLocale> locale;
    return locale;
}

bool IsOffered(const QString& code) {
    for (const Language::Offered& offered : Language::Choices())
        if (code == QLatin1String(offered.code)) return true;
    return false;
}

}  // namespace

const std::vector<Language::Offered>& Language::Choices() {
    // English is offered too: a player on a German desktop may want the texts' own language.
    static const std::vector<Offered> choices = {
        {"", "System"},        {"en", "English"},  {"fr", "Français"}, {"nl", "Nederlands"},
        {"de", "Deutsch"},     {"es", "Español"},  {"it", "Italiano"},
    };
    return choices;
}

Language::Language(const QString& choice, QObject* parent)
    : QObject(parent), m_choice(IsOffered(choice) ? choice : QString()), m_translator(new QTranslator(this)) {
    Apply();
}

Language::~Language() {
    // The texts go back to English for whatever outlives this (a test's next window).
    QCoreApplication::removeTranslator(m_translator);
}

QLocale Language::System() { return SystemOverride() ? *SystemOverride() : QLocale::system(); }

void Language::SetSystemForTests(const QLocale& locale) { SystemOverride() = locale; }

QString Language::DateTimeText(const QDateTime& time, const QString& format) {
    const QLocale locale;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) return time.toString(format);
    return locale.toString(time, format);
}

QString Language::StoredChoice(const QString& file) {
    const QString stored = QSettings(file, QSettings::IniFormat).value(QLatin1String(SETTING)).toString();
    return IsOffered(stored) ? stored : QString();
}

void Language::SetChoice(const QString& choice) {
    m_choice = IsOffered(choice) ? choice : QString();
    if (!m_settingsFile.isEmpty())
        QSettings(m_settingsFile, QSettings::IniFormat).setValue(QLatin1String(SETTING), m_choice);
    Apply();
}

void Language::Apply() {
    const QLocale system = System();
    const QLocale locale = m_choice.isEmpty() ? system : QLocale(QLocale(m_choice).language(), system.territory());
    QCoreApplication::removeTranslator(m_translator);
    QString current = QStringLiteral("en");
    // The system's languages in its order of preference; English, first or not, needs none.
    for (const QString& tag : m_choice.isEmpty() ? locale.uiLanguages() : QStringList{m_choice}) {
        const QString code = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (code == QLatin1String("en") || code == QLatin1String("c")) break;
        if (!code.isEmpty() && IsOffered(code) &&
            m_translator->load(QStringLiteral("pelorama_") + code, QLatin1String(CATALOGUES))) {
            QCoreApplication::installTranslator(m_translator);
            current = code;
            break;
        }
    }
    // Dates and numbers as the chosen language writes them, in the system's country.
    QLocale::setDefault(locale);
    if (current != m_current) {
        m_current = current;
        emit changed();
    }
}
