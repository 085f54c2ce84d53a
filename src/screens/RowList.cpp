/*
 * Builds a scrolling list inside a panel's column and returns the inner widget, whose layout takes
 * the rows.
 */
#include "screens/RowList.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace RowList {

QWidget* Add(QWidget* parent, QBoxLayout* column, const char* contentName, int rowSpacing) {
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(QStringLiteral("scroll"));
    // Lets the holder follow the view's width, which matters with sideways scrolling off.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* holder = new QWidget(scroll);
    auto* holderColumn = new QVBoxLayout(holder);
    holderColumn->setContentsMargins(0, 0, 0, 0);
    holderColumn->setSpacing(0);
    auto* content = new QWidget(holder);
    content->setObjectName(QString::fromLatin1(contentName));
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 6, 0);
    rows->setSpacing(rowSpacing);
    holderColumn->addWidget(content);
    // Takes the height left under a short list, so its rows stay at the top rather than spread
    // out.
    holderColumn->addStretch(1);
    scroll->setWidget(holder);
    column->addWidget(scroll, 1);
    return content;
}

}  // namespace RowList
