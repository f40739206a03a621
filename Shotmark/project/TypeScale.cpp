#include "Shotmark/project/TypeScale.h"

#include "Platform/Defaults.h"

namespace Shotmark {

namespace {
double step(double base) { return base + Platform::Defaults::standard().doubleValue("uiSizeOffset", 0.0); }
} // namespace

double TypeScale::size9() { return step(9); }
double TypeScale::size10() { return step(10); }
double TypeScale::size11() { return step(11); }
double TypeScale::size12() { return step(12); }
double TypeScale::size13() { return step(13); }
double TypeScale::size15() { return step(15); }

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
