// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemView>
#include <QListView>
#include <QRect>
#include <QWidget>
#include <memory>
#include <vector>

#include "widgets/StandingsDelegate.h"

// The rows of a list whose delegate paints them, each as the delegate lays it out to paint it:
// a row of the list's own template, filled and laid out for that row, owned by the probe. Tests
// read the rows' labels and their places as they would read row widgets.
class PaintedRows {
public:
    // Every row of the view's model, or the rows `only` names.
    explicit PaintedRows(const QAbstractItemView* view, const std::vector<int>* only = nullptr) {
        const auto* delegate = view ? qobject_cast<const StandingsDelegate*>(view->itemDelegate()) : nullptr;
        if (!delegate || !view->model()) return;
        std::vector<int> rows;
        if (only) rows = *only;
        else
            for (int row = 0; row < view->model()->rowCount(); ++row) rows.push_back(row);
        for (int row : rows) {
            std::unique_ptr<QWidget> widget(delegate->NewRowWidget());
            delegate->Lay(widget.get(), view->model()->index(row, 0));
            m_rows.push_back(std::move(widget));
            m_pointers.push_back(m_rows.back().get());
        }
    }

    std::vector<QWidget*>::const_iterator begin() const { return m_pointers.begin(); }
    std::vector<QWidget*>::const_iterator end() const { return m_pointers.end(); }
    size_t size() const { return m_pointers.size(); }
    bool empty() const { return m_pointers.empty(); }
    QWidget* front() const { return m_pointers.front(); }
    QWidget* back() const { return m_pointers.back(); }
    QWidget* operator[](size_t i) const { return m_pointers.at(i); }

private:
    std::vector<std::unique_ptr<QWidget>> m_rows;
    std::vector<QWidget*> m_pointers;
};

// The rows of the view drawn in its viewport now, top first; `whole`: only those drawn whole.
inline std::vector<int> RowsInView(const QAbstractItemView* view, bool whole = false) {
    std::vector<int> rows;
    if (!view || !view->model()) return rows;
    const QRect area = view->viewport()->rect();
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QRect at = view->visualRect(view->model()->index(row, 0));
        if (whole ? area.contains(at) : area.intersects(at)) rows.push_back(row);
    }
    return rows;
}
