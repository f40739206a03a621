#pragma once

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/SubtitleEntry.h"

#include "Platform/Uuid.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Shotmark {

class NavigationCommands;
class SortedCutPoints;

// Walks through the subtitles with issues (from the window's validation caches, narrowed by the
// issue filter) or with an edge dangerously near a cut, wrapping around at either end.
class IssueNavigation {
public:
    IssueNavigation(CommandContext& context, NavigationCommands& navigation)
        : context_(context), navigation_(navigation) {}

    std::set<Platform::Uuid> filteredIssueIDs() const;
    // How many filteredIssueIDs() holds, from the caches' running counts.
    std::int64_t filteredIssueCount() const;
    std::set<Platform::Uuid> allIssueIDs() const;

    // Whether the start (and, when the profile checks it, the end) lies inside the band between the
    // cut tolerance and the cut safety distance of a cut.
    static bool hasCutSafetyIssue(const SubtitleEntry& entry, const SortedCutPoints& cuts,
                                  const ATAAProfile& profile);
    std::size_t countCutSafetyIssues() const;
    std::set<Platform::Uuid> cutSafetyIssueIDs() const;

    void goToPreviousIssue();
    void goToNextIssue();
    void seekToPreviousCutSafetyIssue();
    void seekToNextCutSafetyIssue();

private:
    enum class Direction { backwards, forwards };
    void reveal(const std::set<Platform::Uuid>& ids, Direction direction, const std::string& emptyKey);
    bool checksCutSafety() const;

    CommandContext& context_;
    NavigationCommands& navigation_;
};

} // namespace Shotmark
