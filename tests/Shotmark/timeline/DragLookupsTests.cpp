#include "Shotmark/timeline/DragLookups.h"

#include "TimedEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace Shotmark;
using TimelineTesting::timedEntry;

namespace {

// `count` subtitles a second apart lasting from half a second to three, one in three placed at the
// top: many overlap one of the other group.
std::vector<SubtitleEntry> crowdedEntries(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> length(0.5, 3.0);
    std::vector<SubtitleEntry> entries;
    for (int i = 0; i < count; ++i) {
        const double start = i * 1.0;
        entries.push_back(timedEntry(start, start + length(random), random() % 3 == 0 ? 3 : 0));
    }
    return entries;
}

void expectSameSummary(const BlockSpanIndex::Summary& a, const BlockSpanIndex::Summary& b, std::size_t at) {
    EXPECT_EQ(a.lastEnd, b.lastEnd) << "at " << at;
    EXPECT_EQ(a.rows, b.rows) << "at " << at;
}

std::vector<SubtitleEntry> listOf(const DragEntries& live) {
    std::vector<SubtitleEntry> list;
    for (std::size_t i = 0; i < live.size(); ++i)
        list.push_back(live[i]);
    return list;
}

// What the lane draws equals what the whole live list makes from scratch.
void expectAsIfMadeWhole(const DragLookups& lookups, const DragEntries& dragged) {
    const auto live = listOf(dragged);
    const TimelineEntries whole{SharedEntries(live)};
    const BlockSpanIndex wholeSpans(whole, {});
    const auto& entries = lookups.entries();
    for (std::size_t i = 0; i < live.size(); ++i)
        ASSERT_EQ(&entries[i], &dragged[i]) << i;
    EXPECT_TRUE(entries.splitIDs() == whole.splitIDs())
        << entries.splitIDs().size() << " drawn in half rows, " << whole.splitIDs().size() << " made whole";
    EXPECT_EQ(entries.lastEnd(), whole.lastEnd());
    for (const auto& entry : live)
        for (const double t : {entry.timeStart, entry.timeEnd, entry.timeEnd + 0.25})
            ASSERT_EQ(entries.firstEndingAtOrAfter(t), whole.firstEndingAtOrAfter(t)) << t;
    const auto& spans = lookups.spans();
    ASSERT_EQ(spans.size(), wholeSpans.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
        ASSERT_EQ(spans.start(i), wholeSpans.start(i)) << i;
        expectSameSummary(spans.summary(i, i + 1), wholeSpans.summary(i, i + 1), i);
    }
    expectSameSummary(spans.summary(0, spans.size()), wholeSpans.summary(0, wholeSpans.size()), 0);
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
