// One subtitle of 10 KB, 100 KB and 1 MB among ordinary ones, fixed by smart fix (the list's command
// with its undo step) and by auto-fit's work on one subtitle it leaves (text, validation and timing on
// a copy of the list). Its text is words and sentences, or hostile: a lowercase letter after every
// sentence mark (each one raised), or one word without a space. Goal at every size: under 0.1 s and
// 50 MB.
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/list/SmartFix.h"
#include "Shotmark/norms/ATAAFixer.h"
#include "Shotmark/norms/ATAAValidation.h"

#include "Platform/Clock.h"
#include "Platform/Scheduler.h"
#include "Platform/UndoManager.h"

#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <string>
#include <string_view>

using namespace Shotmark;

namespace {

constexpr double goalMs = 100;
constexpr double goalPeakMB = 50;

struct Shape {
    const char* name;
    const char* repeated;
};

constexpr std::array<Shape, 3> shapes{{
    {"words", "je suis all\u00e9 au march\u00e9, ce matin. Qu'il vienne avec nous "},
    {"lowercase after every mark", "oui. non? \u00e9t\u00e9! "},
    {"one word", "anticonstitutionnellement"},
}};

const Shape& shapeOf(const benchmark::State& state) {
    return shapes[static_cast<std::size_t>(state.range(1))];
}

// Ordinary subtitles around one long line of the shape in the middle.
std::vector<SubtitleEntry> subtitlesAround(std::size_t lineBytes, const Shape& shape) {
    std::string line;
    while (line.size() < lineBytes)
        line += shape.repeated;
    std::vector<SubtitleEntry> entries;
    for (std::size_t i = 0; i < 5; ++i) {
        auto entry = SubtitleEntry::blank(static_cast<std::int64_t>(i + 1), i * 4.0, i * 4.0 + 2.0);
        entry.lines = {i == 2 ? line : "Merci, \u00e0 demain."};
        entries.push_back(std::move(entry));
    }
    return entries;
}

// A line of /proc/self/status, in megabytes.
double statusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    return -1;
}

// The memory `work` adds at its peak: the process's peak is reset to what it holds, then read back.
template <class Work> double peakMegabytes(Work work) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = statusMegabytes("VmRSS:");
    work();
    return statusMegabytes("VmHWM:") - before;
}

void reportGoals(benchmark::State& state, double peakMB) {
    state.SetLabel(shapeOf(state).name);
    state.counters["lineKB"] = static_cast<double>(state.range(0)) / 1024;
    state.counters["peakMB"] = peakMB;
    state.counters["goalPeakMB"] = goalPeakMB;
    state.counters["goalMs"] = goalMs;
}

struct SmartFixRun {
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    std::shared_ptr<Platform::UndoManager> undoManager = std::make_shared<Platform::UndoManager>(scheduler);
    std::shared_ptr<SubtitleProject> project = std::make_shared<SubtitleProject>();
    UndoCoordinator undo{scheduler};

    explicit SmartFixRun(std::vector<SubtitleEntry> entries) {
        project->setEntries(std::move(entries));
        undo.setProject(project);
        undo.setUndoManager(undoManager);
    }

    void fixLongSubtitle() {
        SmartFix::Context context{.project = *project,
                                  .undo = undo,
                                  .selectedIDs = {},
                                  .cachedValidations = {},
                                  .mediaEnd = 60.0,
                                  .postNote = [](const std::string&, const std::optional<std::string>&) {},
                                  .postError = [](const std::string&, const std::optional<std::string>&) {}};
        SmartFix::run(context, project->entries()[2].id);
    }
};

void smartFixOfALongSubtitle(benchmark::State& state) {
    const auto entries = subtitlesAround(static_cast<std::size_t>(state.range(0)), shapeOf(state));
    reportGoals(state, peakMegabytes([&] { SmartFixRun(entries).fixLongSubtitle(); }));
    for (auto _ : state) {
        state.PauseTiming();
        SmartFixRun run(entries);
        state.ResumeTiming();
        run.fixLongSubtitle();
    }
}

// What auto-fit runs for one subtitle the user leaves: the text fix, then the timing fix when the
// timing checks find an issue, on its own copy of the list.
void autoFitLongSubtitle(const std::vector<SubtitleEntry>& subtitles) {
    const auto& profile = ATAAProfile::cinemaFR();
    auto entries = subtitles;
    const std::size_t index = 2;
    entries[index].lines = ATAAFixer::fix(entries[index], &entries[index - 1], profile, false, false).lines;
    const auto validation = ATAAValidation::validateTiming(entries[index], &entries[index + 1], profile,
                                                           false, std::nullopt, SortedCutPoints{});
    if (validation.timingLevel()) ATAAFixer::applyTimingCascade(index, entries, profile, 60.0);
    benchmark::DoNotOptimize(entries);
}

void autoFitOfALongSubtitle(benchmark::State& state) {
    const auto entries = subtitlesAround(static_cast<std::size_t>(state.range(0)), shapeOf(state));
    reportGoals(state, peakMegabytes([&] { autoFitLongSubtitle(entries); }));
    for (auto _ : state)
        autoFitLongSubtitle(entries);
}

} // namespace

// Every size of the words, the hostile shapes at 1 MB.
void sizesAndShapes(benchmark::internal::Benchmark* benchmark) {
    for (const std::int64_t size : {10 << 10, 100 << 10, 1 << 20})
        benchmark->Args({size, 0});
    for (std::int64_t shape = 1; shape < static_cast<std::int64_t>(shapes.size()); ++shape)
        benchmark->Args({1 << 20, shape});
}

BENCHMARK(smartFixOfALongSubtitle)->Apply(sizesAndShapes)->Unit(benchmark::kMillisecond);
BENCHMARK(autoFitOfALongSubtitle)->Apply(sizesAndShapes)->Unit(benchmark::kMillisecond);
