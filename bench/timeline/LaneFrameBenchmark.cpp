// The timeline's drawing budgets, offscreen into images: a lane frame during playback with 5,000
// subtitles (goal at most 4 ms), placed from tiles and painted live, one tile at scale 1 (goal at
// most 4 ms), the memory of 24 tiles at scale 2, and a paused frame with 20,000 and with 200,000
// subtitles of 2 ms all in view (goal under 8 ms each).

#include "SampleLane.h"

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

// `count` subtitles of 2 ms in `seconds`, the whole of them in view.
const SampleLane& denseLane(int count) {
    static const SampleLane twentyThousand(TimelineTesting::denseEntries(20000, 38), 1.0);
    static const SampleLane twoHundredThousand(TimelineTesting::denseEntries(200000, 38), 1.0);
    return count > 20000 ? twoHundredThousand : twentyThousand;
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

void denseFrameAllInView(benchmark::State& state) {
    const auto& sample = denseLane(static_cast<int>(state.range(0)));
    QImage image = laneImage(1.0);
    // One second of margin each side, as the lane is zoomed out to the whole programme.
    const double pixelsPerSecond = laneWidth / sample.duration;
    const auto frame = sample.frame(laneWidth, laneHeight, pixelsPerSecond, 0);
    for (auto _ : state) {
        QPainter painter(&image);
        Shotmark::LanePainter::paint(painter, frame, nullptr);
    }
    state.SetLabel("goal: under 8 ms");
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
BENCHMARK(memoryOf24TilesAtScaleTwo)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
