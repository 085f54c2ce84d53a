// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

// Text as a shared file draws it: the player's names come in as typed, and a name that carries
// direction controls (a right-to-left override, an isolate left open) would turn the rest of a
// line round, or the columns beside it, on a page or a picture seen by others. Those controls
// are left out; the letters of a right-to-left script still read right to left within their
// own words.
namespace ShareText {

QString Neutral(const std::string& utf8);
// Whether `c` is one of the invisible direction controls left out.
bool IsDirectionControl(char32_t c);

}  // namespace ShareText
