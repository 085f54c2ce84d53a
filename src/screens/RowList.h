#pragma once

class QBoxLayout;
class QWidget;

namespace RowList {

// A scrolling list (named "scroll") filling the rest of `column`; returns the container the
// rows go into, in layout order. A stretch under the container keeps a short list at the
// top instead of spreading its rows out.
QWidget* Add(QWidget* parent, QBoxLayout* column, const char* contentName, int rowSpacing);

}  // namespace RowList
