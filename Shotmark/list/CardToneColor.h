#pragma once

#include "Shotmark/list/CardTone.h"

#include <QColor>
#include <QPalette>

namespace Shotmark {

// The colour of a card tone in a widget's palette: accent is the highlight colour, secondary the
// text colour toned down; the named tones come from the shared palette table.
class CardToneColor {
public:
    static QColor color(CardTone tone, const QPalette& palette);
    static QColor secondary(const QPalette& palette);
    static QColor withOpacity(QColor color, double opacity);
};

} // namespace Shotmark
