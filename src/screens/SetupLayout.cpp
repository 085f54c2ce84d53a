// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/SetupLayout.h"

#include "screens/PanelHeader.h"
#include "ui/Retranslate.h"
#include "ui/FitBoxLayout.h"
#include "ui/RowGridLayout.h"
#include "ui/ScrollList.h"
#include "ui/Theme.h"
#include "ui/TapSettle.h"
#include "widgets/WrappedCaption.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace SetupLayout {

// Builds the pieces a set-up panel is put together from. Panel comes first, because the column it
// hands back is what Header, ScrollList and ButtonBar are given, and BarButton then fills the bar
// that ButtonBar returned. Caption and ChoiceButton put their widget into no layout, so the caller
// has to place it. Texts arrive as callables and go to Retranslate, so that they can be produced
// again instead of being fixed once.
QWidget* Panel(QWidget* screen, const char* name, QVBoxLayout** column, int maxWidth) {
    auto* panel = new QWidget(screen);
    panel->setObjectName(QString::fromLatin1(name));
    TapSettle::Watch(panel);
    auto* outer = new QHBoxLayout(panel);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QWidget(panel);
    inner->setMaximumWidth(maxWidth);
    inner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The column takes the width up to its maximum; the two stretches share what is left.
    outer->addStretch(0);
    // With a maximum of 760 in a panel 1000 wide, the column gets 760 and each side 120.
    outer->addWidget(inner, 1);
    outer->addStretch(0);
    auto* layout = new QVBoxLayout(inner);
    layout->setContentsMargins(20, 16, 20, 20);
    layout->setSpacing(12);
    *column = layout;
    return panel;
}

// Without a backName no button is made and *back is left untouched, so the caller's pointer needs
// a value of its own beforehand. A caller that does not need the button can pass a null back.
QLabel* Header(QWidget* panel, QVBoxLayout* column, const char* titleName, PanelHeader::Text title,
               const char* backName, QPushButton** back, QWidget* trailing) {
    auto* row = new QHBoxLayout();
    row->setSpacing(8);
    if (backName) {
        QPushButton* button = PanelHeader::BackButton(panel, backName, [] { return QCoreApplication::translate("SetupLayout", "Back"); });
        row->addWidget(button, 0, Qt::AlignVCenter);
        if (back) *back = button;
    }
    auto* label = new QLabel(panel);
    // An empty title leaves the label blank, for the caller to fill through the returned pointer.
    if (title) Retranslate::Text(label, std::move(title));
    label->setObjectName(QString::fromLatin1(titleName));
    label->setProperty("role", QStringLiteral("heading"));
    label->setWordWrap(true);
    label->setMinimumHeight(52);
    // The title alone has a stretch factor, so it takes the spare width and pushes the trailing
    // widget to the right edge.
    row->addWidget(label, 1, Qt::AlignVCenter);
    if (trailing) row->addWidget(trailing, 0, Qt::AlignVCenter);
    column->addLayout(row);
    return label;
}

// Text and name are both optional: without them the label starts blank or has no object name.
QLabel* Caption(QWidget* panel, PanelHeader::Text text, const char* name) {
    auto* label = new QLabel(panel);
    if (text) Retranslate::Text(label, std::move(text));
    if (name) label->setObjectName(QString::fromLatin1(name));
    label->setProperty("role", QStringLiteral("note"));
    label->setWordWrap(true);
    return label;
}

QWidget* ScrollList(QWidget* panel, QVBoxLayout* column, const char* contentName, bool grid) {
    // The qualified name is not this function: before :: only namespaces and types are looked up,
    // so the call reaches the ScrollList of ui/ScrollList.h.
    if (!grid) return ScrollList::Rows(panel, column, contentName, 8);
    auto* content = new QWidget();
    content->setObjectName(QString::fromLatin1(contentName));
    auto* rows = new RowGridLayout(content, GRID_MIN_COLUMN_WIDTH, 2, 10);
    rows->setContentsMargins(0, 0, 6, 0);
    // The scroll area's name is derived from the content's: "teamRows" would give
    // "teamRowsScroll".
    ScrollList::Wrap(panel, content, QString::fromLatin1(contentName) + QStringLiteral("Scroll"), column);
    return content;
}

QBoxLayout* ButtonBar(QVBoxLayout* column) {
    auto* bar = new FitBoxLayout();
    bar->setSpacing(12);
    bar->setContentsMargins(0, 4, 0, 0);
    // The buttons take their width up to the maximum; the stretches share the rest.
    bar->addStretch(0);
    // The second stretch closes the bar. BarButton inserts in front of the last item, so it relies
    // on this stretch staying last.
    bar->addStretch(0);
    column->addLayout(bar);
    return bar;
}

QPushButton* BarButton(QWidget* panel, QBoxLayout* bar, const char* name, PanelHeader::Text text, bool accent) {
    auto* button = new QPushButton(panel);
    Retranslate::Text(button, std::move(text));
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumHeight(BAR_BUTTON_HEIGHT);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    button->setMaximumWidth(BAR_BUTTON_MAX_WIDTH);
    // Two captions side by side fit a 320-wide phone (the sheet's bar padding).
    Theme::SetRole(button, "bar");
    if (accent) Theme::SetAccent(button);
    // Index count() - 1 is the place of the closing stretch, so each button lands after the
    // earlier ones and before it. A fresh bar holds 2 items: the first button goes to index 1, the
    // next to index 2. The equal factor of 1 shares the width evenly among the buttons up to their
    // maximum.
    bar->insertWidget(bar->count() - 1, button, 1);
    return button;
}

QPushButton* ChoiceButton(QWidget* panel, const char* name, PanelHeader::Text title, PanelHeader::Text caption) {
    auto* button = new QPushButton(panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setProperty("role", QStringLiteral("choice"));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(button);
    layout->setContentsMargins(20, 12, 20, 12);
    layout->setSpacing(4);
    auto* heading = new QLabel(button);
    heading->setObjectName(QStringLiteral("choiceTitle"));
    heading->setWordWrap(true);
    // Mouse events over the text go to the button underneath, so its whole face is one target.
    heading->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* text = new QLabel(button);
    // One callback sets both labels and then copies their texts to the accessible name and
    // description, so the two cannot drift apart. The button has no text of its own that a screen
    // reader could use. The callables are moved into the lambda because the parameters end with
    // this call.
    Retranslate::Keep(button, [button, heading, text, title = std::move(title), caption = std::move(caption)] {
        heading->setText(title());
        text->setText(caption());
        button->setAccessibleName(heading->text());
        button->setAccessibleDescription(text->text());
    });
    text->setObjectName(QStringLiteral("choiceCaption"));
    text->setProperty("role", QStringLiteral("note"));
    text->setWordWrap(true);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Equal stretches above and below keep the two labels centred when the button is taller than
    // they need.
    layout->addStretch(1);
    layout->addWidget(heading);
    layout->addWidget(text);
    layout->addStretch(1);
    KeepContentHeight(button);
    return button;
}

}  // namespace SetupLayout
