/*
 * Produces the benchmark media with the ffmpeg command line and hands back each path, or nothing
 * when a command fails. Every recipe is an argument list without an output name, given to one
 * function that runs it just when the target does not exist yet. The long test videos take two
 * stages: a one-minute piece is encoded, then joined to itself by stream copy, which avoids
 * encoding the rest. As an existing file is returned untouched, a changed recipe needs a new file
 * name or the old file deleted.
 */
#include "BenchMedia.h"

#include "CommandTimer.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace Bench {

namespace {

// The -y lets a new run overwrite a partial file left by an interrupted one; -nostdin keeps ffmpeg
// from reading the terminal.
const std::vector<std::string> quietFfmpeg = {"ffmpeg",    "-nostdin", "-hide_banner",
                                              "-loglevel", "error",    "-y"};

std::vector<std::string> ffmpegWith(std::initializer_list<std::string> arguments) {
    std::vector<std::string> command = quietFfmpeg;
    command.insert(command.end(), arguments);
    return command;
}

// Writes to a temporary name and renames, so an interrupted run never leaves a partial file.
std::optional<std::filesystem::path> made(const std::filesystem::path& target,
                                          const std::vector<std::string>& commandWithoutOutput) {
    if (std::filesystem::exists(target)) return target;
    std::filesystem::create_directories(target.parent_path());
    // The marker goes in front so that the extension survives, from which ffmpeg picks the
    // container. Staying in the same folder keeps the rename on one file system.
    const auto partial = target.parent_path() / ("partial-" + target.filename().string());
    std::vector<std::string> command = commandWithoutOutput;
    command.push_back(partial.string());
    std::printf("making %s (once)...\n", target.filename().c_str());
    // Flushed so the message shows before the long encode, not after it.
    std::fflush(stdout);
    if (!runCommand(command)) return std::nullopt;
    std::filesystem::rename(partial, target);
    return target;
}

// Moving test pattern with a 440 Hz stereo AAC tone, H.264 at 25 frames a second.
std::optional<std::filesystem::path> testPattern(const std::filesystem::path& target, const std::string& size,
                                                 int seconds) {
    // Continues the option list of both sources, as in "size=1920x1080:duration=120", so picture
    // and sound end together.
    const std::string duration = ":duration=" + std::to_string(seconds);
    return made(
        target,
        ffmpegWith({"-f",       "lavfi",   "-i",      "testsrc2=rate=25:size=" + size + duration,
                    "-f",       "lavfi",   "-i",      "sine=frequency=440:sample_rate=48000" + duration,
                    "-c:v",     "libx264", "-preset", "veryfast",
                    "-pix_fmt", "yuv420p", "-c:a",    "aac",
                    "-ac",      "2",       "-b:a",    "128k",
                    "-shortest"}));
}

} // namespace

std::filesystem::path benchMediaFolder() {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    // An unset, empty or relative XDG_CACHE_HOME falls through to ~/.cache, and without HOME to
    // the temporary folder.
    const std::filesystem::path base = cacheHome && cacheHome[0] == '/' ? std::filesystem::path(cacheHome)
                                       : home ? std::filesystem::path(home) / ".cache"
                                              : std::filesystem::temp_directory_path();
    return base / "shotmark" / "bench-media";
}

std::optional<std::filesystem::path> twoMinutes1080p(const std::filesystem::path& folder) {
    return testPattern(folder / "testsrc-1080p25-120s.mp4", "1920x1080", 120);
}

std::optional<std::filesystem::path> twentyMinutesOfDvd(const std::filesystem::path& folder) {
    const std::string duration = ":duration=1200";
    return made(folder / "testsrc-dvd-20min.vob",
                ffmpegWith({"-f", "lavfi", "-i", "testsrc2=rate=25:size=720x576" + duration, "-f", "lavfi",
                            "-i", "sine=frequency=440:sample_rate=48000" + duration, "-c:v", "mpeg2video",
                            "-g", "12", "-q:v", "2", "-c:a", "ac3", "-f", "vob"}));
}

