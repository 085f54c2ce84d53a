// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "app/AppIcon.h"

namespace {

// The program carries the very icon the package installs.
TEST(AppIcon, TheBuiltInIconIsTheInstalledOne) {
    QFile builtIn(AppIcon::RESOURCE);
    QFile installed(QStringLiteral(PELORAMA_SOURCE_DIR "/data/icons/" PELORAMA_APP_ID ".svg"));
    ASSERT_TRUE(builtIn.open(QIODevice::ReadOnly)) << "no built-in icon at " << AppIcon::RESOURCE.toStdString();
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    EXPECT_EQ(builtIn.readAll(), installed.readAll());
}

// Every size a shell or window manager asks for is drawn from the icon, not scaled from another
// size, and shows it: clear outside its rounded square, its dark ground, its yellow sun.
TEST(AppIcon, EachSizeIsDrawnFromTheIcon) {
    const QIcon icon = AppIcon::Make();
    ASSERT_FALSE(icon.isNull());
    struct Probe { const char* what; double x, y; QColor colour; };
    // In the icon's own 128-unit square.
    const Probe probes[] = {
        {"the corner outside the rounded square", 1, 1, Qt::transparent},
        {"the dark ground", 64, 14, QColor(0x12, 0x14, 0x18)},
        {"the sun", 92, 28, QColor(0xFF, 0xD4, 0x00)},
    };
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size << " px is not drawn";
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        for (const Probe& p : probes) {
            if (size < 32 && p.colour == Qt::transparent) continue;  // a pixel is wider than the corner's margin
            const QColor seen = image.pixelColor(int(p.x * size / 128), int(p.y * size / 128));
            if (p.colour == Qt::transparent) {
                EXPECT_EQ(seen.alpha(), 0) << size << " px, " << p.what;
            } else {
                EXPECT_EQ(seen.alpha(), 255) << size << " px, " << p.what;
                EXPECT_LE(std::abs(seen.red() - p.colour.red()) + std::abs(seen.green() - p.colour.green()) +
                              std::abs(seen.blue() - p.colour.blue()),
                          12)
                    << size << " px, " << p.what << ": " << seen.name().toStdString();
            }
        }
    }
}

}  // namespace
