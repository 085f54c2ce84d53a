// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogCapture.h"
#include "screens/NotificationHandler.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Drives the message and question overlay with simulated clicks and keys, and reads back what is
// visible, where it lies and what the answer handler recorded. Each test gets a fresh window with
// one button in it and the overlay laid over that button. A test shows a message or a question,
// presses the overlay's own buttons or calls Confirm or Hide, then checks the result. Answers go
// to the handler held in onConfirmation at that moment, so the tests set it before they answer.
class NotificationHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(430, 900);
        under = new QPushButton(QStringLiteral("beneath"), &window);
        under->setGeometry(100, 400, 200, 60);
        // Made after the button on the same parent: later siblings stack above earlier ones, so
        // the overlay covers the button once it is up.
        overlay = new NotificationHandler(&window);
        // Shown last on purpose: a child made before its parent is shown comes up with it unless
        // it was explicitly hidden, so StartsHidden really tests that the overlay hides itself.
        window.show();
    }
    bool Up() const { return overlay->isVisible() && overlay->interactionFade->isVisible(); }

    // Owns the button and the overlay as their Qt parent and deletes them with itself; the two
    // pointers below only borrow.
    QWidget window;
    QPushButton* under = nullptr;
    NotificationHandler* overlay = nullptr;
};

}  // namespace

TEST_F(NotificationHandlerTest, StartsHidden) {
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(window.childAt(under->geometry().center()), under) << "a hidden overlay takes no touches";
}

TEST_F(NotificationHandlerTest, AMessageStaysUpWithTheFadeCatchingTouchesUntilClosed) {
    int beneath = 0;
    QObject::connect(under, &QPushButton::clicked, [&beneath] { ++beneath; });
    overlay->DisplayNotification("Game saved!");
    EXPECT_TRUE(Up());
    EXPECT_TRUE(overlay->notificationBox->isVisible());
    EXPECT_FALSE(overlay->confirmationBox->isVisible());
    EXPECT_EQ(overlay->notificationsText->text(), QStringLiteral("Game saved!"));
    EXPECT_EQ(overlay->geometry(), window.rect());
    // childAt gives the deepest visible widget at a point, and isAncestorOf is false for null and
    // for the overlay itself, so each hit must land on something inside the overlay. The points
    // run from (100, 400) to (299, 459), as QRect's bottom right is the last pixel inside.
    for (const QPoint at : {under->geometry().topLeft(), under->geometry().center(), under->geometry().bottomRight()})
        EXPECT_TRUE(overlay->isAncestorOf(window.childAt(at))) << "the fade lies over the screen beneath";
    QTest::mouseClick(&window, Qt::LeftButton, {}, under->geometry().topLeft() + QPoint(2, 2));

    EXPECT_EQ(beneath, 0);
    ASSERT_TRUE(overlay->closeBtn->isVisible());
    QTest::mouseClick(overlay->closeBtn, Qt::LeftButton);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_FALSE(overlay->notificationBox->isVisible());
    EXPECT_FALSE(overlay->interactionFade->isVisible());
}

TEST_F(NotificationHandlerTest, AnEmptyMessageShowsAnEmptyBoxAndTheFade) {
    overlay->DisplayNotification("");
    EXPECT_TRUE(Up());
    EXPECT_TRUE(overlay->notificationBox->isVisible());
    EXPECT_TRUE(overlay->notificationsText->text().isEmpty());
}

TEST_F(NotificationHandlerTest, ConfirmHidesTheOverlayBeforeTheHandlerRuns) {
    for (const bool answer : {true, false}) {
        std::vector<std::string> seen;
        // The handler notes the overlay's visibility at the moment it is called, which is how the
        // order is proved: YES must give "yes hidden", while hiding after the call would give "yes
        // visible". It refers to this pass's vector, so each pass sets a new handler before
        // asking.
        overlay->onConfirmation = [&](bool value) {
            seen.push_back(std::string(value ? "yes" : "no") + (overlay->isVisible() ? " visible" : " hidden"));
        };
        overlay->DisplayConfirmation("Save before quitting?", "YES", "NO");
        EXPECT_EQ(overlay->confirmationText->text(), QStringLiteral("Save before quitting?"));
        EXPECT_EQ(overlay->confirmText->text(), QStringLiteral("YES"));
        EXPECT_EQ(overlay->denyText->text(), QStringLiteral("NO"));

        QPushButton* pressed = answer ? overlay->confirmBtn : overlay->denyBtn;
        ASSERT_TRUE(pressed->isVisible());
        QTest::mouseClick(pressed, Qt::LeftButton);

        // Exactly one entry: a press that called the handler twice would fail here.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], std::string(answer ? "yes" : "no") + " hidden");
        EXPECT_FALSE(overlay->confirmationBox->isVisible());
    }
}

