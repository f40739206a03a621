/*
 * Builds the whole timeline view and several of its parts on their own, sends them wheel, mouse
 * and key events and checks the layout, the seeks and the drawn state that follow. The view gets
 * its state through setInputs(), so a test changes a copy of the inputs and hands it over again,
 * as the window would. Time comes from a manual clock that must be advanced by hand and, during
 * playback, together with the fixture's player time. Many checks look at the mark at 0.3 of the
 * lane's width, where the view keeps the playhead. Some tests also save a picture of the view.
 */
#include "SampleLane.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/services/TooltipManager.h"
#include "Shotmark/timeline/EntryTallies.h"
#include "Shotmark/timeline/OverviewLoupe.h"
#include "Shotmark/timeline/OverviewLoupeGeometry.h"
#include "Shotmark/timeline/OverviewLoupeHost.h"
#include "Shotmark/timeline/TimelineContainerView.h"
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineOverview.h"
#include "Shotmark/timeline/TimelineScrollBar.h"
#include "Shotmark/timeline/TimelineStatusBar.h"
#include "Shotmark/timeline/TimelineToolbar.h"
#include "Shotmark/timeline/TimelineZoomGroup.h"
#include "Shotmark/timeline/ZoomSlider.h"

#include "Platform/Clock.h"
#include "tests/support/AllocationTally.h"
#include "tests/support/TempDir.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Shotmark;
using namespace TimelineTesting;

namespace {

constexpr int viewWidth = 1000;

SubtitleEntry subtitle(double start, double end) {
    SubtitleEntry entry;
    entry.timeStart = start;
    entry.timeEnd = end;
    entry.lines = {"Bonjour"};
    return entry;
}

// Holds all that the view refers to. The view is declared last and so is destroyed first, before
// the drag state and the clock it was given. The shared clock is set back to null because this one
// ends with the test.
struct Timeline : ::testing::Test {
    Timeline() { Platform::Clock::setShared(&clock); }
    ~Timeline() override { Platform::Clock::setShared(nullptr); }

    // The profile is passed as a pointer to the sample's own, so the sample must outlive the view.
    // The current time of 30 matches playerTime, so playback starts without a jump.
    TimelineInputs sampleInputs() {
        TimelineInputs inputs;
        inputs.data = sample.data;
        inputs.profile = &sample.profile;
        inputs.selectedIDs = sample.selection.ids();
        inputs.samples = sample.samples;
        inputs.duration = sample.duration - 3;
        inputs.videoDuration = inputs.duration;
        inputs.currentTime = 30;
        inputs.loopRegion = FramewrightCore::LoopRegion{12.0, 16.5};
        inputs.loopEnabled = true;
        return inputs;
    }

    // Replaces the view of an earlier call, so a reference returned before is no longer valid. The
    // player's functions read the fixture's fields each time they are called, which lets a test
    // move playerTime under a running view.
    TimelineContainerView& show(TimelineInputs inputs) {
        view = std::make_unique<TimelineContainerView>(
            TimelinePlaybackFollow::Player{[this] { return hasMedia; }, [this] { return running; },
                                           [this] { return playerTime; }, [] { return false; }},
            TimelineCallbacks{.onSeek = [this](double t) { seeks.push_back(t); },
                              .onZoomChanged = [this](double z) { zooms.push_back(z); },
                              .onSyncCurrentTime = {},
                              .lane = {},
                              .toolbar = {},
                              .onSectionsChanged = {}},
            dragState, nullptr, clock);
        // The inputs come before the size and the showing, so the view already has its duration
        // and playhead when it first appears.
        view->setInputs(std::move(inputs));
        view->resize(viewWidth, 220);
        view->show();
        return *view;
    }

    // Sends a wheel event with an angle and no pixel distance, as from a notched wheel. 120 is one
    // notch in Qt's units.
    void wheel(QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWheelEvent event(QPointF(400, 100), QPointF(400, 100), QPoint(), angle, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.get(), &event);
    }

    // Checks only that the picture could be written. It is not compared with another one, so a
    // change in the drawing doesn't fail here.
    void save(const char* name) {
        const QImage image = view->grab().toImage();
        ASSERT_TRUE(image.save(QString::fromStdString((TestSupport::testOutputDir() / name).string())));
    }

