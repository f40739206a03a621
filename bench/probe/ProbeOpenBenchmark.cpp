// The probe's description of a long ordinary file: ten minutes of 720p25 H.264 at 6 Mb/s in Matroska, whose
// index lists key frames alone, beside the same packets in MP4, whose index lists every picture; and an hour
// of it in a transport stream, which lists nothing, so that its pictures are read from all its packets. The
// files are read once before timing, so the times are those of a file in the system's cache. Goal: Matroska
// as quick as MP4, whatever the file's length; the transport stream at the speed of reading its packets.
//
//   bench_probe_open [--rounds N]
#include "BenchMedia.h"
#include "BenchReadings.h"

#include "FramewrightCore/MediaMetadata.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

double timedLoad(const std::filesystem::path& file) {
    const auto start = std::chrono::steady_clock::now();
    const auto metadata = FramewrightCore::MediaMetadata::load(file);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!metadata.fps) std::fprintf(stderr, "%s: no rate\n", file.filename().c_str());
    return seconds;
}

void report(const char* name, const std::optional<std::filesystem::path>& file, int rounds) {
    if (!file) {
        std::printf("  %s: could not be made\n", name);
        return;
    }
    timedLoad(*file);
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round)
        times.push_back(timedLoad(*file));
    std::printf("  %s: %.3f s\n", name, Bench::median(times));
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 5;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[++i]));
    const auto folder = Bench::benchMediaFolder();
    const auto matroska = Bench::minutesOf720p(folder, 10, "mkv");
    const auto mp4 = Bench::minutesOf720p(folder, 10, "mp4");
    const auto transportStream = Bench::minutesOf720p(folder, 60, "ts");
    std::printf("describing 720p at 6 Mb/s, median of %d, load %s:\n", rounds, Bench::loadAverage().c_str());
    report("ten minutes in Matroska", matroska, rounds);
    report("ten minutes in MP4", mp4, rounds);
    report("an hour in a transport stream", transportStream, rounds);
    return 0;
}