TEST_F(NotificationHandlerTest, AHandlerThatShowsGameSavedLeavesThatMessageUp) {
    for (const bool answer : {true, false}) {
        // Showing a message from inside the handler works only if the question is closed first.
        // Were the overlay hidden after the call, that late hide would take the new message down
        // with it.
        overlay->onConfirmation = [this](bool) { overlay->DisplayNotification("Game saved!"); };
        overlay->DisplayConfirmation("Save before quitting?", "YES", "NO");
        QTest::mouseClick(answer ? overlay->confirmBtn : overlay->denyBtn, Qt::LeftButton);
        EXPECT_TRUE(Up()) << answer;
        EXPECT_TRUE(overlay->notificationBox->isVisible()) << answer;
        EXPECT_FALSE(overlay->confirmationBox->isVisible()) << answer;
        // Closes the message so that the second answer starts from a hidden overlay.
        overlay->Hide();
    }
}

TEST_F(NotificationHandlerTest, OnlyTheLatestQuestionsHandlerIsCalledAndItStaysSet) {
    std::string calls;
    overlay->onConfirmation = [&](bool) { calls += "first "; };
    overlay->DisplayConfirmation("One?", "YES", "NO");
    overlay->onConfirmation = [&](bool v) { calls += v ? "second:yes " : "second:no "; };
    overlay->DisplayConfirmation("Two?", "YES", "NO");
    // Called directly instead of through a button, so the handler can be run again below when no
    // question is up.
    overlay->Confirm(true);
    EXPECT_EQ(calls, "second:yes ");
    overlay->Confirm(false);
    EXPECT_EQ(calls, "second:yes second:no ") << "not cleared after a call";
}

TEST_F(NotificationHandlerTest, AMessageBesideAQuestionAndOneHideClosesBoth) {
    overlay->onConfirmation = [](bool) {};
    overlay->DisplayConfirmation("Save before quitting?", "YES", "NO");
    // The message comes second and must not replace the question: both boxes stay up until the
    // single Hide.
    overlay->DisplayNotification("Game saved!");
    EXPECT_TRUE(overlay->confirmationBox->isVisible());
    EXPECT_TRUE(overlay->notificationBox->isVisible());
    overlay->Hide();
    EXPECT_FALSE(overlay->confirmationBox->isVisible());
    EXPECT_FALSE(overlay->notificationBox->isVisible());
    EXPECT_FALSE(overlay->isVisible());
}

TEST_F(NotificationHandlerTest, AnAnswerWithoutAHandlerIsLoggedNotFatal) {
    // Starts capturing before the question is shown, so the one expected error is the total for
    // showing and answering together.
    LogCapture log;
    overlay->onConfirmation = nullptr;
    overlay->DisplayConfirmation("Question?", "YES", "NO");
    QTest::mouseClick(overlay->confirmBtn, Qt::LeftButton);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_FALSE(overlay->isVisible()) << "the overlay closed before the missing handler was noticed";
}

TEST_F(NotificationHandlerTest, FollowsTheWindowSize) {
    overlay->DisplayNotification("Game saved!");
    // Resized while the message is up, with no new display call, so the overlay has to follow the
    // window by itself.
    window.resize(1280, 800);
    EXPECT_EQ(overlay->geometry(), window.rect());
    EXPECT_EQ(overlay->interactionFade->geometry(), overlay->rect());
}

TEST_F(NotificationHandlerTest, KeysDoNotReachTheScreenBeneathWhileABoxIsUp) {
    int beneath = 0;
    QObject::connect(under, &QPushButton::clicked, [&beneath] { ++beneath; });
    under->setFocus();
    overlay->DisplayNotification("Game saved!");
    // keyClick sends the key to the named widget whatever has the focus, so taking the focus away
    // from the button would not be enough to pass; the overlay has to stop the key itself.
    QTest::keyClick(under, Qt::Key_Space);
    EXPECT_EQ(beneath, 0);

    QTest::keyClick(overlay->closeBtn, Qt::Key_Space);
    EXPECT_FALSE(overlay->isVisible()) << "the overlay's own controls still take keys";
    QTest::keyClick(under, Qt::Key_Space);
    EXPECT_EQ(beneath, 1) << "and once it is closed the screen takes them again";
}

