// Seeks inside stills on a real libmpv, as the player makes them: a podcast's 20-minute cover in MP4, a
// transport stream, Matroska and WebM (one picture over the sound), and a talk's still title ten minutes long
// before its video, paused, each picture repeated on the grid of 25 frames a second as the player repeats
// stills and pauses, without a sound device or a view. Each seek is timed from the command to its landing,
// near the picture (1 s, 2 s) and far from it (the middle, 10 s before the still ends), then playback from
// there until the time moves on; the first round apart (nothing read yet), then the median of the others.
// Goal: a far seek as quick as a near one, in the first round too.
//
//   bench_player_still_seeks [--rounds N] [--only TEXT]   (only the files whose name holds TEXT)
#include "BenchMedia.h"
#include "BenchReadings.h"

#include "FramewrightPlayer/MpvPlayer.h"
#include "Platform/Clock.h"
#include "Platform/MainQueue.h"
#include "Platform/Scheduler.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double timeout = 120;

struct StillFile {
    const char* name;
    std::function<std::optional<std::filesystem::path>()> make; // once, kept for later runs
    double stillEnds;                                           // seconds
};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds from the seek to its landing, or a negative value when it never landed.
double timedSeek(FramewrightPlayer::MpvPlayer& player, double target) {
    bool landed = false;
    const auto start = std::chrono::steady_clock::now();
    player.seek(target, [&landed] { landed = true; });
    if (!Platform::MainQueue::drainUntil([&] { return landed; }, timeout)) return -1;
    return secondsSince(start);
}

// Seconds from the start of playback until the time has moved a tenth of a second on.
double timedPlay(FramewrightPlayer::MpvPlayer& player) {
    const double from = player.currentTime();
    const auto start = std::chrono::steady_clock::now();
    player.setRate(1);
    const bool moved =
        Platform::MainQueue::drainUntil([&] { return player.currentTime() > from + 0.1; }, timeout);
    player.setRate(0);
    return moved ? secondsSince(start) : -1;
}

// Seconds of each seek and play over the rounds, the first round first.
struct Timings {
    std::vector<std::vector<double>> seeks;
    std::vector<double> plays;
};

std::optional<Timings> timedRounds(const std::filesystem::path& file, const std::vector<double>& targets,
                                   int rounds) {
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler(clock);
    FramewrightPlayer::MpvPlayer player({"null", "null"}, scheduler);
    bool ready = false;
    const auto item = player.replaceCurrentItem({file});
    auto status =
        player.observeItemStatus(item, [&](FramewrightPlayer::PlayerItemStatus changed, const std::string&) {
            ready = changed == FramewrightPlayer::PlayerItemStatus::readyToPlay;
        });
    if (!Platform::MainQueue::drainUntil([&] { return ready; }, timeout)) return std::nullopt;
    player.repeatStillPictures(25.0, 0);
    timedSeek(player, 0);
    Timings timings{std::vector<std::vector<double>>(targets.size()), {}};
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < targets.size(); ++i)
            timings.seeks[i].push_back(timedSeek(player, targets[i]));
        timings.plays.push_back(timedPlay(player));
    }
    return timings;
}

// "first / median of the later rounds"
std::string firstAndLater(const std::vector<double>& values) {
    char text[64];
    const std::vector<double> later(values.begin() + (values.size() > 1 ? 1 : 0), values.end());
    std::snprintf(text, sizeof text, "%6.3f / %6.3f", values.front(), Bench::median(later));
    return text;
}

void report(const StillFile& still, int rounds) {
    const std::vector<double> targets = {1, 2, std::round(still.stillEnds / 2), still.stillEnds - 10};
    const auto file = still.make();
    const auto timings = file ? timedRounds(*file, targets, rounds) : std::nullopt;
    if (!timings) {
        std::printf("%s: could not be made or opened\n", still.name);
        return;
    }
    std::printf("%s:\n", still.name);
    for (std::size_t i = 0; i < targets.size(); ++i)
        std::printf("  seek to %6.0f s: %s s\n", targets[i], firstAndLater(timings->seeks[i]).c_str());
    std::printf("  play from %4.0f s: %s s until the time moves on\n", targets.back(),
                firstAndLater(timings->plays).c_str());
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 5;
    std::string only;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[++i]));
        if (std::strcmp(argv[i], "--only") == 0) only = argv[++i];
    }
    const auto folder = Bench::benchMediaFolder();
    const StillFile stills[] = {
        {"cover, MP4 (H.264, AAC)", [&] { return Bench::twentyMinuteCover(folder, "mp4"); }, 1200},
        {"cover, transport stream (MPEG-2, MP2)", [&] { return Bench::twentyMinuteCover(folder, "ts"); },
         1200},
        {"cover, Matroska (H.264, AAC)", [&] { return Bench::twentyMinuteCover(folder, "mkv"); }, 1200},
        {"cover, WebM (VP9, Opus)", [&] { return Bench::twentyMinuteCover(folder, "webm"); }, 1200},
        {"still title before 25 fps video, MP4", [&] { return Bench::tenMinuteTitleThenVideo(folder); }, 600},
    };
    std::printf("seeks inside stills, seconds from the command to the landing (first round / median of the "
                "later of %d), load %s:\n",
                rounds, Bench::loadAverage().c_str());
    for (const auto& still : stills)
        if (std::string(still.name).find(only) != std::string::npos) report(still, rounds);
    std::printf("load at the end %s\n", Bench::loadAverage().c_str());
    return 0;
}
