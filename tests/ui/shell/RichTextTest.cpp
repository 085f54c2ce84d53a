/*
 * Converts text with colour tags into HTML that Qt can show, and strips the tags for plain text. A
 * table fixes the exact HTML for each rule, and a label test reads the result back through
 * QTextDocument.
 */
#include "ui/RichText.h"

#include <QLabel>
#include <QTextDocument>
#include <gtest/gtest.h>

TEST(RichText, TurnsTheColourMarkUpIntoSpans) {
    struct Case {
        const char* rule;
        const char* markup;
        const char* html;
    };
    // A colour opened inside another nests, and spans still open are closed at the end of the
    // text, which is why the clock case ends in two closing tags. Alpha comes last in the hex form
    // and becomes a fraction: 0x80 is 128, and 128 / 255 gives 0.502.
    const Case cases[] = {
        {"hex colour, closed", "<color=#FFFF00>12</color>", "<span style=\"color:#FFFF00\">12</span>"},
        {"named colour left open runs to the end", "<color=red>DNF", "<span style=\"color:red\">DNF</span>"},
        {"clock text with two colours", "<color=white>:<color=#FFFF00>00",
         "<span style=\"color:white\">:<span style=\"color:#FFFF00\">00</span></span>"},
        {"plain text is escaped", "a < b & c", "a &lt; b &amp; c"},
        {"a stray closing tag is dropped", "x</color>y", "xy"},
        {"line breaks", "one\ntwo", "one<br/>two"},
        {"alpha in the colour", "<color=#FF000080>x</color>", "<span style=\"color:rgba(255,0,0,0.502)\">x</span>"},
        {"empty text", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::ToHtml(QString::fromUtf8(c.markup)).toStdString(), c.html) << c.rule;
}

TEST(RichText, LabelShowsTheTextWithoutTags) {
    QLabel label;
    RichText::SetText(&label, std::string("<color=white>1<color=#FFFF00>h 05"));
    EXPECT_EQ(label.textFormat(), Qt::RichText);
    QTextDocument doc;
    doc.setHtml(label.text());
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("1h 05"));
    EXPECT_EQ(RichText::PlainText(QStringLiteral("<color=red>DNF</color>!")), QStringLiteral("DNF!"));
}
