// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Empties a list's content container before the screen refills it from a row template.
namespace DestroyChildObjects {

// The tag that keeps a child alive through Destroy (an add button at the end of a list).
inline constexpr const char* IGNORE_DESTROY = "IgnoreDestroy";

// Destroys every direct child widget of `transform`, in order, unless it carries the tag
// "IgnoreDestroy". Destruction takes effect at the end of the frame (deleteLater): until the
// event loop runs, the children are still present and still counted.
void Destroy(QWidget* transform);

// Empties a list before it is refilled: Destroy, and the rows it destroys leave the layout and
// are hidden at once, so the new rows alone count for the list's height and order.
void Clear(QWidget* content);

// A widget's tag (the dynamic property "tag"); empty when it has none.
void SetTag(QWidget* widget, const char* tag);
bool HasTag(const QWidget* widget, const char* tag);

}  // namespace DestroyChildObjects
