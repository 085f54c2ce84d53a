// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/UndoBar.h"

#include "ui/Retranslate.h"
#include "widgets/ElidedLabel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

UndoBar::UndoBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("undoBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 4, 6, 4);
    row->setSpacing(8);
    text = new ElidedLabel(this);
    text->setObjectName(QStringLiteral("undoOfferText"));
    text->setTextFormat(Qt::PlainText);
    text->setMinimumWidth(0);
    // Two lines on a small phone rather than a cut-off sentence.
    text->setWordWrap(true);
    undoBtn = new QPushButton(this);
    Retranslate::Text(undoBtn, [] { return tr("Undo"); });
    undoBtn->setObjectName(QStringLiteral("undoOfferBtn"));
    undoBtn->setCursor(Qt::PointingHandCursor);
    undoBtn->setMinimumSize(96, 48);
    row->addWidget(text, 1);
    row->addWidget(undoBtn);

    // Keeping its room, it has one height whatever it says, an offer or a note, on one line or
    // two: a screen that gives it a place then never moves a control for it. Two lines of its
    // text, or the Undo control.
    ensurePolished();
    const QMargins margins = row->contentsMargins();
    m_height = std::max(undoBtn->minimumHeight(), 2 * text->fontMetrics().lineSpacing()) + margins.top() +
               margins.bottom() + 2 * frameWidth();

    // Hidden, it keeps its height: the offer appears without pushing the controls around.
    SetKeepsRoom(true);

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        Withdraw();
        emit expired();
    });
    connect(undoBtn, &QPushButton::clicked, this, [this] {
        Withdraw();
        emit undoRequested();
    });
    hide();
}

void UndoBar::SetKeepsRoom(bool keep) {
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(keep);
    setSizePolicy(policy);
    // A bar that takes its place only while it is up grows with its text instead.
    if (keep) {
        setFixedHeight(m_height);
    } else {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

namespace {

// The race log's English name of an entry ("Turn 4", "Mountain 1: 12, 14") with its first word
// in the language spoken; numbers, clocks and riders stay as they are.
QString EntryInLanguage(const QString& entry) {
    static const char* const WORDS[] = {QT_TRANSLATE_NOOP("UndoBar", "Turns"), QT_TRANSLATE_NOOP("UndoBar", "Turn"),
                                        QT_TRANSLATE_NOOP("UndoBar", "Mountain"), QT_TRANSLATE_NOOP("UndoBar", "Sprint")};
    for (const char* word : WORDS) {
        const QString english = QString::fromLatin1(word) + QLatin1Char(' ');
        if (entry.startsWith(english))
            return QCoreApplication::translate("UndoBar", word) + QLatin1Char(' ') + entry.mid(english.size());
    }
    return entry;
}

}  // namespace

QString UndoBar::OfferText(const std::string& entryText) {
    const QString entry = QString::fromStdString(entryText);
    if (entry.startsWith(QStringLiteral("Turn"))) return tr("%1 ended").arg(EntryInLanguage(entry));
    if (entry.startsWith(QStringLiteral("Finish "))) {
        // "Finish 03:38:24: 12, 14" offers "Finish group at 03:38:24 saved".
        const QString clock = entry.mid(7).section(QLatin1Char(':'), 0, 2);
        return tr("Finish group at %1 saved").arg(clock);
    }
    return tr("%1 saved").arg(EntryInLanguage(entry));
}

void UndoBar::Offer(const QString& what) {
    text->setText(what);
    undoBtn->show();
    show();
    raise();
    m_timer->start(OFFER_MS);
}

void UndoBar::Note(const QString& what) {
    text->setText(what);
    undoBtn->hide();
    show();
    raise();
    m_timer->start(OFFER_MS);
}

void UndoBar::Withdraw() {
    m_timer->stop();
    hide();
}
