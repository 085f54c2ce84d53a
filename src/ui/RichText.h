// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

class QLabel;
class QWidget;

// The texts keep the system's own colour mark-up (`<color=#FFFF00>12</color>`, `<color=red>DNF`);
// this turns it into Qt rich text for a label. Everything else in the text is shown literally
// (a `<` that starts no colour tag, `&`, ...), and a colour left open runs to the end of the
// text, as the mark-up allows.
namespace RichText {

QString ToHtml(const QString& markup);
QString ToHtml(const std::string& markup);

// Whether the text holds a colour tag (without one, a plain text shows the same).
bool HasMarkup(const QString& markup);

// The text without its colour tags (what a reader of the label sees).
QString PlainText(const QString& markup);

// Sets a label's text from mark-up, switching the label to rich text.
void SetText(QLabel* label, const std::string& markup);
void SetText(QLabel* label, const QString& markup);
// Writes every label below `root` that SetText set again, in the colours of the scheme in use.
void Refresh(QWidget* root);

}  // namespace RichText
