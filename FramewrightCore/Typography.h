#pragma once

#include "Platform/Defaults.h"

namespace FramewrightCore {

// The one type scale of the interface: every text size is a base size plus the "uiSizeOffset" user
// setting in points, read on every call so a change reaches each view the next time it asks.
namespace Typography {

inline constexpr const char* kOffsetKey = "uiSizeOffset";

// The stored (or registered) offset; 0 when absent or not a number.
double uiSizeOffset(const Platform::Defaults& defaults = Platform::Defaults::standard());
void setUiSizeOffset(double offset, Platform::Defaults& defaults = Platform::Defaults::standard());

double size7(const Platform::Defaults& defaults = Platform::Defaults::standard());
double size8(const Platform::Defaults& defaults = Platform::Defaults::standard());
double size9(const Platform::Defaults& defaults = Platform::Defaults::standard());
double size10(const Platform::Defaults& defaults = Platform::Defaults::standard());
double size11(const Platform::Defaults& defaults = Platform::Defaults::standard());
double size12(const Platform::Defaults& defaults = Platform::Defaults::standard());
double size13(const Platform::Defaults& defaults = Platform::Defaults::standard());
double size15(const Platform::Defaults& defaults = Platform::Defaults::standard());
double size19(const Platform::Defaults& defaults = Platform::Defaults::standard());
double size27(const Platform::Defaults& defaults = Platform::Defaults::standard());
double size41(const Platform::Defaults& defaults = Platform::Defaults::standard());

} // namespace Typography

} // namespace FramewrightCore
