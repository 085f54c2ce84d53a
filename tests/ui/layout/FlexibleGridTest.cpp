// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>

#include <cmath>
#include <memory>

#include "ui/FlexibleGridLayout.h"

namespace {

using FitType = FlexibleGridLayout::FitType;

// A container of `size` with `n` children in a grid, laid out once.
struct Grid {
    std::unique_ptr<QWidget> container = std::make_unique<QWidget>();
    // The container owns the layout and the children, so the raw pointers stay valid as long as
    // this struct lives.
    FlexibleGridLayout* layout = new FlexibleGridLayout(container.get());
    std::vector<QWidget*> children;

    Grid(int n, QSize size = {1000, 1000}) {
        container->resize(size);
        for (int i = 0; i < n; ++i) {
            auto* child = new QWidget(container.get());
            layout->addWidget(child);
            children.push_back(child);
        }
    }
    // Hands the layout its rectangle directly, so these tests need neither a shown window nor an
    // event loop.
    void Fit() { layout->setGeometry(container->rect()); }
};

TEST(FlexibleGridLayout, RowsAndColumnsFollowTheFitType) {
    struct Case {
        const char* rule;
        FitType type;
        int n;
        int givenRows;
        int givenColumns;
        int rows;
        int columns;
    };
    // Five children: ceil(sqrt 5) is 3, so UNIFORM makes 3 × 3. WIDTH keeps 3 columns and needs
    // ceil(5 / 3) = 2 rows, and HEIGHT does the reverse. With a fixed count only the other one is
    // worked out: 10 children in 4 columns take ceil(10 / 4) = 3 rows.
    const Case cases[] = {
        {"UNIFORM squares the count up", FitType::UNIFORM, 5, 0, 0, 3, 3},
        {"UNIFORM of a square number is exact", FitType::UNIFORM, 9, 0, 0, 3, 3},
        {"WIDTH keeps ceil(sqrt n) columns and drops empty rows", FitType::WIDTH, 5, 0, 0, 2, 3},
        {"HEIGHT keeps ceil(sqrt n) rows and drops empty columns", FitType::HEIGHT, 5, 0, 0, 3, 2},
        {"FIXED_COLUMNS finds the rows", FitType::FIXED_COLUMNS, 10, 0, 4, 3, 4},
        {"FIXED_ROWS finds the columns", FitType::FIXED_ROWS, 10, 4, 0, 4, 3},
        {"a single child is one cell", FitType::UNIFORM, 1, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        Grid grid(c.n);
        grid.layout->fitType = c.type;
        grid.layout->rows = c.givenRows;
        grid.layout->columns = c.givenColumns;
        grid.Fit();
        // The fit writes its result back into the same rows and columns that carry the given
        // counts.
        EXPECT_EQ(grid.layout->rows, c.rows) << c.rule;
        EXPECT_EQ(grid.layout->columns, c.columns) << c.rule;
    }
}

TEST(FlexibleGridLayout, CellWidthTakesSpacingAndPaddingOffAndChildrenFillRowByRow) {
    Grid grid(9, {1000, 600});
    grid.layout->spacing = QVector2D(10, 6);
    grid.layout->padding = QMargins(20, 12, 20, 12);
    grid.Fit();

    EXPECT_EQ(grid.layout->columns, 3);
    // Three columns have two gaps: 1000 - 40 of padding - 2 * 10 of spacing leaves 940. The height
    // goes the same way, 600 - 24 - 12 = 564, or 188 a row.
    EXPECT_FLOAT_EQ(grid.layout->cellSize.x(), 940.0f / 3.0f);
    EXPECT_FLOAT_EQ(grid.layout->cellSize.y(), (600.0f - 24.0f - 12.0f) / 3.0f);
    // Index 4: row 1, column 1.
    const QRectF placed = grid.layout->Placements().at(4);
    EXPECT_FLOAT_EQ(static_cast<float>(placed.x()), 940.0f / 3.0f + 10.0f + 20.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(placed.y()), 188.0f + 6.0f + 12.0f);
    // The edges are rounded, not the width: the left edge 343.33 becomes 343 and the right edge
    // 656.67 becomes 657, so this child is 314 wide though a cell is 313.33.
    EXPECT_EQ(grid.children[4]->geometry(), QRect(343, 206, 314, 188));
    // Row by row, left to right, from the top-left corner.
    EXPECT_EQ(grid.children[0]->pos(), QPoint(20, 12));
    EXPECT_EQ(grid.children[2]->x(), 667);
    EXPECT_EQ(grid.children[3]->pos(), QPoint(20, 206));
    // Rounded edges leave exactly the spacing between neighbours.
    EXPECT_EQ(grid.children[1]->x() - (grid.children[0]->x() + grid.children[0]->width()), 10);
    // QRect::right() is the last pixel inside, hence the extra 1 besides the padding.
    EXPECT_EQ(grid.children[2]->geometry().right(), 1000 - 20 - 1);
}

TEST(FlexibleGridLayout, AxisThatIsNotFittedKeepsTheConfiguredCellSize) {
    Grid grid(6, {500, 900});
    grid.layout->fitType = FitType::FIXED_COLUMNS;
    grid.layout->columns = 2;
    grid.layout->fitX = true;
    grid.layout->fitY = false;
    grid.layout->cellSize = QVector2D(0, 80);
    grid.Fit();
    EXPECT_FLOAT_EQ(grid.layout->cellSize.x(), 250.0f);
    EXPECT_FLOAT_EQ(grid.layout->cellSize.y(), 80.0f);
    // Child 5 is in row 2, column 1: x is one cell of 500 / 2 = 250, and y is two rows of the
    // configured 80. Fitting the height would have made the rows 300 high.
    EXPECT_EQ(grid.children[5]->geometry(), QRect(250, 160, 250, 80));
}

TEST(FlexibleGridLayout, HiddenChildCountsButIsNotPlaced) {
    Grid grid(5, {300, 300});
    grid.children[1]->setHidden(true);
    grid.Fit();
    // Five children make a 3 × 3 grid, but only four are placed: the hidden one leaves the
    // last cell of its row empty instead of a hole at its own place.
    EXPECT_EQ(grid.layout->rows, 3);
    EXPECT_EQ(grid.layout->columns, 3);
    ASSERT_EQ(grid.layout->Placements().size(), 4);
    EXPECT_EQ(grid.children[2]->pos(), QPoint(100, 0));
    // Children 0, 2, 3 and 4 are placed, so child 4 is the fourth and starts the second row.
    EXPECT_EQ(grid.children[4]->pos(), QPoint(0, 100));
}

// The missing count is found by dividing by the given one, so a given count of zero has no answer.
// The pass then leaves both the children and the cell size untouched.
TEST(FlexibleGridLayout, FixedModeWithZeroCountLaysOutNothing) {
    for (FitType type : {FitType::FIXED_COLUMNS, FitType::FIXED_ROWS}) {
        Grid grid(4, {400, 400});
        // A geometry that no 50 × 50 grid would produce, so any move would show.
        for (QWidget* child : grid.children) child->setGeometry(5, 6, 7, 8);
        grid.layout->fitType = type;
        grid.layout->rows = 0;
        grid.layout->columns = 0;
        grid.layout->cellSize = QVector2D(50, 50);
        grid.Fit();
        EXPECT_TRUE(grid.layout->Placements().isEmpty());
        EXPECT_EQ(grid.children[3]->geometry(), QRect(5, 6, 7, 8)) << "children stay where they were";
        EXPECT_FLOAT_EQ(grid.layout->cellSize.x(), 50.0f);
    }
    Grid empty(0);
    empty.Fit();
    EXPECT_EQ(empty.layout->columns, 0);
    EXPECT_TRUE(empty.layout->Placements().isEmpty());
}

TEST(FlexibleGridLayout, ListOfColumnsKeepsItsRowHeightAndAsksForAllItsRows) {
    QWidget list;
    auto* grid = FlexibleGridLayout::Columns(&list, 4, 56, 8);
    for (int i = 0; i < 10; ++i) grid->addWidget(new QPushButton(QString::number(i)));
    // Asked before any layout pass, so the rows have to come from the number of items: 10 in 4
    // columns make 3.
    EXPECT_EQ(grid->minimumSize().height(), 3 * 56 + 2 * 8) << "a scroll area sees every row";
    list.resize(400, 900);
    grid->setGeometry(list.rect());
    EXPECT_EQ(grid->rows, 3);
    EXPECT_FLOAT_EQ(grid->cellSize.x(), (400.0f - 24.0f) / 4.0f);
    // The 900 pixels on offer would allow 300 or so a row; a list leaves the spare height unused.
    EXPECT_FLOAT_EQ(grid->cellSize.y(), 56.0f);
    EXPECT_EQ(grid->expandingDirections(), Qt::Horizontal);
}

// Six columns of cells at least 52 wide, 8 apart: six need 352 pixels, four 232, two 112.
TEST(FlexibleGridLayout, ListTooNarrowForItsColumnsTakesFewerAndMoreRows) {
    QWidget list;
    auto* grid = FlexibleGridLayout::Columns(&list, 6, 56, 8);
    grid->minimumCellWidth = 52;
    for (int i = 0; i < 7; ++i) grid->addWidget(new QPushButton(QString::number(i)));
    // The columns that fit are floor((width + 8) / (52 + 8)), at most the six asked for and at
    // least one. 352 gives 360 / 60 = 6, 351 just misses it and gives 5, 231 gives 3, and 30 gives
    // 0, which is raised to 1. The rows follow from the seven buttons, such as ceil(7 / 3) = 3 at
    // 231.
    struct Case {
        int width, columns, rows;
    };
    // Wider again, the grid has its six columns back.
    for (const Case& c : {Case{400, 6, 2}, Case{352, 6, 2}, Case{351, 5, 2}, Case{247, 4, 2}, Case{231, 3, 3},
                          Case{112, 2, 4}, Case{30, 1, 7}, Case{600, 6, 2}}) {
        list.resize(c.width, 900);
        grid->setGeometry(list.rect());
        // The columns field keeps the count asked for, so the count used is worked back from the
        // cell width. At 351 a cell is (351 - 4 * 8) / 5 = 63.8 wide, and 359 / 71.8 = 5.
        const int laidOut = static_cast<int>(std::lround((c.width + 8.0f) / (grid->cellSize.x() + 8.0f)));
        EXPECT_EQ(laidOut, c.columns) << c.width;
        EXPECT_EQ(grid->rows, c.rows) << c.width;
        EXPECT_EQ(grid->columns, 6) << "the count asked for stays";
        // Below 52 even a single column cannot have the least width, so the cell may be narrower.
        EXPECT_TRUE(c.width < 52 || grid->cellSize.x() >= 52.0f) << c.width;
        // A row starts every 56 + 8 = 64 pixels, so at 231, with three rows, the last one starts
        // at 128.
        EXPECT_EQ(grid->Placements().back().top(), (c.rows - 1) * 64.0) << "the last button starts the last row";
        EXPECT_EQ(grid->heightForWidth(c.width), c.rows * 56 + (c.rows - 1) * 8) << "a scroll area sees every row";
    }
    grid->minimumCellWidth = 0;
    EXPECT_FALSE(grid->hasHeightForWidth()) << "without a least width the grid keeps its columns";
}

TEST(FlexibleGridLayout, FollowsItsWidgetWhenShownAndResized) {
    QWidget window;
    auto* grid = new FlexibleGridLayout(&window);
    grid->fitType = FitType::FIXED_COLUMNS;
    grid->columns = 2;
    grid->fitX = true;
    grid->fitY = true;
    std::vector<QPushButton*> buttons;
    for (int i = 0; i < 4; ++i) {
        buttons.push_back(new QPushButton(QString::number(i)));
        grid->addWidget(buttons.back());
    }
    window.resize(400, 200);
    window.show();
    // No explicit fit here: showing and resizing the window have to run the layout by themselves.
    // The last button is in row 1, column 1, so its corner is one cell in each way.
    EXPECT_EQ(buttons[3]->geometry(), QRect(200, 100, 200, 100));
    window.resize(200, 400);
    EXPECT_EQ(buttons[3]->geometry(), QRect(100, 200, 100, 200));
}

}  // namespace
