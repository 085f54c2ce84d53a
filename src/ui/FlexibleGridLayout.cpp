// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FlexibleGridLayout.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

bool SquareFit(FlexibleGridLayout::FitType type) {
    return type == FlexibleGridLayout::FitType::UNIFORM || type == FlexibleGridLayout::FitType::WIDTH ||
           type == FlexibleGridLayout::FitType::HEIGHT;
}

struct Counts {
    int rows;
    int columns;
};

// Rows and columns for n items; a count of 0 (a fixed mode set to 0, or an empty square grid)
// means there is nothing to lay out.
Counts CountsFor(FlexibleGridLayout::FitType type, int n, int rows, int columns) {
    using FitType = FlexibleGridLayout::FitType;
    if (SquareFit(type)) {
        rows = columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    if (type == FitType::WIDTH || type == FitType::FIXED_COLUMNS) {
        if (columns <= 0) return {rows, 0};
        rows = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(columns)));
    }
    if (type == FitType::HEIGHT || type == FitType::FIXED_ROWS) {
        if (rows <= 0) return {0, columns};
        columns = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(rows)));
    }
    return {rows, columns};
}

// The axis' cell size with the spacing and both paddings taken off, in the order the grid has
// always computed it (single precision).
float FittedCell(float extent, int count, float spacing, int before, int after) {
    const float c = static_cast<float>(count);
    return extent / c - (spacing / c) * (c - 1.0f) - static_cast<float>(before) / c -
           static_cast<float>(after) / c;
}

}  // namespace

FlexibleGridLayout::FlexibleGridLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
}

FlexibleGridLayout* FlexibleGridLayout::Columns(QWidget* parent, int columns, float cellHeight, float spacing) {
    auto* grid = new FlexibleGridLayout(parent);
    grid->fitType = FitType::FIXED_COLUMNS;
    grid->columns = columns;
    grid->fitX = true;
    grid->fitY = cellHeight <= 0;
    grid->cellSize = QVector2D(0, cellHeight);
    grid->spacing = QVector2D(spacing, spacing);
    return grid;
}

FlexibleGridLayout::~FlexibleGridLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlexibleGridLayout::CalculateLayoutInputHorizontal() {
    QList<QLayoutItem*> layoutChildren;
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty()) layoutChildren.append(item);
    const int n = static_cast<int>(m_items.size());

    if (SquareFit(fitType)) {
        fitX = true;
        fitY = true;
    }
    const Counts counts = CountsFor(fitType, n, rows, columns);
    // A fixed mode with 0 rows or columns has no grid to fill: leave everything where it is.
    if (counts.rows <= 0 || counts.columns <= 0) {
        if (SquareFit(fitType)) rows = columns = 0;
        return;
    }
    const QRect area = geometry();
    columns = counts.columns;
    // Too narrow for the asked columns: fewer, and the rows they make; `columns` keeps the count
    // asked for, so a wider grid gets it back.
    const int laidOut = ColumnsIn(area.width());
    rows = laidOut == columns ? counts.rows : CountsFor(fitType, n, rows, laidOut).rows;
    m_placements.clear();

    if (fitX)
        cellSize.setX(FittedCell(static_cast<float>(area.width()), laidOut, spacing.x(), padding.left(),
                                 padding.right()));
    if (fitY)
        cellSize.setY(FittedCell(static_cast<float>(area.height()), rows, spacing.y(), padding.top(),
                                 padding.bottom()));

    const float cellWidth = std::max(0.0f, cellSize.x());
    const float cellHeight = std::max(0.0f, cellSize.y());
    for (int i = 0; i < layoutChildren.size(); ++i) {
        const int row = i / laidOut;
        const int column = i - row * laidOut;
        const float x = cellSize.x() * static_cast<float>(column) + spacing.x() * static_cast<float>(column) +
                        static_cast<float>(padding.left());
        const float y = cellSize.y() * static_cast<float>(row) + spacing.y() * static_cast<float>(row) +
                        static_cast<float>(padding.top());
        const QRectF placed(x, y, cellWidth, cellHeight);
        m_placements.append(placed);
        // Round both edges, not the size, so neighbouring cells neither overlap nor leave gaps.
        const int left = area.x() + qRound(placed.left());
        const int top = area.y() + qRound(placed.top());
        const int right = area.x() + qRound(placed.right());
        const int bottom = area.y() + qRound(placed.bottom());
        const QRect cell(left, top, right - left, bottom - top);
        // A widget takes the whole cell, whatever size its policy prefers.
        if (QWidget* widget = layoutChildren[i]->widget())
            widget->setGeometry(cell);
        else
            layoutChildren[i]->setGeometry(cell);
    }
}

