// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>

class QLabel;
class QVBoxLayout;

// A column of one-line plain-text labels (a name over its details) for a row: the labels give
// up width rather than push the row wider. With `passClicks`, a tap goes through them to the
// button they sit on.
QVBoxLayout* TextColumn(std::initializer_list<QLabel*> labels, int spacing, bool passClicks);