    SampleLane sample{300};
    TimelineDragState dragState;
    // Stands still at 100 until advance() is called, so the results don't depend on how fast the
    // test runs.
    Platform::ManualClock clock{100};
    bool hasMedia = true;
    bool running = true;
    double playerTime = 30;
    std::vector<double> seeks;
    std::vector<double> zooms;
    std::unique_ptr<TimelineContainerView> view;
};

double laneWidth(TimelineContainerView& view) {
    return view.layout().viewWidth();
}

} // namespace

TEST_F(Timeline, TimelineDurationRunsPastTheLatestEnd) {
    const TimelineEntries none(std::vector<SubtitleEntry>{});
    // Two seconds are added to the latest end, and with no subtitles that end counts as 0. The
    // result is the longer of this and the media: 60 against 2 gives 60, and 30 against 50 + 2
    // gives 52.
    EXPECT_DOUBLE_EQ(TimelineContainerView::timelineDuration(0, none), 2);
    EXPECT_DOUBLE_EQ(TimelineContainerView::timelineDuration(60, none), 60);
    // The long second subtitle ends after the last one starts and ends.
    const TimelineEntries overlapping(std::vector<SubtitleEntry>{subtitle(1, 50), subtitle(10, 12)});
    EXPECT_DOUBLE_EQ(TimelineContainerView::timelineDuration(30, overlapping), 52);
}

// The lane takes the window's selection as it is: selecting every subtitle allocates about as much
// as selecting one.
TEST_F(Timeline, SelectingEverySubtitleHandsTheLaneTheSharedSelection) {
    show(sampleInputs());
    const auto& entries = sample.data.entries();
    std::vector<Platform::Uuid> ids;
    for (std::size_t place = 0; place < entries.size(); ++place)
        ids.push_back(entries[place].id);
    // The tally starts after the inputs are built and moved into place, so it counts setInputs()
    // alone and not the making of the selection.
    const auto allocationsToSelect = [this](SubtitleSelection selection) {
        auto inputs = sampleInputs();
        inputs.selectedIDs = std::move(selection);
        Shotmark::Testing::AllocationTally tally;
        view->setInputs(std::move(inputs));
        return tally.allocations();
    };
    const std::size_t one = allocationsToSelect(SubtitleSelection{ids[1]});
    const std::size_t every = allocationsToSelect(SubtitleSelection(ids));
    // A copy of the ids one by one would cost about an allocation for each of them. The limit
    // allows a tenth of that above the cost of selecting one.
    EXPECT_LT(every, one + ids.size() / 10) << one;
}

// A keystroke in one subtitle among 20,000 reaches the timeline as what it changed: its words and
// speaker counted again and its text images checked, not the list walked or indexed anew.
TEST_F(Timeline, AnEditOfOneSubtitleAmongManyCostsWhatItChanged) {
    SubtitleProject project;
    std::vector<SubtitleEntry> entries;
    for (int i = 0; i < 20000; ++i) {
        auto entry = subtitle(i * 3.0, i * 3.0 + 2.0);
        entry.lines = {"Réplique numéro " + std::to_string(i + 1)};
        entry.speaker = i % 2 == 0 ? "Anne" : "Marc";
        entries.push_back(std::move(entry));
    }
    project.setEntries(std::move(entries));
    auto inputs = sampleInputs();
    inputs.data = TimelineSnapshot().withEntries(project.sharedEntries());
    auto& timeline = show(inputs);
    (void)timeline.grab();
    // Row 10000 is even and starts as "Anne". The first edit brings in a speaker the list didn't
    // have, the second takes the only "Zoé" away again, so the tallies have to gain a name and
    // lose it.
    for (const char* speaker : {"Zoé", "Anne"}) {
        project.modifyEntry(10000, [speaker](SubtitleEntry& entry) {
            entry.setLine1("Trois mots ici");
            entry.speaker = speaker;
        });
        // Made from the previous snapshot and before the tally starts, so only the timeline's own
        // work is counted.
        inputs.data = inputs.data.withEntries(project.sharedEntries());
        Shotmark::Testing::AllocationTally tally;
        timeline.setInputs(inputs);
        EXPECT_LT(tally.allocations(), 2000u) << speaker;
    }
    // Counts the whole list afresh. The tallies kept up to date edit by edit must give the same
    // speakers.
    EntryTallies whole;
    whole.follow(SharedEntries(project.entries()));
    EXPECT_EQ(timeline.toolbar().state().speakers, whole.speakers());
}

