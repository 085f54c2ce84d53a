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
// `owner`, which Qt sends down the whole widget tree).
void Keep(QWidget* owner, std::function<void()> apply);

// Sets `widget`'s text (setText) from `text` now and after each change of language.
template <typename W>
void Text(W* widget, std::function<QString()> text) {
    Keep(widget, [widget, text = std::move(text)] { widget->setText(text()); });
}

// The same for the name a screen reader says (and the tip shown on hover, when `tip`).
void AccessibleName(QWidget* widget, std::function<QString()> name, bool tip = false);

}  // namespace Retranslate
