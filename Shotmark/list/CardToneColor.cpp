/*
 * Turns tones into colours, taking secondary and accent from the given palette and the others from
 * ColorPalette, whatever palette is passed.
 */
#include "Shotmark/list/CardToneColor.h"

#include "Shotmark/look/ColorPalette.h"

namespace Shotmark {

QColor CardToneColor::secondary(const QPalette& palette) {
    return withOpacity(palette.color(QPalette::WindowText), 0.6);
}

QColor CardToneColor::withOpacity(QColor color, double opacity) {
    // Scales the alpha the colour already has, so repeated calls multiply: 0.5 toned down by 0.6
    // gives 0.3.
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

QColor CardToneColor::color(CardTone tone, const QPalette& palette) {
    switch (tone) {
    case CardTone::secondary:
        return secondary(palette);
    case CardTone::accent:
        return palette.color(QPalette::Highlight);
    case CardTone::red:
        return ColorPalette::red();
    case CardTone::orange:
        return ColorPalette::orange();
    case CardTone::green:
        return ColorPalette::green();
    case CardTone::violet:
        return ColorPalette::violet();
    case CardTone::magenta:
        return ColorPalette::magenta();
    case CardTone::amber:
        return ColorPalette::amber();
    }
    // Reached only by a value outside the enumeration, which falls back to secondary.
    return secondary(palette);
}

} // namespace Shotmark
