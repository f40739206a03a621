#pragma once

#include <QColor>

namespace Shotmark {

// The named colours shared by the views (sRGB, opaque); system colours come from QPalette.
class ColorPalette {
public:
    static QColor amber() { return QColor::fromRgbF(0.90f, 0.62f, 0.10f); }
    static QColor green() { return QColor::fromRgbF(0.18f, 0.72f, 0.42f); }
    static QColor violet() { return QColor::fromRgbF(0.65f, 0.30f, 0.75f); }
    static QColor magenta() { return QColor::fromRgbF(0.85f, 0.20f, 0.55f); }
    static QColor blue() { return QColor::fromRgbF(0.18f, 0.56f, 0.78f); }
    // The system red and orange of the views.
    static QColor red() { return QColor::fromRgbF(1.0f, 0.23f, 0.19f); }
    static QColor orange() { return QColor::fromRgbF(1.0f, 0.58f, 0.0f); }
    static QColor yellow() { return QColor::fromRgbF(1.0f, 0.80f, 0.0f); }
    static QColor brown() { return QColor::fromRgbF(0.64f, 0.52f, 0.37f); }
};

} // namespace Shotmark
