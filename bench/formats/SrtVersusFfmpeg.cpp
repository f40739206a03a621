// Converts one SRT file of 100,000 subtitles to SRT with this program's reader and writer and with the
// ffmpeg command line, each as a fresh process, and prints the median times and their ratio (ours
// over ffmpeg's: below 1, faster than ffmpeg) in wall and processor time, with the machine's load
// average.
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
#include <sys/resource.h>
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

// Processor seconds (user and system) of the children waited for so far.
double childrenProcessorSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Wall and processor seconds of one run of a command; negative wall seconds when it failed.
struct Run {
    double wall = -1;
    double processor = 0;
};

Run run(const std::vector<std::string>& command) {
    const double before = childrenProcessorSeconds();
    const double wall = Bench::timeCommand(command);
    return {wall, childrenProcessorSeconds() - before};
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
    std::vector<Run> ourRuns;
    std::vector<Run> ffmpegRuns;
    const std::string loadBefore = loadAverage();
    for (int round = 0; round < rounds(argc, argv); ++round) {
        ourRuns.push_back(run(ours));
        ffmpegRuns.push_back(run(ffmpeg));
    }
    std::filesystem::remove_all(folder);
    const auto failed = [](const Run& one) { return one.wall < 0; };
    if (std::any_of(ourRuns.begin(), ourRuns.end(), failed) ||
        std::any_of(ffmpegRuns.begin(), ffmpegRuns.end(), failed)) {
        std::fprintf(stderr, "a conversion failed (is ffmpeg installed?)\n");
        return 1;
    }
    std::printf("SRT to SRT, %d subtitles, %zu rounds, load average %s before and %s after\n",
                Bench::subtitleCount, ourRuns.size(), loadBefore.c_str(), loadAverage().c_str());
    // On a busy machine the processor time is the steadier figure: wall time then mostly waits.
    for (const auto field : {&Run::wall, &Run::processor}) {
        const auto medianOf = [field](const std::vector<Run>& runs) {
            std::vector<double> values;
            for (const auto& one : runs) values.push_back(one.*field);
            return median(values);
        };
        const double ratio = medianOf(ourRuns) / medianOf(ffmpegRuns);
        std::printf("  %-9s ours %.3f s, ffmpeg %.3f s (medians), ratio %.2f   goal <= %.2f%s\n",
                    field == &Run::wall ? "wall" : "processor", medianOf(ourRuns), medianOf(ffmpegRuns), ratio,
                    goal, ratio <= goal ? "" : "   (missed)");
    }
    return 0;
}
