#include "widgets/UIRider.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/Colors.h"
#include "ui/Guard.h"
#include "ui/RichText.h"

UIRider::UIRider(QWidget* parent) : QPushButton(parent), button(this) {
    setObjectName(QStringLiteral("UIRider"));
    setCursor(Qt::PointingHandCursor);
    // The theme's button padding and minimum width are for text buttons; this one paints itself
    // and fits the grid's cell.
    setStyleSheet(QStringLiteral("UIRider { min-width: 0px; min-height: 0px; padding: 0px; }"));
    setMinimumSize(52, 52);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    normal = Colors::Accent;
    disabled = Colors::SurfaceRaised;
    m_image = disabled;

    riderNO = new QLabel(this);
    riderNO->setObjectName(QStringLiteral("riderNO"));
    riderNO->setAlignment(Qt::AlignCenter);
    riderNO->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: bold;"));
    riderNO->setAttribute(Qt::WA_TransparentForMouseEvents);

    posText = new QLabel(this);
    posText->setObjectName(QStringLiteral("posText"));
    posText->setAlignment(Qt::AlignRight | Qt::AlignTop);
    posText->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: bold;"));
    posText->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 2, 6, 6);
    layout->addWidget(riderNO, 0, 0);
    layout->addWidget(posText, 0, 0, Qt::AlignRight | Qt::AlignTop);

    canvasGroup = new QGraphicsOpacityEffect(this);
    canvasGroup->setOpacity(1.0);
    setGraphicsEffect(canvasGroup);
}

void UIRider::Set(const Rider& rider_, std::function<void(UIRider*)> onBtnClicked) {
    rider = rider_;
    Guard::Connect(this, &QPushButton::clicked, this, [this, onBtnClicked] {
        if (onBtnClicked) onBtnClicked(this);
    }, "a rider button");
    setAccessibleName(QStringLiteral("Rider %1").arg(QString::fromStdString(rider.GetNumber())));
    UpdateUI();
    UpdateColor(false);
}

void UIRider::UpdateUI() { RichText::SetText(riderNO, rider.GetNumber()); }

void UIRider::UpdateColor(bool sel) {
    m_image = sel ? normal : disabled;
    RichText::SetText(riderNO, (sel ? "<color=black>" : "<color=white>") + rider.GetNumber());
    update();
}

void UIRider::SetTeamColor(const QColor& color) {
    m_team = color;
    update();
}

void UIRider::SetUsable(bool usable) {
    setEnabled(usable);
    canvasGroup->setOpacity(usable ? 1.0 : LOCKED_ALPHA);
}

void UIRider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(area, 10, 10);
    QColor fill = m_image;
    if (isDown()) fill = fill.darker(115);
    painter.fillPath(shape, fill);
    if (m_team.isValid()) {
        // The team colour along the bottom edge, inside the rounded shape.
        painter.save();
        painter.setClipPath(shape);
        painter.fillRect(QRectF(area.left(), area.bottom() - 5, area.width(), 5), m_team);
        painter.restore();
    }
    painter.setPen(QPen(m_image == normal ? normal.darker(120) : QColor(0x3A, 0x41, 0x4C), 1));
    painter.drawPath(shape);
}

// ---- RiderGridLayout ----------------------------------------------------------------------

RiderGridLayout::RiderGridLayout(QWidget* parent, int minCellWidth, int cellHeight, int spacing)
    : QLayout(parent), m_minCellWidth(minCellWidth), m_cellHeight(cellHeight), m_spacing(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

RiderGridLayout::~RiderGridLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

int RiderGridLayout::ColumnsFor(int width) const {
    return std::max(1, (width + m_spacing) / (m_minCellWidth + m_spacing));
}

void RiderGridLayout::addItem(QLayoutItem* item) {
    m_items.append(item);
    invalidate();
}

QLayoutItem* RiderGridLayout::itemAt(int index) const {
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* RiderGridLayout::takeAt(int index) {
    if (index < 0 || index >= m_items.size()) return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

int RiderGridLayout::count() const { return static_cast<int>(m_items.size()); }

int RiderGridLayout::Shown() const {
    return static_cast<int>(std::count_if(m_items.begin(), m_items.end(), [](QLayoutItem* i) { return !i->isEmpty(); }));
}

void RiderGridLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QMargins m = contentsMargins();
    const QRect area = rect.marginsRemoved(m);
    const int columns = ColumnsFor(area.width());
    const double cell = (area.width() - m_spacing * (columns - 1)) / static_cast<double>(columns);
    int i = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty()) continue;
        const int row = i / columns;
        const int column = i % columns;
        // Both edges rounded, so neighbouring cells neither overlap nor leave gaps.
        const int left = area.x() + qRound(column * (cell + m_spacing));
        const int right = area.x() + qRound(column * (cell + m_spacing) + cell);
        const int top = area.y() + row * (m_cellHeight + m_spacing);
        const QRect cell(left, top, right - left, m_cellHeight);
        // A button takes the whole cell, whatever its style would prefer.
        if (QWidget* widget = item->widget())
            widget->setGeometry(cell);
        else
            item->setGeometry(cell);
        ++i;
    }
}

int RiderGridLayout::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    const int n = Shown();
    if (n == 0) return m.top() + m.bottom();
    const int rows = (n + ColumnsFor(width - m.left() - m.right()) - 1) / ColumnsFor(width - m.left() - m.right());
    return rows * m_cellHeight + (rows - 1) * m_spacing + m.top() + m.bottom();
}

QSize RiderGridLayout::sizeHint() const {
    const QMargins m = contentsMargins();
    const int width = 6 * m_minCellWidth + 5 * m_spacing + m.left() + m.right();
    return QSize(width, heightForWidth(width));
}

QSize RiderGridLayout::minimumSize() const {
    const QMargins m = contentsMargins();
    return QSize(m_minCellWidth + m.left() + m.right(), Shown() ? m_cellHeight + m.top() + m.bottom() : 0);
}
