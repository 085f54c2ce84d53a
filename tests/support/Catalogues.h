// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <memory>
#include <vector>

#include "ui/Language.h"

// The translations as the source tree has them (translations/pelorama_<code>.ts), for tests
// that check what a screen shows against them, and a language installed for a test's length.
namespace Catalogues {

// The languages with a catalogue (every choice but the system's and English).
inline QStringList Translated() {
    QStringList codes;
    for (const Language::Offered& offered : Language::Choices()) {
        const QString code = QString::fromLatin1(offered.code);
        if (!code.isEmpty() && code != QLatin1String("en")) codes << code;
    }
    return codes;
}

struct Message {
    QString context, source, comment;
    QStringList translations;  // one, or each plural form
    QString type;              // "unfinished", "obsolete", "vanished" or empty
    bool plural = false;
};

// Every message of one .ts file, in file order.
inline std::vector<Message> Read(const QString& code) {
    std::vector<Message> messages;
    QFile file(QStringLiteral(PELORAMA_SOURCE_DIR "/translations/pelorama_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{context, {}, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.plural) {
                while (xml.readNextStartElement())
                    if (xml.name() == QLatin1String("numerusform")) message.translations << xml.readElementText();
            } else {
                message.translations << xml.readElementText();
            }
            messages.push_back(message);
        }
    }
    return messages;
}

// The English source texts with what `code` makes of each (its first form for a plural).
inline QHash<QString, QSet<QString>> SourcesTo(const QString& code) {
    QHash<QString, QSet<QString>> to;
    for (const Message& m : Read(code))
        if (!m.translations.isEmpty()) to[m.source].insert(m.translations.first());
    return to;
}

// Speaks `code` until it goes out of scope ("en": English), and lets every widget hear of it.
class Scope {
public:
    explicit Scope(const QString& code) : m_locale(QLocale()), m_language(std::make_unique<Language>(code)) { Settle(); }
    ~Scope() {
        m_language.reset();
        QLocale::setDefault(m_locale);
        Settle();
    }
    Language& language() { return *m_language; }
    // The installs are posted to the application, which posts them on to each window.
    static void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

private:
    QLocale m_locale;
    std::unique_ptr<Language> m_language;
};

}  // namespace Catalogues
