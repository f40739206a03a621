/*
 * Runs the benchmarks or, when its only argument is one of the two first-pass flags, a single
 * validation pass whose milliseconds go to standard output for the parent to read.
 */
#include "FirstValidationPass.h"

#include <benchmark/benchmark.h>

#include <cstring>

int main(int argc, char** argv) {
    // The child that times the first validation of its process.
    if (argc == 2 && std::strcmp(argv[1], NormsBenchmark::firstPassFlag) == 0)
        return NormsBenchmark::runFirstPass(true);
    if (argc == 2 && std::strcmp(argv[1], NormsBenchmark::coldFirstPassFlag) == 0)
        return NormsBenchmark::runFirstPass(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
