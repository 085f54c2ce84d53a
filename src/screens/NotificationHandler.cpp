// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Retranslate.h"
#include "screens/NotificationHandler.h"

#include "core/Log.h"
#include "ui/BackKey.h"
#include "ui/Guard.h"
#include "ui/RichText.h"
#include "ui/Theme.h"
#include "ui/TapSettle.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace {

// The dimming layer: catches every touch so nothing beneath can be used while a box is open.
// A tap on it (pressed and released on the fade) is reported to `tapped`.
class InteractionFade : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> tapped;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        e->accept();
        m_pressed = true;
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        e->accept();
        const bool tap = m_pressed && rect().contains(e->position().toPoint());
        m_pressed = false;
        if (tap && tapped) tapped();
    }
    void hideEvent(QHideEvent* e) override {
        m_pressed = false;
        QWidget::hideEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
    void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
    void wheelEvent(QWheelEvent* e) override { e->accept(); }

private:
    bool m_pressed = false;
};

bool IsKeyEvent(QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride ||
           type == QEvent::Shortcut;
}

QLabel* MessageLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::RichText);
    return label;
}

// A button whose caption is a label of its own (the layout names the caption separately).
QPushButton* CaptionButton(const char* name, const char* captionName, QLabel** caption, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumSize(120, 56);
    button->setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(button);
    layout->setContentsMargins(12, 4, 12, 4);
    *caption = new QLabel(button);
    (*caption)->setObjectName(QString::fromLatin1(captionName));
    (*caption)->setAlignment(Qt::AlignCenter);
    // A longer answer ("Save as a new game") takes two lines of a narrow box rather than be cut.
    (*caption)->setWordWrap(true);
    (*caption)->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(*caption);
    return button;
}

QFrame* Box(const char* name, QWidget* parent) {
    auto* box = new QFrame(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setProperty("role", QStringLiteral("box"));
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return box;
}

}  // namespace

NotificationHandler::NotificationHandler(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("NotificationHandler"));
    TapSettle::Watch(this);

    interactionFade = new InteractionFade(this);
    interactionFade->setObjectName(QStringLiteral("interactionFade"));
    interactionFade->setProperty("role", QStringLiteral("fade"));
    interactionFade->setAttribute(Qt::WA_StyledBackground, true);

    // The boxes sit in a centred column above the fade; both can be up at once.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(20);
    column->addStretch(1);

    notificationBox = Box("notificationBox", this);
    auto* noteLayout = new QVBoxLayout(notificationBox);
    noteLayout->setContentsMargins(24, 28, 24, 20);
    noteLayout->setSpacing(20);
    notificationsText = MessageLabel("notificationsText", notificationBox);
    noteLayout->addWidget(notificationsText);
    closeBtn = new QPushButton(notificationBox);
    Retranslate::Text(closeBtn, [] { return tr("OK"); });
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setMinimumSize(140, 56);
    Theme::SetAccent(closeBtn);
    noteLayout->addWidget(closeBtn, 0, Qt::AlignHCenter);
    column->addWidget(notificationBox, 0, Qt::AlignHCenter);

    confirmationBox = Box("confirmationBox", this);
    auto* askLayout = new QVBoxLayout(confirmationBox);
    askLayout->setContentsMargins(24, 28, 24, 20);
    askLayout->setSpacing(20);
    confirmationText = MessageLabel("confirmationText", confirmationBox);
    askLayout->addWidget(confirmationText);
    auto* answers = new QHBoxLayout();
    answers->setSpacing(16);
    denyBtn = CaptionButton("denyBtn", "denyText", &denyText, confirmationBox);
    confirmBtn = CaptionButton("confirmBtn", "confirmText", &confirmText, confirmationBox);
    Theme::SetAccent(confirmBtn);
    answers->addWidget(denyBtn, 1);
    answers->addWidget(confirmBtn, 1);
    askLayout->addLayout(answers);
    // Staying is the quiet answer: on a row of its own, so the two real answers keep their size
    // in a narrow box.
    stayBtn = CaptionButton("stayBtn", "stayText", &stayText, confirmationBox);
    stayBtn->setProperty("flat", true);
    askLayout->addWidget(stayBtn);
    stayBtn->hide();
    column->addWidget(confirmationBox, 0, Qt::AlignHCenter);

    column->addStretch(1);

    Guard::Connect(closeBtn, &QPushButton::clicked, this, [this] { Hide(); }, "the message box");
    Guard::Connect(confirmBtn, &QPushButton::clicked, this, [this] { Confirm(true); }, "the question box");
    Guard::Connect(denyBtn, &QPushButton::clicked, this, [this] { Confirm(false); }, "the question box");
    Guard::Connect(stayBtn, &QPushButton::clicked, this, [this] { Stay(); }, "the question box");
    static_cast<InteractionFade*>(interactionFade)->tapped = [this] { Guard::Run("the fade", [this] { Stay(); }); };

    interactionFade->hide();
    notificationBox->hide();
    confirmationBox->hide();
    QWidget::hide();

    if (parent) parent->installEventFilter(this);
    FitToParent();
}

