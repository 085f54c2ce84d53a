// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's About box: what the app is, in the version the project builds, and where its games are.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include "AppWindowFixture.h"
#include "app/Startup.h"
#include "screens/AboutBox.h"
#include "screens/MenuScene.h"

namespace {

// The version the project declares in its top CMakeLists.txt, read from the file itself.
QString ProjectVersion() {
    QFile file(QStringLiteral(PELORAMA_SOURCE_DIR "/CMakeLists.txt"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QRegularExpression project(QStringLiteral("project\\(pelorama\\s+VERSION\\s+([0-9.]+)"));
    return project.match(QString::fromUtf8(file.readAll())).captured(1);
}

QString Plain(const QLabel* label) { return label ? label->text().remove(QChar(0x200B)) : QString(); }

class AboutBoxTest : public AppWindowFixture {
protected:
    void SetUp() override {
        Startup::Identify();
        AppWindowFixture::SetUp();
    }
    AboutBox* OpenAbout() {
        auto* menu = window->findChild<MenuScene*>(QStringLiteral("MenuScene"));
        if (!menu || !menu->aboutBtn || !menu->aboutBtn->isVisible()) return nullptr;
        QTest::mouseClick(menu->aboutBtn, Qt::LeftButton);
        QApplication::processEvents();
        return window->findChild<AboutBox*>();
    }
};

TEST_F(AboutBoxTest, ShowsNameVersionLicenceCreditAndDataFolder) {
    const QString version = ProjectVersion();
    ASSERT_FALSE(version.isEmpty()) << "no version in the project's CMakeLists.txt";
    AboutBox* about = OpenAbout();
    ASSERT_NE(about, nullptr) << "the menu's About button opens the box";
    ASSERT_TRUE(about->isVisible());
    ASSERT_TRUE(about->box->isVisible());

    struct Case { const char* what; const QLabel* label; QString expected; };
    const Case cases[] = {
        {"name", about->heading, QStringLiteral("Pelorama")},
        {"version, the project's", about->versionText, QStringLiteral("Version ") + version},
        {"licence", about->licenceText, QStringLiteral("GPL-3.0-or-later")},
        {"credit", about->creditText, QStringLiteral("Pelorama developers")},
        {"data folder in use", about->dataFolderText, QString::fromStdString(data.Str())},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.label, nullptr) << c.what;
        EXPECT_TRUE(c.label->isVisible()) << c.what;
        EXPECT_TRUE(Plain(c.label).contains(c.expected))
            << c.what << ": " << Plain(c.label).toStdString() << " lacks " << c.expected.toStdString();
        // Inside the box, not cut off at its edges.
        EXPECT_TRUE(about->box->rect().contains(c.label->geometry())) << c.what;
    }

    window->resize(360, 640);
    QApplication::processEvents();
    ASSERT_TRUE(window->grab().save(QStringLiteral(PELORAMA_SCREENSHOT_DIR "/about.png")));
    EXPECT_LE(about->dataFolderText->sizeHint().width(), about->box->width()) << "a long path wraps";

    // On every phone size, upright or on its side, the whole box is on screen.
    for (const QSize size : {QSize(360, 640), QSize(320, 480), QSize(480, 320), QSize(900, 420)}) {
        window->resize(size);
        QApplication::processEvents();
        const QRect box(about->box->mapTo(window.get(), QPoint(0, 0)), about->box->size());
        EXPECT_TRUE(window->rect().contains(box)) << size.width() << "x" << size.height();
        EXPECT_TRUE(about->closeBtn->isVisible() && about->closeBtn->height() >= 44) << size.width() << "x" << size.height();
        // Each line whole (a low window scrolls them, it does not squeeze them), and the box over
        // the menu's corner signs.
        for (const QLabel* label : {about->versionText, about->licenceText, about->creditText, about->dataFolderText})
            EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                << size.width() << "x" << size.height() << ": " << label->objectName().toStdString();
        auto* menu = window->findChild<MenuScene*>(QStringLiteral("MenuScene"));
        const QPoint corner = menu->aboutBtn->mapTo(window.get(), menu->aboutBtn->rect().center());
        QWidget* top = window->childAt(corner);
        EXPECT_TRUE(top == about || about->isAncestorOf(top)) << size.width() << "x" << size.height();
        if (size == QSize(480, 320)) {
            ASSERT_TRUE(window->grab().save(QStringLiteral(PELORAMA_SCREENSHOT_DIR "/about-480x320.png")));
        }
    }
    QTest::mouseClick(about->closeBtn, Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
    // Opened again, the same box; Escape closes it too.
    ASSERT_EQ(OpenAbout(), about);
    EXPECT_TRUE(about->isVisible());
    QTest::keyClick(about, Qt::Key_Escape);
    EXPECT_FALSE(about->isVisible());
}

}  // namespace
