// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "core/ColorTranslator.h"
#include "share/Jersey.h"

// The standings as a picture for a group chat: a portrait card drawn with QPainter (never a
// screen grab) in the app's dark look, large enough to stay readable when a chat app shrinks
// it. Knows nothing of sessions: it lays out the texts it is given.
class StandingsPicture {
public:
    static constexpr int WIDTH = 1080;
    static constexpr int HEIGHT = 1350;
    static constexpr int TOP_ROWS = 10;

    struct Leader {
        Jersey jersey = Jersey::General;
        std::string name;   // rider, or team for the team classification
        std::string team;   // the rider's team; empty for the team classification
        std::string value;  // "05H06'07''", "42 pts"
        std::optional<RgbaColor> teamColor;
    };
    struct Row {
        std::string rank;
        std::string name;
        std::string team;
        std::string time;
        std::string gap;
        std::optional<RgbaColor> teamColor;
    };
    struct Data {
        std::string raceName;
        std::string stageText;  // "After stage 3 of 7", "Final standings"
        std::vector<Leader> leaders;  // a classification without a leader yet is left out
        std::vector<Row> top;         // the general classification's first rows (at most TOP_ROWS shown)
        std::string stageWinner;      // empty when the stage has no winner yet
        std::string stageWinnerTeam;
        std::string stageName;        // "Stage 3: Lisandra – Monte Arvio"
    };

    // One text of the card where it is drawn: its box (inside `frame`, the card or band it
    // belongs to), the text as drawn (fitted smaller, wrapped to at most two lines, and only
    // shortened with "…" when even that leaves no room) and its font.
    struct Placed {
        QString full;
        QString shown;
        QRectF box;
        QRectF frame;
        QFont font;
        int flags = 0;
    };
    // Every text of the card as Paint draws it.
    static std::vector<Placed> Texts(const Data& data);

    static QImage Paint(const Data& data);
    static QByteArray Png(const Data& data);
};
