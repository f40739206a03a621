/*
 * Checks that timeline signposts reach an installed recorder in order, and that nothing is
 * recorded without one. An Interval reports its begin when it is built and its end when it leaves
 * its scope, both under one id, while an event reports a single mark. The recorder is shared by
 * the whole process, so the fixture installs it per test and takes it away afterwards.
 */
#include "Shotmark/timeline/TimelineSignposts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Shotmark::TimelineSignposts;

namespace {

struct Recorded {
    TimelineSignposts::Mark mark;
    std::string name;
    std::uint64_t id;
};

class TimelineSignpostsTest : public ::testing::Test {
protected:
    // The recorder captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { TimelineSignposts::setRecorder({}); }
    void record() {
        TimelineSignposts::setRecorder(
            [this](TimelineSignposts::Mark m, std::string_view n, std::uint64_t id) {
                // The name arrives as a view and is copied, so the record does not depend on how
                // long the text behind it lives.
                marks.push_back({m, std::string(n), id});
            });
    }
    std::vector<Recorded> marks;
};

} // namespace

TEST_F(TimelineSignpostsTest, OffRecordsNothing) {
    EXPECT_FALSE(TimelineSignposts::isRecording());
    {
        TimelineSignposts::Interval draw(TimelineSignposts::canvasDraw);
        TimelineSignposts::event(TimelineSignposts::tileBlit);
    }
    EXPECT_TRUE(marks.empty());
}

TEST_F(TimelineSignpostsTest, EventsNestInsideTheirIntervalAndEachBeginHasOneEnd) {
    record();
    {
        TimelineSignposts::Interval draw(TimelineSignposts::canvasDraw);
        TimelineSignposts::event(TimelineSignposts::tileBlit);
    }
    { TimelineSignposts::Interval update(TimelineSignposts::playheadUpdate); }
    // Begin, event and end of the first interval, then begin and end of the second. This is an
    // ASSERT because the lines below index into the list.
    ASSERT_EQ(marks.size(), 5u);
    EXPECT_EQ(marks[0].mark, TimelineSignposts::Mark::begin);
    EXPECT_EQ(marks[1].name, "TileBlit");
    EXPECT_EQ(marks[2].mark, TimelineSignposts::Mark::end);
    EXPECT_EQ(marks[2].id, marks[0].id);
    EXPECT_EQ(marks[3].name, "PlayheadUpdate");
    EXPECT_EQ(marks[4].id, marks[3].id);
    // A later interval gets an id of its own, so two intervals can be told apart.
    EXPECT_NE(marks[3].id, marks[0].id);
}
