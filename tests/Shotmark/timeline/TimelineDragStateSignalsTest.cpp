/*
 * Drives a TimelineDragState through its setters and then through a press, a drag and a release,
 * while spies count the Qt signals the relay sends. A signal is due for a real change only, so a
 * write that repeats the current value must leave the counts alone. The counts run on through the
 * whole test, so each expectation includes what came before it.
 */
#include "Shotmark/timeline/TimelineDragStateSignals.h"

#include "tests/support/TempDir.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <limits>

using namespace Shotmark;

namespace {

TEST(TimelineDragStateSignalsTest, RelaysRealChangesOnly) {
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    TimelineDragState state{SnapHapticPerformer::silent(), defaults};
    TimelineDragStateSignals relay{state};
    QSignalSpy switches(&relay, &TimelineDragStateSignals::switchesChanged);
    QSignalSpy cuts(&relay, &TimelineDragStateSignals::cutPointsChanged);
    QSignalSpy live(&relay, &TimelineDragStateSignals::liveEntriesChanged);
    QSignalSpy phase(&relay, &TimelineDragStateSignals::phaseChanged);

    state.setSnapEnabled(true);
    state.setSnapEnabled(true);
    // The lock starts on and the cut list starts empty, so neither this call nor the next is a
    // change.
    state.setAtaaLock(true);
    state.setCutPoints({});
    EXPECT_EQ(switches.count(), 1);
    EXPECT_EQ(cuts.count(), 0);

    const std::vector<SubtitleEntry> entries{SubtitleEntry::blank(1, 1, 2)};
    state.beginPress(HitResult::body(entries[0].id), TimelineSnapshot().withEntries(entries), {}, {0, 0});
    EXPECT_EQ(phase.count(), 1);
    EXPECT_EQ(live.count(), 1);
    const double noMediaEnd = std::numeric_limits<double>::infinity();
    state.updateDrag({10, 0}, {10, 0}, noMediaEnd, 100);
    EXPECT_EQ(live.count(), 1); // the threshold was passed, nothing moved yet
    state.updateDrag({48, 0}, {48, 0}, noMediaEnd, 100);
    // At 100 pixels to the second, 48 px is 0.48 s or 11.52 frames and 50 px is 12 frames. Both
    // round to frame 12, so only the first of the two gives new live entries.
    state.updateDrag({50, 0}, {50, 0}, noMediaEnd, 100); // the same frame at 24 fps
    EXPECT_EQ(live.count(), 2);
    state.endDrag();
    EXPECT_EQ(live.count(), 3);
    EXPECT_EQ(phase.count(), 3);
}

} // namespace
