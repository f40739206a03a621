// One drag update on a long film: 5,000 subtitles and 1,500 cuts, snapping and the norm lock on.
// Each iteration is what the lane asks for at every pointer move. Goal: under 0.5 ms.
#include "Shotmark/timeline/TimelineDragState.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <limits>
#include <unistd.h>

using namespace Shotmark;

namespace {

constexpr int subtitleCount = 5000;
constexpr int cutCount = 1500;
constexpr double pixelsPerSecond = 100.0;
constexpr double noMediaEnd = std::numeric_limits<double>::infinity();

std::vector<SubtitleEntry> film() {
    std::vector<SubtitleEntry> entries;
    entries.reserve(subtitleCount);
    for (int i = 0; i < subtitleCount; ++i) {
        auto entry = SubtitleEntry::blank(i + 1, i * 3.0, i * 3.0 + 2.0);
        entry.lines = {"Réplique numéro " + std::to_string(i + 1), "et sa seconde ligne"};
        entry.verticalPosition = i % 10 == 0 ? 8 : 0;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<double> cuts() {
    std::vector<double> times;
    for (int i = 0; i < cutCount; ++i)
        times.push_back(i * 10.0 + 0.37);
    return times;
}

// A drag state with its own settings file, pressed on the middle subtitle of the film.
struct Drag {
    explicit Drag(bool cascade) {
        state.setSnapEnabled(true);
        state.setCascadeMode(cascade);
        state.setCutPoints(cuts());
    }
    ~Drag() { std::filesystem::remove(defaults.file()); }

    void press(HitResult::Kind kind) {
        state.beginPress({kind, entries[subtitleCount / 2].id}, entries, {}, {0, 0});
        state.updateDrag({10, 0}, {10, 0}, noMediaEnd, pixelsPerSecond);
    }
    // Back and forth over a few seconds, catching and leaving snap targets.
    void frame(int step) {
        const double dx = ((step % 400) - 200) * 1.7;
        state.updateDrag({dx, 0}, {dx, 0}, noMediaEnd, pixelsPerSecond);
    }

    Platform::Defaults defaults{std::filesystem::temp_directory_path() /
                                ("shotmark-bench-" + std::to_string(::getpid()) + ".json")};
    TimelineDragState state{SnapHapticPerformer::silent(), defaults};
    std::vector<SubtitleEntry> entries = film();
};

void run(benchmark::State& bench, Drag& drag) {
    int step = 0;
    for (auto _ : bench) {
        drag.frame(step++);
        benchmark::DoNotOptimize(drag.state.liveEntries());
    }
}

void moveFrame(benchmark::State& bench) {
    Drag drag(false);
    drag.press(HitResult::Kind::body);
    run(bench, drag);
}

void cascadeFrame(benchmark::State& bench) {
    Drag drag(true);
    drag.press(HitResult::Kind::body);
    run(bench, drag);
}

void resizeFrame(benchmark::State& bench) {
    Drag drag(false);
    drag.press(HitResult::Kind::rightHandle);
    run(bench, drag);
}

// The start of a drag: the press copies the list (argument 0), and the first move also sorts the
// snap targets (argument 1). Paid once per drag.
void pressAndFirstMove(benchmark::State& bench) {
    Drag drag(false);
    for (auto _ : bench) {
        drag.press(HitResult::Kind::body);
        if (bench.range(0)) drag.frame(0);
        bench.PauseTiming();
        drag.state.endDrag(drag.entries);
        bench.ResumeTiming();
    }
}

} // namespace

BENCHMARK(pressAndFirstMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(moveFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(cascadeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(resizeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
