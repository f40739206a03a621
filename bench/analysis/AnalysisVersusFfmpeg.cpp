// Times the analysis engines side by side with the ffmpeg command line on the same files and the
// same decoder thread count, and prints each ratio (above 1: faster than ffmpeg).
//
//   analysis_versus_ffmpeg [--threads N] [--rounds N]
//   analysis_versus_ffmpeg --reload-once FILE   (one waveform run, as a fresh process; prints seconds)

#include "BenchMedia.h"
#include "CommandTimer.h"

#include "Shotmark/analysis/ShotmarkDetector.h"
#include "Shotmark/analysis/WaveformCache.h"
#include "Shotmark/analysis/WaveformGenerator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Settings {
    // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1.
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    int rounds = 3;
};

Settings parse(int argc, char** argv) {
    Settings settings;
    // Stops one short of the last argument so that argv[++i] always exists; an option given last
    // without its value is ignored, as are unknown words. atoi yields 0 for text that is no
    // number, which the clamp turns into 1.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--threads") == 0)
            settings.threads = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--rounds") == 0)
            settings.rounds = std::max(1, std::atoi(argv[++i]));
    }
    return settings;
}

// The machine's one-minute load, to judge how busy it was while the ratios were taken.
std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string oneMinute;
    in >> oneMinute;
    // Without a readable /proc/loadavg the string stays empty, and the report says so instead of
    // failing.
    return oneMinute.empty() ? "unknown" : oneMinute;
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty. For an
// even count it picks the upper middle: four values give index 2, the third smallest.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs every contender once per round, in turn, so that a busy moment of the machine hits all of them.
std::vector<double> medianTimes(int rounds, const std::vector<std::function<double()>>& contenders) {
    // One series per contender, in the order they were passed; callers rely on that order when
    // they index the medians.
    std::vector<std::vector<double>> times(contenders.size());
    for (int round = 0; round < rounds; ++round)
        for (std::size_t i = 0; i < contenders.size(); ++i)
            times[i].push_back(contenders[i]());
    std::vector<double> medians;
    for (const auto& series : times)
        medians.push_back(median(series));
    return medians;
}

void printRatio(const char* what, double ratio, const char* goal, bool met) {
    // The goal is just printed text; `met` is worked out by the caller, so a changed threshold has
    // to be changed in both.
    std::printf("  %-40s %6.2f   goal %s%s\n", what, ratio, goal, met ? "" : "   (missed)");
}

std::vector<std::string> ffmpeg(const Settings& settings, const std::filesystem::path& input,
                                std::initializer_list<std::string> rest) {
    // ffmpeg applies options to the file that follows them, so -threads before -i sets the
    // decoder's thread count. Whatever comes in `rest` lands after the input and describes the
    // output.
    std::vector<std::string> command = {"ffmpeg",
                                        "-nostdin",
                                        "-hide_banner",
                                        "-loglevel",
                                        "error",
                                        "-threads",
                                        std::to_string(settings.threads),
                                        "-i",
                                        input.string()};
    command.insert(command.end(), rest);
    return command;
}

double detectShots(const Settings& settings, const std::filesystem::path& movie) {
    // Constructed outside the timed call, so the time covers detection and not the setup of the
    // detector.
    const Shotmark::ShotmarkDetector detector(0.5f, settings.threads);
    bool ok = false;
    const double seconds = Bench::timeCall([&] { ok = detector.detect(movie, [](double, int) {}).ok(); });
    return ok ? seconds : -1;
}

// One generator run to its end; the cache answers when it holds the file's levels.
double generateWaveform(const std::filesystem::path& media) {
    Shotmark::WaveformGenerator generator;
    std::promise<bool> finished;
    Shotmark::WaveformGenerator::Events events;
    events.opened = [](double) {};
    events.levels = [](std::vector<float>) {};
    // Must fire once per run, since a promise can be set a single time. It refers to a local,
    // which the wait on the future below keeps alive until the callback has come.
    events.finished = [&](std::optional<Platform::Error> error) { finished.set_value(!error); };
    bool ok = false;
    // Waiting inside the timed call makes the figure run to the finished event, even if generate
    // returns earlier.
    const double seconds = Bench::timeCall([&] {
        generator.generate(media, 30.0, std::move(events));
        ok = finished.get_future().get();
    });
    return ok ? seconds : -1;
}

void forgetCachedWaveforms() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing.
    std::filesystem::remove_all(*Shotmark::WaveformCache::folder(), ignored);
}

bool compareShotDetection(const Settings& settings, const std::filesystem::path& movie) {
    const auto times =
        medianTimes(settings.rounds,
                    {
                        [&] { return detectShots(settings, movie); },
                        [&] {
                            return Bench::timeCommand(ffmpeg(settings, movie, {"-an", "-f", "null", "-"}));
                        },
                        [&] {
                            return Bench::timeCommand(
                                ffmpeg(settings, movie, {"-vf", "scdet", "-an", "-f", "null", "-"}));
                        },
                    });
    if (std::any_of(times.begin(), times.end(), [](double t) { return t < 0; })) return false;
    std::printf(
        "shot detection, 2 min 1080p H.264: ours %.2f s, ffmpeg decode-only %.2f s, ffmpeg scdet %.2f s\n",
        times[0], times[1], times[2]);
    // Ratios divide ffmpeg's time by ours: 4 s against our 5 s gives 0.80, which just meets the
    // goal.
    printRatio("speed relative to decode-only", times[1] / times[0], ">= 0.80", times[1] / times[0] >= 0.8);
    printRatio("speed relative to scdet", times[2] / times[0], "> 1.00", times[2] / times[0] > 1.0);
    return true;
}

