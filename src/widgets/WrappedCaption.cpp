// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WrappedCaption.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

class ContentHeight : public QObject {
public:
    explicit ContentHeight(QWidget* button) : QObject(button), m_button(button), m_least(button->minimumHeight()) {
        button->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_button && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) Fit();
        // A resize that came while the inner layout waited for its own pass would leave the
        // labels at the old height: lay them out at the new one.
        if (watched == m_button && event->type() == QEvent::Resize && m_button->layout())
            m_button->layout()->setGeometry(m_button->contentsRect());
        return QObject::eventFilter(watched, event);
    }

private:
    void Fit() {
        QLayout* layout = m_button->layout();
        if (!layout || !layout->hasHeightForWidth()) return;
        // The width decides the height only: setting it lays the parent out again at the same
        // width, which settles.
        const int needed = std::max({m_least, m_button->sizeHint().height(), layout->totalHeightForWidth(m_button->width())});
        if (m_button->minimumHeight() != needed) m_button->setMinimumHeight(needed);
    }

    QWidget* m_button;
    int m_least;
};

}  // namespace

void KeepContentHeight(QWidget* widget) { new ContentHeight(widget); }

QLabel* WrapCaption(QPushButton* button) {
    auto* caption = new QLabel(button->text(), button);
    caption->setObjectName(QStringLiteral("caption"));
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignCenter);
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (button->accessibleName().isEmpty()) button->setAccessibleName(button->text());
    button->setText(QString());
    auto* layout = new QVBoxLayout(button);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->addWidget(caption);
    KeepContentHeight(button);
    return caption;
}
