#pragma once

#include "Shotmark/commands/CommandContext.h"

#include <functional>
#include <vector>

namespace Shotmark {

// Moves between the project's cut points and corrects them by hand. Each change is one undo step
// of the cut point list, apart from the subtitles' steps.
class CutPointCommands {
public:
    // Clearing asks first from this many cut points.
    static constexpr std::size_t clearConfirmationThreshold = 10;
    // How far, in frames, the nearest cut may be from the playhead to be removed.
    static constexpr double removalReachFrames = 3;
    // Cuts this close (seconds) count as one.
    static constexpr double sameCutWidth = 0.001;

    explicit CutPointCommands(CommandContext& context) : context_(context) {}

    void seekToPreviousCut();
    void seekToNextCut();
    void addCutAtPlayhead();
    void removeCutNearPlayhead();
    void clearAllCuts();
    // A cut exactly at `time`, kept in order; one already there is added again.
    void addCut(double time);
    // Every cut within `sameCutWidth` of `time`.
    void removeCut(double time);
    // Switches the profile's cut-safety check, which needs a tolerance at least two frames below
    // the safety distance, and re-validates at once.
    void toggleCutSafety();

private:
    void editCutPoints(const std::string& undoKey, const std::function<void(std::vector<double>&)>& change);

    CommandContext& context_;
};

} // namespace Shotmark