TEST_F(Timeline, AppearsAtATwentySecondSpanOrTheInitialZoom) {
    auto& timeline = show(sampleInputs());
    // Width divided by pixels per second is the span on screen in seconds.
    EXPECT_NEAR(laneWidth(timeline) / timeline.layout().pixelsPerSecond(), 20, 0.5);
    EXPECT_NEAR(timeline.layout().time(0.3 * laneWidth(timeline)), 30, 0.05);

    TimelineInputs thirty;
    thirty.duration = 30;
    thirty.initialZoomLevel = 5;
    auto& zoomed = show(thirty);
    // The largest zoom leaves 8 seconds on screen: 30 / 8 = 3.75, less than the 5 asked for. With
    // a duration of 31 the limit rises to 3.875 and the view follows it, so the wish for 5 is
    // limited anew.
    EXPECT_DOUBLE_EQ(zoomed.layout().zoomLevel(), 30 / 8.0) << "clamped to the largest zoom on appearance";
    thirty.duration = 31;
    zoomed.setInputs(thirty);
    EXPECT_DOUBLE_EQ(zoomed.layout().zoomLevel(), 31 / 8.0) << "and again when the duration changes";
}

// A paste that makes the timeline a thousand times longer leaves the view within its widest span, at
// the playhead, where the next zoom starts from.
TEST_F(Timeline, SubtitlesRunningAThousandfoldLongerKeepTheViewInRangeAtThePlayhead) {
    auto inputs = sampleInputs();
    auto& timeline = show(inputs);
    auto& layout = timeline.layout();
    // The time at the mark before the paste. It must still be there afterwards and after the zoom.
    const double anchored = layout.time(0.3 * laneWidth(timeline));
    auto entries = inputs.data.entries().list();
    entries.push_back(subtitle(1000 * sample.duration, 1000 * sample.duration + 2));
    inputs.data = inputs.data.withEntries(entries);
    timeline.setInputs(inputs);
    // Keeping the zoom level would stretch the span a thousandfold along with the duration. The
    // small term only allows for rounding.
    EXPECT_LE(laneWidth(timeline) / layout.pixelsPerSecond(), TimelineLayoutState::widestSpan + 1e-9);
    EXPECT_NEAR(layout.time(0.3 * laneWidth(timeline)), anchored, 1e-6);
    layout.setZoom(0.87, 0.3 * laneWidth(timeline));
    EXPECT_NEAR(layout.time(0.3 * laneWidth(timeline)), anchored, 1e-6) << "a zoom-out stays at the playhead";
}

TEST_F(Timeline, AddingASubtitleAfterTheMediaStretchesTheCanvasWithoutZooming) {
    auto inputs = sampleInputs();
    auto& timeline = show(inputs);
    const double zoom = timeline.layout().zoomLevel();
    auto entries = inputs.data.entries().list();
    entries.push_back(subtitle(sample.duration + 10, sample.duration + 12));
    inputs.data = inputs.data.withEntries(entries);
    timeline.setInputs(inputs);
    // The new subtitle ends at sample.duration + 12, and the two seconds after the latest end make
    // 14. What stays the same is the zoom level, so the seconds on screen grow with the duration.
    EXPECT_DOUBLE_EQ(timeline.layout().duration(), sample.duration + 14);
    EXPECT_DOUBLE_EQ(timeline.layout().zoomLevel(), zoom);
}

TEST_F(Timeline, WheelScrollsZoomsAndMovesTheGain) {
    auto& timeline = show(sampleInputs());
    auto& layout = timeline.layout();
    const double offset = layout.scrollOffset();
    wheel(QPoint(0, 120));
    // One notch up moves the lane 40 pixels towards the start, one notch down moves it back.
    EXPECT_DOUBLE_EQ(layout.scrollOffset(), offset - 40);
    wheel(QPoint(0, -120));
    EXPECT_DOUBLE_EQ(layout.scrollOffset(), offset);

    // Showing the view may have reported a zoom already. Clearing the list makes the count below
    // that of the wheel alone.
    zooms.clear();
    const double zoom = layout.zoomLevel();
    const double atMark = layout.time(0.3 * laneWidth(timeline));
    // With Ctrl a notch down zooms in by a factor of 1.15, and the time at the mark stays where it
    // is. The change is reported once.
    wheel(QPoint(0, -120), Qt::ControlModifier);
    EXPECT_NEAR(layout.zoomLevel(), zoom * 1.15, 1e-9);
    EXPECT_NEAR(layout.time(0.3 * laneWidth(timeline)), atMark, 1e-6);
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_NEAR(zooms[0], zoom * 1.15, 1e-9);

    wheel(QPoint(0, 120), Qt::AltModifier);
    EXPECT_NEAR(timeline.waveformGain(), 2.05, 1e-9);
    // Qt can report a wheel turned with Alt as horizontal movement, so the gain must follow either
    // axis. This notch lowers it by 0.2, from 2.05 to 1.85.
    wheel(QPoint(120, 0), Qt::AltModifier) /* a platform that turned it horizontal */;
    EXPECT_NEAR(timeline.waveformGain(), 1.85, 1e-9);
}

