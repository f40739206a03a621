/*
 * Supplies the issues of one subtitle and reduces them to what the badge needs. validationOf()
 * takes the window's cached result or computes one, and topIssue() and tone() then work on that
 * result alone, both ranking errors above warnings and warnings above the rest.
 */
#include "Shotmark/toolbar/SelectionBadgeModel.h"

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/windowmodel/ValidationCaches.h"

#include <algorithm>

namespace Shotmark {

ATAAValidation SelectionBadgeModel::validationOf(const CommandContext& context, const SubtitleEntry& entry) {
    if (!context.state.ataaLock()) return {};
    const auto& cached = context.validation.validations();
    if (const auto found = cached.find(entry.id); found != cached.end()) return found->second;

    const SubtitleProject& project = context.project;
    const auto& entries = project.entries();
    const SubtitleEntry* previous = nullptr;
    const SubtitleEntry* next = nullptr;
    if (const auto index = project.indexOf(entry.id)) {
        // The first subtitle has no previous and the last no next; of three entries, index 2 gives
        // 2 + 1 < 3, which is false. An entry the project does not hold is checked without
        // neighbours.
        if (*index >= 1) previous = &entries[*index - 1];
        if (*index + 1 < entries.size()) next = &entries[*index + 1];
    }
    std::optional<double> duration;
    // A player length of zero means no known length, and the check gets an empty optional instead
    // of 0.
    if (context.player.duration() > 0) duration = context.player.duration();
    const ATAAProfile& profile = project.ataaProfile();
    return ATAAValidation::validateEntry(entry, previous, next, profile, profile.smeExtendedEnabled,
                                         project.isFreeBurnMode(), duration,
                                         SortedCutPoints(project.cutPoints()));
}

std::optional<ATAAIssue> SelectionBadgeModel::topIssue(const ATAAValidation& validation) {
    const auto& issues = validation.issues();
    if (issues.empty()) return std::nullopt;
    // One search per level, so order in the list matters only within a level: info, warning, error
    // yields the error.
    for (ATAAIssue::Level level : {ATAAIssue::Level::error, ATAAIssue::Level::warning}) {
        const auto found = std::ranges::find(issues, level, &ATAAIssue::level);
        if (found != issues.end()) return *found;
    }
    return issues.front();
}

SelectionBadgeModel::Tone SelectionBadgeModel::tone(const ATAAValidation& validation) {
    if (validation.issues().empty()) return Tone::neutral;
    if (validation.errorCount() >= 1) return Tone::error;
    if (validation.warningCount() > 0) return Tone::warning;
    return Tone::info;
}

} // namespace Shotmark
