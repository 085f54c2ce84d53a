// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <vector>

#include "tools/authoring/AssignNumber.h"
#include "widgets/UINumber.h"

namespace {

// Builds small widget trees and checks the numbers that Assign puts on their buttons: two digits,
// rising by two in tree order, kept in a UINumber child as well as in the text. The grid is never
// shown itself, so a button counts as shown unless it was hidden by its own call. A second Assign
// on the same object must renumber the tree as it then stands.
TEST(AssignNumber, NumbersShownButtonsInTreeOrderByTwos) {
    QWidget grid;
    std::vector<QPushButton*> buttons;
    for (int i = 0; i < 31; ++i) buttons.push_back(new QPushButton("?", &grid));
    buttons[3]->hide();  // not shown: skipped, the numbering closes up
    // A button whose text sits in a child label gets the number there.
    auto* labelled = new QPushButton(&grid);
    auto* label = new QLabel("?", labelled);
    new QLabel("second label", labelled);
    auto* nested = new QWidget(&grid);
    auto* deep = new QPushButton("?", nested);

    AssignNumber numbering(&grid);
    numbering.Assign();

    EXPECT_EQ(buttons[0]->text(), "00");
    EXPECT_EQ(buttons[1]->text(), "02");
    EXPECT_EQ(buttons[2]->text(), "04");
    EXPECT_EQ(buttons[3]->text(), "?");
    EXPECT_EQ(UINumber::Of(buttons[3]), nullptr);
    EXPECT_EQ(buttons[4]->text(), "06");
    // Thirty of the 31 buttons are numbered, starting from 0: button 30 is the thirtieth, so (30 -
    // 1) * 2 = 58.
    EXPECT_EQ(buttons[30]->text(), "58");
    EXPECT_EQ(UINumber::Of(buttons[30])->number, 58);
    EXPECT_EQ(label->text(), "60");
    EXPECT_EQ(labelled->text(), "");
    EXPECT_EQ(UINumber::Of(labelled)->number, 60);
    EXPECT_EQ(deep->text(), "62");
    EXPECT_EQ(UINumber::Of(deep)->number, 62);
    EXPECT_EQ(UINumber::Of(buttons[0])->number, 0);

    // Numbering again keeps one number per button.
    buttons[3]->show();
    // Button 3 takes back its place after 04, which moves button 4 from 06 to 08.
    numbering.Assign();
    EXPECT_EQ(buttons[3]->text(), "06");
    EXPECT_EQ(buttons[4]->text(), "08");
    EXPECT_EQ(buttons[4]->findChildren<UINumber*>().size(), 1);
}

TEST(AssignNumber, ButtonAtTheRootIsTheFirst) {
    QPushButton root("?");
    auto* child = new QPushButton("?", &root);
    AssignNumber numbering(&root);
    numbering.Assign();
    EXPECT_EQ(root.text(), "00");
    EXPECT_EQ(child->text(), "02");
}

}  // namespace
