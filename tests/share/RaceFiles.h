// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <memory>
#include <string>

#include "Race.h"
#include "core/SessionManager.h"

// Whole races for the shared files: the built-in field (ten teams of six) over the longest
// built-in stage race, played by the benchmark's deterministic replay.
namespace RaceFiles {

// `stages` stages of the race played through, the last one closed; the session becomes the
// manager's current game.
inline void PlayRaceOf(SessionManager& manager, int stages, std::size_t keepStages = 0) {
    RaceSetup setup = LargestBuiltInRace(1);
    if (keepStages) setup.stages.resize(keepStages);
    // A name with a comma: the report quotes it, the PDF shows it as it stands.
    Rider second = setup.riders[1];
    second.name = "Bo, Jr.";
    setup.riders[1] = second;
    for (Team& team : setup.teams)
        for (std::size_t i = 0; i < team.riders.size(); ++i)
            if (team.riders[i].number == second.number) team.riders[i] = second;
    manager.session = NewSession(setup);
    PlayRace(*manager.session, stages, false);
}

inline bool WriteBytes(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace RaceFiles
