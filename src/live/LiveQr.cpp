// SPDX-License-Identifier: GPL-3.0-or-later
#include "live/LiveQr.h"

#include <QPainter>
#include <memory>
#include <qrencode.h>

namespace LiveQr {

// Text beyond a code's capacity makes the encoder return null, which gives the null image; so does
// a scale below 1.
QImage Image(const QString& text, int scale) {
    const QByteArray utf8 = text.toUtf8();
    // Version 0 lets the library pick the smallest code that fits.
    const std::unique_ptr<QRcode, void (*)(QRcode*)> code(
        QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M), QRcode_free);
    if (!code || scale < 1) return {};
    constexpr int QUIET = 4;  // modules of white around the code, as readers expect
    // A code 25 modules wide at scale 8 gives (25 + 8) * 8 = 264 pixels a side.
    const int side = (code->width + 2 * QUIET) * scale;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The lowest bit of a module's byte says whether it is dark; the other bits describe its role
    // in the code.
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1)
                painter.fillRect((x + QUIET) * scale, (y + QUIET) * scale, scale, scale, Qt::black);
    return image;
}

}  // namespace LiveQr
