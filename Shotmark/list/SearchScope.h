/*
 * Names the two search scopes and converts them to and from the strings "all" and "selection"; the
 * comparison is exact, so "All" gives none.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Shotmark {

// Which subtitles a search looks at.
enum class SearchScope { all, selection };

inline constexpr std::array<SearchScope, 2> allSearchScopes{SearchScope::all, SearchScope::selection};

inline std::string_view rawValue(SearchScope scope) {
    return scope == SearchScope::all ? "all" : "selection";
}

inline std::optional<SearchScope> searchScopeFromRawValue(std::string_view raw) {
    for (const auto scope : allSearchScopes)
        if (rawValue(scope) == raw) return scope;
    return std::nullopt;
}

} // namespace Shotmark
