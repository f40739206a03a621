#pragma once

#include <QColor>

namespace Shotmark {

// The colour at this opacity (0 to 1), whatever opacity it had.
inline QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

} // namespace Shotmark