bool compareWaveform(const Settings& settings, const std::filesystem::path& movie) {
    const auto times = medianTimes(
        settings.rounds + 2,
        {
            [&] {
                // Clearing before each round makes every run compute the levels instead of reading
                // them back. The removal is not in the measured time, because generateWaveform
                // does its own timing.
                forgetCachedWaveforms();
                return generateWaveform(movie);
            },
            [&] {
                return Bench::timeCommand(ffmpeg(
                    settings, movie, {"-vn", "-ac", "1", "-ar", "8000", "-f", "s16le", "-y", "/dev/null"}));
            },
        });
    if (std::any_of(times.begin(), times.end(), [](double t) { return t < 0; })) return false;
    std::printf("waveform, 2 min 1080p H.264 with AAC: ours %.3f s, ffmpeg -ac 1 -ar 8000 %.3f s\n", times[0],
                times[1]);
    printRatio("speed relative to ffmpeg", times[1] / times[0], ">= 3.00", times[1] / times[0] >= 3.0);
    return true;
}

constexpr const char* reloadOnceFlag = "--reload-once";

// The waveform run of this binary started again for `media`: a fresh process, nothing warm.
double reloadInFreshProcess(const std::filesystem::path& media) {
    char self[4096];
    // readlink does not terminate the string, so one byte is held back for the terminator written
    // below.
    const auto length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return -1;
    self[length] = '\0';
    // The command goes through a shell; the single quotes keep a path with spaces one argument.
    const std::string command = "'" + std::string(self) + "' " + reloadOnceFlag + " '" + media.string() + "'";
    FILE* child = ::popen(command.c_str(), "r");
    if (child == nullptr) return -1;
    double seconds = -1;
    if (std::fscanf(child, "%lf", &seconds) != 1) seconds = -1;
    // pclose waits for the child and returns its status, so a child that printed a number but
    // exited with an error still counts as failed.
    return ::pclose(child) == 0 ? seconds : -1;
}

bool measureCachedReload(const Settings& settings, const std::filesystem::path& longMedia) {
    // Fills the cache that the reloads then read. It is a true first load because compareWaveform
    // has emptied the whole cache folder before; called ahead of that, it could find levels from
    // an earlier benchmark run.
    const double firstRead = generateWaveform(longMedia);
    if (firstRead < 0) return false;
    std::vector<double> reloads;
    for (int i = 0; i < settings.rounds + 2; ++i)
        reloads.push_back(reloadInFreshProcess(longMedia));
    if (std::any_of(reloads.begin(), reloads.end(), [](double t) { return t < 0; })) return false;
    const double reload = median(reloads);
    std::printf("cached waveform of a 2 h file: first load %.2f s, reload in a fresh process %.1f ms\n",
                firstRead, reload * 1000);
    // Prints milliseconds in the ratio column, so lower is better here: 0.015 s shows as 15.00 and
    // meets the goal.
    printRatio("reload time in ms", reload * 1000, "< 20", reload < 0.02);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Handled before any folder is set up: the child inherits XDG_CACHE_HOME from the parent that
    // started it, and so finds the cache the parent filled. The one number on standard output is
    // what reloadInFreshProcess parses.
    if (argc == 3 && std::strcmp(argv[1], reloadOnceFlag) == 0) {
        const double seconds = generateWaveform(argv[2]);
        std::printf("%.6f\n", seconds);
        return seconds < 0 ? 1 : 0;
    }
    const Settings settings = parse(argc, argv);
    // Has to be asked before XDG_CACHE_HOME is changed below, since the folder is derived from
    // that variable; afterwards the media would be looked for inside cache-home and made again.
    const auto mediaFolder = Bench::benchMediaFolder();
    // The engines' waveform cache goes beside the benchmark media, never into the user's own.
    const auto cacheHome = mediaFolder / "cache-home";
    std::filesystem::create_directories(cacheHome);
    ::setenv("XDG_CACHE_HOME", cacheHome.c_str(), 1);

    const auto movie = Bench::twoMinutes1080p(mediaFolder);
    const auto longMedia = Bench::twoHours(mediaFolder);
    if (!movie || !longMedia) {
        std::fprintf(stderr, "cannot make the benchmark media with the ffmpeg command line\n");
        return 1;
    }
    std::printf("threads: %d, rounds: %d, load average: %s, media in %s\n", settings.threads, settings.rounds,
                loadAverage().c_str(), mediaFolder.c_str());
    // Stops at the first comparison that could not run. A missed goal is only printed and leaves
    // the exit code at 0.
    const bool ok = compareShotDetection(settings, *movie) && compareWaveform(settings, *movie) &&
                    measureCachedReload(settings, *longMedia);
    if (!ok) std::fprintf(stderr, "a contender failed to run\n");
    return ok ? 0 : 1;
}