TEST_F(NotificationHandlerTest, ALongMessageIsShownWhole) {
    const std::string longText =
        "The game was NOT saved. Cannot write /a/rather/long/folder/name/that/wraps/saves/22-12-26_AB.json: "
        "No space left on device. Free some space on the device, then press Save again to keep this game.";
    overlay->DisplayNotification(longText);
    // Lets pending layout work run before the sizes are read.
    QCoreApplication::processEvents();
    QLabel* text = overlay->notificationsText;
    // heightForWidth is the height the wrapped text needs at the width the label really got; a
    // smaller label would cut lines off.
    EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "the last wrapped lines are cut off";
    EXPECT_GE(overlay->notificationBox->geometry().top(), 0);
    EXPECT_LE(overlay->notificationBox->geometry().bottom(), overlay->height());
}

TEST_F(NotificationHandlerTest, TheMessageBoxFitsEachMessageNotTheLongestShownBefore) {
    // Sizes are measured under the app's own theme, since fonts and padding decide the height of
    // the box.
    Theme::Apply(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    const std::string longText =
        "The game was NOT saved. Cannot write /a/rather/long/folder/name/that/wraps/saves/22-12-26_AB.json: "
        "No space left on device. Free some space on the device, then press Save again to keep this game.";
    // Measures one message: show, let the layout settle, copy both rectangles, then hide so that
    // the next message starts from a closed overlay.
    auto shown = [this](const std::string& text) {
        overlay->DisplayNotification(text);
        QCoreApplication::processEvents();
        const QRect box = overlay->notificationBox->geometry();
        const QRect ok = overlay->closeBtn->geometry();
        overlay->Hide();
        return std::pair{box, ok};
    };
    const auto [shortFirst, okFirst] = shown("Game saved!");
    const auto [longBox, okLong] = shown(longText);
    // Guards the comparison below: if both messages gave nearly the same height, a box that never
    // shrank would pass unnoticed. With a short box of 200, the long one must be at least 241.
    ASSERT_GT(longBox.height(), shortFirst.height() + 40) << "the long message needs more lines";
    overlay->DisplayNotification("Game saved!");
    QCoreApplication::processEvents();
    EXPECT_EQ(overlay->notificationBox->geometry(), shortFirst) << "the box kept the long message's height";
    EXPECT_EQ(overlay->closeBtn->geometry(), okFirst);
    QTest::qWait(0);
    window.grab().save(QStringLiteral(PELORAMA_SCREENSHOT_DIR "/message-short-after-long.png"));
}

TEST_F(NotificationHandlerTest, OnlyAQuestionThatOffersStayingCanBeLeftUnanswered) {
    struct Case {
        const char* rule;
        std::string stay;
        // Used for two expectations: whether the stay button is shown, and whether a tap beside
        // the box or Escape closes the question.
        bool closes;
    };
    const Case cases[] = {{"two answers only: taps beside the box and Escape do nothing", "", false},
                          {"with a way to stay: a tap beside the box closes it, unanswered", "CANCEL", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        int answers = 0;
        overlay->onConfirmation = [&answers](bool) { ++answers; };
        for (const bool byKey : {false, true}) {
            overlay->DisplayConfirmation("Save before quitting?", "YES", "NO", c.stay);
            EXPECT_EQ(overlay->stayBtn->isVisible(), c.closes);
            // Escape goes to the confirm button, so the overlay must act on a key that arrives at
            // one of its children.
            if (byKey)
                QTest::keyClick(overlay->confirmBtn, Qt::Key_Escape);
            else
                QTest::mouseClick(overlay->interactionFade, Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_EQ(overlay->isVisible(), !c.closes) << (byKey ? "Escape" : "tap");
            // Closes the question where the tap or key left it up, so the next way starts afresh.
            // This must not count as an answer either, as the total below covers it.
            overlay->Hide();
        }
        EXPECT_EQ(answers, 0) << "staying is no answer";
    }
    // A press that began on the box and ended on the fade is no tap beside it.
    overlay->DisplayConfirmation("Save before quitting?", "YES", "NO", "CANCEL");
    // Sends a release with no press before it on the fade. The question offers CANCEL, so a full
    // tap here would close it; staying up shows that the release alone is not enough.
    QTest::mouseRelease(overlay->interactionFade, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(overlay->isVisible());
}
