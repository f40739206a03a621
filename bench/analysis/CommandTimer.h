#pragma once

#include <string>
#include <vector>

namespace Bench {

// Runs a program (looked up in PATH, no shell) with its output discarded; returns the wall-clock
// seconds it took, or a negative value when it could not run or failed.
double timeCommand(const std::vector<std::string>& arguments);

// Runs a program and reports whether it exited with 0.
bool runCommand(const std::vector<std::string>& arguments);

// Seconds that `work` takes on the steady clock.
template <class Work> double timeCall(Work&& work);

} // namespace Bench

#include <chrono>

template <class Work> double Bench::timeCall(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
