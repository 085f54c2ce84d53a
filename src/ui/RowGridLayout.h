// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLayout>
#include <QList>

// A list's rows in as many columns as the width allows (one on a phone, two on a tablet in
// landscape), filled row by row so that reading order stays list order. Every row of the grid
// is as tall as its tallest item; the layout reports its height for a width, so a scroll area
// scrolls over exactly the rows.
//
// A row hidden with its size kept (QSizePolicy::setRetainSizeWhenHidden) holds its place at the
// height of the first row shown, without being asked for a size of its own (it may never have
// been polished): a long list can show only the rows in view and still scroll over all of them.
// Rows not made yet can hold places after the items the same way (SetPlacesHeld).
class RowGridLayout : public QLayout {
    Q_OBJECT
public:
    explicit RowGridLayout(QWidget* parent, int minColumnWidth, int maxColumns = 2, int spacing = 8);
    ~RowGridLayout() override;

    int Columns(int width) const;
    // The room between rows and between columns.
    int Spacing() const { return m_spacing; }
    // `count` places after the items for rows not made yet, each as high as the first row shown
    // (`height` while none shows).
    void SetPlacesHeld(int count, int height);

    // Puts `widget` (a child of the layout's widget) at `index` of the list order.
    void InsertWidget(int index, QWidget* widget);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }

private:
    int DoLayout(const QRect& rect, bool apply) const;
    // The height a shown item asks for at `width`.
    static int ItemHeight(QLayoutItem* item, int width);

    QList<QLayoutItem*> m_items;
    int m_minColumnWidth;
    int m_maxColumns;
    int m_spacing;
    int m_placesHeld = 0;
    int m_heldHeight = 0;
};
