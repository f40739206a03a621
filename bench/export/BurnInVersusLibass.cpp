// Times a burned-in H.264 export of one minute of 1080p with 40 subtitles side by side with the ffmpeg
// command line burning the same subtitles with libass (`-vf subtitles=`), with the same encoder settings,
// and prints the ratio (above 1: ours is faster). Then the same for a loop of 2 s near the end of a
// 20-minute DVD VOB, whose pictures carry few times of their own: ffmpeg seeks there.
//
//   export_burn_in_versus_libass [--rounds N]   (3 rounds, alternating, by default)

#include "BenchMedia.h"
#include "CommandTimer.h"

#include "Shotmark/export/BurnedInExporter.h"
#include "Shotmark/export/MovieFormat.h"
#include "Shotmark/export/PaintedOverlay.h"

#include <QGuiApplication>

extern "C" {
#include <libavutil/log.h>
}

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double seconds = 60;
constexpr int subtitleCount = 40;
constexpr FramewrightCore::LoopRegion dvdLoop{1196, 1198};

// One subtitle every 1.5 s from `from`.
std::vector<Shotmark::SubtitleEntry> subtitles(double from = 0) {
    std::vector<Shotmark::SubtitleEntry> entries;
    for (int i = 0; i < subtitleCount; ++i) {
        Shotmark::SubtitleEntry entry;
        entry.position = i + 1;
        entry.timeStart = from + i * 1.5;
        entry.timeEnd = from + i * 1.5 + 1.2;
        entry.lines = {"Sous-titre num\u00e9ro " + std::to_string(i + 1),
                       "sur deux lignes, comme d'habitude"};
        entries.push_back(entry);
    }
    return entries;
}

std::string srtTime(double t) {
    char text[32];
    const int ms = static_cast<int>(t * 1000 + 0.5);
    std::snprintf(text, sizeof text, "%02d:%02d:%02d,%03d", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60,
                  ms % 1000);
    return text;
}

std::filesystem::path writeSrt(const std::filesystem::path& folder) {
    const auto path = folder / "burn-in-40.srt";
    std::ofstream out(path);
    for (const auto& entry : subtitles())
        out << entry.position << "\n"
            << srtTime(entry.timeStart) << " --> " << srtTime(entry.timeEnd) << "\n"
            << entry.lines[0] << "\n"
            << entry.lines[1] << "\n\n";
    return path;
}

// The encoder settings of the H.264 preset, as ffmpeg options.
std::vector<std::string> encoderArguments() {
    const auto format = Shotmark::MovieFormat::forPreset(Shotmark::ExportPreset::h264High);
    std::vector<std::string> arguments = {"-c:v", format.videoEncoder, "-pix_fmt", "yuv420p"};
    for (const auto& [key, value] : format.encoderOptions) {
        arguments.push_back("-" + key);
        arguments.push_back(value);
    }
    const std::vector<std::string> sound = {
        "-c:a", "aac", "-b:a", std::to_string(format.audioBitRate), "-movflags", "+faststart"};
    arguments.insert(arguments.end(), sound.begin(), sound.end());
    return arguments;
}

double ours(const std::filesystem::path& source, const std::filesystem::path& output,
            FramewrightCore::LoopRegion loop) {
    Shotmark::BurnedInExporter exporter(Shotmark::PaintedOverlay::factory());
    Shotmark::BurnedInExporter::Request request{.source = source,
                                                .entries = subtitles(loop.start),
                                                .style = Shotmark::SubtitleStyleProfile::defaultStyle(),
                                                .output = output,
                                                .preset = Shotmark::ExportPreset::h264High,
                                                .loop = loop};
    bool ok = false;
    const double time = Bench::timeCall([&] { ok = exporter.run(request).ok(); });
    return ok ? time : -1;
}

// From the input's seek to `loop.start`, whose pictures are timed from there: the subtitles of the SRT,
// from zero, fall on the same pictures as ours.
double libass(const std::filesystem::path& source, const std::filesystem::path& srt,
              const std::filesystem::path& output, FramewrightCore::LoopRegion loop) {
    std::vector<std::string> command = {
        "ffmpeg",
        "-nostdin",
        "-hide_banner",
        "-loglevel",
        "error",
        "-y",
        "-ss",
        std::to_string(loop.start),
        "-i",
        source.string(),
        "-t",
        std::to_string(loop.end - loop.start),
        "-vf",
        "subtitles=" + srt.string() + ":force_style='FontName=DejaVu Sans,Bold=1,FontSize=22,Outline=1'"};
    const auto encoder = encoderArguments();
    command.insert(command.end(), encoder.begin(), encoder.end());
    command.push_back(output.string());
    return Bench::timeCommand(command);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Contest {
    const char* name;
    std::filesystem::path source;
    FramewrightCore::LoopRegion loop;
};

// Both contenders, alternating, `rounds` times; false when either failed.
bool compare(const Contest& contest, const std::filesystem::path& srt, int rounds) {
    const auto folder = srt.parent_path();
    std::vector<double> ourTimes;
    std::vector<double> theirTimes;
    for (int round = 0; round < rounds; ++round) {
        ourTimes.push_back(ours(contest.source, folder / "burn-in-ours.mp4", contest.loop));
        theirTimes.push_back(libass(contest.source, srt, folder / "burn-in-libass.mp4", contest.loop));
    }
    const double ourTime = median(ourTimes);
    const double theirTime = median(theirTimes);
    if (ourTime < 0 || theirTime < 0) {
        std::fprintf(stderr, "a contender failed to run on %s\n", contest.name);
        return false;
    }
    const double ratio = theirTime / ourTime;
    std::printf("%s, 40 subtitles: ours %.2f s, ffmpeg -vf subtitles %.2f s\n", contest.name, ourTime,
                theirTime);
    std::printf("  %-40s %6.2f   goal >= 1.00%s\n", "speed relative to ffmpeg + libass", ratio,
                ratio >= 1.0 ? "" : "   (missed)");
    return true;
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 3;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[++i]));
    av_log_set_level(AV_LOG_ERROR);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);

    const auto folder = Bench::benchMediaFolder();
    const auto source = Bench::twoMinutes1080p(folder);
    const auto dvd = Bench::twentyMinutesOfDvd(folder);
    if (!source || !dvd) {
        std::fprintf(stderr, "cannot make the benchmark media with the ffmpeg command line\n");
        return 1;
    }
    const auto srt = writeSrt(folder);
    const Contest contests[] = {
        {"burned-in H.264, 60 s 1080p25", *source, FramewrightCore::LoopRegion{0, seconds}},
        {"burned-in H.264, 2 s loop near the end of a 20 min DVD VOB", *dvd, dvdLoop},
    };
    int failed = 0;
    for (const Contest& contest : contests)
        failed += !compare(contest, srt, rounds);
    return failed == 0 ? 0 : 1;
}
