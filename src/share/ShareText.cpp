// SPDX-License-Identifier: GPL-3.0-or-later
#include "share/ShareText.h"

namespace ShareText {

bool IsDirectionControl(char32_t c) {
    return c == 0x061C                    // arabic letter mark
           || c == 0x200E || c == 0x200F  // left-to-right and right-to-left marks
           || (c >= 0x202A && c <= 0x202E)  // embeddings, overrides and their end
           || (c >= 0x2066 && c <= 0x2069);  // isolates and their end
}

QString Neutral(const std::string& utf8) {
    const QString text = QString::fromStdString(utf8);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Every control above lies in the basic plane: a surrogate pair is kept as it stands.
        if (!IsDirectionControl(c.unicode())) out.append(c);
    }
    return out;
}

}  // namespace ShareText
