#pragma once

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/windowmodel/SubtitleSelection.h"

#include "Platform/Signal.h"

#include <vector>

namespace Shotmark {

class CascadeSweep;

// Brings subtitles into line with the norms through the automatic fixer: the selection's timing,
// every timing issue of the list, and auto-fit of the subtitles the user has just left.
class TimingCommands {
public:
    // Auto-fit follows the selection from construction on.
    explicit TimingCommands(CommandContext& context);

    void fixTiming();
    void fixAllTimings();
    // Fits text and timing of these subtitles in one step; nothing while an undo or redo is applied.
    void autoFit(const SubtitleSelection& ids);

    // Whether the validator finds a timing issue at `index` of the list, judged against its
    // neighbours there, without cuts or media length.
    bool hasTimingIssue(const std::vector<SubtitleEntry>& entries, std::size_t index) const;

private:
    void fitLeftSubtitles();
    // How far the fixes may push: the media's end where the media is known, else the working
    // length of the time line.
    double pushLimit() const;
    // Fixes each subtitle with a timing issue, in list order; true when a time changed.
    bool fixTimingIssuesOnce(std::vector<SubtitleEntry>& entries, double limit) const;
    bool fitTextAndTiming(std::vector<SubtitleEntry>& entries, std::size_t index, double limit,
                          CascadeSweep& cascades) const;

    static constexpr int maximumFixPasses = 16;

    CommandContext& context_;
    SubtitleSelection previousSelection_;
    Platform::Connection selectionWillChange_;
    Platform::Connection selectionChanged_;
};

} // namespace Shotmark
