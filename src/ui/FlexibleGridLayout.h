// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLayout>
#include <QList>
#include <QMargins>
#include <QRectF>
#include <QVector2D>

// A grid whose rows, columns and cell size follow from the number of items and the space the
// layout is given. Items fill the grid row by row, left to right, from the top-left corner;
// item alignment is ignored. A hidden item counts towards the grid's rows and columns but is not
// placed, so the grid can show an empty cell.
//
// The layout's own margins stay 0: `padding` is the grid's inner margin, so that the cell
// arithmetic works on the whole rectangle the layout is given.
class FlexibleGridLayout : public QLayout {
    Q_OBJECT
public:
    enum class FitType { UNIFORM = 0, WIDTH = 1, HEIGHT = 2, FIXED_ROWS = 3, FIXED_COLUMNS = 4 };

    explicit FlexibleGridLayout(QWidget* parent = nullptr);
    ~FlexibleGridLayout() override;

    // A grid of `columns` columns whose cells share the width. With `cellHeight` 0 the rows
    // share the height too (a panel of buttons); otherwise every row is that tall, so a scroll
    // area around the grid scrolls over exactly its rows (a list of buttons).
    static FlexibleGridLayout* Columns(QWidget* parent, int columns, float cellHeight = 0, float spacing = 8);

    FitType fitType = FitType::UNIFORM;
    int rows = 0;
    int columns = 0;
    QVector2D cellSize;
    QVector2D spacing;
    bool fitX = false;
    bool fitY = false;
    QMargins padding;
    // With FIXED_COLUMNS and fitted widths: while `columns` cells would be narrower than this,
    // the grid lays out as many columns as have this width (one at least) and grows in height
    // for its width instead. 0: always `columns`.
    int minimumCellWidth = 0;

    // The grid's work: counts, cell size and placement, on the current geometry. The toolkit
    // runs it on every geometry change; call it after changing a field to refit at once.
    virtual void CalculateLayoutInputHorizontal();
    // The other layout passes: the horizontal one does everything.
    virtual void CalculateLayoutInputVertical() {}
    virtual void SetLayoutHorizontal() {}
    virtual void SetLayoutVertical() {}

    // Where the last pass put each placed item, in unrounded units relative to the layout's
    // rectangle (widget geometry is the same, rounded to whole pixels).
    const QList<QRectF>& Placements() const { return m_placements; }

    // QLayout
    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

private:
    QSize GridSize(bool minimum) const;
    // The columns laid out in `width`: `columns` unless a minimum cell width asks for fewer.
    int ColumnsIn(int width) const;

    QList<QLayoutItem*> m_items;
    QList<QRectF> m_placements;
};
