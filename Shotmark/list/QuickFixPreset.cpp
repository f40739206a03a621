/*
 * Answers questions about a quick-fix preset from one static table. The accessors go through
 * textOf, and the lookup by raw value walks allQuickFixPresets and compares exactly, so an unknown
 * string gives none.
 */
#include "Shotmark/list/QuickFixPreset.h"

#include "Platform/Localizer.h"

namespace Shotmark {

namespace {

struct PresetText {
    std::string_view raw;
    std::string_view titleKey;
    std::string_view pattern;
    std::string_view replacement;
    bool regex;
};

// The enum value is the row number, so the rows must keep the enum's order: cedilla is 4 and takes
// the fifth row. A new preset needs a row here and an entry in allQuickFixPresets.
const PresetText& textOf(QuickFixPreset preset) {
    // The dots of the ellipsis pattern are unescaped because its row is not marked as a regular
    // expression.
    static const std::array<PresetText, 6> table{{
        {"doubleSpaces", "quickfix.doubleSpaces", "  ", " ", false},
        {"ellipsis", "quickfix.ellipsis", "...", "\u2026", false},
        {"frenchQuotes", "quickfix.frenchQuotes", "\u00ab|\u00bb", "\"", true},
        {"trailingSpaces", "quickfix.trailingSpaces", "\\s+$", "", true},
        {"cedilla", "quickfix.cedilla", "\\bCa\\b", "\u00c7a", true},
        {"cedillaUpper", "quickfix.cedillaUpper", "\\bCA\\b", "\u00c7A", true},
    }};
    return table[static_cast<std::size_t>(preset)];
}

} // namespace

std::string_view rawValue(QuickFixPreset preset) {
    return textOf(preset).raw;
}

std::optional<QuickFixPreset> quickFixPresetFromRawValue(std::string_view raw) {
    for (const auto preset : allQuickFixPresets)
        if (rawValue(preset) == raw) return preset;
    return std::nullopt;
}

std::string_view titleKey(QuickFixPreset preset) {
    return textOf(preset).titleKey;
}

std::string title(QuickFixPreset preset) {
    return Platform::Localizer::text(std::string(titleKey(preset)));
}

std::string_view searchPattern(QuickFixPreset preset) {
    return textOf(preset).pattern;
}

std::string_view replacement(QuickFixPreset preset) {
    return textOf(preset).replacement;
}

bool usesRegex(QuickFixPreset preset) {
    return textOf(preset).regex;
}

} // namespace Shotmark