TEST_F(Timeline, AClickInTheRulerSeeksAndAScrollRequestJumps) {
    auto inputs = sampleInputs();
    auto& timeline = show(inputs);
    auto* lane = timeline.findChild<QWidget*>(QStringLiteral("timelineLane"));
    ASSERT_NE(lane, nullptr);
    // Read before the click, because a seek may move the lane and with it the time at x = 200.
    const double expected = timeline.layout().time(200);
    QTest::mouseClick(lane, Qt::LeftButton, {}, QPoint(200, 10));
    ASSERT_EQ(seeks.size(), 1u);
    EXPECT_NEAR(seeks[0], expected, 1e-9);

    // The requested time alone does nothing. The jump comes when the token changes, so the same
    // time can be requested twice.
    inputs.scrollRequestTime = 80;
    timeline.setInputs(inputs);
    EXPECT_NEAR(timeline.layout().time(0.3 * laneWidth(timeline)), 30, 0.05) << "no new token, no jump";
    inputs.scrollRequestToken = 1;
    timeline.setInputs(inputs);
    EXPECT_NEAR(timeline.layout().time(0.3 * laneWidth(timeline)), 80, 1e-6);
}

TEST_F(Timeline, PlayheadGlidesOnTheClockAndStaysAtTheMarkWhileFollowing) {
    auto inputs = sampleInputs();
    auto& timeline = show(inputs);
    const double startX = timeline.playheadX();
    EXPECT_NEAR(startX, 0.3 * laneWidth(timeline), 0.5);

    inputs.isPlaying = true;
    inputs.playbackStartMarker = 30;
    timeline.setInputs(inputs);
    EXPECT_TRUE(timeline.isClockRunning());
    // The clock and the player go forward by the same step, as in steady playback. Moving only one
    // of them would look like a player running ahead or behind.
    for (int frame = 0; frame < 4; ++frame) {
        clock.advance(1.0 / 60);
        playerTime += 1.0 / 60;
        timeline.tick();
    }
    ASSERT_TRUE(timeline.playbackRef().ref);
    EXPECT_FALSE(timeline.playbackRef().interpolatedTime(clock.now(), std::nullopt, false, 0) > 60.0);
    // With this offset the time 30 is at the mark. It is what the override is measured against
    // below.
    const double layoutOffset = timeline.layout().scrollOffset();
    // Three seconds on the clock without a player report: the lane scrolls, the playhead stays.
    for (int frame = 0; frame < 180; ++frame) {
        clock.advance(1.0 / 60);
        playerTime += 1.0 / 60;
        timeline.tick();
    }
    ASSERT_TRUE(timeline.scrollOffsetOverride());
    EXPECT_NEAR(timeline.playheadX(), 0.3 * laneWidth(timeline), 1e-6);
    // The override has moved on by all the time played since 30, the first four frames included:
    // 184 / 60 = 3.07 s times the pixels per second.
    EXPECT_NEAR(*timeline.scrollOffsetOverride() - layoutOffset,
                (playerTime - 30) * timeline.layout().pixelsPerSecond(), 1e-6);
    // Following playback doesn't touch the layout. The scrolling exists only in the override until
    // playback stops.
    EXPECT_DOUBLE_EQ(timeline.layout().scrollOffset(), layoutOffset);
    save("timeline-playing.png");

    inputs.isPlaying = false;
    inputs.currentTime = playerTime;
    timeline.setInputs(inputs);
    EXPECT_FALSE(timeline.isClockRunning());
    EXPECT_FALSE(timeline.scrollOffsetOverride());
    // On stopping, the override goes away and the layout takes over its place, so the last time
    // drawn stays at the mark and the lane doesn't jump back.
    EXPECT_NEAR(timeline.layout().time(0.3 * laneWidth(timeline)), timeline.playbackRef().lastRenderedTime,
                1e-6);
}

TEST_F(Timeline, PausedPicture) {
    show(sampleInputs());
    save("timeline-paused.png");
}

