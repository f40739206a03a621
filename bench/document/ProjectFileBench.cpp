// Saving and opening a large project: 10,000 subtitles and 20 snapshots of them. Each figure is
// printed beside its goal: open under 400 ms, save under 500 ms (the first save of a saver, which
// writes every snapshot, as well as later ones, which write only new snapshots), the window blocked
// under 16 ms per save (only the copy of the project's state runs on the main thread), peak memory of
// an open under 200 MB. Beside them, as peers timed in the same run, the previous route's main steps
// on the same file: a zlib stream and a JSON document tree (nlohmann), without even filling the
// records.
//
// The same at 200,000 subtitles after twenty batch edits, each with its snapshot, of which the file
// holds what fits beside the list: the window blocked under 100 ms by a snapshot and by a save, the
// save and the open printed beside the snapshots kept and the file's size. Beside them, the save of
// a list that the file holds only when weighed to the byte, and its weighing alone, each under 100 ms.
//
// Hostile shapes, refused or read, each under 1 s per MB of text at 1 MB and 10 MB, peak memory
// under 10 × the text + 100 MB: plain text, and compressed into a file of a few kilobytes.
#include "Shotmark/document/ProjectSaver.h"
#include "Shotmark/document/SubtitleProject.h"

#include "Platform/AtomicFile.h"
#include "Platform/Deflate.h"
#include "Platform/Uuid.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Shotmark;

namespace {

constexpr int subtitleCount = 10000;
constexpr int hugeCount = 200000;

std::unique_ptr<SubtitleProject> largeProject(int count = subtitleCount) {
    auto project = std::make_unique<SubtitleProject>();
    std::vector<SubtitleEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto entry = SubtitleEntry::blank(i + 1, i * 3.0, i * 3.0 + 2.5);
        entry.lines = {"Réplique numéro " + std::to_string(i + 1) + ", première ligne",
                       "et la seconde ligne du sous-titre"};
        entry.speaker = i % 3 == 0 ? "Ana" : "Marc";
        entries.push_back(std::move(entry));
    }
    project->setEntries(std::move(entries));
    project->setCutPoints({1.0, 12.5, 40.0});
    for (int i = 0; i < static_cast<int>(SubtitleProject::maxSnapshots); ++i)
        project->createSnapshot("Version " + std::to_string(i),
                                ProjectSnapshot::SnapshotTrigger::beforeBatchEdit);
    return project;
}

// Built once: it takes seconds.
SubtitleProject& hugeProject() {
    static const auto project = largeProject(hugeCount);
    return *project;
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

double processCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The memory one open adds at its peak, measured in a child process so that nothing else counts,
// whether the open succeeds or refuses the file.
double openPeakMegabytes(const std::filesystem::path& file) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        const double before = residentMegabytes();
        (void)::write(pipeEnds[1], &before, sizeof before);
        benchmark::DoNotOptimize(SubtitleProject::open(file));
        ::_exit(0);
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

// Saves as the window makes them, through the project's saver. A saver keeps the compressed
// snapshots it wrote: its first save writes all of them, later ones only the new ones.
void saveWithSaver(benchmark::State& state, bool firstSaves, SubtitleProject& project) {
    const auto file = benchFile();
    std::optional<ProjectSaver> saver;
    const auto save = [&] {
        auto saved = saver->save(project.recordToSave(SubtitleStyleProfile::defaultStyle()), file);
        if (!saved) state.SkipWithError(saved.error().detail.c_str());
    };
    // Later saves follow a first one, untimed, even when a single later save is timed.
    if (!firstSaves) {
        saver.emplace();
        save();
    }
    const double cpuStart = processCpuMilliseconds();
    for (auto _ : state) {
        if (firstSaves) saver.emplace();
        save();
    }
    // The saver's worker included: steadier than the wall time on a busy machine.
    state.counters["cpuMs"] = (processCpuMilliseconds() - cpuStart) /
                              static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["fileMB"] = static_cast<double>(std::filesystem::file_size(file)) / (1 << 20);
    state.counters["snapshots"] = static_cast<double>(project.snapshots().size());
    std::filesystem::remove(file);
}

void saveLargeProject(benchmark::State& state) {
    saveWithSaver(state, false, *largeProject());
    state.counters["goalMs"] = 500;
}

void firstSaveOfLargeProject(benchmark::State& state) {
    saveWithSaver(state, true, *largeProject());
    state.counters["goalMs"] = 500;
}

void saveHugeProject(benchmark::State& state) {
    saveWithSaver(state, false, hugeProject());
}

void firstSaveOfHugeProject(benchmark::State& state) {
    saveWithSaver(state, true, hugeProject());
}

// A batch edit's snapshot at the file's limits: the copy of the list, its weight, and the oldest
// snapshot let go.
void snapshotOfHugeProject(benchmark::State& state) {
    SubtitleProject& project = hugeProject();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            project.createSnapshot("Avant le décalage", ProjectSnapshot::SnapshotTrigger::beforeBatchEdit));
    state.counters["snapshots"] = static_cast<double>(project.snapshots().size());
    state.counters["goalMs"] = 100;
}

