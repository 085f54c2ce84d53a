// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/MenuSheet.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Guard.h"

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
    box->setMaximumWidth(520);
    auto* inBox = new QVBoxLayout(box);
    inBox->setContentsMargins(20, 18, 20, 12);
    inBox->setSpacing(10);
    heading = new QLabel(title, box);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setProperty("role", QStringLiteral("heading"));
    inBox->addWidget(heading);
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(10);
    inBox->addLayout(m_rows);
    closeBtn = new QPushButton(QStringLiteral("Close"), box);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setProperty("flat", true);
    closeBtn->setCursor(Qt::PointingHandCursor);
    inBox->addWidget(closeBtn);
    column->addWidget(box, 0, Qt::AlignHCenter);
    column->addStretch(1);

    Guard::Connect(closeBtn, &QPushButton::clicked, this, [this] { Close(); }, "the close button");
    parent->installEventFilter(this);
    hide();
}

void MenuSheet::Open() {
    setGeometry(parentWidget()->rect());
    raise();
    show();
    setFocus(Qt::OtherFocusReason);
}

void MenuSheet::Close() { hide(); }

bool MenuSheet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
}

void MenuSheet::mousePressEvent(QMouseEvent* event) {
    // A tap on the dimmed part, beside the box, is a way out.
    if (!box->geometry().contains(event->position().toPoint())) Close();
    event->accept();
}

void MenuSheet::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        Close();
        return;
    }
    QWidget::keyPressEvent(event);
}