NotificationHandler::~NotificationHandler() {
    if (m_blockingKeys) qApp->removeEventFilter(this);
}

void NotificationHandler::DisplayNotification(const std::string& info) {
    RichText::SetText(notificationsText, info);
    notificationBox->show();
    Display();
    closeBtn->setFocus();
}

void NotificationHandler::DisplayConfirmation(const std::string& info, const std::string& confirm,
                                              const std::string& deny) {
    DisplayConfirmation(info, confirm, deny, std::string());
}

void NotificationHandler::DisplayConfirmation(const std::string& info, const std::string& confirm,
                                              const std::string& deny, const std::string& stay) {
    m_canStay = !stay.empty();
    RichText::SetText(confirmationText, info);
    RichText::SetText(confirmText, confirm);
    RichText::SetText(denyText, deny);
    RichText::SetText(stayText, stay);
    // The answers show their words on labels inside: the buttons are read out by the same words.
    confirmBtn->setAccessibleName(RichText::PlainText(QString::fromStdString(confirm)));
    denyBtn->setAccessibleName(RichText::PlainText(QString::fromStdString(deny)));
    stayBtn->setAccessibleName(RichText::PlainText(QString::fromStdString(stay)));
    stayBtn->setVisible(m_canStay);
    confirmationBox->show();
    Display();
    confirmBtn->setFocus();
}

bool NotificationHandler::CanStay() const { return m_canStay && confirmationBox->isVisible(); }

void NotificationHandler::Stay() {
    if (CanStay()) Hide();
}

bool NotificationHandler::Back() {
    if (notificationBox->isVisible()) {
        Hide();
        return true;
    }
    if (!CanStay()) return false;
    Stay();
    return true;
}

void NotificationHandler::Display() {
    interactionFade->show();
    FitToParent();
    show();
    raise();
    // The fade stops touches; keys aimed at the screen beneath are stopped here.
    if (!m_blockingKeys) {
        qApp->installEventFilter(this);
        m_blockingKeys = true;
    }
}

void NotificationHandler::Confirm(bool confirmValue) {
    Hide();
    onConfirmation(confirmValue);
}

void NotificationHandler::Hide() {
    interactionFade->hide();
    notificationBox->hide();
    confirmationBox->hide();
    m_canStay = false;
    QWidget::hide();
    if (m_blockingKeys) {
        qApp->removeEventFilter(this);
        m_blockingKeys = false;
    }
}

bool NotificationHandler::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) FitToParent();
    if (m_blockingKeys && event->type() == QEvent::KeyPress && BackKey::IsBackKey(static_cast<QKeyEvent*>(event))) {
        Guard::Run("the overlay's back key", [this] { Back(); });
        return true;
    }
    if (m_blockingKeys && IsKeyEvent(event->type())) {
        auto* target = qobject_cast<QWidget*>(watched);
        if (target && target != this && !isAncestorOf(target) && target->window() == window()) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void NotificationHandler::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitContents();
}

void NotificationHandler::FitToParent() {
    if (parentWidget()) setGeometry(parentWidget()->rect());
    FitContents();
}

void NotificationHandler::FitContents() {
    // A fixed width lets the wrapped texts work out their height; phone or tablet alike.
    const int boxWidth = std::clamp(width() - 48, 260, 420);
    notificationBox->setFixedWidth(boxWidth);
    confirmationBox->setFixedWidth(boxWidth);
    // A wrapped label inside a box of fixed width does not ask for its wrapped height on its
    // own; without this the last lines of a long message are cut off.
    // The label's own minimum counts in its height for a width: reset it first, or the box
    // keeps the height of the longest message ever shown.
    for (QLabel* text : {notificationsText, confirmationText}) {
        const QMargins margins = text->parentWidget()->layout()->contentsMargins();
        // The box's border takes its width from the label too.
        const auto* box = qobject_cast<const QFrame*>(text->parentWidget());
        const int border = box ? 2 * box->frameWidth() : 0;
        text->setMinimumHeight(0);
        text->setMinimumHeight(std::max(0, text->heightForWidth(boxWidth - margins.left() - margins.right() - border)));
    }
    interactionFade->setGeometry(rect());
    interactionFade->lower();
}