void hugeSaveBlocksTheWindow(benchmark::State& state) {
    SubtitleProject& project = hugeProject();
    for (auto _ : state)
        benchmark::DoNotOptimize(project.recordToSave(SubtitleStyleProfile::defaultStyle()));
    state.counters["goalMs"] = 100;
}

// 200,000 subtitles typed to 1,050 bytes: about 267 MB as written, within the file, though their
// bound (every number at its widest) is not. The older snapshot cannot stay: the save weighs the list
// to the byte before letting it go, which only a list this near the limits pays for.
struct ListNearTheLimits {
    std::unique_ptr<SubtitleProject> project = std::make_unique<SubtitleProject>();
    SubtitleProject::SharedSnapshot older;
};

ListNearTheLimits listNearTheLimits() {
    const auto typed = [](std::size_t bytes) {
        std::vector<SubtitleEntry> entries;
        entries.reserve(hugeCount);
        for (int i = 0; i < hugeCount; ++i) {
            auto entry = SubtitleEntry::blank(i + 1, i * 3.0, i * 3.0 + 2.5);
            entry.lines = {"Réplique numéro " + std::to_string(i + 1) + " "};
            entry.lines[0].resize(bytes, 'e');
            entries.push_back(std::move(entry));
        }
        return entries;
    };
    ListNearTheLimits near;
    near.project->setEntries(typed(40));
    near.older = near.project->createSnapshot("Avant la frappe", ProjectSnapshot::SnapshotTrigger::manual);
    near.project->setEntries(typed(1050));
    return near;
}

template <class Save> void saveListNearTheLimits(benchmark::State& state, Save&& save) {
    const ListNearTheLimits near = listNearTheLimits();
    for (auto _ : state) {
        state.PauseTiming();
        near.project->setSnapshots({near.older});
        state.ResumeTiming();
        save(*near.project);
    }
    state.counters["snapshots"] = static_cast<double>(near.project->snapshots().size());
    state.counters["goalMs"] = 100;
}

void listNearTheLimitsSaveBlocksTheWindow(benchmark::State& state) {
    saveListNearTheLimits(state, [](SubtitleProject& project) {
        benchmark::DoNotOptimize(project.recordToSave(SubtitleStyleProfile::defaultStyle()));
    });
}

// Of which the weighing alone, without the copy of the list.
void listNearTheLimitsWeighedAtSave(benchmark::State& state) {
    saveListNearTheLimits(state, [](SubtitleProject& project) {
        project.keepSnapshotsWithinFile(SubtitleStyleProfile::defaultStyle());
    });
}

// What a save costs the window: the copy of the project's state; encoding and writing follow on a
// worker thread.
void saveBlocksTheWindow(benchmark::State& state) {
    const auto project = largeProject();
    for (auto _ : state)
        benchmark::DoNotOptimize(project->recordToSave(SubtitleStyleProfile::defaultStyle()));
    state.counters["goalMs"] = 16;
}

void openProject(benchmark::State& state, SubtitleProject& project) {
    const auto file = benchFile();
    if (!project.save(file, SubtitleStyleProfile::defaultStyle())) state.SkipWithError("save failed");
    state.counters["peakMB"] = openPeakMegabytes(file);
    state.counters["fileMB"] = static_cast<double>(std::filesystem::file_size(file)) / (1 << 20);
    for (auto _ : state) {
        auto opened = SubtitleProject::open(file);
        if (!opened) state.SkipWithError(opened.error().detail.c_str());
        benchmark::DoNotOptimize(opened);
    }
    state.counters["snapshots"] = static_cast<double>(project.snapshots().size());
    std::filesystem::remove(file);
}

void openLargeProject(benchmark::State& state) {
    openProject(state, *largeProject());
    state.counters["goalPeakMB"] = 200;
    state.counters["goalMs"] = 400;
}

void openHugeProject(benchmark::State& state) {
    openProject(state, hugeProject());
}

std::string zlibInflate(const std::string& compressed) {
    z_stream stream{};
    inflateInit2(&stream, -15);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::string out;
    char buffer[1 << 16];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - stream.avail_out);
    }
    inflateEnd(&stream);
    return out;
}

std::string zlibDeflate(const std::string& text) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

void peerOpenZlibAndJsonTree(benchmark::State& state) {
    const auto file = benchFile();
    if (!largeProject()->save(file, SubtitleStyleProfile::defaultStyle())) state.SkipWithError("save failed");
    for (auto _ : state) {
        const auto bytes = Platform::AtomicFile::read(file);
        auto tree = nlohmann::json::parse(zlibInflate(bytes.value()));
        benchmark::DoNotOptimize(tree);
    }
    std::filesystem::remove(file);
}

