#pragma once

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace Bench {

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The machine's one-minute load, to judge how busy it was while the times were taken.
inline std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string oneMinute;
    in >> oneMinute;
    return oneMinute.empty() ? "unknown" : oneMinute;
}

} // namespace Bench
