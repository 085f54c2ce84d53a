#include "LogCapture.h"
#include "ui/Guard.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(Guard, ExceptionInAButtonCallbackIsLoggedAndTheAppGoesOn) {
    LogCapture log;
    QPushButton button;
    int calls = 0;
    Guard::Connect(&button, &QPushButton::clicked, &button, [&calls] {
        ++calls;
        throw std::out_of_range("index 7 of 3");
    }, "the test button");

    button.click();
    button.click();

    EXPECT_EQ(calls, 2) << "the second click must still reach the callback";
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_TRUE(log.Has(Log::Level::Error, "Unhandled error in the test button: index 7 of 3"));
}

TEST(Guard, NonStandardExceptionsAreCaughtToo) {
    LogCapture log;
    EXPECT_FALSE(Guard::Run("a step", [] { throw 42; }));
    EXPECT_TRUE(log.Has(Log::Level::Error, "Unhandled error in a step: unknown exception"));
    EXPECT_TRUE(Guard::Run("a step", [] {}));
    EXPECT_EQ(log.Errors(), 1);
}

TEST(Guard, PassesAsManySignalArgumentsAsTheCallbackTakes) {
    QPushButton button;
    button.setCheckable(true);
    int plain = 0;
    bool checkedSeen = false;
    Guard::Connect(&button, &QPushButton::clicked, &button, [&plain] { ++plain; });
    Guard::Connect(&button, &QPushButton::toggled, &button, [&checkedSeen](bool checked) { checkedSeen = checked; });
    QSpinBox spin;
    int value = -1;
    Guard::Connect(&spin, &QSpinBox::valueChanged, &spin, [&value](int v) { value = v; });

    button.click();
    spin.setValue(5);

    EXPECT_EQ(plain, 1);
    EXPECT_TRUE(checkedSeen);
    EXPECT_EQ(value, 5);
}

TEST(Guard, TheConnectionEndsWithItsContext) {
    QPushButton button;
    int calls = 0;
    auto* context = new QObject;
    Guard::Connect(&button, &QPushButton::clicked, context, [&calls] { ++calls; });
    delete context;
    button.click();
    EXPECT_EQ(calls, 0);
}
