// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>

#include "TimerFixture.h"
#include "live/LiveShare.h"
#include "screens/LiveSharePanel.h"

namespace {

// The timer with sharing on offer, on 127.0.0.1 only; the choice kept in a file of the test's.
class LiveControlTest : public TimerFixture {
protected:
    // The address is set and the port cleared before the LiveShare is built, so a port from the
    // shell running the tests cannot leak in. The test keeps ownership; the fixture gets a bare
    // pointer that is good until DropLiveShare.
    LiveShare* MakeLiveShare() override {
        qputenv("PELORAMA_LIVE_ADDRESS", "127.0.0.1");
        qunsetenv("PELORAMA_LIVE_PORT");
        share = std::make_unique<LiveShare>(*manager, QString::fromStdString((data.Path() / "live.ini").string()));
        return share.get();
    }
    // Destroys the share and leaves the member null, so the pointer handed out by MakeLiveShare
    // must not be used after this.
    void DropLiveShare() override { share.reset(); }
    std::unique_ptr<LiveShare> share;
};

TEST_F(LiveControlTest, ShareLiveOpensThePanelWhoseSwitchStartsAndStopsThePage) {
    auto* liveBtn = timer->findChild<QPushButton*>(QStringLiteral("liveBtn"));
    ASSERT_NE(liveBtn, nullptr);
    ASSERT_TRUE(liveBtn->isVisible());
    EXPECT_TRUE(timer->grab().save(QStringLiteral(PELORAMA_SCREENSHOT_DIR "/live-timer-control.png")));
    EXPECT_EQ(liveBtn->accessibleName(), QStringLiteral("Share live"));
    // findChild also finds hidden widgets, so the panel can be fetched before it is opened.
    auto* panel = timer->findChild<LiveSharePanel*>(QStringLiteral("LiveSharePanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());

    QTest::mouseClick(liveBtn, Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(timer->findChild<QWidget*>(QStringLiteral("timerPanel"))->isVisible());
    auto* liveSwitch = panel->findChild<QCheckBox*>(QStringLiteral("liveSwitch"));
    ASSERT_TRUE(liveSwitch->isVisible());
    EXPECT_FALSE(liveSwitch->isChecked()) << "sharing is on before the player switched it";
    EXPECT_FALSE(share->IsOn());

    QTest::mouseClick(liveSwitch, Qt::LeftButton);
    // The checks below read the running page's address, so a failed start ends the test here.
    ASSERT_TRUE(share->IsOn()) << share->Problem().toStdString();
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("liveAddress"))->text(), share->Url());
    // With no port set, only the part up to the colon is checked; the number after it may vary.
    EXPECT_TRUE(share->Url().startsWith(QStringLiteral("http://127.0.0.1:")));
    EXPECT_FALSE(panel->findChild<QLabel*>(QStringLiteral("liveCode"))->pixmap().isNull()) << "no code to scan";
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("liveViewers"))->text(), QStringLiteral("0 devices watching"));
    EXPECT_TRUE(timer->grab().save(QStringLiteral(PELORAMA_SCREENSHOT_DIR "/live-timer-panel.png")));

    // Back to the timer: the page goes on being served.
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("closeBtn")), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(timer->findChild<QWidget*>(QStringLiteral("timerPanel"))->isVisible());
    EXPECT_TRUE(share->IsOn());

    QTest::mouseClick(liveBtn, Qt::LeftButton);
    // The checkbox fetched at the first opening is used again, so the panel has to keep it between
    // openings. It must still be checked, or the next click would switch sharing on instead of
    // off.
    EXPECT_TRUE(liveSwitch->isChecked());
    QTest::mouseClick(liveSwitch, Qt::LeftButton);
    EXPECT_FALSE(share->IsOn());
    EXPECT_TRUE(panel->findChild<QLabel*>(QStringLiteral("liveAddress"))->text().isEmpty());
}

}  // namespace