void FlexibleGridLayout::addItem(QLayoutItem* item) {
    m_items.append(item);
    invalidate();
}

QLayoutItem* FlexibleGridLayout::itemAt(int index) const {
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* FlexibleGridLayout::takeAt(int index) {
    if (index < 0 || index >= m_items.size()) return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

int FlexibleGridLayout::count() const { return static_cast<int>(m_items.size()); }

void FlexibleGridLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    CalculateLayoutInputHorizontal();
}

QSize FlexibleGridLayout::sizeHint() const { return GridSize(false); }

QSize FlexibleGridLayout::minimumSize() const { return GridSize(true); }

// The grid's extent when every fitted cell is as large as its largest item wants (or needs, for
// the minimum) and every other cell has the configured size.
QSize FlexibleGridLayout::GridSize(bool minimum) const {
    const Counts counts = CountsFor(fitType, static_cast<int>(m_items.size()), rows, columns);
    QSize cell(0, 0);
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty()) cell = cell.expandedTo(minimum ? item->minimumSize() : item->sizeHint());
    if (!SquareFit(fitType) && !fitX) cell.setWidth(qRound(cellSize.x()));
    if (!SquareFit(fitType) && !fitY) cell.setHeight(qRound(cellSize.y()));
    const int c = std::max(counts.columns, 0);
    const int r = std::max(counts.rows, 0);
    return QSize(c * cell.width() + qRound(spacing.x() * static_cast<float>(std::max(c - 1, 0))) + padding.left() +
                     padding.right(),
                 r * cell.height() + qRound(spacing.y() * static_cast<float>(std::max(r - 1, 0))) + padding.top() +
                     padding.bottom());
}

int FlexibleGridLayout::ColumnsIn(int width) const {
    if (fitType != FitType::FIXED_COLUMNS || !fitX || minimumCellWidth <= 0 || columns <= 1) return columns;
    int fitting = columns;
    while (fitting > 1 && FittedCell(static_cast<float>(width), fitting, spacing.x(), padding.left(), padding.right()) <
                              static_cast<float>(minimumCellWidth))
        --fitting;
    return fitting;
}

// Only a grid that may trade columns for rows has a height that follows its width.
bool FlexibleGridLayout::hasHeightForWidth() const {
    return fitType == FitType::FIXED_COLUMNS && fitX && !fitY && minimumCellWidth > 0;
}

int FlexibleGridLayout::heightForWidth(int width) const {
    if (!hasHeightForWidth()) return -1;
    const int r = std::max(CountsFor(fitType, static_cast<int>(m_items.size()), rows, ColumnsIn(width)).rows, 0);
    return r * qRound(cellSize.y()) + qRound(spacing.y() * static_cast<float>(std::max(r - 1, 0))) + padding.top() +
           padding.bottom();
}

Qt::Orientations FlexibleGridLayout::expandingDirections() const {
    Qt::Orientations directions;
    if (SquareFit(fitType) || fitX) directions |= Qt::Horizontal;
    if (SquareFit(fitType) || fitY) directions |= Qt::Vertical;
    return directions;
}
