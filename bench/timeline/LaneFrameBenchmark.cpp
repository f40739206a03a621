// The timeline's drawing budgets, offscreen into images: a lane frame during playback with 5,000
// subtitles (goal at most 4 ms), placed from tiles and painted live, one tile at scale 1 (goal at
// most 4 ms), the memory of 24 tiles at scale 2, and a paused frame with 20,000 and with 200,000
// subtitles of 2 ms all in view (goal under 8 ms each), the same while one of them is dragged, with
// what the lane updates of the list at each move of that drag, and with all of them selected, and
// 200,000 spread over 380 s under their waveform (goal under 8 ms each).

#include "SampleDrag.h"
#include "SampleLane.h"

#include "Shotmark/timeline/DragLookups.h"
#include "Shotmark/timeline/LanePainter.h"
#include "Shotmark/timeline/StripTileCache.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using Shotmark::LaneFrame;
using Shotmark::StripTileCache;
using TimelineTesting::SampleLane;

constexpr double laneWidth = 1600;
constexpr double laneHeight = 170;
constexpr double pixelsPerSecond = 80; // 20 s visible

const SampleLane& lane(double scale) {
    static const SampleLane atOne(5000, 1.0);
    static const SampleLane atTwo(5000, 2.0);
    return scale > 1 ? atTwo : atOne;
}

// `count` subtitles of 2 ms in 38 s, the whole of them in view.
const SampleLane& denseLane(int count) {
    static const SampleLane twentyThousand(TimelineTesting::denseEntries(20000, 38), 1.0);
    static const SampleLane twoHundredThousand(TimelineTesting::denseEntries(200000, 38), 1.0);
    return count > 20000 ? twoHundredThousand : twentyThousand;
}

// The whole of a dense lane zoomed out to fit the lane.
LaneFrame wholeFrame(const SampleLane& sample) {
    return sample.frame(laneWidth, laneHeight, laneWidth / sample.duration, 0);
}

// Playback in the middle of the programme, scrolled on a little every frame.
LaneFrame playingFrame(const SampleLane& sample, double scrollOffset) {
    auto frame = sample.frame(laneWidth, laneHeight, pixelsPerSecond, scrollOffset);
    frame.isPlaying = true;
    return frame;
}

QImage laneImage(double scale) {
    QImage image(static_cast<int>(laneWidth * scale), static_cast<int>(laneHeight * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    return image;
}

void laneFrameFromTiles(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0));
    const auto& sample = lane(scale);
    StripTileCache tiles(scale);
    QImage image = laneImage(scale);
    double offset = sample.duration * pixelsPerSecond / 2;
    // Playback has been running: the tiles around the view are ready, as the container keeps them.
    tiles.ensureTiles(offset, laneWidth, laneHeight, playingFrame(sample, offset), 24);
    for (auto _ : state) {
        offset += 4.0;
        const auto frame = playingFrame(sample, offset);
        // The per-frame refresh of the container, then the lane's own drawing.
        tiles.ensureTiles(offset, laneWidth, laneHeight, frame, tiles.needsRebuild ? 6 : 3);
        QPainter painter(&image);
        Shotmark::LanePainter::paint(painter, frame, &tiles);
    }
    state.counters["blit"] = tiles.lastFrameUsedBlit ? 1 : 0;
}

void laneFramePaintedLive(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0));
    const auto& sample = lane(scale);
    QImage image = laneImage(scale);
    double offset = sample.duration * pixelsPerSecond / 2;
    for (auto _ : state) {
        offset += 4.0;
        QPainter painter(&image);
        Shotmark::LanePainter::paint(painter, playingFrame(sample, offset), nullptr);
    }
}

