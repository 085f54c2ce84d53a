#include "ui/Colors.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(Theme, StyleSheetLoadsFromTheResourceWithTheAccent) {
    const QString sheet = Theme::StyleSheet();
    EXPECT_TRUE(sheet.contains(QStringLiteral("#FFD400")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("min-height: 48px")));
    EXPECT_EQ(Colors::ToCss(Colors::Accent).toUpper(), QStringLiteral("#FFD400"));
}

TEST(Theme, ButtonsAreTouchSized) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    Theme::Apply(*app);
    QPushButton button(QStringLiteral("OK"));
    button.ensurePolished();
    EXPECT_GE(button.sizeHint().height(), Theme::TOUCH_TARGET);
    EXPECT_GE(button.sizeHint().width(), Theme::TOUCH_TARGET);
    EXPECT_TRUE(QFontMetrics(button.font()).inFont('A')) << "a real font, not boxes";
}

TEST(Colors, EngineColourBecomesAQColorClamped) {
    struct Rgba {
        float r, g, b, a;
    };
    EXPECT_EQ(Colors::ToQColor(Rgba{1.0f, 0.0f, 0.0f, 1.0f}), QColor(255, 0, 0));
    EXPECT_EQ(Colors::FromRgba(1.5f, -0.2f, 0.5f, 1.0f), QColor::fromRgbF(1.0f, 0.0f, 0.5f, 1.0f));
    EXPECT_EQ(Colors::ToCss(QColor(0, 0, 0, 128)), QStringLiteral("#80000000"));
}
