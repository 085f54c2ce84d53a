// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogCapture.h"
#include "core/DataHandler.h"
#include "ui/Guard.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <stdexcept>
#include <string>
#include <vector>

// Checks the wrapper that keeps exceptions from escaping callbacks. Guard::Run calls a function
// and returns false if it threw, and Guard::Connect gives a signal's callback the same protection.
// A failure goes to the log, and when the call carries a Tell and a notifier is installed, the
// player gets a message too. The notifier is a single setting shared by all calls, so the tests
// that install one reset it to null before the list it writes to goes out of scope.
TEST(Guard, ExceptionInAButtonCallbackIsLoggedAndTheAppGoesOn) {
    LogCapture log;
    QPushButton button;
    int calls = 0;
    Guard::Connect(&button, &QPushButton::clicked, &button, [&calls] {
        ++calls;
        throw std::out_of_range("index 7 of 3");
    }, "the test button");

    // click runs the callback before it returns, so the exception has to be stopped inside the
    // connection; Qt does not support exceptions that leave a slot.
    button.click();
    button.click();

    EXPECT_EQ(calls, 2) << "the second click must still reach the callback";
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_TRUE(log.Has(Log::Level::Error, "Unhandled error in the test button: index 7 of 3"));
}

TEST(Guard, NonStandardExceptionsAreCaughtToo) {
    LogCapture log;
    // An int is not derived from std::exception and has no message to read, so the log says
    // unknown exception.
    EXPECT_FALSE(Guard::Run("a step", [] { throw 42; }));
    EXPECT_TRUE(log.Has(Log::Level::Error, "Unhandled error in a step: unknown exception"));
    // A step that returns normally gives true and logs nothing, so the error count stays at 1.
    EXPECT_TRUE(Guard::Run("a step", [] {}));
    EXPECT_EQ(log.Errors(), 1);
}

// The clicked signal carries a bool that the first callback does not take, which has to work as it
// does in a plain Qt connection. The other two callbacks take their signal's argument.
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

    // On a checkable button one click emits both toggled and clicked, so this serves the first two
    // connections.
    button.click();
    // A spin box starts at 0 and signals only a change of value, so 5 is sure to emit.
    spin.setValue(5);

    EXPECT_EQ(plain, 1);
    EXPECT_TRUE(checkedSeen);
    EXPECT_EQ(value, 5);
}

// The button outlives the context, so only the context's end can have cut the connection.
TEST(Guard, TheConnectionEndsWithItsContext) {
    QPushButton button;
    int calls = 0;
    auto* context = new QObject;
    Guard::Connect(&button, &QPushButton::clicked, context, [&calls] { ++calls; });
    delete context;
    button.click();
    EXPECT_EQ(calls, 0);
}

// The Tell sets the wording in the log whether or not a notifier is there: its first text replaces
// the usual unhandled-error opening. The notifier only decides whether the second text reaches
// anyone.
TEST(Guard, AFailureConnectedWithWordsForThePlayerIsToldThroughTheInstalledNotifier) {
    struct Case {
        const char* rule;
        // Empty when the player is not to be told; otherwise the opening words for the log come
        // first and those for the player second.
        std::optional<Guard::Tell> tell;
        bool notifier;
        std::string logged;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"told: the log's words and the error in the log, the player's words and the error for the player",
         Guard::Tell{"Finish group not entered: ", "This group could not be entered: "}, true,
         "Finish group not entered: rider 12 is placed twice",
         {"This group could not be entered: rider 12 is placed twice"}},
        {"told with no words for the log: the error as it stands", Guard::Tell{"", "Not saved: "}, true,
         "rider 12 is placed twice", {"Not saved: rider 12 is placed twice"}},
        {"not told: the unhandled error in the log only", std::nullopt, true,
         "Unhandled error in the save control: rider 12 is placed twice", {}},
        {"told, but no notifier installed: logged only", Guard::Tell{"Not saved: ", "Not saved: "}, false,
         "Not saved: rider 12 is placed twice", {}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        std::vector<std::string> told;
        if (c.notifier) Guard::SetNotifier([&told](const std::string& message) { told.push_back(message); });
        QPushButton button;
        Guard::Connect(&button, &QPushButton::clicked, &button,
                       [] { throw std::invalid_argument("rider 12 is placed twice"); }, "the save control", c.tell);
        button.click();
        // Reset in every round, because the notifier refers to this round's list and because the
        // last case needs to have none.
        Guard::SetNotifier(nullptr);
        // The whole lists are compared, so an additional log line or a repeated message would fail
        // too.
        EXPECT_EQ(log.Texts(), std::vector<std::string>{c.logged}) << c.rule;
        EXPECT_EQ(told, c.told) << c.rule;
    }
}

