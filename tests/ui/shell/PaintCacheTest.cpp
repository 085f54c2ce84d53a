// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PaintCache.h"
#include "ui/Colors.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Not the plain class: drawn by its own paint event every time, the picture a cached button
// must show.
class DrawnEachTime : public QPushButton {
public:
    using QPushButton::QPushButton;
};

// The largest difference of a colour channel between two pictures of one size (-1 when the
// sizes differ).
int Difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int most = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return most;
}

QImage Picture(QPushButton& button) { return button.grab().toImage(); }
}  // namespace

// A cached button drawn again after a change shows what the button draws in its new state,
// not the picture it had; and before any change the two kinds draw alike.
TEST(PaintCache, AButtonIsDrawnAnewWhenItsLookChanges) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    Theme::Apply(*app);
    // Blending a pixmap drawn on transparency rounds a channel by one at most.
    constexpr int ROUNDING = 2;
    QPixmap red(16, 16);
    red.fill(Qt::red);
    struct Case {
        const char* change;
        std::function<void(QPushButton&)> apply;
    };
    const Case cases[] = {
        {"its text", [](QPushButton& b) { b.setText(QStringLiteral("Sprint points")); }},
        {"disabled", [](QPushButton& b) { b.setEnabled(false); }},
        {"held down", [](QPushButton& b) { b.setDown(true); }},
        {"a property the sheet selects on", [](QPushButton& b) { Theme::SetAccent(&b); }},
        {"a sheet of its own", [](QPushButton& b) { Theme::SetTextColor(&b, QColor(255, 0, 0)); }},
        {"resized", [](QPushButton& b) { b.resize(b.width() + 40, b.height() + 10); }},
        {"an icon", [red](QPushButton& b) { b.setIcon(QIcon(red)); }},
        {"its icon grown", [red](QPushButton& b) {
             b.setIcon(QIcon(red));
             b.setIconSize(QSize(8, 8));
             Picture(b);
             b.setIconSize(QSize(16, 16));
         }},
        {"checked", [](QPushButton& b) {
             b.setCheckable(true);
             b.setChecked(true);
         }},
        {"flat, as the sheet knows it", [](QPushButton& b) { Theme::SetFlag(&b, "flat", true); }},
    };
    for (const Case& c : cases) {
        QPushButton cached(QStringLiteral("Finish"));
        DrawnEachTime drawn(QStringLiteral("Finish"));
        for (QPushButton* b : {static_cast<QPushButton*>(&cached), static_cast<QPushButton*>(&drawn)})
            b->resize(180, 84);
        const QImage before = Picture(cached);
        ASSERT_LE(Difference(before, Picture(drawn)), ROUNDING) << c.change;
        c.apply(cached);
        c.apply(drawn);
        const QImage expected = Picture(drawn);
        ASSERT_NE(Difference(before, expected), 0) << c.change << ": the change shows on the button";
        const int after = Difference(Picture(cached), expected);
        EXPECT_GE(after, 0) << c.change;
        EXPECT_LE(after, ROUNDING) << c.change;
    }
}

// A new style sheet for the whole app (another colour scheme) reaches buttons already drawn.
TEST(PaintCache, ANewSchemeRedrawsEveryButton) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    Theme::SetScheme(*app, Colors::Scheme::Dark);
    QPushButton cached(QStringLiteral("Results"));
    DrawnEachTime drawn(QStringLiteral("Results"));
    cached.resize(180, 84);
    drawn.resize(180, 84);
    const QImage dark = Picture(cached);
    Theme::SetScheme(*app, Colors::Scheme::Light);
    const QImage light = Picture(drawn);
    EXPECT_GT(Difference(dark, light), 0) << "the schemes draw a button differently";
    EXPECT_LE(Difference(Picture(cached), light), 2);
    Theme::SetScheme(*app, Colors::Scheme::Dark);
    EXPECT_LE(Difference(Picture(cached), Picture(drawn)), 2);
}
