// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "core/Rider.h"
#include "core/Session.h"
#include "core/SharedList.h"

// Generates random test sessions (teams and riders, no stages, no results) and saves or loads
// them under a chosen key through the file store, without any message to the player. The
// random generator is injectable so a test can repeat a draw.
class SessionTester {
public:
    static inline const std::string glyphs = "abcdefghijklmnopqrstuvwxyz";

    explicit SessionTester(std::mt19937 random = std::mt19937(std::random_device{}()));

    Session session;
    std::string key;
    std::string seed;  // first rider's teamId, ":" and the number of teams

    // A new session of 3 to 6 teams of 6 riders each, under `key`.
    void GenerateSession();
    // A lowercase name of minChar to maxChar − 1 letters (minChar when the bounds are equal).
    std::string RandomName(int32_t minChar, int32_t maxChar);
    // Six riders of the team, 6 or 7 letters each, all with number 0.
    SharedList<Rider> GenerateRiders(const std::string& teamId);
    // Always opaque black: each channel is a whole number drawn from [0, 1).
    SharedList<float> RandomColor();
    // Throws std::out_of_range for a session without riders.
    void UpdateSeed();

    // Replaces `session` with the one saved under `key`; a missing or damaged file throws
    // StoreError and leaves the session held as it was.
    void LoadSession();
    // Writes `session`'s record under `key` (no stage postfix, no message). Throws StoreError
    // when it cannot be written.
    void SaveSession();

private:
    int32_t Range(int32_t min, int32_t max);  // uniform in [min, max); min when max <= min

    std::mt19937 m_random;
};
