// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <vector>

class QTranslator;

// The language the app's texts are in: the system's (the default) or one the player chose, kept
// in the settings file. Installs the matching built-in catalogue as the application's
// translator; Qt then sends every widget a LanguageChange, which the screens answer by setting
// their texts again (Retranslate). English is the texts' own language and needs no catalogue.
// Files the app writes (saves, the journal, the CSV report) and log lines are never translated.
class Language : public QObject {
    Q_OBJECT
public:
    struct Offered {
        const char* code;  // the catalogue's suffix, "" for the system's language
        const char* name;  // in its own language
    };
    // The choices the settings offer, the system's first.
    static const std::vector<Offered>& Choices();
    // Where the catalogues are built in (pelorama_<code>.qm).
    static constexpr const char* CATALOGUES = ":/i18n";
    static constexpr const char* SETTING = "general/language";

    explicit Language(const QString& choice = QString(), QObject* parent = nullptr);
    ~Language() override;

    // "" follows the system; a code of Choices() speaks that language.
    QString choice() const { return m_choice; }
    void SetChoice(const QString& choice);
    // The player's choice, kept in `settingsFile` when one is given.
    void SetSettingsFile(const QString& file) { m_settingsFile = file; }
    // The choice a settings file keeps ("" when it keeps none, or an unknown one).
    static QString StoredChoice(const QString& file);
    // The language the texts are in now: a code of Choices(), "en" when none is loaded.
    QString Current() const { return m_current; }
    // The locale of the system, as the app reads it (LANG, LC_ALL, LC_MESSAGES); a test sets
    // another.
    static QLocale System();
    static void SetSystemForTests(const QLocale& locale);
    // `time` in `format` (QDateTime's), with the month and day names of the language spoken:
    // English ones as the app has always written them, whatever the English-speaking country.
    static QString DateTimeText(const QDateTime& time, const QString& format);

signals:
    // The texts' language changed; widgets get their LanguageChange as well.
    void changed();

private:
    void Apply();

    QString m_choice;
    QString m_current = QStringLiteral("en");
    QString m_settingsFile;
    QTranslator* m_translator = nullptr;
};
