#include "Shotmark/look/TypeScale.h"

namespace Shotmark {

QFont TypeScale::font(double points, QFont::Weight weight) {
    QFont font;
    // Interface sizes are device-independent pixels; Qt's points are 1/72 inch at 96 pixels per inch.
    font.setPointSizeF(points * 72.0 / 96.0);
    font.setWeight(weight);
    return font;
}

QFont TypeScale::monospacedFont(double points, QFont::Weight weight) {
    QFont font = TypeScale::font(points, weight);
    font.setFamily(QStringLiteral("monospace"));
    font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace Shotmark
