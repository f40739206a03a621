#pragma once

#include "Shotmark/document/AIReviewIssue.h"

#include "Platform/Uuid.h"

#include <functional>
#include <optional>
#include <string>

namespace Shotmark {

// What the AI review panel asks of its window. The panel never changes the document: it hands every
// change to these. A callback left empty leaves its control out.
struct AIReviewPanelActions {
    // Shows the subtitle with that id.
    std::function<void(const Platform::Uuid& entryID)> onJumpTo;
    // Puts the issue's suggestion into its subtitle; the window marks the issue done and stores it.
    std::function<void(const AIReviewIssue& issue)> onApply;
    // Asks for a new suggestion for the issue with the user's optional instruction; the window puts
    // it into the issue and stores it. `done` is called later, on the main thread, with the new
    // suggestion (none on failure).
    std::function<void(const AIReviewIssue& issue, std::optional<std::string> instruction,
                       std::function<void(std::optional<std::string>)> done)>
        onReformulate;
    // An issue was marked done or not done.
    std::function<void()> onDismissChanged;
    // Runs the review again.
    std::function<void()> onRerun;
    // Whether the subtitle still exists; an issue whose subtitle is gone shows as stale.
    std::function<bool(const Platform::Uuid& entryID)> hasEntry;
};

} // namespace Shotmark
