// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <utility>

class QWidget;

// Texts that follow the app's language. A widget's text set through these is set now and
// again whenever the language changes, for as long as `owner` lives, so a screen built in one
// language reads in the next without being rebuilt.
namespace Retranslate {

// Runs `apply` now and after each change of language (a QEvent::LanguageChange reaching
// `owner`, which Qt sends down the whole widget tree). With a `key`, it takes the place of what
// was kept for `owner` under the same key: a text set again each time a panel is filled keeps
// one follower, not one per filling.
void Keep(QWidget* owner, std::function<void()> apply, const char* key = nullptr);

// Sets `widget`'s text (setText) from `text` now and after each change of language; a later
// Text for the same widget replaces it.
template <typename W>
void Text(W* widget, std::function<QString()> text) {
    Keep(widget, [widget, text = std::move(text)] { widget->setText(text()); }, "text");
}

// The same for the name a screen reader says (and the tip shown on hover, when `tip`); a later
// AccessibleName for the same widget replaces it.
void AccessibleName(QWidget* widget, std::function<QString()> name, bool tip = false);

}  // namespace Retranslate
