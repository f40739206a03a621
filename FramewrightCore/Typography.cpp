/*
 * Keeps one size offset in the given defaults and adds it to the fixed base of each text size. The
 * size functions all read it through uiSizeOffset, so a stored change shows in the next call that
 * is given the same defaults.
 */
#include "FramewrightCore/Typography.h"

namespace FramewrightCore::Typography {

double uiSizeOffset(const Platform::Defaults& defaults) {
    return defaults.doubleValue(kOffsetKey, 0.0);
}

// Stored as given, without bounds, so a caller that wants limits must apply them first.
void setUiSizeOffset(double offset, Platform::Defaults& defaults) {
    defaults.set(kOffsetKey, offset);
}

// An offset of 1.5 gives 8.5 here; a negative one shrinks the text, and the sum is not held above
// zero.
double size7(const Platform::Defaults& defaults) {
    return 7 + uiSizeOffset(defaults);
}
double size8(const Platform::Defaults& defaults) {
    return 8 + uiSizeOffset(defaults);
}
double size9(const Platform::Defaults& defaults) {
    return 9 + uiSizeOffset(defaults);
}
double size10(const Platform::Defaults& defaults) {
    return 10 + uiSizeOffset(defaults);
}
double size11(const Platform::Defaults& defaults) {
    return 11 + uiSizeOffset(defaults);
}
double size12(const Platform::Defaults& defaults) {
    return 12 + uiSizeOffset(defaults);
}
double size13(const Platform::Defaults& defaults) {
    return 13 + uiSizeOffset(defaults);
}
double size15(const Platform::Defaults& defaults) {
    return 15 + uiSizeOffset(defaults);
}
double size19(const Platform::Defaults& defaults) {
    return 19 + uiSizeOffset(defaults);
}
double size27(const Platform::Defaults& defaults) {
    return 27 + uiSizeOffset(defaults);
}
double size41(const Platform::Defaults& defaults) {
    return 41 + uiSizeOffset(defaults);
}

} // namespace FramewrightCore::Typography
