// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "DataFolderTest.h"
#include "LiveClient.h"
#include "TwoTeamRace.h"
#include "core/SessionManager.h"
#include "live/LiveFeed.h"
#include "live/LiveNetwork.h"
#include "live/LiveServer.h"

// A two-team race on the live page's server, listening on 127.0.0.1 (set as the live address,
// as in every test), its changes followed by a feed. Shorter bounds than the app's so that the
// slow cases take seconds, not minutes.
class LiveFixture : public DataFolderTest {
protected:
    static LiveServer::Limits TestLimits() {
        LiveServer::Limits limits;
        limits.gate.headTimeoutMs = 1500;
        limits.gate.idleTimeoutMs = 3000;
        limits.heartbeatMs = 1000;
        return limits;
    }

    void SetUp() override {
        DataFolderTest::SetUp();
        qputenv("PELORAMA_LIVE_ADDRESS", "127.0.0.1");
        NewRaceWithAMarkupName(manager);
        server = std::make_unique<LiveServer>(TestLimits());
        const std::optional<QHostAddress> address = LiveNetwork::ListenAddress();
        ASSERT_TRUE(address.has_value());
        ASSERT_EQ(*address, QHostAddress(QHostAddress::LocalHost));
        token = LiveServer::NewToken();
        ASSERT_TRUE(server->Start(*address, 0, token)) << server->Error().toStdString();
        feed = std::make_unique<LiveFeed>(manager, *server);
        feed->BuildNow();
    }
    void TearDown() override {
        feed.reset();
        server.reset();
        DataFolderTest::TearDown();
    }

    quint16 Port() const { return server->Port(); }
    QByteArray Base() const { return "/r/" + token.toLatin1(); }

    // Makes an entry through the manager and waits (bounded) until the server has the change.
    void Enter(const RaceEntry& entry) {
        const uint64_t before = server->Sequence();
        manager.Enter(entry);
        ASSERT_TRUE(QTest::qWaitFor([&] { return server->Sequence() > before; }, 3000));
    }
    void Undo() {
        const uint64_t before = server->Sequence();
        manager.Undo();
        ASSERT_TRUE(QTest::qWaitFor([&] { return server->Sequence() > before; }, 3000));
    }

    SessionManager manager;
    std::unique_ptr<LiveServer> server;
    std::unique_ptr<LiveFeed> feed;
    QString token;
};
