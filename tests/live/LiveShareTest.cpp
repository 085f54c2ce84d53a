// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTcpSocket>
#include <gtest/gtest.h>

#include "DataFolderTest.h"
#include "LiveClient.h"
#include "core/SessionManager.h"
#include "live/LiveServer.h"
#include "live/LiveShare.h"

namespace {

// Runs the sharing switch against a real session manager, with the settings in an ini file inside
// the test's own folder, so choices do not carry over between tests.
class LiveShareTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        // Pins sharing to loopback and drops any port set outside, so the machine's own
        // environment does not decide the outcome.
        qputenv("PELORAMA_LIVE_ADDRESS", "127.0.0.1");
        qunsetenv("PELORAMA_LIVE_PORT");
    }
    QString Settings() const { return QString::fromStdString((dir.Path() / "settings.ini").string()); }
};

// Off by default; the choice is kept per game and comes back with the game; each switch on
// makes a fresh address, and off closes it.
TEST_F(LiveShareTest, TheChoiceIsKeptPerGame) {
    SessionManager manager;
    LiveShare share(manager, Settings());
    const auto game = [&](const std::string& key) {
        manager.CreateSession(key);
        QTest::qWait(10);  // the share follows the game once the change is over
    };
    struct Step {
        const char* rule;
        std::function<void()> act;
        bool on;
        bool rememberedA;  // the choice kept for game A
    };
    QString firstUrl;
    const Step steps[] = {
        {"a new game is not shared", [&] { game("A"); }, false, false},
        {"the player switches it on", [&] { share.SetOn(true); firstUrl = share.Url(); }, true, true},
        {"another game is not shared", [&] { game("B"); }, false, true},
        {"the first game comes back shared", [&] { game("A"); }, true, true},
        {"the player switches it off", [&] { share.SetOn(false); }, false, false},
        {"and it stays off with its game", [&] { game("B"); game("A"); }, false, false},
    };
    // The steps build on one another and cannot be reordered. With game B open, sharing is off
    // while A's choice is still remembered as on, so the two columns differ there.
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(share.IsOn(), s.on) << s.rule;
        EXPECT_EQ(share.RememberedOn("A"), s.rememberedA) << s.rule;
    }
    EXPECT_FALSE(share.RememberedOn("B"));
    share.SetOn(true);
    EXPECT_NE(share.Url(), firstUrl) << "a new sharing keeps the old token";
    // Read while sharing is on; the check below needs the port after the switch is off.
    const quint16 port = share.Server()->Port();
    share.SetOn(false);
    QTcpSocket after;
    after.connectToHost(LiveClient::HOST, port);
    EXPECT_FALSE(after.waitForConnected(1000)) << "off still listens";
}

TEST_F(LiveShareTest, NoAddressToListenOnLeavesItOffAndSaysWhy) {
    // The wildcard address names no single interface. The refusal must leave a reason to show and
    // must not be remembered as a choice to share.
    qputenv("PELORAMA_LIVE_ADDRESS", "0.0.0.0");
    SessionManager manager;
    manager.CreateSession("A");
    LiveShare share(manager, Settings());
    share.SetOn(true);
    EXPECT_FALSE(share.IsOn());
    EXPECT_FALSE(share.Problem().isEmpty());
    EXPECT_FALSE(share.RememberedOn("A"));
}

}  // namespace
