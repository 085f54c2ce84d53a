// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include "ui/Colors.h"

// The colours of what leaves the device: the printed report (dark text on white) and the
// leaders' jerseys, shared by the picture and the screens' marks.
namespace ShareColors {

inline const QColor PrintText{0x14, 0x16, 0x1A};
inline const QColor PrintDim{0x5C, 0x63, 0x6E};
inline const QColor PrintRule{0x9A, 0xA3, 0xB0};
inline const QColor PrintHeader{0xE3, 0xE6, 0xEA};
inline const QColor PrintBand{0xF3, 0xF4, 0xF6};

inline const QColor JerseyYellow{0xFF, 0xD4, 0x00};
inline const QColor JerseyGreen{0x1F, 0xA8, 0x4A};
inline const QColor JerseyWhite{0xF7, 0xF7, 0xF7};
inline const QColor JerseyDots{0xD7, 0x1E, 0x28};
inline const QColor JerseyOutline{0x12, 0x14, 0x18, 0x90};

}  // namespace ShareColors