void peerSaveJsonTreeAndZlib(benchmark::State& state) {
    const auto tree = nlohmann::ordered_json::parse(
        zlibInflate(largeProject()->makeProjectFile(SubtitleStyleProfile::defaultStyle()).value()));
    const auto file = benchFile();
    for (auto _ : state)
        (void)Platform::AtomicFile::write(file, zlibDeflate(tree.dump()));
    std::filesystem::remove(file);
}

// A file of about 600 KB that inflates to 600 MB of blanks: refused at the inflated-size limit, the
// output written once into a buffer of that bound (well under a second).
void refuseDeflateBomb(benchmark::State& state) {
    const std::string blanks(std::size_t(600) << 20, ' ');
    const std::string bomb = Platform::Deflate::compress("{\"pad\":\"" + blanks + "\"}", 12);
    for (auto _ : state) {
        auto refused = SubtitleProject::readProjectFile(bomb);
        if (refused) state.SkipWithError("the bomb was read");
    }
}

// Blanks and then colons at the top level, `megabytes` of text: once a look at the whole member for
// every colon, 200 KB took 43 s.
std::string blanksThenColons(std::size_t megabytes) {
    const std::size_t half = megabytes << 19;
    return "{" + std::string(half, ' ') + std::string(half, ':') + "}";
}

void openHostileShape(benchmark::State& state, const std::string& text, bool compressed) {
    const auto file = benchFile();
    const std::string bytes = compressed ? Platform::Deflate::compress(text) : text;
    if (!Platform::AtomicFile::write(file, bytes)) state.SkipWithError("write failed");
    const double textMB = static_cast<double>(text.size()) / (1 << 20);
    state.counters["fileKB"] = static_cast<double>(bytes.size()) / 1024;
    state.counters["textMB"] = textMB;
    state.counters["peakMB"] = openPeakMegabytes(file);
    state.counters["goalPeakMB"] = 10 * textMB + 100;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(SubtitleProject::open(file));
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    state.counters["msPerMB"] = spent.count() / static_cast<double>(state.iterations()) / textMB;
    state.counters["goalMsPerMB"] = 1000;
    std::filesystem::remove(file);
}

void openBlanksThenColons(benchmark::State& state) {
    openHostileShape(state, blanksThenColons(static_cast<std::size_t>(state.range(0))), false);
}

void openCompressedBlanksThenColons(benchmark::State& state) {
    openHostileShape(state, blanksThenColons(static_cast<std::size_t>(state.range(0))), true);
}

// One id given to every subtitle, and a review issue found on each: every issue is sent back to
// the holder its recorded position names, `megabytes` of text.
std::string oneIdWithAnIssueOnEveryHolder(std::size_t megabytes) {
    const std::string id = "\"6F9619FF-8B86-D011-B42D-00C04FC964FF\"";
    std::string entries;
    std::string issues;
    for (std::size_t position = 1; entries.size() + issues.size() < (megabytes << 20); ++position) {
        const std::string number = std::to_string(position);
        entries += (position > 1 ? "," : "") + std::string("{\"id\":") + id + ",\"position\":" + number +
                   ",\"timeStart\":" + number + ",\"timeEnd\":" + number + ".5,\"lines\":[\"mot\"]}";
        issues += (position > 1 ? "," : "") + std::string("{\"id\":\"") + Platform::Uuid::random().string() +
                  "\",\"position\":" + number + ",\"entryID\":" + id +
                  ",\"type\":\"orthographe\",\"message\":\"m\",\"suggestion\":\"mots\"}";
    }
    return "{\"version\":3,\"entries\":[" + entries + "],\"aiReviewResults\":{\"issues\":[" + issues +
           "],\"date\":1,\"dismissed\":[]}}";
}

void openOneIdWithAnIssueOnEveryHolder(benchmark::State& state) {
    openHostileShape(state, oneIdWithAnIssueOnEveryHolder(static_cast<std::size_t>(state.range(0))), false);
}

} // namespace

BENCHMARK(openOneIdWithAnIssueOnEveryHolder)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(openBlanksThenColons)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(openCompressedBlanksThenColons)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(refuseDeflateBomb)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(peerSaveJsonTreeAndZlib)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(firstSaveOfLargeProject)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(saveLargeProject)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(saveBlocksTheWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(peerOpenZlibAndJsonTree)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(openLargeProject)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(snapshotOfHugeProject)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(hugeSaveBlocksTheWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(listNearTheLimitsSaveBlocksTheWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(listNearTheLimitsWeighedAtSave)->Unit(benchmark::kMillisecond);
BENCHMARK(firstSaveOfHugeProject)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(saveHugeProject)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(openHugeProject)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
