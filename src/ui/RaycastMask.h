// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

// Lets touches on the transparent pixels of an irregular image fall through to what lies
// below. The hit test decides for every pixel of the element; the element's mask is made of the
// pixels that hit, so Qt's own hit testing (and painting) follows it. The mask is rebuilt when
// the element is resized or `Refresh` is called after its picture changed.
class RaycastMask : public QObject {
    Q_OBJECT
public:
    // An image's picture: where it lies in its texture and how it is drawn.
    struct Sprite {
        QImage texture;       // null when the texture cannot be read
        QRect rect;           // the picture's area inside the texture (texture pixels); empty: all of it
        QMargins border;      // nine-slice borders in texture pixels
        bool sliced = false;  // drawn nine-sliced; otherwise stretched over the element
    };
    // The image on the element: its current picture, or none.
    using Image = std::function<std::optional<Sprite>()>;

    RaycastMask(QWidget* element, Image image);

    Image _image;
    std::optional<Sprite> _sprite;

    // Whether a point in screen coordinates hits the element's opaque pixels. An element with
    // no picture takes the whole of its rectangle.
    bool IsRaycastLocationValid(const QPointF& sp);
    // The texture pixel (QImage coordinates) that a point in the element's coordinates shows.
    QPoint TexturePixel(const QPointF& local) const;

    void Refresh();

    static constexpr const char* NOT_READABLE_ERROR =
        "Mask texture not readable, set your sprite to Texture Type 'Advanced' and check 'Read/Write Enabled'";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads the picture; false when its texture cannot be read (the component is then removed).
    bool ReadSprite();
    bool HitsSprite(const QPointF& local) const;
    void Remove();

    QPointer<QWidget> m_element;
    bool m_removed = false;
};
