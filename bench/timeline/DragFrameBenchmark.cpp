// One drag update on a long film: 5,000 subtitles and 1,500 cuts, then 200,000 subtitles and 60,000
// cuts, snapping and the norm lock on. Each iteration is what a pointer move costs before the lane
// draws: the drag engine's update and the lane following the live list. Goals: under 0.5 ms at 5,000;
// at 200,000 under 16 ms for the move with its frame (the frame itself is bench_timeline's
// denseDragFrame, about 5 ms). The press and the release of a drag through the lane's gestures, on a
// project with its undo history, each under 16 ms of main thread at 200,000: one subtitle, and a
// selection of three. The lane's data taking the list after a release, under 16 ms at 200,000.
#include "MiniatureWindow.h"

#include "Shotmark/timeline/DragLookups.h"
#include "Shotmark/timeline/TimelineDragState.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <unistd.h>

using namespace Shotmark;
using Shotmark::Testing::filmCuts;
using Shotmark::Testing::filmEntries;
using Shotmark::Testing::MiniatureWindow;

namespace {

constexpr double pixelsPerSecond = 100.0;
constexpr double noMediaEnd = std::numeric_limits<double>::infinity();
constexpr int longFilm = 200000;

const TimelineSnapshot& filmData(int count) {
    static const TimelineSnapshot fiveThousand =
        TimelineSnapshot().withEntries(SharedEntries(filmEntries(5000)));
    static const TimelineSnapshot twoHundredThousand =
        TimelineSnapshot().withEntries(SharedEntries(filmEntries(longFilm)));
    return count == longFilm ? twoHundredThousand : fiveThousand;
}

// A drag state with its own settings file, pressed on the middle subtitle of the film, and what
// the lane draws of it.
struct Drag {
    Drag(int count, bool cascade) : data(filmData(count)) {
        state.setSnapEnabled(true);
        state.setCascadeMode(cascade);
        state.setCutPoints(filmCuts(count));
    }
    ~Drag() { std::filesystem::remove(defaults.file()); }

    void press(HitResult::Kind kind) {
        const auto& entries = data.entries();
        state.beginPress({kind, entries[entries.size() / 2].id}, data, {}, {0, 0});
        lookups = std::make_unique<DragLookups>(data, *state.liveEntries());
        state.updateDrag({10, 0}, {10, 0}, noMediaEnd, pixelsPerSecond);
    }
    // Back and forth over a few seconds, catching and leaving snap targets.
    void frame(int step) {
        const double dx = ((step % 400) - 200) * 1.7;
        state.updateDrag({dx, 0}, {dx, 0}, noMediaEnd, pixelsPerSecond);
        lookups->follow(state.movedPlaces());
    }

    TimelineSnapshot data;
    Platform::Defaults defaults{std::filesystem::temp_directory_path() /
                                ("shotmark-bench-" + std::to_string(::getpid()) + ".json")};
    TimelineDragState state{SnapHapticPerformer::silent(), defaults};
    std::unique_ptr<DragLookups> lookups;
};

void label(benchmark::State& bench, int count) {
    bench.SetLabel(count == longFilm ? "goal: under 16 ms with its 5 ms frame" : "goal: under 0.5 ms");
}

void run(benchmark::State& bench, Drag& drag) {
    int step = 0;
    for (auto _ : bench) {
        drag.frame(step++);
        benchmark::DoNotOptimize(drag.lookups->spans());
    }
    bench.counters["visited"] = static_cast<double>(drag.lookups->visited());
    label(bench, static_cast<int>(bench.range(0)));
}

void moveFrame(benchmark::State& bench) {
    Drag drag(static_cast<int>(bench.range(0)), false);
    drag.press(HitResult::Kind::body);
    run(bench, drag);
}

void cascadeFrame(benchmark::State& bench) {
    Drag drag(static_cast<int>(bench.range(0)), true);
    drag.press(HitResult::Kind::body);
    run(bench, drag);
}

void resizeFrame(benchmark::State& bench) {
    Drag drag(static_cast<int>(bench.range(0)), false);
    drag.press(HitResult::Kind::rightHandle);
    run(bench, drag);
}

// The start of a drag: the press copies the list and the lane makes its lookups (second argument
// 0), and the first move also sorts the snap targets (1). Paid once per drag.
void pressAndFirstMove(benchmark::State& bench) {
    Drag drag(static_cast<int>(bench.range(0)), false);
    for (auto _ : bench) {
        drag.press(HitResult::Kind::body);
        if (bench.range(1)) drag.frame(0);
        bench.PauseTiming();
        drag.state.endDrag();
        drag.lookups.reset();
        bench.ResumeTiming();
    }
    bench.SetLabel("once per drag");
}

// The film in a window in miniature, with the lookups the lane makes at the press and follows at
// each move.
struct Window : MiniatureWindow {
    explicit Window(int count) : MiniatureWindow(count) { refresh(); }

