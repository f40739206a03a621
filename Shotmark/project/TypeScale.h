#pragma once

#include <QFont>

namespace Shotmark {

// Fonts at the steps of the interface type scale, which follow the user's text size offset.
class TypeScale {
public:
    static double size9();
    static double size10();
    static double size11();
    static double size12();
    static double size13();
    static double size15();

    static QFont font(double points, QFont::Weight weight = QFont::Normal);
    static QFont monospacedFont(double points, QFont::Weight weight = QFont::Normal);
};

} // namespace Shotmark