void tileAtScaleOne(benchmark::State& state) {
    const auto& sample = lane(1.0);
    StripTileCache tiles(1.0);
    const double offset = sample.duration * pixelsPerSecond / 2;
    const auto frame = playingFrame(sample, offset);
    for (auto _ : state) {
        tiles.invalidate();
        tiles.ensureTiles(offset, 100, laneHeight, frame, 1);
    }
    // The lane waits for the tile whichever thread paints it: the time that counts is the real one.
    state.SetLabel("goal: under 4 ms (Time)");
}

void paintRepeatedly(benchmark::State& state, const LaneFrame& frame) {
    QImage image = laneImage(1.0);
    for (auto _ : state) {
        QPainter painter(&image);
        Shotmark::LanePainter::paint(painter, frame, nullptr);
    }
    state.SetLabel("goal: under 8 ms");
}

void denseFrameAllInView(benchmark::State& state) {
    paintRepeatedly(state, wholeFrame(denseLane(static_cast<int>(state.range(0)))));
}

// The subtitle in the middle moved by a tenth of a second, as the lane draws it between two moves.
void denseDragFrame(benchmark::State& state) {
    const auto& sample = denseLane(static_cast<int>(state.range(0)));
    const TimelineTesting::SampleDrag drag(sample, {sample.data.entries().size() / 2}, 0.1, true);
    const auto frame = drag.over(wholeFrame(sample));
    paintRepeatedly(state, frame);
}

// What the lane makes of the drag's live list at each move before it draws: the lookups and sums
// of the subtitle in the middle, moved back and forth over a tenth of a second.
void denseDragLiveList(benchmark::State& state) {
    const auto& sample = denseLane(static_cast<int>(state.range(0)));
    Shotmark::DragEntries live(sample.data.entries().shared());
    Shotmark::DragLookups lookups(sample.data, live);
    const std::size_t moved[] = {live.size() / 2};
    const Shotmark::SubtitleEntry origin = live[moved[0]];
    int step = 0;
    for (auto _ : state) {
        const double shift = 0.001 * (step++ % 100);
        live.edit(moved[0]).timeStart = origin.timeStart + shift;
        live.edit(moved[0]).timeEnd = origin.timeEnd + shift;
        lookups.follow(moved);
    }
    state.counters["visited"] = static_cast<double>(lookups.visited());
    state.SetLabel("beside each drag frame");
}

void denseFrameAllSelected(benchmark::State& state) {
    const auto& sample = denseLane(static_cast<int>(state.range(0)));
    std::unordered_set<Platform::Uuid> all;
    for (const auto& entry : sample.data.entries().list())
        all.insert(entry.id);
    const Shotmark::LaneSelection selection(std::move(all), sample.data.entries());
    auto frame = wholeFrame(sample);
    frame.selection = &selection;
    paintRepeatedly(state, frame);
}

// A long programme zoomed out whole: its waveform has far more levels than the lane has columns.
void denseFrameLongWaveform(benchmark::State& state) {
    static const SampleLane longLane(TimelineTesting::denseEntries(200000, 380), 1.0);
    paintRepeatedly(state, wholeFrame(longLane));
}

void memoryOf24TilesAtScaleTwo(benchmark::State& state) {
    const auto& sample = lane(2.0);
    StripTileCache tiles(2.0);
    const auto frame = playingFrame(sample, 0);
    for (auto _ : state) {
        tiles.invalidate();
        for (int i = 0; i < 24; ++i)
            tiles.ensureTiles(i * 2048.0 + 10, 100, laneHeight, frame, 1);
    }
    state.counters["tiles"] = static_cast<double>(tiles.tileCount());
    state.counters["MiB"] = static_cast<double>(tiles.memoryBytes()) / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(laneFrameFromTiles)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(laneFramePaintedLive)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(tileAtScaleOne)->Unit(benchmark::kMillisecond);
BENCHMARK(denseFrameAllInView)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(denseDragFrame)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(denseDragLiveList)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(denseFrameAllSelected)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(denseFrameLongWaveform)->Unit(benchmark::kMillisecond);
BENCHMARK(memoryOf24TilesAtScaleTwo)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
