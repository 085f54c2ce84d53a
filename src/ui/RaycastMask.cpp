// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RaycastMask.h"

#include <QEvent>
#include <QRegion>

#include <algorithm>
#include <cmath>

#include "core/Log.h"

namespace {

// One axis of the nine-slice mapping: ends keep their texture size, the middle stretches.
float SlicedAxis(float p, float elementSize, float start, float size, float before, float after) {
    // For an element 100 long showing 40 texture pixels from 10 with borders of 8, p = 4 gives 14,
    // p = 96 gives 46, and p = 50 gives 18 + 42 / 84 * 24 = 30.
    if (p < before) return start + p;
    if (p > elementSize - after) return start + size - (elementSize - p);
    const float stretched = elementSize - before - after;
    // Reached when the two borders fill the element exactly, where the division below would be by
    // zero.
    if (stretched <= 0.0f) return start + before;
    return start + before + (p - before) / stretched * (size - before - after);
}

}  // namespace

RaycastMask::RaycastMask(QWidget* element, Image image) : QObject(element), _image(std::move(image)), m_element(element) {
    element->installEventFilter(this);
    // Gives the element its mask before any resize. If the texture is null, this call already
    // schedules the object's deletion.
    Refresh();
}

QPoint RaycastMask::TexturePixel(const QPointF& local) const {
    if (!_sprite || !m_element) return {};
    const Sprite& sprite = *_sprite;
    const QRect area = sprite.rect.isEmpty() ? sprite.texture.rect() : sprite.rect;
    const float width = static_cast<float>(m_element->width());
    const float height = static_cast<float>(m_element->height());
    // The mapping measures from the bottom-left corner, as texture rows do in the picture's
    // own coordinates; QImage rows count from the top.
    const float x = static_cast<float>(local.x());
    const float y = height - static_cast<float>(local.y());
    const float textureHeight = static_cast<float>(sprite.texture.height());
    const float left = static_cast<float>(area.x());
    // With a texture 64 high and an area at y 10, 20 high, the bottom is 64 - 30 = 34. Row 34 from
    // the bottom turns back below into 64 - 1 - 34 = 29, the area's last row.
    const float bottom = textureHeight - static_cast<float>(area.y() + area.height());
    const float areaWidth = static_cast<float>(area.width());
    const float areaHeight = static_cast<float>(area.height());

    float tx = 0;
    float ty = 0;
    if (sprite.sliced) {
        tx = SlicedAxis(x, width, left, areaWidth, sprite.border.left(), sprite.border.right());
        ty = SlicedAxis(y, height, bottom, areaHeight, sprite.border.bottom(), sprite.border.top());
    } else {
        tx = width > 0 ? left + areaWidth * x / width : left;
        ty = height > 0 ? bottom + areaHeight * y / height : bottom;
    }
    // Points on the far edges would read one past the picture.
    int column = std::clamp(static_cast<int>(std::floor(tx)), area.left(), area.right());
    int rowFromBottom = static_cast<int>(std::floor(ty));
    int row = std::clamp(sprite.texture.height() - 1 - rowFromBottom, area.top(), area.bottom());
    return {column, row};
}

bool RaycastMask::IsRaycastLocationValid(const QPointF& sp) {
    if (!m_element) return false;
    const QPointF local = m_element->mapFromGlobal(sp);
    // Tested before ReadSprite, which would otherwise log and call Remove again. Once removed, the
    // element takes its whole rectangle until deletion comes.
    if (m_removed) return QRectF(m_element->rect()).contains(local);
    if (!ReadSprite()) return false;
    return !_sprite || HitsSprite(local);
}

bool RaycastMask::ReadSprite() {
    // An unset function counts as no picture, which is valid; only a picture with a null texture
    // ends the component.
    _sprite = _image ? _image() : std::nullopt;
    if (_sprite && _sprite->texture.isNull()) {
        Log::Error(NOT_READABLE_ERROR);
        Remove();
        return false;
    }
    return true;
}

bool RaycastMask::HitsSprite(const QPointF& local) const {
    // Needs _sprite set with a readable texture, so callers run ReadSprite first. Even the
    // faintest alpha counts as a hit.
    return qAlpha(_sprite->texture.pixel(TexturePixel(local))) > 0;
}

void RaycastMask::Refresh() {
    if (m_removed || !m_element || !ReadSprite()) return;
    if (!_sprite) {
        m_element->clearMask();
        return;
    }
    const int width = m_element->width();
    const int height = m_element->height();
    QRegion region;
    for (int y = 0; y < height; ++y) {
        int runStart = -1;
        // Runs one step past the last column, so that a run touching the right edge is closed too:
        // with width 5 and hits at 2 to 4, x = 5 adds a rectangle 3 wide at 2.
        for (int x = 0; x <= width; ++x) {
            // Samples the centre of each element pixel.
            const bool hit = x < width && HitsSprite(QPointF(x + 0.5, y + 0.5));
            if (hit && runStart < 0) runStart = x;
            if (!hit && runStart >= 0) {
                region += QRect(runStart, y, x - runStart, 1);
                runStart = -1;
            }
        }
    }
    // An element with nothing to hit still needs a non-empty mask: an empty one means no mask.
    if (region.isEmpty()) region = QRect(-1, -1, 1, 1);
    m_element->setMask(region);
}

void RaycastMask::Remove() {
    // Set first, so that later Refresh calls leave the cleared mask alone.
    m_removed = true;
    if (m_element) {
        m_element->clearMask();
        m_element->removeEventFilter(this);
    }
    // Not deleted at once, because Remove runs inside ReadSprite, whose callers still use this
    // object.
    deleteLater();
}

bool RaycastMask::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_element && event->type() == QEvent::Resize) Refresh();
    return QObject::eventFilter(watched, event);
}
