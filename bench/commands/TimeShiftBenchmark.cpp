// A time shift of a long list through a window's commands, headless: the snapshot before it, the
// shift as one undo step, then its undo and its redo. Goal: a 200,000-subtitle list shifted, undone
// and redone in well under a second each.
#include "Shotmark/commands/TimeShiftCommand.h"
#include "Shotmark/document/SubtitleProject.h"

#include "tests/Shotmark/commands/HeadlessWindow.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Shotmark;
using namespace Shotmark::Testing;

namespace {

// The window with `count` subtitles of two lines, one every three seconds.
std::unique_ptr<HeadlessWindow> windowWithList(std::int64_t count) {
    auto window = std::make_unique<HeadlessWindow>();
    std::vector<SubtitleEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        const double start = 3.0 * static_cast<double>(i);
        auto entry = SubtitleEntry::blank(0, start, start + 2.5);
        entry.lines = {"Grab your coat, we're leaving now.", "The car is waiting outside."};
        entries.push_back(std::move(entry));
    }
    window->project.setEntries(std::move(entries));
    return window;
}

void timeShift(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto window = windowWithList(state.range(0));
        window->state.setTimeOffset(0.5);
        state.ResumeTiming();
        window->commands.timeShift.applyTimeShift();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void timeShiftUndoneAndRedone(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto window = windowWithList(state.range(0));
        window->state.setTimeOffset(0.5);
        window->commands.timeShift.applyTimeShift();
        // The event ends: the step is whole.
        window->scheduler.advance(1.0);
        state.ResumeTiming();
        window->undoManager->undo();
        window->scheduler.advance(1.0);
        window->undoManager->redo();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(timeShift)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(timeShiftUndoneAndRedone)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