    void press(LanePoint at) {
        gestures.dragChanged(by(at, 0), {});
        lookups.emplace(gestures.inputs().data, *dragState.liveEntries());
    }
    void move(LanePoint from, double dx) {
        gestures.dragChanged(by(from, dx), {});
        lookups->follow(dragState.movedPlaces());
    }
    void release(LanePoint from, double dx) {
        gestures.dragEnded(by(from, dx), {});
        lookups.reset();
    }

    std::optional<DragLookups> lookups;
};

// The press (second argument 0) or the release (1) of a drag of one lower-row subtitle in the middle
// of the film, or of it with its two lower-row neighbours (third argument 3), a second to the right.
void pressOrRelease(benchmark::State& bench) {
    Window window(static_cast<int>(bench.range(0)));
    const bool release = bench.range(1) != 0;
    const std::size_t middle = window.project->entries().size() / 2 + 1;
    if (bench.range(2) > 1)
        for (const std::size_t place : {middle - 1, middle, middle + 1})
            window.selection.insert(window.project->entries()[place].id);
    window.refresh();
    const LanePoint at = window.pointOn(middle);
    double dx = 40;
    for (auto _ : bench) {
        if (release) {
            bench.PauseTiming();
            window.press(at);
            window.move(at, 10);
            window.move(at, dx);
            bench.ResumeTiming();
            window.release(at, dx);
        } else {
            window.press(at);
        }
        bench.PauseTiming();
        if (!release) window.release(at, 0);
        // Back and forth, so that each drag moves the subtitle; the window takes the new list.
        dx = -dx;
        window.scheduler.runDue();
        window.refresh();
        bench.ResumeTiming();
    }
    bench.SetLabel(static_cast<int>(bench.range(0)) == longFilm ? "goal: under 16 ms" : "goal: under 1 ms");
}

// The lane's data taking the project's list after each release, as the window hands it over: what
// the release changed, not the whole list again.
void snapshotAfterRelease(benchmark::State& bench) {
    Window window(static_cast<int>(bench.range(0)));
    const LanePoint at = window.pointOn(window.project->entries().size() / 2 + 1);
    TimelineSnapshot snapshot = window.gestures.inputs().data;
    double dx = 40;
    for (auto _ : bench) {
        bench.PauseTiming();
        window.press(at);
        window.move(at, dx);
        window.release(at, dx);
        dx = -dx;
        window.scheduler.runDue();
        bench.ResumeTiming();
        snapshot = snapshot.withEntries(window.project->sharedEntries());
        bench.PauseTiming();
        window.refresh();
        bench.ResumeTiming();
    }
    bench.SetLabel(static_cast<int>(bench.range(0)) == longFilm ? "goal: under 16 ms" : "goal: under 1 ms");
}

} // namespace

BENCHMARK(snapshotAfterRelease)->Arg(5000)->Arg(longFilm)->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(pressOrRelease)
    ->ArgsProduct({{5000, longFilm}, {0, 1}, {1, 3}})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);
BENCHMARK(pressAndFirstMove)->ArgsProduct({{5000, longFilm}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(moveFrame)->Arg(5000)->Arg(longFilm)->Unit(benchmark::kMicrosecond);
BENCHMARK(cascadeFrame)->Arg(5000)->Arg(longFilm)->Unit(benchmark::kMicrosecond);
BENCHMARK(resizeFrame)->Arg(5000)->Arg(longFilm)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
