/*
 * Checks lookup tables that a test arrived at by its own route against ones built afresh from the
 * plain list, first the entries and then the spans.
 */
#include "SameLookups.h"

#include <gtest/gtest.h>

namespace TimelineTesting {

using namespace Shotmark;

namespace {

void expectSameSummary(const BlockSpanIndex::Summary& a, const BlockSpanIndex::Summary& b, std::size_t at) {
    EXPECT_EQ(a.lastEnd, b.lastEnd) << "at " << at;
    EXPECT_EQ(a.rows, b.rows) << "at " << at;
}

} // namespace

std::vector<std::size_t> splitPlaces(const TimelineEntries& entries) {
    std::vector<std::size_t> places;
    for (std::size_t place = 0; place < entries.size(); ++place)
        if (entries.isSplit(place)) places.push_back(place);
    return places;
}

void expectSameLookups(const TimelineEntries& entries, const BlockSpanIndex& spans,
                       const std::vector<SubtitleEntry>& list, const BlockSpanIndex::Levels& levels) {
    const TimelineEntries whole{SharedEntries(list)};
    const BlockSpanIndex wholeSpans(whole, levels);
    EXPECT_EQ(splitPlaces(entries), splitPlaces(whole));
    EXPECT_EQ(entries.lastEnd(), whole.lastEnd());
    // The probes fall on each start, exactly on each end, where "at or after" has to count the end
    // itself, and a quarter second past it.
    for (const auto& entry : list)
        for (const double t : {entry.timeStart, entry.timeEnd, entry.timeEnd + 0.25})
            ASSERT_EQ(entries.firstEndingAtOrAfter(t), whole.firstEndingAtOrAfter(t)) << t;
    // The loop indexes both tables by positions counted in `spans`, so the sizes must agree first;
    // a failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(spans.size(), wholeSpans.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
        ASSERT_EQ(spans.start(i), wholeSpans.start(i)) << i;
        expectSameSummary(spans.summary(i, i + 1), wholeSpans.summary(i, i + 1), i);
    }
    expectSameSummary(spans.summary(0, spans.size()), wholeSpans.summary(0, wholeSpans.size()), 0);
}

} // namespace TimelineTesting
