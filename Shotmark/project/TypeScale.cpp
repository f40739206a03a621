/*
 * Builds fonts at exactly the point size given; the fixed-width one adds a family and a style hint
 * for when that family is absent.
 */
#include "Shotmark/project/TypeScale.h"

namespace Shotmark {

QFont TypeScale::font(double points, QFont::Weight weight) {
    QFont font;
    font.setPointSizeF(points);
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
