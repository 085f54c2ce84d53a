// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// The QR code of a text (the live page's address), black modules on white with the quiet zone
// around, `scale` pixels a module; a null image when the text does not fit a code.
namespace LiveQr {
QImage Image(const QString& text, int scale = 8);
}
