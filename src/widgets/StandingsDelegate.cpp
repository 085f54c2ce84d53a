// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/StandingsDelegate.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMovie>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <algorithm>
#include <utility>

#include "widgets/ColorImage.h"
#include "widgets/ElidedLabel.h"
#include "widgets/StandingsModel.h"
#include "widgets/TintedLabel.h"
#include "widgets/UIJerseyMark.h"

StandingsDelegate::StandingsDelegate(NewRow newRow, FillRow fill, int spacing, int rightMargin,
                                     QAbstractItemView* view)
    : QStyledItemDelegate(view),
      m_view(view),
      m_newRow(std::move(newRow)),
      m_fill(std::move(fill)),
      m_spacing(spacing),
      m_rightMargin(rightMargin) {}

StandingsDelegate::~StandingsDelegate() = default;

QWidget* StandingsDelegate::NewRowWidget() const {
    // In a window of its own that never shows: drawing a hidden widget first lays out and
    // polishes every widget of its window, which for a row inside the app's window would be
    // every screen's widgets, for every row painted. The rows' look comes from the app's style
    // sheet, which reaches every window alike.
    if (!m_holder) {
        m_holder = std::make_unique<QWidget>();
        m_holder->setObjectName(QStringLiteral("paintedRows"));
    }
    QWidget* row = m_newRow(m_holder.get());
    row->hide();
    row->ensurePolished();
    return row;
}

QWidget* StandingsDelegate::Stamp() const {
    if (!m_stamp) {
        m_stamp = NewRowWidget();
        // A new look or language draws every row again.
        m_stamp->installEventFilter(const_cast<StandingsDelegate*>(this));
    }
    return m_stamp;
}

int StandingsDelegate::RowHeight() const { return Stamp()->minimumHeight(); }

namespace {

// A hidden widget lays out nothing by itself: each layout in the row, the outer ones first,
// places its widgets now.
void LayOutNow(QWidget* widget) {
    if (QLayout* layout = widget->layout()) layout->activate();
    for (QObject* child : widget->children())
        if (auto* part = qobject_cast<QWidget*>(child); part && !part->isHidden()) LayOutNow(part);
}

}  // namespace

void StandingsDelegate::Lay(QWidget* rowWidget, const QModelIndex& index) const {
    const auto* model = qobject_cast<const StandingsModel*>(index.model());
    if (!model) return;
    m_fill(rowWidget, *model, index.row());
    // The view's width, or the row's least width where its parts need more (larger text on a
    // narrow phone): the view then shows the row's start, as a list of rows in a box would.
    const int width = std::max(m_view->viewport()->width() - m_rightMargin, rowWidget->minimumSizeHint().width());
    const QSize size(std::max(0, width), rowWidget->minimumHeight());
    if (rowWidget->size() != size) rowWidget->resize(size);
    LayOutNow(rowWidget);
    // A mark pinned to a badge follows it on the badge's move events, which a hidden row does
    // not get.
    for (UIJerseyMark* mark : rowWidget->findChildren<UIJerseyMark*>()) mark->Follow();
}

void StandingsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = qobject_cast<const StandingsModel*>(index.model());
    if (!model) return;
    QWidget* row = Stamp();
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const int width = m_view->viewport()->width() - m_rightMargin;
    const Drawn drawnFor{model, model->Generation(), QSize(width, row->minimumHeight()), ratio, m_look};
    if (!(drawnFor == m_drawnFor)) {
        m_drawn.clear();
        m_drawnFor = drawnFor;
    }
    auto drawn = m_drawn.find(index.row());
    if (drawn == m_drawn.end()) {
        // Drawn into a picture of the row first, which the painter then places as it places
        // anything: a widget rendered straight into another widget's painting lands where the
        // window's painting, not the view's, would put it.
        Lay(row, index);
        QPixmap picture = PaintRow(row, ratio);
        // Two views' worth: scrolling back and forth draws each row once.
        const int pitch = std::max(1, row->minimumHeight() + m_spacing);
        const size_t keep = static_cast<size_t>(2 * (m_view->viewport()->height() / pitch + 2));
        if (m_drawn.size() >= keep) m_drawn.clear();
        drawn = m_drawn.emplace(index.row(), std::move(picture)).first;
    }
    painter->drawPixmap(option.rect.topLeft(), drawn->second);
}

