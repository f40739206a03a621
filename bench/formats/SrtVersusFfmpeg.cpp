// Converts one SRT file of 100,000 subtitles to SRT with this program's reader and writer and with the
// ffmpeg command line, each as a fresh process, and prints the median times and their ratio (ours
// over ffmpeg's: below 1, faster than ffmpeg) with the machine's load average.
//
//   srt_versus_ffmpeg [--rounds N]
//   srt_versus_ffmpeg --convert IN OUT   (one conversion, as the import and export do it)

#include "BenchSubtitles.h"
#include "CommandTimer.h"

#include "Shotmark/formats/SRTParser.h"
#include "Shotmark/formats/SRTWriter.h"

#include "Platform/AtomicFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* convertFlag = "--convert";
constexpr double goal = 0.5;

int convert(const char* input, const char* output) {
    const auto text = Platform::AtomicFile::read(input);
    if (!text) return 1;
    const auto subtitles = Shotmark::SRTParser::parse(*text);
    return Platform::AtomicFile::write(output, Shotmark::SRTWriter::make(subtitles)) ? 0 : 1;
}

int rounds(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--rounds") == 0) return std::max(1, std::atoi(argv[i + 1]));
    return 7;
}

std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string oneMinute;
    in >> oneMinute;
    return oneMinute.empty() ? "unknown" : oneMinute;
}

std::string self() {
    char path[4096];
    const auto length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    path[length] = '\0';
    return path;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], convertFlag) == 0) return convert(argv[2], argv[3]);

    const auto folder = std::filesystem::temp_directory_path() / ("srt-versus-ffmpeg-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto input = folder / "in.srt";
    if (!Platform::AtomicFile::write(input, Shotmark::SRTWriter::make(Bench::manySubtitles()))) return 1;
    const std::vector<std::string> ours = {self(), convertFlag, input, folder / "ours.srt"};
    const std::vector<std::string> ffmpeg = {
        "ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-i", input, folder / "ffmpeg.srt"};

    // Both in turn in every round, so that a busy moment of the machine hits both.
    std::vector<double> ourTimes;
    std::vector<double> ffmpegTimes;
    const std::string loadBefore = loadAverage();
    for (int round = 0; round < rounds(argc, argv); ++round) {
        ourTimes.push_back(Bench::timeCommand(ours));
        ffmpegTimes.push_back(Bench::timeCommand(ffmpeg));
    }
    std::filesystem::remove_all(folder);
    const auto failed = [](double seconds) { return seconds < 0; };
    if (std::any_of(ourTimes.begin(), ourTimes.end(), failed) ||
        std::any_of(ffmpegTimes.begin(), ffmpegTimes.end(), failed)) {
        std::fprintf(stderr, "a conversion failed (is ffmpeg installed?)\n");
        return 1;
    }
    const double ratio = median(ourTimes) / median(ffmpegTimes);
    std::printf("SRT to SRT, %d subtitles, %zu rounds, load average %s before and %s after\n",
                Bench::subtitleCount, ourTimes.size(), loadBefore.c_str(), loadAverage().c_str());
    std::printf("  ours %.3f s, ffmpeg %.3f s (medians)\n", median(ourTimes), median(ffmpegTimes));
    std::printf("  time relative to ffmpeg %.2f   goal <= %.2f%s\n", ratio, goal, ratio <= goal ? "" : "   (missed)");
    return 0;
}
