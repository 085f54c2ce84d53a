// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/StandingsModel.h"

#include <QCoreApplication>
#include <QStringList>
#include <utility>

#include "share/Jersey.h"
#include "ui/RichText.h"
#include "widgets/UITeamRow.h"

// Keeps one table's standings rows for list views and turns a row into a line of text on request.
// SetRows and Clear swap the data inside a model reset and raise the generation, so a painter that
// remembers the number can tell its cached work is stale. data() checks the index, asks Leads()
// whether the row holds the jersey, and leaves the wording to the static Line(), which needs no
// model.
StandingsModel::StandingsModel(QObject* parent) : QAbstractListModel(parent) {}

void StandingsModel::SetRows(std::vector<Standings::Row> rows, std::string leaderId, bool showsMoves) {
    beginResetModel();
    m_rows = std::move(rows);
    m_leaderId = std::move(leaderId);
    m_showsMoves = showsMoves;
    ++m_generation;
    endResetModel();
}

void StandingsModel::Clear() {
    // With no rows and no reserved room there is nothing to release, so views get no reset and the
    // generation stays put.
    if (m_rows.empty() && m_rows.capacity() == 0) return;
    beginResetModel();
    // Swapped out, not cleared: a cleared vector keeps its room.
    std::vector<Standings::Row>().swap(m_rows);
    m_leaderId.clear();
    ++m_generation;
    endResetModel();
}

bool StandingsModel::Leads(int row) const {
    // An empty leader id means nobody leads; without this test it would match a row whose own id
    // is empty.
    return !m_leaderId.empty() && Standings::JerseyId(RowAt(row)) == m_leaderId;
}

int StandingsModel::rowCount(const QModelIndex& parent) const {
    // A flat list: rows exist only under the invalid root index.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant StandingsModel::data(const QModelIndex& index, int role) const {
    // RowAt() throws on a row past the end, so a stale index has to stop here.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    return Line(RowAt(index.row()), Leads(index.row()), m_showsMoves);
}

QString StandingsModel::Line(const Standings::Row& row, bool leads, bool showsMove) {
    QStringList parts;
    // Parts are gathered in reading order and joined at the end, so an absent one leaves no stray
    // comma. A sprint row ranked 1 with number 21, rider A, team B and score 15 gives "1, 21, A,
    // B, 15 pts".
    parts << QString::fromStdString(row.rankText);
    if (row.table == Standings::Table::TEAM) {
        parts << QString::fromStdString(row.teamName);
    } else {
        parts << QString::number(row.number) << QString::fromStdString(row.riderName)
              << QString::fromStdString(row.teamName);
    }
    if (row.table == Standings::Table::MOUNTAIN || row.table == Standings::Table::SPRINT) {
        parts << QCoreApplication::translate("StandingsModel", "%1 pts").arg(row.score);
    } else {
        // A row without a time shows the DNF mark in its place.
        parts << RichText::PlainText(QString::fromStdString(row.HasTime() ? row.timeText : UITeamRow::DNF_MARK));
        if (!row.gapText.empty()) parts << QString::fromStdString(row.gapText);
    }
    if (leads)
        parts << QCoreApplication::translate("StandingsModel", "%1 leader")
                     .arg(QCoreApplication::translate("Jersey", JerseyName(JerseyOf(row.table))));
    if (showsMove) {
        const std::string move = Standings::MoveText(row);
        if (!move.empty()) parts << QString::fromStdString(move);
    }
    return parts.join(QStringLiteral(", "));
}
