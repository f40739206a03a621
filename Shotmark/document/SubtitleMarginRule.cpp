/*
 * Turns the style's percentages into pixel distances from the picture's edges, with one shared
 * formula for top and bottom.
 */
#include "Shotmark/document/SubtitleMarginRule.h"

namespace Shotmark {

namespace {

double margin(double pictureHeight, double percent, bool compensate, double bar,
              const std::optional<Letterbox>& letterbox) {
    if (!compensate || !letterbox) return pictureHeight * percent / 100.0;
    const double visible = 1.0 - letterbox->bottom - letterbox->top;
    // The bar's height plus the percentage of the visible part: height 1000, bars of 0.1 each and
    // 2 percent give 100 + 16 = 116, against 20 uncompensated.
    return pictureHeight * bar + pictureHeight * visible * percent / 100.0;
}

} // namespace

double SubtitleMarginRule::bottomMargin(double pictureHeight) const {
    return margin(pictureHeight, verticalMarginPercent, compensateLetterbox,
                  letterbox ? letterbox->bottom : 0.0, letterbox);
}

double SubtitleMarginRule::topMargin(double pictureHeight) const {
    return margin(pictureHeight, topMarginPercent, compensateLetterbox, letterbox ? letterbox->top : 0.0,
                  letterbox);
}

} // namespace Shotmark
