// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RichText.h"

#include <QHash>
#include <QLabel>
#include <QRegularExpression>
#include <QVariant>

#include "ui/Colors.h"

namespace RichText {
namespace {

// <color=#RGB>, <color=#RRGGBB>, <color=#RRGGBBAA> or a colour name; </color>.
const QRegularExpression& TagPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("<color=\"?(#[0-9A-Fa-f]{3,8}|[A-Za-z]+)\"?>|</color>"));
    return pattern;
}

// Qt's CSS takes #RRGGBB or a name; the mark-up may also carry an alpha (#RRGGBBAA).
QString CssColor(const QString& value) {
    if (value.startsWith('#') && value.size() == 9) {
        const int alpha = value.mid(7, 2).toInt(nullptr, 16);
        return QStringLiteral("rgba(%1,%2,%3,%4)")
            .arg(value.mid(1, 2).toInt(nullptr, 16))
            .arg(value.mid(3, 2).toInt(nullptr, 16))
            .arg(value.mid(5, 2).toInt(nullptr, 16))
            .arg(alpha / 255.0, 0, 'f', 3);
    }
    const QString css = value.startsWith('#') ? value : value.toLower();
    // The mark-up's colours are the dark look's: white text, yellow marks.
    const QColor dark(css);
    if (!dark.isValid()) return css;
    const QColor shown = Colors::Ink(dark);
    return shown == dark ? css : shown.name();
}

QString Escaped(const QString& text) {
    QString html = text.toHtmlEscaped();
    html.replace('\n', QStringLiteral("<br/>"));
    return html;
}

}  // namespace

QString ToHtml(const QString& markup) {
    // Lists set the same few texts again and again (race numbers, places, times): each is
    // converted once. Bounded, since some texts (names, clocks) keep changing.
    static QHash<QString, QString> converted;
    static Colors::Scheme convertedIn = Colors::Scheme::Dark;
    if (convertedIn != Colors::CurrentScheme()) {
        converted.clear();
        convertedIn = Colors::CurrentScheme();
    }
    if (const auto found = converted.constFind(markup); found != converted.constEnd()) return *found;
    if (converted.size() >= 4096) converted.clear();
    QString html;
    int open = 0;
    int at = 0;
    auto it = TagPattern().globalMatch(markup);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        html += Escaped(markup.mid(at, m.capturedStart() - at));
        at = m.capturedEnd();
        if (m.captured(0) == QLatin1String("</color>")) {
            if (open > 0) {
                html += QStringLiteral("</span>");
                --open;
            }
        } else {
            html += QStringLiteral("<span style=\"color:%1\">").arg(CssColor(m.captured(1)));
            ++open;
        }
    }
    html += Escaped(markup.mid(at));
    while (open-- > 0) html += QStringLiteral("</span>");
    converted.insert(markup, html);
    return html;
}

QString ToHtml(const std::string& markup) { return ToHtml(QString::fromStdString(markup)); }

bool HasMarkup(const QString& markup) {
    return markup.contains(QLatin1String("color")) && TagPattern().match(markup).hasMatch();
}

QString PlainText(const QString& markup) {
    QString text = markup;
    text.remove(TagPattern());
    return text;
}

void SetText(QLabel* label, const QString& markup) {
    label->setTextFormat(Qt::RichText);
    // Kept for Refresh: a change of scheme writes the text again in its colours.
    label->setProperty("markup", markup);
    label->setText(ToHtml(markup));
}

void Refresh(QWidget* root) {
    if (!root) return;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        const QVariant markup = label->property("markup");
        if (markup.isValid()) label->setText(ToHtml(markup.toString()));
    }
}

void SetText(QLabel* label, const std::string& markup) { SetText(label, QString::fromStdString(markup)); }

}  // namespace RichText
