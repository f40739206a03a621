/*
 * Times the first validation of a process, which takes a fresh process for each sample. The
 * benchmark starts this same binary twice an iteration, once with the warm-up and once without,
 * and the child's main leads to runFirstPass. The child prints its milliseconds, the parent reads
 * them through a pipe, and -1 stands for a child that could not be started or gave no number.
 */
#include "FirstValidationPass.h"
#include "SampleProject.h"

#include "Shotmark/norms/ATAAValidation.h"
#include "Shotmark/norms/ValidationWarmUp.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <unistd.h>

using namespace Shotmark;

namespace NormsBenchmark {

namespace {

constexpr std::size_t subtitleCount = 10'000;
constexpr std::size_t cutCount = 1'500;
constexpr double goalMilliseconds = 20;

// Starts this binary again as a fresh process and reads the milliseconds it reports.
double firstPassInFreshProcess(const char* flag) {
    char self[4096];
    // readlink adds no terminator, so one byte is kept for it.
    const auto length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return -1;
    self[length] = '\0';
    const std::string command = "'" + std::string(self) + "' " + flag;
    FILE* child = ::popen(command.c_str(), "r");
    if (child == nullptr) return -1;
    double milliseconds = -1;
    if (std::fscanf(child, "%lf", &milliseconds) != 1) milliseconds = -1;
    ::pclose(child);
    return milliseconds;
}

void firstValidationPass(benchmark::State& state) {
    double slowest = 0, total = 0, coldTotal = 0;
    int runs = 0;
    for (auto _ : state) {
        const double milliseconds = firstPassInFreshProcess(firstPassFlag);
        const double cold = firstPassInFreshProcess(coldFirstPassFlag);
        if (milliseconds < 0 || cold < 0) state.SkipWithError("the child process failed");
        slowest = std::max(slowest, milliseconds);
        total += milliseconds;
        coldTotal += cold;
        ++runs;
    }
    state.counters["firstPassMs"] = runs > 0 ? total / runs : 0;
    state.counters["slowestMs"] = slowest;
    state.counters["coldFirstPassMs"] = runs > 0 ? coldTotal / runs : 0;
    state.counters["goalMs"] = goalMilliseconds;
}

} // namespace

int runFirstPass(bool warmUpAtStart) {
    // As the program does when it starts.
    if (warmUpAtStart) warmUpValidationInBackground();
    // The samples are made before the clock starts, so their cost is left out; meanwhile the
    // warm-up, if asked for, can run in the background.
    const auto subtitles = sampleSubtitles(subtitleCount);
    const auto cuts = sampleCutPoints(cutCount, subtitles.back().timeEnd);
    const ValidationContext context;
    const auto start = std::chrono::steady_clock::now();
    auto results = ATAAValidation::validateAll(subtitles, ATAAProfile::netflix(), false,
                                               subtitles.back().timeEnd + 5.0, cuts, context);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(results);
    // The parent reads one number from the start of this output, so nothing else may be printed
    // before it.
    std::printf("%.3f\n", took.count());
    return 0;
}

} // namespace NormsBenchmark

// Ten iterations start twenty child processes.
BENCHMARK(NormsBenchmark::firstValidationPass)->Iterations(10)->Unit(benchmark::kMillisecond);
