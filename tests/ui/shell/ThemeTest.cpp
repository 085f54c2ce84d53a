// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Colors.h"
#include "ui/RichText.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <gtest/gtest.h>

// Checks the app's style sheet, the conversion of colours, the scaling of text and the switch
// between dark and light looks. Apply and SetScheme change state of the whole application, so a
// test sets the scale or scheme it relies on first. Widgets are then polished or shown, and their
// fonts, sizes and sheets are read back. The scaling functions that take a scale as an argument
// are tested on plain numbers.
TEST(Theme, StyleSheetLoadsFromTheResourceWithTheAccent) {
    const QString sheet = Theme::StyleSheet();
    EXPECT_TRUE(sheet.contains(QStringLiteral("#FFD400")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("min-height: 48px")));
    EXPECT_EQ(Colors::ToCss(Colors::Accent).toUpper(), QStringLiteral("#FFD400"));
}

TEST(Theme, ButtonsAreTouchSized) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // The cast gives null when the running application is not a QApplication, and the next line
    // would dereference it.
    ASSERT_NE(app, nullptr);
    Theme::Apply(*app);
    QPushButton button(QStringLiteral("OK"));
    // The button is never shown, so it is polished by hand to take on the sheet before its sizes
    // and font are read.
    button.ensurePolished();
    EXPECT_GE(button.sizeHint().height(), Theme::TOUCH_TARGET);
    EXPECT_GE(button.sizeHint().width(), Theme::TOUCH_TARGET);
    EXPECT_TRUE(QFontMetrics(button.font()).inFont('A')) << "a real font, not boxes";
}

TEST(Colors, EngineColourBecomesAQColorClamped) {
    // A type local to this test is accepted, so the conversion asks only for members r, g, b and
    // a, not for a particular colour type.
    struct Rgba {
        float r, g, b, a;
    };
    EXPECT_EQ(Colors::ToQColor(Rgba{1.0f, 0.0f, 0.0f, 1.0f}), QColor(255, 0, 0));
    // Channels are held to 0..1: 1.5 becomes 1 and -0.2 becomes 0.
    EXPECT_EQ(Colors::FromRgba(1.5f, -0.2f, 0.5f, 1.0f), QColor::fromRgbF(1.0f, 0.0f, 0.5f, 1.0f));
    // A colour that is not opaque is written with its alpha first: 128 is hex 80, followed by the
    // black.
    EXPECT_EQ(Colors::ToCss(QColor(0, 0, 0, 128)), QStringLiteral("#80000000"));
}

TEST(Theme, TheSystemFontSizeSetsTheTextScale) {
    struct Case { const char* rule; double points; double scale; };
    // The scale is the font's points over the reference, held between 1 and MAX_FONT_SCALE. Nine
    // points would give less than 1 and is raised to it; four times the reference is cut to the
    // maximum.
    const Case cases[] = {
        {"the size the sheet is drawn for", Theme::REFERENCE_POINTS, 1.0},
        {"a smaller desktop font never shrinks the sheet", 9, 1.0},
        {"half as large again", Theme::REFERENCE_POINTS * 1.5, 1.5},
        {"twice as large", Theme::REFERENCE_POINTS * 2, 2.0},
        {"larger still stops at the largest scale", Theme::REFERENCE_POINTS * 4, Theme::MAX_FONT_SCALE},
    };
    for (const Case& c : cases) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(c.points);
        EXPECT_DOUBLE_EQ(Theme::FontScaleOf(font), c.scale) << c.rule;
    }
    // A font set in pixels reports a point size of -1, so its scale has to come from the pixel
    // size instead.
    QFont pixels(QStringLiteral("DejaVu Sans"));
    pixels.setPixelSize(44);  // 33 points at 96 dpi: three times the reference
    EXPECT_DOUBLE_EQ(Theme::FontScaleOf(pixels), Theme::MAX_FONT_SCALE) << "a font given in pixels";
}

