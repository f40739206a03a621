#pragma once

#include <QFont>

namespace Shotmark {

// Fonts of a size in interface points (device-independent pixels), for sizes taken from the
// interface type scale (Typography).
class TypeScale {
public:
    static QFont font(double points, QFont::Weight weight = QFont::Normal);
    static QFont monospacedFont(double points, QFont::Weight weight = QFont::Normal);
};

} // namespace Shotmark
