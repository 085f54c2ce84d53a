#pragma once

#include <QLayout>
#include <QWidget>

class QBoxLayout;

namespace RowList {

// A scrolling list (named "scroll") filling the rest of `column`; returns the container the
// rows go into, in layout order. A stretch under the container keeps a short list at the
// top instead of spreading its rows out.
QWidget* Add(QWidget* parent, QBoxLayout* column, const char* contentName, int rowSpacing);

// The panels' default row template: a new Row in `content`, appended to its layout.
template <typename Row>
Row* Append(QWidget* content) {
    auto* row = new Row(content);
    content->layout()->addWidget(row);
    return row;
}

}  // namespace RowList