TEST(TimelineStatusBar, Readouts) {
    TimelineLayoutState layout;
    layout.setDuration(100);
    layout.setViewWidth(1000);
    layout.setZoomLevel(5);
    PlaybackRef ref;
    // The time 11.4 at clock 0. With now = 1 the playhead is at 12.4: inside the loop from 10 to
    // 12 it wraps to 10.4, shown as 10:10 because 0.4 × 25 is 10 frames, and without looping it
    // stays 12:10.
    ref.ref = PlaybackRef::Anchor{11.4, 0, 0};
    struct Case {
        const char* name;
        TimelineStatusBar::State state;
        double now;
        const char* timecode;
        const char* subtitles;
        const char* frameRate;
    };
    const Case cases[] = {
        {"stopped shows the current time",
         {.currentTime = 3, .duration = 60, .fps = 25, .entryCount = 12},
         5,
         "00:00:03:00",
         "12 st",
         "25 fps"},
        {"a selection",
         {.currentTime = 3, .duration = 60, .fps = 23.976, .entryCount = 12, .selectedCount = 2},
         5,
         "00:00:03:00",
         "12 st (2 sél.)",
         "23.98 fps"},
        {"playing wraps inside the loop",
         {.currentTime = 3,
          .duration = 60,
          .fps = 25,
          .isPlaying = true,
          .loopRegion = FramewrightCore::LoopRegion{10, 12},
          .isLooping = true},
         1,
         "00:00:10:10",
         "0 st",
         "25 fps"},
        {"playing without looping runs on",
         {.currentTime = 3,
          .duration = 60,
          .fps = 25,
          .isPlaying = true,
          .loopRegion = FramewrightCore::LoopRegion{10, 12}},
         1,
         "00:00:12:10",
         "0 st",
         "25 fps"},
        {"no frame rate", {.currentTime = 0, .duration = 60, .fps = 0}, 0, nullptr, "0 st", "0 fps"},
    };
    for (const auto& c : cases) {
        const auto readout = TimelineStatusBar::readout(c.state, layout, ref, c.now);
        // A null timecode means that the case leaves it unchecked, as with a frame rate of 0.
        if (c.timecode) {
            EXPECT_EQ(readout.timecode.toStdString(), c.timecode) << c.name;
        }
        EXPECT_EQ(readout.subtitles.toStdString(), c.subtitles) << c.name;
        EXPECT_EQ(readout.frameRate.toStdString(), c.frameRate) << c.name;
        // The same in all cases, as it depends on the layout alone: 100 seconds at zoom 5 show 20.
        EXPECT_EQ(readout.visibleSpan.toStdString(), "20.0s visible") << c.name;
    }
}

TEST(TimelineScrollBar, ThumbFollowsThePlayheadWhilePlayingAndADragScrolls) {
    Platform::ManualClock clock(10);
    // Set back to null at the end of the test. This clock is a local variable and must not stay
    // shared after it.
    Platform::Clock::setShared(&clock);
    TimelineLayoutState layout;
    layout.setDuration(100);
    layout.setViewWidth(1000);
    layout.setZoomLevel(10);
    PlaybackRef ref;
    // The time 50 at clock 10. The canvas is 1000 × 10 = 10000 pixels for 100 seconds, so a second
    // is 100 pixels.
    ref.ref = PlaybackRef::Anchor{50, 10, 0};
    TimelineScrollBar bar(layout, ref);
    bar.resize(502, TimelineScrollBar::barHeight);
    EXPECT_DOUBLE_EQ(bar.drawnOffset(12), 0) << "stopped: the layout's offset";
    bar.setPlayback({.isPlaying = true});
    // Two seconds on, the playhead is at 52 s or 5200 pixels, and the thumb shows the offset that
    // puts it 300 pixels into the view. The layout's own offset is still 0.
    EXPECT_DOUBLE_EQ(bar.drawnOffset(12), 5200 - 300);

    bar.setPlayback({});
    const auto geometry = bar.geometryAt(10);
    // The middle of the thumb, so that the press takes hold of it and the move of 100 pixels is a
    // drag, not a click on the track.
    const int centre = static_cast<int>(TimelineScrollBar::inset + geometry.thumbX + geometry.thumbWidth / 2);
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(centre, 5));
    QTest::mouseMove(&bar, QPoint(centre + 100, 5));
    EXPECT_NEAR(layout.scrollOffset(), geometry.dragOffset(centre + 100 - TimelineScrollBar::inset), 1e-9);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(centre + 100, 5));
    // A click glides the offset there in 0.15 s, easing out, on the clock's time.
    const double from = layout.scrollOffset();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(500, 5));
    EXPECT_DOUBLE_EQ(layout.scrollOffset(), from) << "nothing moves before time passes";
    clock.advance(0.075);
    bar.stepGlide();
    // Easing out by the square: 1 - (1 - 0.5)² = 0.75. The target 9000 is the largest offset, the
    // canvas of 10000 less the view of 1000.
    EXPECT_NEAR(layout.scrollOffset(), from + 0.75 * (9000 - from), 1e-6) << "three quarters at half time";
    clock.advance(0.075);
    bar.stepGlide();
    EXPECT_DOUBLE_EQ(layout.scrollOffset(), 9000) << "a click at the right end";
    EXPECT_FALSE(bar.isGliding());
    // A press during a glide stops it where it is.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(1, 5));
    clock.advance(0.05);
    bar.stepGlide();
    const double stopped = layout.scrollOffset();
    // Pressed a third of the way through the glide. Time passing afterwards must not move the
    // offset any more.
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(250, 5));
    clock.advance(0.2);
    bar.stepGlide();
    EXPECT_DOUBLE_EQ(layout.scrollOffset(), stopped);
    Platform::Clock::setShared(nullptr);
}

