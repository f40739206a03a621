/*
 * Drives the list's scroll driver against a fake surface, with a manual clock and scheduler in
 * place of real time. The fixture connects them: the surface reads the same entries vector the
 * tests change, and the tracker receives the subtitle that playback makes active. Movement that
 * takes time shows up only as run() steps the clock and runs the due work, while jumps, trackpad
 * pixels and hand moves are checked straight after the call.
 */
#include "Shotmark/list/ListScrollDriver.h"
#include "Shotmark/list/ListScrollSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Shotmark;

namespace {

// Rows of 100 points in a 500-point view; the surface keeps whole pixels, like a scroll bar.
class FakeSurface : public ListScrollSurface {
public:
    explicit FakeSurface(std::vector<SubtitleEntry>& entries) : entries_(entries) {}
    double offset() const override { return offset_; }
    // The clamp comes before the rounding, so a request past either end lands on that end. A
    // fraction is lost here: 33.4 reads back as 33, so small steps cannot be added up through
    // offset().
    void setOffset(double offset) override { offset_ = std::round(std::clamp(offset, 0.0, maximumOffset())); }
    double contentHeight() const override { return 100.0 * static_cast<double>(entries_.size()); }
    double viewportHeight() const override { return 500.0; }
    std::optional<double> offsetShowing(Platform::Uuid id, double anchor) const override {
        // The anchor is the same fraction of the row and of the view, and the two points are laid
        // over each other. Row 50 at anchor 0.5 gives 5000 + 50 - 250 = 4800, which is what
        // centred(50) returns.
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].id == id)
                return std::clamp(100.0 * i + 100.0 * anchor - 500.0 * anchor, 0.0, maximumOffset());
        return std::nullopt;
    }

private:
    // Held by reference, so a test that resizes the vector changes the content height at once.
    std::vector<SubtitleEntry>& entries_;
    double offset_ = 0.0;
};

class ListScrollDriverTest : public ::testing::Test {
protected:
    ListScrollDriverTest() {
        for (int i = 0; i < 100; ++i)
            entries.push_back(SubtitleEntry::blank(i + 1, i * 2.0, i * 2.0 + 1.5));
        driver.setSurface(&surface);
        driver.entriesDidChange(entries);
        driver.setActiveTracker(&tracker);
        // Past the end of the last subtitle, which runs from 198 to 199.5 s.
        driver.setDuration(1000);
    }
    // Offset that centres row i.
    static double centred(std::size_t i) { return 100.0 * static_cast<double>(i) - 200.0; }
    // Runs the due work after every hundredth of a second, so repeating work fires near its own
    // time instead of all at the end.
    void run(double seconds) {
        const double end = clock.now() + seconds;
        // Adding 0.01 many times drifts slightly; the tolerance stops that drift from causing one
        // step too many.
        while (clock.now() + 1e-9 < end) {
            clock.advance(0.01);
            scheduler.runDue();
        }
    }
    // The reference pairs a media time with the clock's present time, so media time moves on with
    // run(): from 40.2, run(0.15) reaches 40.35.
    void play(double from) {
        driver.setPlaybackReference(ListScrollDriver::PlaybackReference{from, clock.now()});
        driver.startPlaybackFollow();
    }

    // Members are built in this order: the surface needs the entries, the scheduler the clock, and
    // the driver both clock and scheduler.
    std::vector<SubtitleEntry> entries;
    FakeSurface surface{entries};
    Platform::ManualClock clock{100.0};
    Platform::ManualScheduler scheduler{clock};
    ListScrollDriver driver{clock, scheduler};
    ActiveEntryTracker tracker;
};

} // namespace

TEST_F(ListScrollDriverTest, FollowsPlaybackAndShowsTheNextSubtitleDuringAGap) {
    // Subtitle i runs from 2i to 2i + 1.5 s.
    play(40.2);
    EXPECT_TRUE(driver.isSmoothScrolling());
    run(0.15);
    EXPECT_EQ(tracker.id(), entries[20].id);
    run(1.0);
    EXPECT_NEAR(surface.offset(), centred(20), 30);
    // In the gap after subtitle 20: nothing active, the list already moving to subtitle 21.
    run(0.5);
    // Media time is 41.85: subtitle 20 ended at 41.5 and subtitle 21 starts at 42.
    EXPECT_FALSE(tracker.id());
    run(1.0);
    EXPECT_EQ(tracker.id(), entries[21].id);
    EXPECT_NEAR(surface.offset(), centred(21), 30);
    driver.stopPlaybackFollow();
    EXPECT_FALSE(driver.isInPlayback());
}

TEST_F(ListScrollDriverTest, UserScrollingPausesFollowForOneSecond) {
    play(10.0);
    run(2.0);
    driver.userScrollBegan();
    surface.setOffset(3000);
    run(3.0);
    // Playback went from 12 to 15 s, through subtitles 6 and 7, without moving the list.
    EXPECT_EQ(surface.offset(), 3000);
    driver.userScrollEnded();
    run(0.9);
    EXPECT_TRUE(driver.userIsScrolling());
    run(0.2);
    EXPECT_FALSE(driver.userIsScrolling());
    // Follow comes back at the next change of target.
    run(2.5);
    // Media time is now 18.6, inside subtitle 9, whose centred offset is 700.
    EXPECT_LT(surface.offset(), 3000);
}

