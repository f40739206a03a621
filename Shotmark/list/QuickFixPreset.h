#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Shotmark {

// The one-click corrections of the find bar's quick-fix menu, in menu order.
enum class QuickFixPreset { doubleSpaces, ellipsis, frenchQuotes, trailingSpaces, cedilla, cedillaUpper };

inline constexpr std::array<QuickFixPreset, 6> allQuickFixPresets{
    QuickFixPreset::doubleSpaces,   QuickFixPreset::ellipsis, QuickFixPreset::frenchQuotes,
    QuickFixPreset::trailingSpaces, QuickFixPreset::cedilla,  QuickFixPreset::cedillaUpper};

// The raw value is the case name.
std::string_view rawValue(QuickFixPreset preset);
std::optional<QuickFixPreset> quickFixPresetFromRawValue(std::string_view raw);

std::string_view titleKey(QuickFixPreset preset);
// The localised title.
std::string title(QuickFixPreset preset);
std::string_view searchPattern(QuickFixPreset preset);
std::string_view replacement(QuickFixPreset preset);
// The regular-expression presets also search case-sensitively.
bool usesRegex(QuickFixPreset preset);

} // namespace Shotmark