TEST(ZoomSlider, PointerSetsTheValueInsideTheRange) {
    std::vector<double> values;
    ZoomSlider slider(1, 3, [&](double v) { values.push_back(v); });
    slider.resize(90, 20);
    // The left edge of the widget lies before the track and gives the lower end, 1. The move to
    // 200, far past the width of 90, gives the upper end in the same way.
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(0, 10));
    EXPECT_DOUBLE_EQ(slider.value(), 1);
    EXPECT_TRUE(slider.isDragging());
    QTest::mouseMove(&slider, QPoint(200, 10));
    EXPECT_DOUBLE_EQ(slider.value(), 3) << "pinned at the upper end";
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_FALSE(slider.isDragging());
    // A value set by code is not held to the range as the pointer's is. The slider keeps the 5 and
    // draws the thumb past the end.
    slider.setValue(5);
    EXPECT_GT(slider.thumbCentre(), 90 - ZoomSlider::trackInset) << "drawn outside the track";

    ZoomSlider narrow(1, 3, [&](double v) { values.push_back(v); });
    narrow.resize(10, 20);
    narrow.setValue(2);
    // Dropped so that the list shows only what the press reports. At a width of 10 the press
    // changes nothing and reports nothing.
    values.clear();
    QTest::mousePress(&narrow, Qt::LeftButton, {}, QPoint(9, 10));
    EXPECT_DOUBLE_EQ(narrow.value(), 2);
    EXPECT_TRUE(values.empty());
}

TEST(TimelineZoomGroup, ReadoutRangeAndButtons) {
    // One decimal for a short span, whole seconds for a longer one, then minutes and hours. 3599 s
    // rounds to 60 minutes and still reads "60m", as hours begin at 3600. 142440 s is 39 h and
    // 2040 s, which is 34 minutes.
    EXPECT_EQ(TimelineZoomGroup::spanText(1.24).toStdString(), "1.2s");
    EXPECT_EQ(TimelineZoomGroup::spanText(20.4).toStdString(), "20s");
    EXPECT_EQ(TimelineZoomGroup::spanText(130).toStdString(), "2m");
    EXPECT_EQ(TimelineZoomGroup::spanText(3599).toStdString(), "60m");
    EXPECT_EQ(TimelineZoomGroup::spanText(3600).toStdString(), "1h00m");
    // A list of 148,722 subtitles shown whole.
    EXPECT_EQ(TimelineZoomGroup::spanText(142440).toStdString(), "39h34m");
    EXPECT_TRUE(SymbolRegistry::missing(TimelineZoomGroup::symbolNames()).isEmpty());

    TimelineLayoutState layout;
    layout.setDuration(120);
    layout.setViewWidth(1000);
    const auto [lower, upper] = TimelineZoomGroup::sliderRange(layout);
    // The slider runs over the logarithm of the zoom, so equal movements change the zoom by equal
    // factors. The upper end is 120 / 8 = 15, eight seconds on screen.
    EXPECT_DOUBLE_EQ(lower, std::log(2.0));
    EXPECT_DOUBLE_EQ(upper, std::log(15.0));

    TimelineZoomGroup group(layout);
    layout.setZoomLevel(2);
    // Puts 60 at the mark, which is x = 300 in a view of 1000. The button must zoom around this
    // point, and 120 / 3 then gives the 40 seconds of the label.
    layout.scrollToTime(60);
    group.findChild<QToolButton*>(QStringLiteral("timelineZoomIn"))->click();
    EXPECT_DOUBLE_EQ(layout.zoomLevel(), 3);
    EXPECT_NEAR(layout.time(300), 60, 1e-9);
    EXPECT_EQ(group.findChild<QLabel*>(QStringLiteral("timelineZoomSpan"))->text().toStdString(), "40s");
    // The hover texts carry the zoom actions' rebindable shortcuts.
    EXPECT_EQ(group.findChild<QToolButton*>(QStringLiteral("timelineZoomIn"))
                  ->property(TooltipManager::actionProperty)
                  .toString(),
              "timeline.zoomIn");
}

