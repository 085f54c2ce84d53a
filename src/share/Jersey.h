// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRectF>

#include "core/Standings.h"

class QPainter;

// The mark of a classification's leader, drawn as a small jersey: yellow for the general
// time, green for the sprint points, white with red dots for the mountain points, the team's
// own colour (with a yellow collar) for the best team.
enum class Jersey { General, Sprint, Mountain, Team };

// Draws the jersey centred in `box`, keeping its proportions; `teamColor` is used by Team only.
void PaintJersey(QPainter& painter, const QRectF& box, Jersey jersey, const QColor& teamColor = QColor());

// "General", "Sprint", "Mountain", "Team": the classification the jersey stands for.
const char* JerseyName(Jersey jersey);

// The jersey of a classification's leader.
Jersey JerseyOf(Standings::Table table);