TEST(Theme, SmallTextGrowsInFullLargeTextLessAndNoSizesSwapTheirOrder) {
    struct Case { int pixels; double scale; int scaled; };
    // At 1.5 a 14 px text grows in full to 21, while 24 px reaches 28 instead of 36. At 2.0 the
    // sizes 16, 24 and 32 all meet at 32, and 56 stays as it is.
    const Case cases[] = {
        {14, 1.0, 14}, {14, 1.5, 21}, {14, 2.0, 28}, {16, 2.0, 32},
        {24, 1.5, 28}, {24, 2.0, 32}, {32, 2.0, 32}, {56, 2.0, 56},
    };
    for (const Case& c : cases) EXPECT_EQ(Theme::ScaledText(c.pixels, c.scale), c.scaled) << c.pixels << " px at " << c.scale;
    // Each size is compared with the next one up. Equal results are allowed, since neighbouring
    // sizes may meet, but a smaller text must not overtake a larger one.
    for (double scale : {1.25, 1.5, 2.0})
        for (int pixels = 8; pixels < 80; ++pixels)
            EXPECT_LE(Theme::ScaledText(pixels, scale), Theme::ScaledText(pixels + 1, scale)) << pixels << " px at " << scale;
}

TEST(Theme, TheSheetsTextSizesScaleAndNothingElse) {
    // The min-height has the same 14px as the font and must stay. The second rule has no spaces
    // and no closing semicolon, yet is found too: 24 becomes 32. At scale 1.0 the sheet comes back
    // unchanged, spacing included.
    const QString sheet = QStringLiteral("QLabel { font-size: 14px; min-height: 14px; }\nQPushButton{font-size:24px}");
    EXPECT_EQ(Theme::ScaleSheet(sheet, 2.0),
              QStringLiteral("QLabel { font-size: 28px; min-height: 14px; }\nQPushButton{font-size: 32px}"));
    EXPECT_EQ(Theme::ScaleSheet(sheet, 1.0), sheet);

    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    Theme::Apply(*app, 2.0);
    EXPECT_DOUBLE_EQ(Theme::FontScale(), 2.0);
    // The growth is what the applied scale adds: 28 - 14 = 14 pixels.
    EXPECT_EQ(Theme::TextGrowth(14), 14);
    QPushButton button(QStringLiteral("OK"));
    button.ensurePolished();
    EXPECT_EQ(QFontInfo(button.font()).pixelSize(), Theme::ScaledText(18, 2.0)) << "the app's buttons";
    // A sheet painted at run time takes the applied scale too.
    QPushButton painted(QStringLiteral("Tab"));
    Theme::Paint(&painted, QStringLiteral("QPushButton { font-size: 14px; }"));
    painted.ensurePolished();
    EXPECT_EQ(QFontInfo(painted.font()).pixelSize(), 28);
    // The scale belongs to the whole app, so it is set back for whatever runs next, and growth
    // falls to 0.
    Theme::Apply(*app, 1.0);
    EXPECT_EQ(Theme::TextGrowth(14), 0);
}

// What the sheet and the code paint follows a change of look at once, where it was set before.
TEST(Theme, ALookChangeReachesWhatWasPaintedBefore) {
    auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    Theme::Apply(app, 1.0);
    // Starting from dark makes the first case below a real change of look.
    Theme::SetScheme(app, Colors::Scheme::Dark);
    int repainted = 0;  // outlives the window, whose sign counts into it
    QWidget window;
    auto* row = new QFrame(&window);
    Theme::SetBackground(row, Colors::SurfaceRaised);
    auto* label = new QLabel(&window);
    RichText::SetText(label, std::string("<color=white>12"));
    auto* sign = new QPushButton(&window);
    // The function runs once right here and again at each change of look; showing the window adds
    // no run.
    Theme::Repaint(sign, [&repainted] { ++repainted; });
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(repainted, 1) << "painted once when set";

    struct Case { Colors::Scheme scheme; const char* background; const char* text; int repaints; };
    // The cases run in order on the same widgets and the count carries over: 1 from the setup, 2
    // after light, still 2 when light is set again, 3 after dark.
    const Case cases[] = {
        {Colors::Scheme::Light, "#e4e7eb", "#16191e", 2},
        {Colors::Scheme::Light, "#e4e7eb", "#16191e", 2},  // the same look again: nothing to do
        {Colors::Scheme::Dark, "#2a2f38", "white", 3},
    };
    for (const Case& c : cases) {
        // Only the scheme is set here. The row, the label and the sign must follow by themselves.
        Theme::SetScheme(app, c.scheme);
        QCoreApplication::processEvents();
        EXPECT_TRUE(row->styleSheet().contains(c.background)) << row->styleSheet().toStdString();
        EXPECT_TRUE(label->text().contains(QStringLiteral("color:") + c.text)) << label->text().toStdString();
        EXPECT_EQ(repainted, c.repaints);
    }
}
