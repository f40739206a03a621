/*
 * Checks one subtitle against the profile's reading speed and, if it is too fast, replaces the
 * project's entries with the cascade that ATAAFixer computes, leaving them alone when it finds
 * none.
 */
#include "Shotmark/commands/ReadingSpeedFit.h"

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/norms/ATAAFixer.h"

#include "Platform/Text.h"

#include <limits>

namespace Shotmark {

void fitTimingToReadingSpeed(CommandContext& context, std::size_t index) {
    if (!context.state.ataaLock()) return;
    const auto& entries = context.project.entries();
    if (index >= entries.size()) return;
    const SubtitleEntry& entry = entries[index];
    const auto characters =
        Platform::Text::graphemeCount(entry.line1()) + Platform::Text::graphemeCount(entry.line2());
    const double duration = entry.timeEnd - entry.timeStart;
    if (characters == 0 || duration <= 0) return;
    const auto& profile = context.project.ataaProfile();
    // Both lines count together: 40 graphemes over 2 seconds make 20 per second, which passes with
    // a maxCPS of 20.
    if (static_cast<double>(characters) / duration <= profile.maxCPS) return;
    // An unknown media length becomes infinity, an end that no subtitle can reach.
    const double media = context.player.duration() > 0 ? context.player.duration()
                                                        : std::numeric_limits<double>::infinity();
    if (auto fitted = ATAAFixer::fixTimingCascade(index, entries, profile, media))
        context.project.setEntries(std::move(*fitted));
}

} // namespace Shotmark
