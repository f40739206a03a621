/*
 * Keeps the selected pane for the whole program and translates panes to and from their text names.
 * A selection is stored first and announced afterwards, so listeners read the new pane.
 */
#include "Shotmark/settings/SettingsNavigation.h"

#include <array>
#include <utility>

namespace Shotmark {

namespace {

using Pane = SettingsNavigation::Pane;

// Serves both directions of lookup, so a pane missing here would get an empty name and could not
// be found by text.
constexpr std::array<std::pair<Pane, std::string_view>, 6> rawValues{{
    {Pane::general, "general"},
    {Pane::apparence, "apparence"},
    {Pane::validation, "validation"},
    {Pane::ai, "ai"},
    {Pane::raccourcis, "raccourcis"},
    {Pane::updates, "updates"},
}};

} // namespace

SettingsNavigation& SettingsNavigation::shared() {
    static SettingsNavigation navigation;
    return navigation;
}

void SettingsNavigation::select(Pane pane) {
    // This also ends the round trip with SettingsView, whose tab change selects the pane again.
    if (pane == selected_) return;
    selected_ = pane;
    changed_.emit();
}

std::string_view SettingsNavigation::rawValue(Pane pane) {
    for (const auto& [candidate, raw] : rawValues) {
        if (candidate == pane) return raw;
    }
    return {};
}

std::optional<SettingsNavigation::Pane> SettingsNavigation::pane(std::string_view rawValue) {
    for (const auto& [candidate, raw] : rawValues) {
        if (raw == rawValue) return candidate;
    }
    return std::nullopt;
}

} // namespace Shotmark
