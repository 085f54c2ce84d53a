// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/authoring/SessionTester.h"

#include "core/DataHandler.h"
#include "core/Team.h"

SessionTester::SessionTester(std::mt19937 random) : m_random(random) {}

int32_t SessionTester::Range(int32_t min, int32_t max) {
    // The distribution includes both of its bounds, hence max - 1 below, and needs the lower not
    // to exceed the upper. An empty range is therefore answered here, without a draw from
    // m_random.
    if (max <= min) return min;
    return std::uniform_int_distribution<int32_t>(min, max - 1)(m_random);
}

std::string SessionTester::RandomName(int32_t minChar, int32_t maxChar) {
    const int32_t length = Range(minChar, maxChar);
    std::string name;
    for (int32_t i = 0; i < length; ++i)
        name += glyphs[static_cast<size_t>(Range(0, static_cast<int32_t>(glyphs.size())))];
    return name;
}

SharedList<Rider> SessionTester::GenerateRiders(const std::string& teamId) {
    SharedList<Rider> riders;
    for (int i = 0; i < 6; ++i) riders.push_back(Rider{teamId, RandomName(6, 8), 0});
    return riders;
}

SharedList<float> SessionTester::RandomColor() {
    const auto channel = [this] { return static_cast<float>(Range(0, 1)); };
    const float r = channel();
    const float g = channel();
    const float b = channel();
    return SharedList<float>{r, g, b, 1.0f};
}

void SessionTester::GenerateSession() {
    session = Session();
    const int32_t count = 3 + Range(0, 4);
    for (int32_t i = 0; i < count; ++i) {
        // Equal bounds give exactly three letters. The index in front keeps the ids distinct even
        // when two draws match: "0:abc" and "1:abc".
        const std::string teamId = std::to_string(i) + ":" + RandomName(3, 3);
        const SharedList<Rider> riders = GenerateRiders(teamId);
        // Id, riders, name and colour are drawn in this order; changing it changes the session
        // that a given generator state produces.
        const std::string name = RandomName(4, 8);
        const Team team(name, RandomColor(), riders, teamId);
        session.data.teams.push_back(team);
        // Each rider is held twice, in the team and in the session's flat list, which follows team
        // order. The first entry thus belongs to team 0, and UpdateSeed relies on it.
        for (const Rider& rider : team.riders) session.data.riders.push_back(rider);
    }
    session.data.key = key;
    UpdateSeed();
}

void SessionTester::UpdateSeed() {
    seed = session.data.riders.at(0).teamId + ":" + std::to_string(session.data.teams.size());
}

void SessionTester::LoadSession() {
    // Read into a local first, so a throw from Load comes before session is touched. UpdateSeed
    // runs after the replacement, since it reads the new riders and teams.
    Session loaded;
    loaded.data = DataHandler::Load<Session::Data>(key);
    session = loaded;
    UpdateSeed();
}

void SessionTester::SaveSession() { DataHandler::Save(session.data, key); }