TEST_F(Timeline, AClickInTheOverviewSeeksAndCentresTheLane) {
    auto& timeline = show(sampleInputs());
    auto* overview = timeline.findChild<TimelineOverview*>(QStringLiteral("timelineOverview"));
    ASSERT_NE(overview, nullptr);
    const auto& layout = timeline.layout();
    QTest::mouseClick(overview, Qt::LeftButton, {}, QPoint(0, 10));
    ASSERT_EQ(seeks.size(), 1u);
    EXPECT_DOUBLE_EQ(seeks[0], 0);
    // Centring on the time 0 would need a negative offset, so the lane stops at its start.
    EXPECT_DOUBLE_EQ(layout.scrollOffset(), 0);
    QTest::mouseClick(overview, Qt::LeftButton, {}, QPoint(viewWidth / 2, 10));
    const double duration = layout.duration();
    EXPECT_NEAR(seeks.back(), duration / 2, 1e-9);
    EXPECT_NEAR(layout.time(layout.viewWidth() / 2), duration / 2, 1e-6);
    const QRectF viewport = overview->viewportRect(viewWidth);
    // The frame covers 1 / zoom of the strip but never less than 28 pixels: at zoom 50 it would be
    // 20 wide and is drawn as 28.
    EXPECT_NEAR(viewport.width(), std::max(viewWidth / layout.zoomLevel(), 28.0), 1e-9);
    EXPECT_NEAR(viewport.center().x(), viewWidth / 2, 1.0);
}

// New levels or a moved cut must never leave old tiles on screen, even when as many replace them.
TEST_F(Timeline, TilesAreDroppedForNewLevelsOrMovedCutsOfTheSameCount) {
    auto inputs = sampleInputs();
    inputs.isPlaying = true;
    auto& timeline = show(inputs);
    // Playback starting renders the tiles of the view.
    const auto refill = [&] {
        // Stopping first makes the second call a new start of playback, which is what fills the
        // cache. The assertion in here leaves only the lambda, not the test.
        inputs.isPlaying = false;
        timeline.setInputs(inputs);
        inputs.isPlaying = true;
        timeline.setInputs(inputs);
        ASSERT_GT(timeline.stripCache().tileCount(), 0u);
    };
    refill();
    // The revision is the only thing that changes here. It tells the view that the levels are new.
    ++inputs.samplesRevision;
    timeline.setInputs(inputs);
    EXPECT_EQ(timeline.stripCache().tileCount(), 0u);
    refill();
    auto cuts = inputs.data.cutPoints();
    ASSERT_FALSE(cuts.empty());
    // Moved and not added, so the number of cuts stays the same and a comparison of counts would
    // miss it.
    cuts.front() += 0.5;
    inputs.data = inputs.data.withCutPoints(cuts);
    timeline.setInputs(inputs);
    EXPECT_EQ(timeline.stripCache().tileCount(), 0u);
    refill();
    // The time moving on keeps them.
    inputs.currentTime += 1;
    // Without this case a view that dropped its tiles at each setInputs() would pass as well.
    timeline.setInputs(inputs);
    EXPECT_GT(timeline.stripCache().tileCount(), 0u);
}

