#pragma once

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/timeline/TimelineCutActions.h"
#include "Shotmark/timeline/TimelineEntryActions.h"

#include "Platform/Uuid.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Shotmark {

// What the lane's double and right clicks do, apart from its drag gestures: a double click in the
// ruler adds a cut on the nearest frame and one below opens the subtitle under the pointer's time;
// a right click offers to remove the nearest cut and to split the subtitle under the pointer.
class CutPointClickHandler {
public:
    // A cut this many points from the pointer is offered for removal.
    static constexpr double removalReach = 20.0;

    struct State {
        double rulerHeight = 26;
        // Ascending.
        std::span<const double> cutPoints;
        std::span<const SubtitleEntry> entries;
        double pixelsPerSecond = 0;
        double scrollOffset = 0;
        double fps = 25;
        double duration = 0;
        bool showSubtitleBlocks = true;
        // Off while playing.
        bool canSplit = true;
    };

    struct MenuItem {
        enum class Kind { removeCut, splitBlock };
        Kind kind;
        // Localised, with the time as a frame timecode.
        std::string title;
        double time;
        // The subtitle to split.
        Platform::Uuid entryID;
    };

    explicit CutPointClickHandler(State state) : state_(state) {}

    // The lane's time at a view x; 0 while the scale is not positive.
    double time(double x) const;
    // The nearer of the cuts around `t` (the later one on a tie) when it lies within `tolerance`.
    std::optional<double> nearestCut(double t, double tolerance) const;
    // Empty when there is nothing to offer: no menu is shown then.
    std::vector<MenuItem> menuItems(double x) const;

    // `y` from the top of the lane.
    void doubleClick(double x, double y, const TimelineCutActions& cuts,
                     const TimelineEntryActions& entries) const;
    static void choose(const MenuItem& item, const TimelineCutActions& cuts,
                       const TimelineEntryActions& entries);

private:
    // The last subtitle in list order whose span holds `t`, whatever row it is drawn in.
    const SubtitleEntry* entryAt(double t) const;
    double frameRounded(double t) const;

    State state_;
};

} // namespace Shotmark
