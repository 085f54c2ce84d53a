// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/ShareSheet.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/Guard.h"
#include "ui/Retranslate.h"

namespace {

// A large option: its name over a line that says what the file is for.
// `title` and `caption` are source texts of the ShareSheet context.
QPushButton* NewOption(QWidget* box, const char* name, const char* title, const char* caption) {
    auto* button = new QPushButton(box);
    button->setObjectName(QString::fromLatin1(name));
    button->setProperty("role", QStringLiteral("option"));
    // The button itself has no text, only two labels, so the title is also given as its accessible
    // name. A free function has no tr(), hence the context spelled out; it must match the class
    // whose constructor marks these texts with QT_TR_NOOP.
    Retranslate::AccessibleName(button, [title] { return QCoreApplication::translate("ShareSheet", title); });
    auto* column = new QVBoxLayout(button);
    column->setContentsMargins(18, 10, 18, 10);
    column->setSpacing(2);
    auto* titleLabel = new QLabel(button);
    Retranslate::Text(titleLabel, [title] { return QCoreApplication::translate("ShareSheet", title); });
    titleLabel->setObjectName(QStringLiteral("optionTitle"));
    auto* captionLabel = new QLabel(button);
    Retranslate::Text(captionLabel, [caption] { return QCoreApplication::translate("ShareSheet", caption); });
    // FitHeight looks the caption up by this name, so the two must change together.
    captionLabel->setObjectName(QStringLiteral("optionCaption"));
    captionLabel->setWordWrap(true);
    // Lets a tap on either label reach the button, which alone has a click handler.
    for (QLabel* label : {titleLabel, captionLabel}) label->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(titleLabel);
    column->addWidget(captionLabel);
    return button;
}

}  // namespace

// The parent must not be null: the sheet covers it, takes its size from it and watches its events.
// The sheet starts hidden and is shown by Open; the option buttons all end in Choose, while the
// cancel button only closes.
ShareSheet::ShareSheet(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("shareSheet"));
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    setFocusPolicy(Qt::StrongFocus);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    // The only stretch is above the box, so the box rests at the bottom of the sheet.
    column->addStretch(1);
    shareBox = new QFrame(this);
    shareBox->setObjectName(QStringLiteral("shareBox"));
    shareBox->setAttribute(Qt::WA_StyledBackground, true);
    auto* box = new QVBoxLayout(shareBox);
    box->setContentsMargins(16, 16, 16, 12);
    box->setSpacing(10);
    auto* title = new QLabel(shareBox);
    Retranslate::Text(title, [] { return tr("Share the results as"); });
    title->setObjectName(QStringLiteral("shareTitle"));
    box->addWidget(title);
    pictureBtn = NewOption(shareBox, "pictureBtn", QT_TR_NOOP("Picture"), QT_TR_NOOP("The standings as one image, for a chat"));
    pdfBtn = NewOption(shareBox, "pdfBtn", QT_TR_NOOP("PDF"), QT_TR_NOOP("Every classification, ready to print"));
    csvBtn = NewOption(shareBox, "csvBtn", QT_TR_NOOP("CSV"), QT_TR_NOOP("The results report, for a spreadsheet"));
    for (QPushButton* option : {pictureBtn, pdfBtn, csvBtn}) box->addWidget(option);
    cancelBtn = new QPushButton(shareBox);
    Retranslate::Text(cancelBtn, [] { return tr("Cancel"); });
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    cancelBtn->setProperty("flat", true);
    box->addWidget(cancelBtn);
    column->addWidget(shareBox);

    Guard::Connect(pictureBtn, &QPushButton::clicked, this, [this] { Choose(Choice::Picture); }, "the share choice");
    Guard::Connect(pdfBtn, &QPushButton::clicked, this, [this] { Choose(Choice::Pdf); }, "the share choice");
    Guard::Connect(csvBtn, &QPushButton::clicked, this, [this] { Choose(Choice::Csv); }, "the share choice");
    Guard::Connect(cancelBtn, &QPushButton::clicked, this, [this] { Close(); }, "the share choice");

    // Passes the parent's resizes to eventFilter, which keeps the sheet covering it.
    parent->installEventFilter(this);
    hide();
}

void ShareSheet::Open() {
    // The size is set before FitHeight, which decides by the sheet's own height. The sheet is then
    // raised above its siblings, since widgets created later would otherwise cover it.
    setGeometry(parentWidget()->rect());
    FitHeight();
    raise();
    show();
    // With the focus on the sheet, Escape and Back arrive in keyPressEvent.
    setFocus(Qt::OtherFocusReason);
}

void ShareSheet::Close() { hide(); }

void ShareSheet::Choose(Choice choice) {
    // Hidden before the callback runs, so whatever the callback shows does not compete with an
    // open sheet. With onChoice unset, a choice just closes the sheet.
    Close();
    if (onChoice) onChoice(choice);
}

// Follows the parent's size even while hidden. Returning false leaves the event to the parent,
// which still has to handle its own resize.
bool ShareSheet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        FitHeight();
    }
    return false;
}

void ShareSheet::FitHeight() {
    // A low window (a phone on its side) keeps the three choices and drops their captions.
    const bool compact = height() < COMPACT_BELOW;
    for (QPushButton* option : {pictureBtn, pdfBtn, csvBtn}) {
        // Skips options already in the right state, so a run of resizes restyles only when the
        // height crosses the limit. A new option has no such property, which reads as false and
        // agrees with the caption it is built with.
        if (option->property("compact").toBool() == compact) continue;
        option->setProperty("compact", compact);
        option->findChild<QLabel*>(QStringLiteral("optionCaption"))->setVisible(!compact);
        // Style sheet rules that test a dynamic property are not applied again when the property
        // changes; unpolish and polish make the style evaluate them anew.
        option->style()->unpolish(option);
        option->style()->polish(option);
    }
}

// The box is a direct child, so its geometry and the event's position share the sheet's
// coordinates and compare without mapping.
void ShareSheet::mousePressEvent(QMouseEvent* event) {
    // A tap on the dimmed part, beside the box, is a way out.
    if (!shareBox->geometry().contains(event->position().toPoint())) Close();
    // Accepted inside the box as well, so a press never passes through to the screen behind.
    event->accept();
}

// Key_Back is the back key of an Android device. Both closing keys stop here, while other keys
// take QWidget's default handling.
void ShareSheet::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        Close();
        return;
    }
    QWidget::keyPressEvent(event);
}
