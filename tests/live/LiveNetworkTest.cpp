// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <gtest/gtest.h>

#include "TempDir.h"
#include "live/LiveNetwork.h"
#include "live/LiveQr.h"

namespace {

TEST(LiveNetwork, OnlyLocalNetworkAddressesCount) {
    struct Case { const char* address; bool local; };
    const Case cases[] = {
        {"10.0.0.1", true}, {"10.255.255.254", true}, {"172.16.0.1", true}, {"172.31.255.1", true},
        {"172.15.0.1", false}, {"172.32.0.1", false}, {"192.168.1.23", true}, {"192.169.1.1", false},
        {"169.254.10.2", true}, {"127.0.0.1", false}, {"0.0.0.0", false}, {"8.8.8.8", false},
        {"100.64.0.1", false}, {"11.0.0.1", false},
        {"fe80::1", true}, {"fd12:3456::1", true}, {"fc00::1", true}, {"::1", false}, {"::", false},
        {"2001:db8::1", false}, {"::ffff:192.168.0.9", true}, {"::ffff:8.8.4.4", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LiveNetwork::IsLocalNetwork(QHostAddress(QString::fromLatin1(c.address))), c.local) << c.address;
}

TEST(LiveNetwork, TheListenAddressIsTheSetOneOrTheFirstLocalOne) {
    const auto list = [](std::initializer_list<const char*> addresses) {
        QList<QHostAddress> l;
        for (const char* a : addresses) l.push_back(QHostAddress(QString::fromLatin1(a)));
        return l;
    };
    struct Case {
        const char* rule;
        const char* set;
        QList<QHostAddress> machine;
        const char* chosen;  // nullptr: none
    };
    const Case cases[] = {
        {"the set address, whatever the machine has", "127.0.0.1", list({"192.168.1.2"}), "127.0.0.1"},
        {"a private address before a public one", "", list({"203.0.113.5", "192.168.1.2"}), "192.168.1.2"},
        {"IPv4 before IPv6", "", list({"fe80::2", "10.1.2.3"}), "10.1.2.3"},
        {"link-local IPv6 when nothing else", "", list({"2001:db8::5", "fe80::2"}), "fe80::2"},
        {"a public address alone: none", "", list({"203.0.113.5", "2001:db8::5"}), nullptr},
        {"loopback is not the local network", "", list({"127.0.0.1", "::1"}), nullptr},
        {"every address at once is refused", "0.0.0.0", list({"192.168.1.2"}), nullptr},
        {"a set address that is no address", "my-phone", list({"192.168.1.2"}), nullptr},
    };
    for (const Case& c : cases) {
        QString problem;
        const std::optional<QHostAddress> got = LiveNetwork::ListenAddress(QString::fromLatin1(c.set), c.machine, &problem);
        if (c.chosen) {
            ASSERT_TRUE(got.has_value()) << c.rule;
            EXPECT_EQ(*got, QHostAddress(QString::fromLatin1(c.chosen))) << c.rule;
        } else {
            EXPECT_FALSE(got.has_value()) << c.rule;
            EXPECT_FALSE(problem.isEmpty()) << c.rule;
        }
    }
}

TEST(LiveNetwork, PortsOutsideTheRangeAreUnset) {
    struct Case { const char* text; quint16 port; };
    const Case cases[] = {{"8080", 8080}, {" 1 ", 1}, {"65535", 65535}, {"0", 0}, {"65536", 0}, {"-1", 0}, {"http", 0}, {"", 0}};
    for (const Case& c : cases) EXPECT_EQ(LiveNetwork::PortOf(QString::fromLatin1(c.text)), c.port) << c.text;
    qputenv("PELORAMA_LIVE_PORT", "40123");
    EXPECT_EQ(LiveNetwork::ListenPort(), 40123);
    qputenv("PELORAMA_LIVE_PORT", "99999");
    EXPECT_EQ(LiveNetwork::ListenPort(), 0);
    qunsetenv("PELORAMA_LIVE_PORT");
}

// What a phone's camera reads from the code is the address, whatever its length.
TEST(LiveQr, TheCodeReadsBackAsItsText) {
    TempDir dir;
    const QString texts[] = {
        QStringLiteral("http://127.0.0.1:40123/r/0123456789abcdef0123456789abcdef"),
        QStringLiteral("http://[fe80::1234:5678:9abc:def0]:65535/r/ffffffffffffffffffffffffffffffff"),
    };
    for (const QString& text : texts) {
        const QImage image = LiveQr::Image(text, 6);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), image.height());
        const QString file = QString::fromStdString((dir.Path() / "code.png").string());
        ASSERT_TRUE(image.save(file));
        QProcess zbar;
        zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
        ASSERT_TRUE(zbar.waitForFinished(20000));
        EXPECT_EQ(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), text);
    }
}

}  // namespace
