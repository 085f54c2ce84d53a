#pragma once

#include <QColor>
#include <QLayout>
#include <QList>
#include <QPushButton>
#include <functional>

#include "core/Rider.h"

class QGraphicsOpacityEffect;
class QLabel;

// One rider button of the race-day entry panels (sprint, mountain and finish). It shows the
// race number, the rider's place in the selection being entered, and the team colour as a
// strip along its bottom edge. The button is the widget itself; its own image (the area
// behind the number) takes `normal` when selected and `disabled` otherwise.
class UIRider : public QPushButton {
    Q_OBJECT
public:
    // Opacity of a rider the bonus panel locks (already recorded for the selected bonus).
    static constexpr float LOCKED_ALPHA = 0.2f;

    explicit UIRider(QWidget* parent = nullptr);

    QPushButton* button = nullptr;  // this
    QLabel* riderNO = nullptr;
    QLabel* posText = nullptr;
    QColor normal;    // the selected look
    QColor disabled;  // the unselected look
    // A copy of the rider record it stands for.
    Rider rider;
    // The canvas group of the button: its opacity (1, or LOCKED_ALPHA when locked).
    QGraphicsOpacityEffect* canvasGroup = nullptr;

    // Stores the rider and adds `onBtnClicked(this)` to the button's click.
    void Set(const Rider& rider, std::function<void(UIRider*)> onBtnClicked);
    void UpdateUI();
    void UpdateColor(bool sel);

    // The colour of the rider's team; none (invalid) draws no strip.
    void SetTeamColor(const QColor& color);
    // Usable: interactable at full opacity; otherwise not interactable at LOCKED_ALPHA.
    void SetUsable(bool usable);

    bool IsSelectedLook() const { return m_image == normal; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_image;
    QColor m_team;
};

// The grid the entry panels put their buttons in (rider buttons, seconds buttons): as many
// columns of equal width as fit the width with cells at least `minCellWidth` wide, rows of
// `cellHeight`, filled row by row in item order. Hidden widgets take no cell, so a button hidden
// before it is destroyed at the end of the frame leaves no gap. The height follows the width,
// so a scroll area around the grid scrolls over exactly its rows.
class RiderGridLayout : public QLayout {
    Q_OBJECT
public:
    RiderGridLayout(QWidget* parent, int minCellWidth, int cellHeight, int spacing = 8);
    ~RiderGridLayout() override;

    // Columns for a width.
    int ColumnsFor(int width) const;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }

private:
    int Shown() const;

    QList<QLayoutItem*> m_items;
    int m_minCellWidth;
    int m_cellHeight;
    int m_spacing;
};