// The same piece `times` over, stream-copied into `target`.
std::optional<std::filesystem::path> repeated(const std::filesystem::path& piece, int times,
                                              const std::filesystem::path& target) {
    // Lies beside the target and names the piece by file name alone. The concat demuxer resolves
    // such names against the list's own folder, so piece and target must share one.
    const auto list = target.parent_path() / (target.stem().string() + ".txt");
    {
        // The inner scope closes the stream, so the list is completely written before ffmpeg opens
        // it.
        std::ofstream out(list);
        for (int i = 0; i < times; ++i)
            out << "file '" << piece.filename().string() << "'\n";
    }
    return made(target, ffmpegWith({"-f", "concat", "-safe", "0", "-i", list.string(), "-c", "copy"}));
}

std::optional<std::filesystem::path> twoHours(const std::filesystem::path& folder) {
    const auto piece = testPattern(folder / "testsrc-small-60s.mp4", "320x180", 60);
    if (!piece) return std::nullopt;
    // 120 copies of 60 s make 7200 s, two hours.
    return repeated(*piece, 120, folder / "testsrc-small-2h.mp4");
}

std::optional<std::filesystem::path> twentyMinuteCover(const std::filesystem::path& folder,
                                                       const std::string& extension) {
    // Any extension other than these two gets H.264 and AAC.
    const bool webm = extension == "webm";
    const bool ts = extension == "ts";
    const std::string pictureCodec = webm ? "libvpx-vp9" : ts ? "mpeg2video" : "libx264";
    const std::string soundCodec = webm ? "libopus" : ts ? "mp2" : "aac";
    // At 25 frames a second a duration of 0.04 s is exactly one picture. There is no -shortest
    // here: it would cut the 1200 s of sound down to that picture.
    return made(
        folder / ("cover-20min." + extension),
        ffmpegWith({"-f",   "lavfi",      "-i",   "color=c=orange:s=640x640:r=25:d=0.04",
                    "-f",   "lavfi",      "-i",   "sine=frequency=440:sample_rate=48000:duration=1200",
                    "-map", "0:v",        "-map", "1:a",
                    "-c:v", pictureCodec, "-c:a", soundCodec,
                    "-ac",  "2",          "-b:a", "128k"}));
}

std::optional<std::filesystem::path> tenMinuteTitleThenVideo(const std::filesystem::path& folder) {
    // The filter keeps frame 0 and everything from frame 15000, which is 600 s at 25 frames a
    // second; of 15500 frames the last 500 remain, 20 s. Variable frame rate leaves the gap as it
    // is, where a constant rate would fill it with repeated pictures.
    return made(
        folder / "title-10min-then-video.mp4",
        ffmpegWith({"-f",          "lavfi",
                    "-i",          "testsrc2=rate=25:size=640x360:duration=620,select='eq(n,0)+gte(n,15000)'",
                    "-f",          "lavfi",
                    "-i",          "sine=frequency=440:sample_rate=48000:duration=620",
                    "-fps_mode:v", "vfr",
                    "-c:v",        "libx264",
                    "-preset",     "veryfast",
                    "-pix_fmt",    "yuv420p",
                    "-c:a",        "aac",
                    "-ac",         "2",
                    "-b:a",        "128k"}));
}

std::optional<std::filesystem::path> minutesOf720p(const std::filesystem::path& folder, int minutes,
                                                   const std::string& extension) {
    // One piece serves every length and container: 10 minutes as "mkv" copies it ten times into
    // "testsrc-720p-6M-10min.mkv".
    const auto piece = made(
        folder / "testsrc-720p-6M-60s.mp4",
        ffmpegWith({"-f",       "lavfi",   "-i",       "testsrc2=rate=25:size=1280x720:duration=60",
                    "-f",       "lavfi",   "-i",       "sine=frequency=440:sample_rate=48000:duration=60",
                    "-c:v",     "libx264", "-preset",  "veryfast",
                    "-b:v",     "6M",      "-maxrate", "6M",
                    "-bufsize", "12M",     "-pix_fmt", "yuv420p",
                    "-c:a",     "aac",     "-ac",      "2",
                    "-b:a",     "128k"}));
    if (!piece) return std::nullopt;
    return repeated(*piece, minutes,
                    folder / ("testsrc-720p-6M-" + std::to_string(minutes) + "min." + extension));
}

} // namespace Bench
