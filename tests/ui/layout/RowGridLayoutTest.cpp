// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RowGridLayout.h"

#include <QApplication>
#include <QFrame>
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace {

// A grid of `count` rows 50 high in a container `width` wide (one column below 2 × 200 + 10).
struct Grid {
    QWidget content;
    // Columns at least 200 wide, at most 2 of them, 10 apart: the tests' width of 300 gives one
    // column, 500 gives two.
    RowGridLayout* layout = new RowGridLayout(&content, 200, 2, 10);
    std::vector<QFrame*> rows;

    Grid(int count, int width) {
        for (int i = 0; i < count; ++i) {
            auto* row = new QFrame(&content);
            row->setFixedHeight(50);
            layout->addWidget(row);
            rows.push_back(row);
        }
        content.resize(width, 10);
    }
    // Hides rows [from, end): keeping their places or not.
    void HideFrom(size_t from, bool keepPlace) {
        for (size_t i = from; i < rows.size(); ++i) {
            // sizePolicy() returns a copy, so the changed policy has to be set again.
            QSizePolicy policy = rows[i]->sizePolicy();
            policy.setRetainSizeWhenHidden(keepPlace);
            rows[i]->setSizePolicy(policy);
            rows[i]->hide();
        }
    }
};

}  // namespace

TEST(RowGridLayout, RowsHiddenWithTheirPlacesKeptLeaveTheListItsFullHeight) {
    struct Case { const char* rule; int width; bool keepPlace; int height; };
    const Case cases[] = {
        {"one column, places kept: 7 rows", 300, true, 7 * 50 + 6 * 10},
        {"one column, places given up: the 3 rows shown", 300, false, 3 * 50 + 2 * 10},
        {"two columns, places kept: 4 lines of 2", 500, true, 4 * 50 + 3 * 10},
        {"two columns, places given up: 2 lines", 500, false, 2 * 50 + 10},
    };
    for (const Case& c : cases) {
        // Rows 3 to 6 get hidden. In two columns, 7 places need 4 lines and the 3 rows left need
        // 2.
        Grid grid(7, c.width);
        grid.HideFrom(3, c.keepPlace);
        EXPECT_EQ(grid.layout->heightForWidth(c.width), c.height) << c.rule;
    }
}

TEST(RowGridLayout, APlaceHeldTakesTheHeightOfTheRowsShownAndTheRowShowsInIt) {
    Grid grid(4, 300);
    // A hidden row's own hints are not asked for: this one's would be far taller.
    grid.rows[3]->setFixedHeight(200);
    grid.HideFrom(2, true);
    grid.content.show();
    // Lays out at once instead of waiting for the event loop to do it.
    grid.layout->activate();
    EXPECT_EQ(grid.layout->heightForWidth(300), 4 * 50 + 3 * 10);
    // Two rows of 50 with their gaps of 10 lie above, so the place starts at 120.
    EXPECT_EQ(grid.rows[2]->geometry(), QRect(0, 120, 300, 50)) << "a held place is laid out where its row goes";

    // Given the height of the others before it shows, because from then on its own height counts.
    grid.rows[3]->setFixedHeight(50);
    grid.rows[2]->show();
    grid.rows[3]->show();
    grid.layout->activate();
    EXPECT_EQ(grid.rows[3]->geometry(), QRect(0, 180, 300, 50));
    EXPECT_EQ(grid.layout->heightForWidth(300), 4 * 50 + 3 * 10) << "showing the rows changes no height";
}

TEST(RowGridLayout, PlacesHeldForRowsNotMadeYetFollowTheRows) {
    struct Case { const char* rule; int rows; int held; int width; int height; };
    const Case cases[] = {
        {"3 rows and 4 places, one column: at the rows' height", 3, 4, 300, 7 * 50 + 6 * 10},
        {"3 rows and 4 places, two columns: the places fill the line begun", 3, 4, 500, 4 * 50 + 3 * 10},
        {"no row yet: at the height given", 0, 3, 300, 3 * 70 + 2 * 10},
        {"no place held", 3, 0, 300, 3 * 50 + 2 * 10},
    };
    for (const Case& c : cases) {
        Grid grid(c.rows, c.width);
        // The 70 is used only where there is no row to take a height from. With 3 rows present, 4
        // places held at 50 make 7 lines in one column, and 4 lines in two.
        grid.layout->SetPlacesHeld(c.held, 70);
        EXPECT_EQ(grid.layout->heightForWidth(c.width), c.height) << c.rule;
    }
}

// A row put back at a place of the list order takes that place, and the grid reads row by row.
TEST(RowGridLayout, ARowInsertedTakesItsPlaceInTheListOrder) {
    struct Case {
        const char* rule;
        int index;
        std::vector<int> order;  // the rows' first numbers in list order afterwards
    };
    const Case cases[] = {
        {"to the top", 0, {3, 0, 1, 2}},
        {"between two", 2, {0, 1, 3, 2}},
        {"past the end goes last", 99, {0, 1, 2, 3}},
        {"before the start goes first", -5, {3, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        Grid grid(4, 500);
        QFrame* moved = grid.rows[3];
        grid.layout->removeWidget(moved);
        grid.layout->InsertWidget(c.index, moved);
        std::vector<int> order;
        for (int i = 0; i < grid.layout->count(); ++i) {
            QWidget* w = grid.layout->itemAt(i)->widget();
            order.push_back(static_cast<int>(std::find(grid.rows.begin(), grid.rows.end(), w) - grid.rows.begin()));
        }
        EXPECT_EQ(order, c.order) << c.rule;
        grid.layout->setGeometry(QRect(0, 0, 500, grid.layout->heightForWidth(500)));
        // Two columns at 500: the first two of the order share the top line, left to right.
        QWidget* first = grid.layout->itemAt(0)->widget();
        QWidget* second = grid.layout->itemAt(1)->widget();
        EXPECT_EQ(first->geometry().top(), second->geometry().top()) << c.rule;
        EXPECT_LT(first->geometry().left(), second->geometry().left()) << c.rule;
    }
}
