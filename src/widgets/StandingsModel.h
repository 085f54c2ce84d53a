// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <string>
#include <vector>

#include "core/Standings.h"

// One results table as a list model: the core's standings rows as they stand, who wears the
// table's jersey, and whether the general table's moves show. It holds the rows and computes
// nothing; a delegate paints each row from RowAt().
//
//   StandingsModel model;
//   model.SetRows(Standings::Rows(session, table, scope), leaderId, false);
//   view->setModel(&model);
class StandingsModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit StandingsModel(QObject* parent = nullptr);

    // Replaces the table's rows (a model reset: views drop what they painted).
    void SetRows(std::vector<Standings::Row> rows, std::string leaderId, bool showsMoves);
    // Lets go of the rows (a closed panel keeps none).
    void Clear();

    const Standings::Row& RowAt(int row) const { return m_rows.at(static_cast<size_t>(row)); }
    // Whether the row's rider or team wears the table's jersey.
    bool Leads(int row) const;
    bool ShowsMoves() const { return m_showsMoves; }
    // Changes whenever the rows are replaced or let go of: what was painted from them is stale.
    quint64 Generation() const { return m_generation; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The row as one line of plain text (display and accessible text): place, rider or team,
    // time and gap or points, the jersey and the move where shown.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The line data() gives for a row.
    static QString Line(const Standings::Row& row, bool leads, bool showsMove);

private:
    std::vector<Standings::Row> m_rows;
    std::string m_leaderId;
    bool m_showsMoves = false;
    quint64 m_generation = 0;
};