TEST(OverviewLoupeGeometry, WindowAroundThePointerAndPanelOverTheStrip) {
    namespace Geometry = OverviewLoupeGeometry;
    struct Case {
        double duration;
        double loupeTime;
        double start;
        double span;
    };
    // The window is 30 seconds wide with the pointer's time in the middle, and is pushed back
    // inside the media: 100 gives 85, 10 gives 0 instead of -5, and 7200 gives 7170. Media of 12
    // seconds is shown whole wherever the pointer is.
    const std::vector<Case> cases{
        {12, 3, 0, 12}, {12, 11, 0, 12}, {7200, 10, 0, 30}, {7200, 7200, 7170, 30}, {7200, 100, 85, 30}};
    for (const auto& each : cases) {
        const auto window = Geometry::window(each.duration, each.loupeTime);
        EXPECT_DOUBLE_EQ(window.start, each.start) << each.duration << " at " << each.loupeTime;
        EXPECT_DOUBLE_EQ(window.span, each.span);
        EXPECT_DOUBLE_EQ(window.end, each.start + each.span);
    }
    // 300 of 1200 pixels is a quarter of 60 seconds. An x past the strip gives the end.
    EXPECT_DOUBLE_EQ(Geometry::loupeTime(60, 300, 1200), 15);
    EXPECT_DOUBLE_EQ(Geometry::loupeTime(60, 1300, 1200), 60);
    // The panel is 420 wide and centred on the pointer, so 100 - 210 would be outside and becomes
    // 0, and 1150 - 210 = 940 is held at 780.
    EXPECT_DOUBLE_EQ(Geometry::panelLeft(100, 1200), 0) << "kept at the strip's left edge";
    EXPECT_DOUBLE_EQ(Geometry::panelLeft(1150, 1200), 1200 - 420) << "and at its right edge";
    EXPECT_DOUBLE_EQ(Geometry::panelLeft(600, 1200), 600 - 210);
    EXPECT_DOUBLE_EQ(Geometry::panelLeft(250, 300), 0) << "a narrow strip: from its left edge";
}

TEST_F(Timeline, CtrlOverTheOverviewShowsTheLoupeInsideTheWindow) {
    auto& timeline = show(sampleInputs());
    timeline.resize(viewWidth, 400);
    auto* overview = timeline.findChild<TimelineOverview*>(QStringLiteral("timelineOverview"));
    ASSERT_NE(overview, nullptr);
    auto& host = overview->loupe();
    // Sends the move straight to the overview with the given keys, so the real state of the
    // keyboard and pointer doesn't matter.
    const auto move = [&](double x, Qt::KeyboardModifiers keys) {
        QMouseEvent event(QEvent::MouseMove, QPointF(x, 10), overview->mapToGlobal(QPointF(x, 10)),
                          Qt::NoButton, Qt::NoButton, keys);
        QApplication::sendEvent(overview, &event);
    };
    // Goes to the timeline and not to the overview, so the loupe must also react to keys that
    // arrive there. A release of Ctrl carries no modifier any more.
    const auto key = [&](QEvent::Type type) {
        QKeyEvent event(type, Qt::Key_Control,
                        type == QEvent::KeyPress ? Qt::ControlModifier : Qt::NoModifier);
        QApplication::sendEvent(&timeline, &event);
    };
    move(100, Qt::NoModifier);
    EXPECT_FALSE(host.isShown()) << "not without Ctrl";
    move(100, Qt::ControlModifier);
    ASSERT_TRUE(host.isShown());
    auto* loupe = host.loupe();
    EXPECT_EQ(loupe->parentWidget(), overview->window()) << "an overlay inside the window";
    // The loupe lies over the strip. If it took mouse events, it would cut the overview off from
    // the moves that place it.
    EXPECT_TRUE(loupe->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(loupe->x(), 0) << "kept over the strip";
    const double duration = timeline.layout().duration();
    EXPECT_NEAR(loupe->loupeTime(), duration * 100 / overview->width(), 1e-9);

    key(QEvent::KeyRelease);
    EXPECT_FALSE(host.isShown());
    // Shows nothing by itself, but the place is remembered: the key press that follows has no
    // position, and the loupe opens at 600.
    move(600, Qt::NoModifier);
    key(QEvent::KeyPress);
    ASSERT_TRUE(host.isShown()) << "Ctrl pressed over a resting pointer";
    // Away from the edges the panel is centred, half of its 420 pixels to the left of the pointer.
    EXPECT_EQ(loupe->x(), overview->mapTo(overview->window(), QPoint(600, 0)).x() - 210);
    EXPECT_NEAR(loupe->loupeTime(), duration * 600 / overview->width(), 1e-9);
    save("timeline-loupe.png");

    // Leaving the strip hides the loupe even though Ctrl was not released.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(overview, &leave);
    EXPECT_FALSE(host.isShown());
}
