#pragma once

#include "Shotmark/document/CodableColor.h"

#include <QColor>

namespace Shotmark {

// A stored colour as the views paint it.
inline QColor qColorOf(const CodableColor& color) {
    return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green),
                            static_cast<float>(color.blue), static_cast<float>(color.opacity));
}

} // namespace Shotmark
