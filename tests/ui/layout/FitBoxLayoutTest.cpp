// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FitBoxLayout.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// A bar of two buttons in equal shares: side by side while the wider caption fits its share,
// one above the other when it does not, and back again.
TEST(FitBoxLayout, StandsItsControlsInAColumnOnlyWhileTheRowIsTooNarrow) {
    QWidget bar;
    auto* layout = new FitBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    bar.setLayout(layout);
    auto* shortOne = new QPushButton(QStringLiteral("No"), &bar);
    auto* longOne = new QPushButton(QStringLiteral("A much longer caption"), &bar);
    for (QPushButton* button : {shortOne, longOne}) layout->addWidget(button, 1);
    // Both buttons have stretch 1, so the wider caption sets the share for both. A row then needs
    // two such shares and the gap: with a hint of 150 that is 2 * 150 + 10 = 310, and 309 is
    // already too narrow.
    const int share = longOne->sizeHint().width();

    struct Case { const char* rule; int width; bool row; };
    const Case cases[] = {
        {"room for two shares of the wider caption", 2 * share + 10, true},
        {"a pixel short of it", 2 * share + 9, false},
        {"wide again", 3 * share, true},
    };
    bar.show();
    for (const Case& c : cases) {
        bar.resize(c.width, 200);
        // Lets the events posted by the resize run, so that direction and button positions are
        // settled before they are read.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        EXPECT_EQ(layout->RowFits(c.width), c.row) << c.rule;
        // Checked besides RowFits, which answers for any width given to it, while this is what the
        // layout really applied.
        EXPECT_EQ(layout->direction(), c.row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom) << c.rule;
        if (c.row)
            EXPECT_EQ(shortOne->y(), longOne->y()) << c.rule << ": side by side";
        else
            EXPECT_GE(longOne->y(), shortOne->geometry().bottom()) << c.rule << ": one above the other";
    }
}

TEST(FitBoxLayout, HiddenControlsTakeNoShare) {
    QWidget bar;
    auto* layout = new FitBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    bar.setLayout(layout);
    auto* shown = new QPushButton(QStringLiteral("Shown caption"), &bar);
    auto* hidden = new QPushButton(QStringLiteral("Hidden caption"), &bar);
    layout->addWidget(shown, 1);
    layout->addWidget(hidden, 1);
    hidden->hide();
    // With one button left, neither a second share nor the gap is counted, so its own hint is the
    // exact limit. The bar is never shown here; only the explicit hide() takes a button out.
    EXPECT_TRUE(layout->RowFits(shown->sizeHint().width()));
    EXPECT_FALSE(layout->RowFits(shown->sizeHint().width() - 1));
}
