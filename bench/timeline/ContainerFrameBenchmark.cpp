// The whole timeline of a 10,000-subtitle project, offscreen: one frame of the clock while following
// playback (follow step, tile prefetch and the lane drawn from tiles with its playhead), one redraw
// of the paused lane after a scroll, and the window's report of a new time.

#include "SampleLane.h"

#include "Shotmark/timeline/CombinedTimelineLane.h"
#include "Shotmark/timeline/TimelineContainerView.h"
#include "Shotmark/timeline/TimelineDragState.h"

#include "Platform/Clock.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace Shotmark;
using TimelineTesting::SampleLane;

constexpr int subtitleCount = 10000;
constexpr int viewWidth = 1600;
constexpr int viewHeight = 260;
constexpr double frame = 1.0 / 60;

// Built at the first call and then shared by the benchmarks, which reach it before their timed
// loops, so making the subtitles is not counted.
const SampleLane& project() {
    static const SampleLane sample(subtitleCount);
    return sample;
}

// A timeline in the middle of the programme with a player whose clock the benchmark moves.
struct Timeline {
    // The view is first given paused inputs, sized, shown and left to handle its events; only then
    // is it told whether playback runs. The image comes last because it takes its size from the
    // lane as laid out.
    explicit Timeline(bool playing) {
        Platform::Clock::setShared(&clock);
        const auto& sample = project();
        playerTime = sample.duration / 2;
        // The time callback reads playerTime through this object, so a Timeline has to stay where
        // it was built.
        view = std::make_unique<TimelineContainerView>(
            TimelinePlaybackFollow::Player{[] { return true; }, [] { return true; },
                                           [this] { return playerTime; }, [] { return false; }},
            TimelineCallbacks{}, dragState, nullptr, clock);
        inputs.data = sample.data;
        inputs.profile = &sample.profile;
        inputs.selectedIDs = sample.selection.ids();
        inputs.samples = sample.samples;
        inputs.duration = sample.duration;
        inputs.currentTime = playerTime;
        view->setInputs(inputs);
        view->resize(viewWidth, viewHeight);
        view->show();
        QApplication::processEvents();
        inputs.isPlaying = playing;
        view->setInputs(inputs);
        lane = QImage(view->lane().size(), QImage::Format_ARGB32_Premultiplied);
    }
    // The shared clock is a member of this object, so it is withdrawn before that member goes
    // away.
    ~Timeline() { Platform::Clock::setShared(nullptr); }

    // Paints into the image at once, without waiting for the event loop to deliver a paint event.
    void drawLane() { view->lane().render(&lane); }

    Platform::ManualClock clock{1000};
    double playerTime = 0;
    TimelineDragState dragState;
    TimelineInputs inputs;
    // Declared after the clock and the drag state it is given, so it is destroyed before them.
    std::unique_ptr<TimelineContainerView> view;
    QImage lane;
};

void playingFrame(benchmark::State& state) {
    Timeline timeline(true);
    // 120 steps of 1/60 s play two seconds untimed, so the measured frames are those of playback
    // already under way. Nothing is drawn here.
    for (int warmUp = 0; warmUp < 120; ++warmUp) {
        timeline.clock.advance(frame);
        timeline.playerTime += frame;
        timeline.view->tick();
    }
    for (auto _ : state) {
        // The clock and the player's time move by the same step before the tick, as in playback at
        // normal speed.
        timeline.clock.advance(frame);
        timeline.playerTime += frame;
        timeline.view->tick();
        timeline.drawLane();
    }
}

void pausedScrollRedraw(benchmark::State& state) {
    Timeline timeline(false);
    auto& layout = timeline.view->layout();
    for (auto _ : state) {
        // Each pass asks for an offset 4 beyond the current one, so that the lane has a scroll to
        // redraw for.
        layout.setScrollOffset(layout.scrollOffset() + 4);
        timeline.drawLane();
    }
}

void timeReport(benchmark::State& state) {
    Timeline timeline(false);
    for (auto _ : state) {
        // Only the reported time changes between calls; the other inputs stay the same and nothing
        // is drawn, which leaves the cost of taking the report.
        timeline.inputs.currentTime += 0.1;
        timeline.view->setInputs(timeline.inputs);
    }
}

} // namespace

BENCHMARK(playingFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(pausedScrollRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(timeReport)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // Qt reads this variable when the application object is built, so it must be set first. A
    // platform chosen by the caller is kept.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Widgets need a live application object, so it is made here and outlasts the benchmark runs.
    // It also takes Qt's own arguments out of argv before the benchmark library parses the rest.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
