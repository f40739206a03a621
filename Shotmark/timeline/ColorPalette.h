#pragma once

namespace Shotmark {

// An opaque sRGB colour; users lower the opacity where they draw it.
struct PaletteColor {
    double red;
    double green;
    double blue;

    constexpr bool operator==(const PaletteColor&) const = default;
};

// The timeline's fixed dark scheme, which does not follow the system appearance (only the accent
// does, and it comes from the widget palette). The live lane, the tiles, the overview and the
// toolbars all read these, so they agree; the list and the window toolbar share a few.
namespace ColorPalette {

inline constexpr PaletteColor charcoal{0.11, 0.11, 0.13};
inline constexpr PaletteColor graphite{0.12, 0.12, 0.14};
inline constexpr PaletteColor darkSlate{0.16, 0.16, 0.19};
inline constexpr PaletteColor gunmetal{0.13, 0.13, 0.15};
inline constexpr PaletteColor navy{0.14, 0.26, 0.38};
inline constexpr PaletteColor cerulean{0.30, 0.55, 0.75};
inline constexpr PaletteColor orange{0.96, 0.62, 0.12};
inline constexpr PaletteColor skyBlue{0.25, 0.62, 0.82};
inline constexpr PaletteColor maroon{0.38, 0.12, 0.14};
inline constexpr PaletteColor red{0.85, 0.25, 0.25};
inline constexpr PaletteColor bronze{0.38, 0.28, 0.10};
inline constexpr PaletteColor gold{0.90, 0.65, 0.15};
inline constexpr PaletteColor deepBlue{0.12, 0.24, 0.38};
inline constexpr PaletteColor lightBlue{0.35, 0.65, 0.90};
inline constexpr PaletteColor deepTeal{0.12, 0.30, 0.38};
inline constexpr PaletteColor teal{0.25, 0.60, 0.70};
inline constexpr PaletteColor darkTeal{0.10, 0.25, 0.32};
inline constexpr PaletteColor violet{0.65, 0.30, 0.75};
inline constexpr PaletteColor magenta{0.85, 0.20, 0.55};
inline constexpr PaletteColor amber{0.90, 0.62, 0.10};
inline constexpr PaletteColor green{0.18, 0.72, 0.42};
inline constexpr PaletteColor blue{0.18, 0.56, 0.78};
inline constexpr PaletteColor tangerine{0.95, 0.55, 0.10};
inline constexpr PaletteColor purple{0.70, 0.40, 0.95};
inline constexpr PaletteColor steelBlue{0.62, 0.78, 0.93};

// The system's standard colours where the timeline asks for them rather than a palette colour.
inline constexpr PaletteColor systemRed{1.00, 0.27, 0.23};
inline constexpr PaletteColor systemOrange{1.00, 0.62, 0.04};
inline constexpr PaletteColor systemYellow{1.00, 0.84, 0.04};
inline constexpr PaletteColor systemGreen{0.19, 0.82, 0.35};
inline constexpr PaletteColor systemCyan{0.39, 0.82, 1.00};
inline constexpr PaletteColor white{1.0, 1.0, 1.0};
inline constexpr PaletteColor black{0.0, 0.0, 0.0};

// The lane's named roles.
inline constexpr PaletteColor laneBackground = charcoal;
inline constexpr PaletteColor rulerBackground = darkSlate;
inline constexpr PaletteColor blockFill = navy;
inline constexpr PaletteColor blockBorder = cerulean;
inline constexpr PaletteColor handle = orange;
inline constexpr PaletteColor cutDanger = systemRed;

} // namespace ColorPalette

} // namespace Shotmark