TEST_F(ListScrollDriverTest, ATrackpadHoldsPlaybackFollowBackAsAScrollBarDragDoes) {
    play(10.0);
    run(2.0);
    const double before = surface.offset();
    driver.handleWheelPixels(-40);
    // A negative pixel delta raises the offset. No call ends this scroll; the pause runs out by
    // itself after a second.
    EXPECT_EQ(surface.offset(), before + 40);
    run(0.9);
    EXPECT_TRUE(driver.userIsScrolling());
    EXPECT_EQ(surface.offset(), before + 40);
    run(0.2);
    EXPECT_FALSE(driver.userIsScrolling());

    driver.stopPlaybackFollow();
    driver.handleWheelPixels(15);
    EXPECT_FALSE(driver.userIsScrolling()) << "outside playback it only moves the list";
    // The earlier +40 less 15. Media time had only reached 13.1, still in subtitle 6, so no new
    // target had moved the list in between.
    EXPECT_EQ(surface.offset(), before + 25);
}

TEST_F(ListScrollDriverTest, FollowOffClearsTheActiveMarkAndOneSubtitleNeverScrolls) {
    play(10.2);
    run(0.2);
    EXPECT_EQ(tracker.id(), entries[5].id);
    driver.setFollowEnabled(false);
    run(0.2);
    // At 10.6 s subtitle 5 is still running, so the mark went because follow was turned off, not
    // because of a gap.
    EXPECT_FALSE(tracker.id());
    driver.stopPlaybackFollow();

    entries.resize(1);
    driver.entriesDidChange(entries);
    driver.setFollowEnabled(true);
    surface.setOffset(0);
    play(0.5);
    run(0.5);
    EXPECT_EQ(tracker.id(), entries[0].id);
    EXPECT_EQ(surface.offset(), 0);
}

TEST_F(ListScrollDriverTest, SmoothScrollFollowsTheClockAndJumpsAreImmediate) {
    driver.scrollToEntry(entries[50].id, ListScrollDriver::centre, 0.21);
    run(1.0 / 30);
    const double afterOneFrame = surface.offset();
    EXPECT_GT(afterOneFrame, 0);
    EXPECT_LT(afterOneFrame, centred(50));
    run(3.0);
    EXPECT_EQ(surface.offset(), centred(50));
    EXPECT_FALSE(driver.isSmoothScrolling());

    driver.scrollToIndex(80);
    EXPECT_EQ(surface.offset(), centred(80));
    surface.setOffset(0);
    // The same index asked for twice moves the list once, even though the surface has been moved
    // away since.
    driver.scrollToIndex(80);
    EXPECT_EQ(surface.offset(), 0);
}

TEST_F(ListScrollDriverTest, WheelMomentumStaysInsideTheList) {
    surface.setOffset(200);
    driver.handleWheelDelta(0.3);
    run(0.5);
    EXPECT_EQ(driver.wheelVelocity(), 0);
    // A delta as small as 0.3 leaves neither movement nor velocity behind.
    EXPECT_EQ(surface.offset(), 200);

    for (int i = 0; i < 5; ++i)
        driver.handleWheelDelta(15);
    run(0.05);
    EXPECT_EQ(surface.offset(), 200);
    run(4.0);
    // Positive deltas scroll towards the top, and the momentum dies at offset 0 instead of pushing
    // on.
    EXPECT_EQ(surface.offset(), 0);
    EXPECT_EQ(driver.wheelVelocity(), 0);

    driver.handleWheelDelta(-40);
    run(0.2);
    driver.beginHandScroll(300);
    EXPECT_EQ(driver.wheelVelocity(), 0);
    const double held = surface.offset();
    driver.moveHandScroll(250);
    // The content follows the hand: moving from 300 up to 250 raises the offset by the same 50
    // points.
    EXPECT_EQ(surface.offset(), held + 50);
    driver.moveHandScroll(100000);
    EXPECT_EQ(surface.offset(), 0);
    driver.moveHandScroll(-100000);
    EXPECT_EQ(surface.offset(), surface.maximumOffset());
    driver.endHandScroll();
}

TEST_F(ListScrollDriverTest, ResizeLockHoldsTheOffsetAndIgnoresRequests) {
    surface.setOffset(1200);
    driver.beginResizeLock();
    driver.scrollToEntry(entries[80].id, ListScrollDriver::centre, 0.21);
    driver.scrollToIndex(90);
    surface.setOffset(1500);
    driver.applyResizeLock();
    EXPECT_EQ(surface.offset(), 1200);
    // The list got shorter: the view clamps its offset, the lock keeps it at the new end.
    entries.resize(15);
    // Writing the offset back makes the fake clamp it, as a view would: 15 rows are 1500 points in
    // a 500-point view, so 1200 no longer fits.
    surface.setOffset(surface.offset());
    driver.applyResizeLock();
    EXPECT_EQ(surface.offset(), surface.maximumOffset());
    driver.endResizeLock();
    run(1.0);
    // The two requests made under the lock were dropped, not kept for later.
    EXPECT_FALSE(driver.isSmoothScrolling());
}
