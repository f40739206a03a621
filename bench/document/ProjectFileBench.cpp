// Saving and opening a large project: 10,000 subtitles and 20 snapshots of them. Each figure is
// printed beside its goal: open under 400 ms, save under 500 ms, the window blocked under 16 ms
// per save (only the copy of the project's state runs on the main thread), peak memory of an open
// under 200 MB.
#include "Shotmark/document/SubtitleProject.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Shotmark;

namespace {

constexpr int subtitleCount = 10000;

std::unique_ptr<SubtitleProject> largeProject() {
    auto project = std::make_unique<SubtitleProject>();
    std::vector<SubtitleEntry> entries;
    entries.reserve(subtitleCount);
    for (int i = 0; i < subtitleCount; ++i) {
        auto entry = SubtitleEntry::blank(i + 1, i * 3.0, i * 3.0 + 2.5);
        entry.lines = {"Réplique numéro " + std::to_string(i + 1) + ", première ligne",
                       "et la seconde ligne du sous-titre"};
        entry.speaker = i % 3 == 0 ? "Ana" : "Marc";
        entries.push_back(std::move(entry));
    }
    project->setEntries(std::move(entries));
    project->setCutPoints({1.0, 12.5, 40.0});
    for (int i = 0; i < static_cast<int>(SubtitleProject::maxSnapshots); ++i)
        project->createSnapshot("Version " + std::to_string(i), ProjectSnapshot::SnapshotTrigger::manual);
    return project;
}

std::filesystem::path benchFile() {
    return std::filesystem::temp_directory_path() /
           ("shotmark-bench-" + std::to_string(::getpid()) + ".shotmark");
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The memory one open adds at its peak, measured in a child process so that nothing else counts.
double openPeakMegabytes(const std::filesystem::path& file) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        const double before = residentMegabytes();
        (void)::write(pipeEnds[1], &before, sizeof before);
        const bool opened = SubtitleProject::open(file).ok();
        ::_exit(opened ? 0 : 1);
    }
    double before = 0;
    (void)::read(pipeEnds[0], &before, sizeof before);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0 - before;
}

void saveLargeProject(benchmark::State& state) {
    const auto project = largeProject();
    const auto file = benchFile();
    for (auto _ : state) {
        auto saved = project->save(file, SubtitleStyleProfile::defaultStyle());
        if (!saved) state.SkipWithError(saved.error().detail.c_str());
    }
    state.counters["fileMB"] = static_cast<double>(std::filesystem::file_size(file)) / (1 << 20);
    state.counters["goalMs"] = 500;
    std::filesystem::remove(file);
}

// What a save costs the window: the copy of the project's state; encoding and writing follow on a
// worker thread.
void saveBlocksTheWindow(benchmark::State& state) {
    const auto project = largeProject();
    for (auto _ : state)
        benchmark::DoNotOptimize(project->projectFileRecord(SubtitleStyleProfile::defaultStyle()));
    state.counters["goalMs"] = 16;
}

void openLargeProject(benchmark::State& state) {
    const auto file = benchFile();
    if (!largeProject()->save(file, SubtitleStyleProfile::defaultStyle())) state.SkipWithError("save failed");
    state.counters["peakMB"] = openPeakMegabytes(file);
    state.counters["goalPeakMB"] = 200;
    for (auto _ : state) {
        auto opened = SubtitleProject::open(file);
        if (!opened) state.SkipWithError(opened.error().detail.c_str());
        benchmark::DoNotOptimize(opened);
    }
    state.counters["goalMs"] = 400;
    std::filesystem::remove(file);
}

} // namespace

BENCHMARK(saveLargeProject)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(saveBlocksTheWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(openLargeProject)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