namespace {

// A one-line text QLabel draws as plain text (no document, no picture, no frame to draw).
bool IsPlainLine(const QLabel& label) {
    if (label.wordWrap() || label.frameWidth() != 0 || label.indent() >= 0 || label.hasScaledContents()) return false;
    // A label takes a text document for a text one can select or edit.
    const Qt::TextInteractionFlags selects = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
    if ((label.textInteractionFlags() & selects) || !label.pixmap().isNull() || label.movie()) return false;
    if (label.buddy()) return false;
    return label.textFormat() == Qt::PlainText || (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
}

// A plain one-line text as QLabel draws it: in its contents less its margin, aligned for the
// text's direction, in the label's colour.
void PaintPlainLine(QPainter& painter, const QLabel& label) {
    QStyleOption option;
    option.initFrom(&label);
    const int margin = label.margin();
    const QRect area = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    const bool rightToLeft = label.text().isRightToLeft();
    const int flags =
        static_cast<int>(QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, label.alignment())) |
        (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    label.style()->drawItemText(&painter, area, flags, option.palette, label.isEnabled(), label.text(),
                                label.foregroundRole());
}

}  // namespace

const QPixmap& StandingsDelegate::OwnPicture(QWidget* part, qreal ratio) const {
    const OwnKey key{part->metaObject(), part->objectName(), part->size()};
    auto found = m_ownPictures.find(key);
    if (found == m_ownPictures.end()) {
        QPixmap picture(part->size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        // The part itself (its style sheet background), none of its children.
        part->render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
        found = m_ownPictures.emplace(key, std::move(picture)).first;
    }
    return found->second;
}

void StandingsDelegate::PaintPart(QPainter& painter, QWidget* part, qreal ratio) const {
    painter.save();
    painter.translate(part->pos());
    // Each part paints inside its own rectangle, as a widget does. The jersey is drawn well
    // inside its own, and unclipped: a clip there shades the jersey's smoothed edges
    // differently from the widget's painting.
    if (!qobject_cast<UIJerseyMark*>(part)) painter.setClipRect(part->rect(), Qt::IntersectClip);
    // As a widget's own painter begins: its font, its text colour as the pen.
    const QPalette& colors = part->palette();
    painter.setPen(QPen(colors.brush(part->foregroundRole()), 1));
    painter.setBackground(colors.brush(part->backgroundRole()));
    painter.setFont(part->font());
    bool children = true;
    auto* label = qobject_cast<QLabel*>(part);
    if (auto* mark = qobject_cast<UIJerseyMark*>(part)) {
        mark->PaintOn(painter);
    } else if (auto* image = qobject_cast<ColorImage*>(part)) {
        image->PaintOn(painter);
    } else if (auto* tinted = qobject_cast<TintedLabel*>(part); tinted && tinted->Color().isValid() && IsPlainLine(*tinted)) {
        tinted->PaintOn(painter);
    } else if (auto* elided = qobject_cast<ElidedLabel*>(part); elided && !elided->wordWrap()) {
        elided->PaintOn(painter);
    } else if (label && IsPlainLine(*label)) {
        PaintPlainLine(painter, *label);
    } else if (label) {
        // Rich text (a red "DNF") as the label draws it, with whatever it holds.
        part->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        children = false;
    } else {
        // A part that only holds others: what its style sheet paints under them, drawn once
        // for its size.
        painter.drawPixmap(QPoint(), OwnPicture(part, ratio));
    }
    if (children) PaintChildren(painter, part, ratio);
    painter.restore();
}

void StandingsDelegate::PaintChildren(QPainter& painter, QWidget* widget, qreal ratio) const {
    // In the order the widgets stack, the last on top (a jersey over its badge).
    for (QObject* child : widget->children()) {
        auto* part = qobject_cast<QWidget*>(child);
        if (!part || part->isHidden() || part->width() <= 0 || part->height() <= 0) continue;
        PaintPart(painter, part, ratio);
    }
}

QPixmap StandingsDelegate::PaintRow(QWidget* row, qreal ratio) const {
    if (m_ownLook != m_look || m_ownRatio != ratio) {
        m_ownPictures.clear();
        m_ownLook = m_look;
        m_ownRatio = ratio;
    }
    QPixmap picture(row->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    // The row's own card and its parts; nothing under the card (its corners stay the view's).
    QPainter painter(&picture);
    painter.drawPixmap(QPoint(), OwnPicture(row, ratio));
    PaintChildren(painter, row, ratio);
    return picture;
}

void StandingsDelegate::Forget() {
    // Swapped out: a cleared map keeps its buckets.
    std::unordered_map<int, QPixmap>().swap(m_drawn);
    m_drawnFor = Drawn{};
}

bool StandingsDelegate::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::LocaleChange:
    case QEvent::LanguageChange:
        ++m_look;
        break;
    default: break;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

QSize StandingsDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {std::max(0, m_view->viewport()->width() - m_rightMargin), RowHeight() + m_spacing};
}
