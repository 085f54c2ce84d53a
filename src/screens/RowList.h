// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLayout>
#include <QWidget>

namespace RowList {

// The panels' default row template: a new Row in `content`, appended to its layout.
template <typename Row>
Row* Append(QWidget* content) {
    auto* row = new Row(content);
    content->layout()->addWidget(row);
    return row;
}

}  // namespace RowList
