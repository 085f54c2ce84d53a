// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <string>

class QFrame;
class QLabel;
class QPushButton;

// The one overlay through which the app tells the user something ("Game saved!") or asks a
// yes/no question ("Save before quitting?"). It lies over every screen of the window; the app
// hands it to the screens, and code without a user interface tells through a notifier that
// calls it.
// No queue, no timer: it fills in texts, shows boxes, blocks the screen beneath and calls back
// one function with the user's answer. The overlay widget is shown only while a box is up, so
// it never takes touches meant for the screen.
//
// A question may also offer a way to stay: a third button, a tap on the fade outside the box,
// or Escape (a phone's back key). Staying closes the overlay and calls nothing.
class NotificationHandler : public QWidget {
    Q_OBJECT
public:
    // Covers `parent` (the window's screen area).
    explicit NotificationHandler(QWidget* parent);
    ~NotificationHandler() override;

    QWidget* interactionFade = nullptr;
    QFrame* notificationBox = nullptr;
    QLabel* notificationsText = nullptr;
    QFrame* confirmationBox = nullptr;
    QLabel* confirmationText = nullptr;
    QLabel* confirmText = nullptr;
    QLabel* denyText = nullptr;
    QLabel* stayText = nullptr;
    // Assigned (not added to) by each caller before DisplayConfirmation; kept after the call.
    std::function<void(bool)> onConfirmation;

    // The overlay's own controls: the message box's closing control and the two answers.
    QPushButton* closeBtn = nullptr;
    QPushButton* confirmBtn = nullptr;
    QPushButton* denyBtn = nullptr;
    QPushButton* stayBtn = nullptr;

    void DisplayNotification(const std::string& info);
    void DisplayConfirmation(const std::string& info, const std::string& confirm, const std::string& deny);
    // The same question with a way to stay, the third button captioned `stay`.
    void DisplayConfirmation(const std::string& info, const std::string& confirm, const std::string& deny,
                             const std::string& stay);
    // The question is left unanswered: the overlay closes, `onConfirmation` is not called.
    // Nothing happens unless the open question offers staying.
    void Stay();
    // A question with a way to stay is up.
    bool CanStay() const;
    // The back key on an open box (Escape, Qt::Key_Back): a message closes, a question that
    // lets the player stay is left unanswered; any other question waits for its answer.
    // Returns whether the overlay closed.
    bool Back();
    // Hides the overlay first, then calls `onConfirmation` with the answer.
    void Confirm(bool confirmValue);
    // Closes the fade and both boxes, whichever was open.
    void Hide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Display();
    void FitToParent();
    void FitContents();

    bool m_blockingKeys = false;
    bool m_canStay = false;
};
