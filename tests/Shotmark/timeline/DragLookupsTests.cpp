#include "Shotmark/timeline/DragLookups.h"

#include "SameLookups.h"
#include "TimedEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace Shotmark;
using TimelineTesting::crowdedEntries;
using TimelineTesting::expectSameLookups;
using TimelineTesting::timedEntry;

namespace {

std::vector<SubtitleEntry> listOf(const DragEntries& live) {
    std::vector<SubtitleEntry> list;
    for (std::size_t i = 0; i < live.size(); ++i)
        list.push_back(live[i]);
    return list;
}

// What the lane draws equals what the whole live list makes from scratch.
void expectAsIfMadeWhole(const DragLookups& lookups, const DragEntries& dragged) {
    const auto live = listOf(dragged);
    const auto& entries = lookups.entries();
    for (std::size_t i = 0; i < live.size(); ++i)
        ASSERT_EQ(&entries[i], &dragged[i]) << i;
    expectSameLookups(entries, lookups.spans(), live);
}

// A drag as the engine makes it: the places of the last move back at the press's times, then the
// new ones moved by `shift` seconds.
struct Drag {
    explicit Drag(std::vector<SubtitleEntry> entries)
        : press(TimelineSnapshot().withEntries(SharedEntries(std::move(entries)))),
          live(press.entries().shared()), lookups(press, live) {}

    void move(std::vector<std::size_t> places, double shift) {
        for (const std::size_t place : moved)
            live.restoreTimes(place);
        std::sort(places.begin(), places.end());
        places.erase(std::unique(places.begin(), places.end()), places.end());
        for (const std::size_t place : places) {
            live.edit(place).timeStart += shift;
            live.edit(place).timeEnd += shift;
        }
        moved = std::move(places);
        lookups.follow(moved);
    }

    TimelineSnapshot press;
    DragEntries live;
    DragLookups lookups;
    std::vector<std::size_t> moved;
};

} // namespace

// Moves of one, a few or many subtitles, onto and off subtitles of the other group, past their
// neighbours and back: the half rows, the sums and the running maximum of the ends are those of the
// whole list made again.
TEST(DragLookups, FollowsMovesAsIfTheWholeListWereMadeAgain) {
    constexpr int count = 400;
    Drag drag(crowdedEntries(count, 7));
    std::mt19937 random(11);
    std::uniform_real_distribution<double> shift(-4.0, 4.0);
    for (int step = 0; step < 60; ++step) {
        // Every tenth move takes a hundred subtitles, more than are followed place by place.
        const std::size_t many = step % 10 == 9 ? 100 : 1 + random() % 4;
        std::vector<std::size_t> places;
        for (std::size_t k = 0; k < many; ++k)
            places.push_back(random() % count);
        drag.move(places, shift(random));
        SCOPED_TRACE(step);
        expectAsIfMadeWhole(drag.lookups, drag.live);
    }
    drag.move({}, 0);
    expectAsIfMadeWhole(drag.lookups, drag.live);
}

// Moving one subtitle among 20,000 looks at the subtitles it leaves and reaches, not at the list.
TEST(DragLookups, AMoveLooksAtWhatItReaches) {
    constexpr int count = 20000;
    Drag drag(crowdedEntries(count, 3));
    std::size_t most = 0;
    for (int step = 1; step <= 20; ++step) {
        drag.move({count / 2}, step * 0.2);
        most = std::max(most, drag.lookups.visited());
    }
    EXPECT_LE(most, 64u);
    EXPECT_GT(most, 0u);
    expectAsIfMadeWhole(drag.lookups, drag.live);
}
