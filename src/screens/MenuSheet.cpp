// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/MenuSheet.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/Guard.h"
#include "ui/Retranslate.h"
#include "ui/ScrollList.h"

// Builds a sheet that covers its parent widget, with a centred box of heading, scrolling rows and
// close button. The constructor lays this out once and leaves it hidden. Open sizes it to the
// parent, and Fit then works out the box width and the height of the rows. While it exists, it
// watches the parent's resizes through an event filter, and closing only hides it, so it can be
// opened again with its rows intact.
MenuSheet::MenuSheet(const QString& name, const QString& title, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setProperty("role", QStringLiteral("fade"));
    setAttribute(Qt::WA_StyledBackground, true);
    setFocusPolicy(Qt::StrongFocus);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->addStretch(1);
    box = new QFrame(this);
    box->setObjectName(name + QLatin1String("Box"));
    box->setProperty("role", QStringLiteral("box"));
    box->setAttribute(Qt::WA_StyledBackground, true);
    auto* inBox = new QVBoxLayout(box);
    inBox->setContentsMargins(20, 18, 20, 12);
    inBox->setSpacing(10);
    heading = new QLabel(title, box);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setProperty("role", QStringLiteral("heading"));
    inBox->addWidget(heading);
    // The rows scroll where the window is too low for them (a phone on its side).
    m_scroll = new QScrollArea(box);
    m_scroll->setObjectName(QStringLiteral("sheetRows"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(m_scroll);
    m_rows = new QVBoxLayout(content);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(10);
    m_scroll->setWidget(content);
    ScrollList::FingerScroll(m_scroll);
    inBox->addWidget(m_scroll);
    closeBtn = new QPushButton(box);
    Retranslate::Text(closeBtn, [] { return tr("Close"); });
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setProperty("flat", true);
    closeBtn->setCursor(Qt::PointingHandCursor);
    inBox->addWidget(closeBtn);
    column->addWidget(box, 0, Qt::AlignHCenter);
    column->addStretch(1);

    Guard::Connect(closeBtn, &QPushButton::clicked, this, [this] { Close(); }, "the close button");
    // A child gets no resize event when its parent changes size, hence the filter. The parent is
    // used unchecked here, so it must not be null.
    parent->installEventFilter(this);
    hide();
}

void MenuSheet::Fit() {
    // The box as wide as the window allows (up to its most), its rows as high as they need or
    // as the window leaves them.
    const int boxWidth = std::min(MAX_WIDTH, width() - 32);
    box->setFixedWidth(boxWidth);
    // Takes off the side margins of the box (20 + 20) and 4 more: a window 360 wide gives a box of
    // 328 and rows of 284.
    const int rowsWidth = boxWidth - 40 - 4;
    QWidget* content = m_scroll->widget();
    // Wrapped texts grow taller as they narrow, so their height is asked for at this exact width;
    // the plain size hint would not reflect it.
    const int wanted = content->layout()->hasHeightForWidth() ? content->layout()->totalHeightForWidth(rowsWidth)
                                                              : content->sizeHint().height();
    const int around = 32 + 18 + 12 + 4 + 2 * 10 + heading->sizeHint().height() + closeBtn->sizeHint().height();
    // The rows keep at least 48 even when the window leaves less than that.
    m_scroll->setFixedHeight(std::max(48, std::min(wanted, height() - around)));
}

void MenuSheet::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The texts of another language need another height: fitted once they are all set.
    if (event->type() == QEvent::LanguageChange && isVisible())
        QMetaObject::invokeMethod(this, [this] { Fit(); }, Qt::QueuedConnection);
}

void MenuSheet::Open() {
    // Geometry comes first, because Fit reads the sheet's own width and height.
    setGeometry(parentWidget()->rect());
    Fit();
    raise();
    show();
    // Without the focus, Escape and the back key would not reach keyPressEvent.
    setFocus(Qt::OtherFocusReason);
}

void MenuSheet::Close() { hide(); }

bool MenuSheet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        Fit();
    }
    // False lets the parent handle its own resize as well.
    return false;
}

void MenuSheet::mousePressEvent(QMouseEvent* event) {
    // A tap on the dimmed part, beside the box, is a way out.
    if (!box->geometry().contains(event->position().toPoint())) Close();
    // Accepted inside the box too, so that a press is not passed on to the parent beneath.
    event->accept();
}

void MenuSheet::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        Close();
        return;
    }
    QWidget::keyPressEvent(event);
}
