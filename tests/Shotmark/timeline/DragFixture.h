#pragma once

#include "Shotmark/timeline/TimelineDragState.h"

#include "Platform/Clock.h"
#include "Platform/Defaults.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Shotmark::Testing {

// The media end the lane passes when no duration is known.
constexpr double noMediaEnd = std::numeric_limits<double>::infinity();
// A time on frame n of the built-in profile (24 fps, 4 frames of gap), as the engine computes it.
constexpr double f(int n) {
    return n / 24.0;
}

// Counts the taps of the snap haptic.
class CountingHaptics final : public SnapHapticPerformer {
public:
    void perform(HapticPattern pattern) override { taps.push_back(pattern); }
    std::vector<HapticPattern> taps;
};

// A drag state with its own settings file, a manual clock and a tap counter. The profile is the
// built-in one (24 fps, 4 frames of gap, 16 frames of minimum duration).
class DragFixture : public ::testing::Test {
protected:
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    Platform::ManualClock clock{100.0};
    CountingHaptics haptics;
    TimelineDragState state{haptics, defaults, clock};
    TimelineDragState::Entries entries;

    TimelineDragState::IDs idsOf(const std::vector<std::size_t>& positions) const {
        TimelineDragState::IDs ids;
        for (const auto i : positions)
            ids.insert(entries[i].id);
        return ids;
    }
    EntryTimes times(std::size_t i) const { return {entries[i].timeStart, entries[i].timeEnd}; }
    // What the lane hands a press: its snapshot of `entries`.
    TimelineSnapshot data() const { return TimelineSnapshot().withEntries(entries); }
    // Runs an engine over `entries` as a drag does, then writes the times it changed into them.
    template <class Engine> void changeTimes(const Engine& engine) {
        DragEntries live(entries);
        engine(live);
        live.applyTimesTo(entries);
    }
    // The subtitles of a drag's live list, one by one.
    static TimelineDragState::Entries listOf(const DragEntries& live) {
        TimelineDragState::Entries list;
        for (std::size_t i = 0; i < live.size(); ++i)
            list.push_back(live[i]);
        return list;
    }

    static SubtitleEntry entry(double start, double end, std::uint8_t verticalPosition = 0,
                               bool locked = false) {
        SubtitleEntry e = SubtitleEntry::blank(0, start, end);
        e.verticalPosition = verticalPosition;
        e.isCascadeLocked = locked;
        return e;
    }
    static SubtitleEntry lockedEntry(double start, double end) { return entry(start, end, 0, true); }

    void setFps(double fps) {
        ATAAProfile profile = state.profile();
        profile.fps = fps;
        state.setProfile(profile);
    }
};

} // namespace Shotmark::Testing
