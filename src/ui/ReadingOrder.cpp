// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ReadingOrder.h"

#include <QApplication>
#include <QRect>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>

namespace ReadingOrder {

namespace {

// The outermost list below `root` that `widget` sits in (or is), if any.
const QScrollArea* OuterList(const QWidget* widget, const QWidget* root) {
    const QScrollArea* list = qobject_cast<const QScrollArea*>(widget);
    for (const QWidget* parent = widget->parentWidget(); parent && parent != root; parent = parent->parentWidget())
        if (auto* scroll = qobject_cast<const QScrollArea*>(parent); scroll && scroll->widget() && scroll->widget()->isAncestorOf(widget))
            list = scroll;
    return list;
}

// `items` under `root` in reading order: line by line from the top (a line holds what starts
// above the middle of its first entry), left to right on a line. A list counts as one entry
// where it stands; its rows follow it in their own reading order within the list.
std::vector<QWidget*> Arrange(const QWidget* root, const std::vector<QWidget*>& items) {
    struct Entry {
        const QWidget* key;
        QRect rect;
        std::vector<QWidget*> members;
    };
    std::vector<Entry> entries;
    for (QWidget* item : items) {
        const QScrollArea* list = OuterList(item, root);
        const QWidget* key = list ? static_cast<const QWidget*>(list) : item;
        auto found = std::find_if(entries.begin(), entries.end(), [key](const Entry& e) { return e.key == key; });
        if (found == entries.end()) {
            entries.push_back({key, QRect(key->mapTo(root, QPoint(0, 0)), key->size()), {}});
            found = entries.end() - 1;
        }
        found->members.push_back(item);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top() : a.rect.left() < b.rect.left();
    });
    std::vector<QWidget*> order;
    for (std::size_t start = 0; start < entries.size();) {
        const int middle = entries[start].rect.center().y();
        std::size_t end = start + 1;
        while (end < entries.size() && entries[end].rect.top() <= middle) ++end;
        std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(start), entries.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Entry& a, const Entry& b) { return a.rect.left() < b.rect.left(); });
        for (std::size_t i = start; i < end; ++i) {
            const Entry& entry = entries[i];
            const auto* list = qobject_cast<const QScrollArea*>(entry.key);
            if (!list) {
                order.push_back(entry.members.front());
                continue;
            }
            std::vector<QWidget*> rows;
            for (QWidget* member : entry.members) {
                if (member == entry.key)
                    order.push_back(member);  // the list itself first, when it takes the focus
                else
                    rows.push_back(member);
            }
            if (!rows.empty() && list->widget()) {
                const std::vector<QWidget*> inside = Arrange(list->widget(), rows);
                order.insert(order.end(), inside.begin(), inside.end());
            }
        }
        start = end;
    }
    return order;
}

}  // namespace

std::vector<QWidget*> Controls(const QWidget* root) {
    std::vector<QWidget*> reachable;
    for (QWidget* widget : root->findChildren<QWidget*>())
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) reachable.push_back(widget);
    return Arrange(root, reachable);
}

bool MoveFocus(const QWidget* root, bool next) {
    const std::vector<QWidget*> order = Controls(root);
    if (order.empty()) return false;
    QWidget* focus = QApplication::focusWidget();
    auto at = std::find(order.begin(), order.end(), focus);
    // The focus may sit inside a control (a scroll area's viewport): count it as that control.
    if (at == order.end() && focus)
        at = std::find_if(order.begin(), order.end(), [focus](QWidget* w) { return w->isAncestorOf(focus); });
    std::size_t index = 0;
    const std::size_t count = order.size();
    if (at == order.end())
        index = next ? 0 : count - 1;
    else
        index = (static_cast<std::size_t>(at - order.begin()) + (next ? 1 : count - 1)) % count;
    QWidget* target = order[index];
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // A control in a list scrolls into view as the focus reaches it.
    for (QWidget* parent = target->parentWidget(); parent && parent != root; parent = parent->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(parent)) scroll->ensureWidgetVisible(target);
    return true;
}

}  // namespace ReadingOrder
