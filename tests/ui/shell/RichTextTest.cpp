// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Colors.h"
#include "ui/RichText.h"

#include <QLabel>
#include <QTextDocument>
#include <gtest/gtest.h>

// Checks how colour mark-up becomes the HTML a label shows, and how plain text is got back from
// it. The colours written depend on the current scheme, which is state shared by the whole
// process: the first table expects the dark look, the second the light one. Labels filled through
// SetText can be rewritten later by Refresh, which is called on a parent widget.
TEST(RichText, TurnsTheColourMarkUpIntoSpans) {
    struct Case {
        const char* rule;
        const char* markup;
        const char* html;
    };
    // Spans still open at the end of the text are closed there, so two open colours end in two
    // closing tags. Alpha comes last in the mark-up: hex 80 is 128, and 128 / 255 gives 0.502.
    const Case cases[] = {
        {"hex colour, closed", "<color=#FFFF00>12</color>", "<span style=\"color:#FFFF00\">12</span>"},
        {"named colour left open runs to the end; the pure red is lightened to read on the dark surfaces",
         "<color=red>DNF", "<span style=\"color:#ff6b6b\">DNF</span>"},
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

TEST(RichText, TheLightLookWritesTheMarkUpsColoursInItsOwn) {
    struct Case { const char* rule; const char* markup; const char* html; };
    const Case cases[] = {
        {"white text turns dark", "<color=white>12", "<span style=\"color:#16191e\">12</span>"},
        {"the yellow mark turns dark amber", "<color=#FFFF00>00</color>", "<span style=\"color:#7a5c00\">00</span>"},
        {"red turns a darker red", "<color=red>DNF", "<span style=\"color:#b01e1e\">DNF</span>"},
        {"black (on the yellow) stays", "<color=black>4", "<span style=\"color:black\">4</span>"},
        {"a colour the look does not name stays", "<color=#3366CC>x</color>", "<span style=\"color:#3366CC\">x</span>"},
    };
    QLabel label;
    RichText::SetText(&label, std::string("<color=white>7"));
    // Kept to show that going to the light look and back restores exactly the same text.
    const QString darkText = label.text();
    Colors::SetScheme(Colors::Scheme::Light);
    for (const Case& c : cases) EXPECT_EQ(RichText::ToHtml(QString::fromUtf8(c.markup)).toStdString(), c.html) << c.rule;
    // A label written before the switch is written again in the new colours.
    QWidget root;
    label.setParent(&root);
    RichText::Refresh(&root);
    EXPECT_EQ(label.text().toStdString(), "<span style=\"color:#16191e\">7</span>");
    // The scheme outlives this test, so it is put back for the tests that expect dark colours.
    Colors::SetScheme(Colors::Scheme::Dark);
    RichText::Refresh(&root);
    EXPECT_EQ(label.text(), darkText);
    // The root is destroyed before the label, being declared later, and a parent deletes its
    // children. Left attached, the label on the stack would be deleted by it.
    label.setParent(nullptr);
}

TEST(RichText, LabelShowsTheTextWithoutTags) {
    QLabel label;
    RichText::SetText(&label, std::string("<color=white>1<color=#FFFF00>h 05"));
    EXPECT_EQ(label.textFormat(), Qt::RichText);
    // Parsing the HTML yields the text as a reader sees it, with both unclosed colours gone.
    QTextDocument doc;
    doc.setHtml(label.text());
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("1h 05"));
    EXPECT_EQ(RichText::PlainText(QStringLiteral("<color=red>DNF</color>!")), QStringLiteral("DNF!"));
}