// The player reads the app's own words or none: a library's raw text ("map::at") is for the
// log, and the player is told there was an error inside the app.
TEST(Guard, ThePlayerNeverReadsALibrarysRawText) {
    using Throw = std::function<void()>;
    const std::string internal = Guard::INTERNAL_ERROR_TEXT;
    // told is only the error part; the check puts the opening words in front of it.
    struct Case { const char* rule; Throw fail; std::string told; };
    // Library texts give way to the internal one, lack of memory and file system errors get a
    // plain reason, and the app's own words pass unchanged. std::invalid_argument is on both
    // sides, thrown by std::stoi and by the app, so the exception's type alone cannot decide.
    const Case cases[] = {
        {"a map's missing key", [] { (void)std::map<int, int>{}.at(3); }, internal},
        {"a vector's index", [] { (void)std::vector<int>{}.at(3); }, internal},
        {"a number that is no number", [] { (void)std::stoi("x"); }, internal},
        {"a string's position", [] { (void)std::string("ab").substr(5); }, internal},
        {"a JSON parse", [] { [[maybe_unused]] const auto parsed = nlohmann::json::parse("{"); }, internal},
        {"a JSON lookup", [] { (void)nlohmann::json::object().at("key"); }, internal},
        {"an empty optional", [] { (void)std::optional<int>().value(); }, internal},
        {"an empty function", [] { std::function<void()>()(); }, internal},
        {"memory", [] { throw std::bad_alloc(); }, "the device ran out of memory"},
        {"a file system error reads as the system's reason",
         [] { std::filesystem::rename("/nonexistent/a", "/nonexistent/b"); }, "No such file or directory"},
        {"not even an exception", [] { throw 42; }, internal},
        {"the app's own words stand", [] { throw std::invalid_argument("rider 12 is placed twice"); },
         "rider 12 is placed twice"},
        {"the store's words stand", [] { throw StoreError("Cannot delete \"K.json\": Permission denied"); },
         "Cannot delete \"K.json\": Permission denied"},
        {"a system error with the app's words stands",
         [] { throw std::system_error(ENOSPC, std::generic_category(), "cannot write the file"); },
         "cannot write the file: No space left on device"},
        {"a double colon later in the app's words stands", [] { throw std::runtime_error("Stage 2: 10:05 is late"); },
         "Stage 2: 10:05 is late"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        std::vector<std::string> told;
        Guard::SetNotifier([&told](const std::string& message) { told.push_back(message); });
        EXPECT_FALSE(Guard::Run("a step", c.fail, Guard::Tell{"Not saved: ", "Not saved: "})) << c.rule;
        Guard::SetNotifier(nullptr);
        EXPECT_EQ(told, std::vector<std::string>{"Not saved: " + c.told}) << c.rule;
        // The checks below read the first entry, so an empty log has to end the test here.
        ASSERT_EQ(log.Texts().size(), 1u) << c.rule;
        // A search from the back that starts at position 0 can match only at the very beginning,
        // so this tests for a prefix.
        EXPECT_EQ(log.Texts()[0].rfind("Not saved: ", 0), 0u) << c.rule;
        // Where the player's text was replaced, the log has to differ from it, since the raw
        // message is what helps to find the cause.
        if (c.told == internal) {
            EXPECT_NE(log.Texts()[0], "Not saved: " + internal) << c.rule << ": the log keeps the raw text";
        }
    }
}
