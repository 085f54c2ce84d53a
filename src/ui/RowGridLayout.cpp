// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RowGridLayout.h"

#include <QWidget>
#include <algorithm>

// At least one column is kept as the upper bound, since std::clamp in Columns needs its bounds in
// order.
RowGridLayout::RowGridLayout(QWidget* parent, int minColumnWidth, int maxColumns, int spacing)
    : QLayout(parent), m_minColumnWidth(minColumnWidth), m_maxColumns(std::max(1, maxColumns)), m_spacing(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

// takeAt returns null once the list is empty, which ends the loop. Deleting a QWidgetItem leaves
// its widget alive; the parent widget owns that.
RowGridLayout::~RowGridLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

int RowGridLayout::Columns(int width) const {
    // The last column has no spacing after it, so one is added to the width. With a minimum of 300
    // and spacing 8, 608 gives 616 / 308 = 2 columns and 607 gives 1.
    const int fit = (width + m_spacing) / (m_minColumnWidth + m_spacing);
    return std::clamp(fit, 1, m_maxColumns);
}

void RowGridLayout::SetPlacesHeld(int count, int height) {
    count = std::max(0, count);
    if (count == m_placesHeld && height == m_heldHeight) return;
    m_placesHeld = count;
    m_heldHeight = height;
    invalidate();
}

void RowGridLayout::addItem(QLayoutItem* item) { m_items.append(item); }

void RowGridLayout::InsertWidget(int index, QWidget* widget) {
    addChildWidget(widget);
    // An index below zero goes to the front, one past the end to the back.
    m_items.insert(std::clamp<qsizetype>(index, 0, m_items.size()), new QWidgetItem(widget));
    invalidate();
}

// Gives null when out of range, as Qt expects when it walks a layout's items.
QLayoutItem* RowGridLayout::itemAt(int index) const { return m_items.value(index); }

QLayoutItem* RowGridLayout::takeAt(int index) {
    // The caller owns the item returned.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int RowGridLayout::count() const { return static_cast<int>(m_items.size()); }

QSize RowGridLayout::sizeHint() const { return QSize(m_minColumnWidth, heightForWidth(m_minColumnWidth)); }

QSize RowGridLayout::minimumSize() const {
    const QMargins m = contentsMargins();
    // May be narrower than a column's minimum, since Columns never goes below one. The height
    // covers only the margins; the real one comes from heightForWidth.
    return QSize(std::min(m_minColumnWidth, 200) + m.left() + m.right(), m.top() + m.bottom());
}

// A dry run of the same arithmetic setGeometry uses, so the height reported matches the rows
// placed.
int RowGridLayout::heightForWidth(int width) const { return DoLayout(QRect(0, 0, width, 0), false); }

void RowGridLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    DoLayout(rect, true);
}

int RowGridLayout::ItemHeight(QLayoutItem* item, int width) {
    const int h = item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
    return std::max(h, item->minimumSize().height());
}

namespace {

// A row that keeps its place while hidden: its hints would be those of an unpolished widget.
bool HoldsPlace(QLayoutItem* item) {
    const QWidget* widget = item->widget();
    return widget && widget->isHidden() && widget->sizePolicy().retainSizeWhenHidden();
}

}  // namespace

int RowGridLayout::DoLayout(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int columns = Columns(area.width());
    // For a width of 616, two columns and spacing 8, each column gets 608 / 2 = 304. Pixels left
    // over by the division stay free at the right.
    const int columnWidth = std::max(1, (area.width() - (columns - 1) * m_spacing) / columns);
    QList<QLayoutItem*> shown;
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty()) shown.append(item);

    // The height of a place held: that of the first row shown, else the least a row may have.
    int placeHeight = -1;
    for (QLayoutItem* item : shown)
        if (!HoldsPlace(item)) {
            placeHeight = ItemHeight(item, columnWidth);
            break;
        }
    auto heldHeight = [&](QLayoutItem* item) {
        if (placeHeight >= 0) return placeHeight;
        // A null item stands for a place after the items, which has no widget to ask for a
        // minimum.
        return item ? std::max(m_heldHeight, item->widget()->minimumHeight()) : m_heldHeight;
    };

    // Held places continue the numbering after the items: 3 shown and 2 held in two columns make
    // three grid rows, the second shared by an item and a place.
    const qsizetype cells = shown.size() + m_placesHeld;
    int y = area.top();
    for (qsizetype first = 0; first < cells; first += columns) {
        const qsizetype last = std::min<qsizetype>(first + columns, cells);
        int rowHeight = 0;
        for (qsizetype i = first; i < last; ++i) {
            QLayoutItem* item = i < shown.size() ? shown[i] : nullptr;
            const int h = item && !HoldsPlace(item) ? ItemHeight(item, columnWidth) : heldHeight(item);
            rowHeight = std::max(rowHeight, h);
        }
        // Stops at the shown items, because held places only add height.
        if (apply)
            for (qsizetype i = first; i < std::min(last, shown.size()); ++i)
                shown[i]->setGeometry(QRect(area.left() + static_cast<int>(i - first) * (columnWidth + m_spacing), y,
                                            columnWidth, rowHeight));
        y += rowHeight + m_spacing;
    }
    // Takes back the spacing added after the last row; without cells none was added.
    if (cells > 0) y -= m_spacing;
    const QMargins m = contentsMargins();
    return y - area.top() + m.top() + m.bottom();
}
