// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/UIBtn.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <string>

#include "ui/DimVeil.h"

// Checks a component attached to a button that switches it on and off. SetActive sets up the parts
// it needs if that has not happened yet, dims the button through a veil laid over it, blocks its
// input and runs the callbacks for the new state. Of() finds the component again from the button.
TEST(UIBtn, InactiveBeforeAnyInitFetchesItsPartsDimsAndIgnoresTouches) {
    QPushButton button;
    auto* btn = new UIBtn(&button);
    EXPECT_FALSE(btn->init);

    btn->SetActive(false);

    EXPECT_TRUE(btn->init);
    EXPECT_EQ(btn->button, &button);
    ASSERT_TRUE(btn->canvasGroup);
    EXPECT_EQ(btn->canvasGroup->parentWidget(), &button);
    EXPECT_FALSE(btn->canvasGroup->isHidden()) << "the veil dims the button";
    // The tolerance is needed because 0.3 held as a float differs slightly from the double 0.3.
    EXPECT_NEAR(btn->canvasGroup->opacity(), 0.3, 1e-6);
    EXPECT_FLOAT_EQ(UIBtn::BTN_DEACTIVATE_ALPHA, 0.3f);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_TRUE(button.testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(UIBtn, FiresItsEventOnEveryCallAndEndsInTheLastState) {
    QPushButton button;
    auto* btn = new UIBtn(&button);
    std::string events;
    btn->activateEvent.push_back([&] { events += "A"; });
    // Two callbacks on one list show that they run in the order they were added.
    btn->activateEvent.push_back([&] { events += "a"; });
    btn->deactivateEvent.push_back([&] { events += "D"; });

    btn->SetActive(true);
    btn->SetActive(false);
    btn->SetActive(false);
    btn->SetActive(true);
    btn->SetActive(true);

    // The calls on, off, off, on, on give Aa, D, D, Aa, Aa.
    EXPECT_EQ(events, "AaDDAaAa") << "also when the state does not change";
    EXPECT_TRUE(button.isEnabled());
    EXPECT_NEAR(btn->canvasGroup->opacity(), 1.0, 1e-6);
    EXPECT_TRUE(btn->canvasGroup->isHidden()) << "an active button is not veiled";
    EXPECT_FALSE(button.testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(UIBtn, EmptyEventListsAreFineAndTheComponentIsFoundOnItsButton) {
    QPushButton button;
    auto* btn = new UIBtn(&button);
    // No callback is registered, so both directions run over an empty list.
    btn->SetActive(true);
    btn->SetActive(false);
    EXPECT_EQ(UIBtn::Of(&button), btn);
}
