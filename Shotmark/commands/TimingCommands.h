#pragma once

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/windowmodel/SubtitleSelection.h"

#include "Platform/Signal.h"

#include <functional>
#include <vector>

namespace Shotmark {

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
    // How far the fixes may push: the media's end where the media is known, else no bound (0). A bound
    // taken from the list would move with each fix, and a second run would find room the first had not.
    double pushLimit() const;
    // Which fixes a subtitle with a timing issue gets: the cascade, the room between its neighbours,
    // or the cascade and the room where the cascade cannot be made.
    enum class TimingFixer { cascade, room, cascadeThenRoom };
    // Whether the subtitle at an index is to be fixed.
    using SubtitleFilter = std::function<bool(std::size_t)>;

    // Runs `pass` until one changes nothing, so that the command run again finds nothing to do: a fix
    // can make room that a subtitle fixed earlier in the pass could use. True when a pass changed a time.
    static bool repeatUntilSettled(const std::function<bool()>& pass);
    // Fixes the timing issues of the subtitles that `fixes` takes, pass after pass until settled.
    bool settleTimingIssues(std::vector<SubtitleEntry>& entries, double limit, TimingFixer fixer,
                            const SubtitleFilter& fixes) const;
    // One pass, in list order.
    bool fixTimingIssuesOnce(std::vector<SubtitleEntry>& entries, double limit, TimingFixer fixer,
                             const SubtitleFilter& fixes) const;
    bool fitText(std::vector<SubtitleEntry>& entries, std::size_t index) const;

    static constexpr int maximumFixPasses = 16;

    CommandContext& context_;
    SubtitleSelection previousSelection_;
    Platform::Connection selectionWillChange_;
    Platform::Connection selectionChanged_;
};

} // namespace Shotmark
