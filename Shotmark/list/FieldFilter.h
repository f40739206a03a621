/*
 * Turns the line choices of a subtitle search into raw texts and bar labels, and finds a choice
 * again from its raw text by walking the array of choices.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Shotmark {

// Which lines of a subtitle a search looks at.
enum class FieldFilter { both, line1, line2, allLines };

// fieldFilterFromRawValue walks this array, so a choice left out here could not be read back.
inline constexpr std::array<FieldFilter, 4> allFieldFilters{FieldFilter::both, FieldFilter::line1,
                                                            FieldFilter::line2, FieldFilter::allLines};

inline std::string_view rawValue(FieldFilter filter) {
    switch (filter) {
    case FieldFilter::both:
        return "both";
    case FieldFilter::line1:
        return "line1";
    case FieldFilter::line2:
        return "line2";
    case FieldFilter::allLines:
        return "allLines";
    }
    // Reached only by a value outside the enumerators, such as one cast from another number.
    return "both";
}

// What the find bar shows for the filter; never translated.
inline std::string_view label(FieldFilter filter) {
    switch (filter) {
    case FieldFilter::both:
        return "L1 + L2";
    case FieldFilter::line1:
        return "L1";
    case FieldFilter::line2:
        return "L2";
    case FieldFilter::allLines:
        return "Toutes";
    }
    return "L1 + L2";
}

// The comparison is exact: "line1" gives line1, while "Line1" or an empty text gives nullopt.
inline std::optional<FieldFilter> fieldFilterFromRawValue(std::string_view raw) {
    for (const auto filter : allFieldFilters)
        if (rawValue(filter) == raw) return filter;
    return std::nullopt;
}

} // namespace Shotmark
