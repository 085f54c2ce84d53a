// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QObject>
#include <gtest/gtest.h>

#include "ui/Retranslate.h"

namespace {

void ChangeLanguage(QWidget* widget) {
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(widget, &change);
}

int Followers(const QWidget& widget) {
    int count = 0;
    for (QObject* child : widget.children())
        if (!child->isWidgetType()) ++count;
    return count;
}

}  // namespace

// A panel filled again and again sets the same texts each time: each keeps one follower per
// key, and a language change writes what was set last, not an older filling's text.
TEST(RetranslateTest, AKeyedTextSetAgainReplacesTheOneBefore) {
    QLabel label;
    int older = 0;
    for (int filling = 1; filling <= 50; ++filling) {
        Retranslate::Text(&label, [filling] { return QStringLiteral("filling %1").arg(filling); });
        Retranslate::AccessibleName(&label, [filling] { return QStringLiteral("name %1").arg(filling); });
        Retranslate::Keep(&label, [&older, filling] { older += filling < 50 ? 1 : 0; }, "stage");
    }
    EXPECT_EQ(Followers(label), 3);
    older = 0;
    label.setText(QStringLiteral("changed since"));
    ChangeLanguage(&label);
    EXPECT_EQ(label.text(), QStringLiteral("filling 50"));
    EXPECT_EQ(label.accessibleName(), QStringLiteral("name 50"));
    EXPECT_EQ(older, 0) << "a replaced follower still ran";
}

// Without a key every kept text follows the language, as several parts of one widget do.
TEST(RetranslateTest, UnkeyedFollowersAllRun) {
    QLabel label;
    int runs = 0;
    Retranslate::Keep(&label, [&runs] { ++runs; });
    Retranslate::Keep(&label, [&runs] { ++runs; });
    EXPECT_EQ(runs, 2);
    ChangeLanguage(&label);
    EXPECT_EQ(runs, 4);
}
