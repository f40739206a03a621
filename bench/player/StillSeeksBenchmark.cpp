// Seeks inside a still on a real libmpv, as the player makes them: a podcast's 20-minute cover in MP4 (one
// picture, AAC under it), paused, its picture repeated on the grid of 25 frames a second as the player
// repeats every still, without a sound device or a view. Each seek is timed from the command to its landing,
// near the picture (1 s, 2 s) and far from it (10 min, 19:50), then playback from 19:50 until the time moves
// on. Goal: a far seek as quick as a near one.
//
//   bench_player_still_seeks [--rounds N]
#include "BenchMedia.h"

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
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double timeout = 120;
const double targets[] = {1, 2, 600, 1190};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string oneMinute;
    in >> oneMinute;
    return oneMinute.empty() ? "unknown" : oneMinute;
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

} // namespace

int main(int argc, char** argv) {
    int rounds = 5;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[++i]));
    const auto cover = Bench::twentyMinuteCover(Bench::benchMediaFolder());
    if (!cover) {
        std::fprintf(stderr, "could not make the cover\n");
        return 1;
    }
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler(clock);
    FramewrightPlayer::MpvPlayer player({"null", "null"}, scheduler);
    bool ready = false;
    const auto item = player.replaceCurrentItem({*cover});
    auto status =
        player.observeItemStatus(item, [&](FramewrightPlayer::PlayerItemStatus changed, const std::string&) {
            ready = changed == FramewrightPlayer::PlayerItemStatus::readyToPlay;
        });
    if (!Platform::MainQueue::drainUntil([&] { return ready; }, timeout)) {
        std::fprintf(stderr, "the cover did not open\n");
        return 1;
    }
    player.repeatStillPictures(25.0, 0);
    timedSeek(player, 0);
    std::vector<std::vector<double>> seeks(std::size(targets));
    std::vector<double> plays;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < std::size(targets); ++i)
            seeks[i].push_back(timedSeek(player, targets[i]));
        plays.push_back(timedPlay(player));
    }
    std::printf("seeks inside a 20-minute cover (MP4, AAC), median of %d, load %s:\n", rounds,
                loadAverage().c_str());
    for (std::size_t i = 0; i < std::size(targets); ++i)
        std::printf("  seek to %6.0f s: %.3f s\n", targets[i], median(seeks[i]));
    std::printf("  play from 1190 s: %.3f s until the time moves on\n", median(plays));
    return 0;
}
