#pragma once

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/norms/ATAAFixer.h"

#include "tests/support/GeneratedWords.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace Shotmark::Testing {

// A list as real files and custom norms bring them, from a seed: 150 to 500 subtitles of words read at
// about the norm, mostly a breath apart, sometimes back to back or overlapping; some locked, some starting
// with the one before, some zero-length or inverted, some at the top of the screen over the dialogue,
// some inside a long subtitle on its half or the other;
// one of six norms (as shipped, no minimum gap, a gap of 1.5 s, a minimum duration of 5 s above every
// gap), times on the frames at 23.976 or 29.97 fps or free, and the media unknown, shorter than the
// list or longer.
struct GeneratedTimingList {
    ATAAProfile profile;
    std::vector<SubtitleEntry> entries;
    double mediaEnd = 0;

    // `count` subtitles, or 150 to 500 when it is 0.
    explicit GeneratedTimingList(unsigned seed, int count = 0) : random_(seed) {
        profile = normOf(seed % 5);
        const int grid = static_cast<int>(seed / 5 % 3);
        onFrames_ = grid < 2;
        if (onFrames_) profile.fps = grid == 0 ? 24000.0 / 1001.0 : 30000.0 / 1001.0;
        if (seed % 5 == 3) profile.minGapFrames = static_cast<std::int64_t>(std::lround(1.5 * profile.fps));
        if (seed % 5 == 4) profile.minDurationFrames = static_cast<std::int64_t>(std::ceil(5 * profile.fps));
        if (count == 0) count = std::uniform_int_distribution(150, 500)(random_);
        double time = uniform(0, 5);
        while (entries.size() < static_cast<std::size_t>(count))
            time = add(time);
        entries.resize(static_cast<std::size_t>(count));
        const double last = entries.back().timeEnd;
        const int media = static_cast<int>(seed / 15 % 3);
        if (media == 1) mediaEnd = std::max(1.0, onGrid(last - uniform(2, 30)));
        if (media == 2) mediaEnd = onGrid(last + uniform(0, 10));
    }

private:
    static ATAAProfile normOf(unsigned kind) {
        auto profile = kind % 2 == 0 ? ATAAProfile::cinemaFR() : ATAAProfile::netflix();
        if (kind == 2) profile.minGapFrames = 0;
        if (kind == 4) profile.maxDuration = 8;
        return profile;
    }

    // Adds one subtitle, now and then a sign at the top over it, or a long subtitle with shorter ones
    // inside it; the time the next one follows.
    double add(double time) {
        if (chance(0.04)) return addNest(time);
        auto& entry = addAt(time, chance(0.15));
        const double duration = entry.timeEnd - entry.timeStart;
        const bool sameStart = entries.size() > 1 && chance(0.07);
        if (sameStart) entry.timeStart = entries[entries.size() - 2].timeStart;
        entry.timeEnd = onGrid(entry.timeStart + duration);
        if (chance(0.04))
            entry.timeEnd = entry.timeStart;
        else if (chance(0.04))
            entry.timeEnd = onGrid(entry.timeStart - uniform(0.2, 1.5));
        // A sign is shown while the dialogue runs under it.
        return entry.isTopPlaced() ? time + uniform(0, 1) : time + duration + pause();
    }

    // A subtitle read at about the norm, starting at `time`.
    SubtitleEntry& addAt(double time, bool top) {
        SubtitleEntry entry;
        entry.lines = lines();
        const double duration = std::max(0.2, ATAAFixer::idealDuration(entry, profile) * uniform(0.45, 1.5));
        entry.timeStart = onGrid(time);
        entry.timeEnd = onGrid(entry.timeStart + duration);
        entry.isCascadeLocked = chance(0.06);
        if (top) entry.verticalPosition = 1;
        return entries.emplace_back(std::move(entry));
    }

    // A long subtitle, up to past the longest the norm allows, and shorter ones starting at its start
    // or inside it, on its half of the screen or the other: the earlier subtitle that ends last is then
    // not the nearest one. What follows starts after it, or inside it too.
    double addNest(double time) {
        const bool top = chance(0.3);
        auto& outer = addAt(time, top);
        outer.timeEnd = onGrid(outer.timeStart + uniform(3, 10));
        const double outerStart = outer.timeStart;
        const double outerEnd = outer.timeEnd;
        double start = outerStart;
        for (int inner = std::uniform_int_distribution(1, 3)(random_); inner > 0; --inner) {
            if (chance(0.6)) start += uniform(0, (outerEnd - start) / 2);
            auto& shorter = addAt(start, chance(0.7) ? top : !top);
            shorter.timeEnd = onGrid(shorter.timeStart + uniform(0.3, 2.5));
        }
        return chance(0.7) ? outerEnd + pause() : start + uniform(0, outerEnd - start);
    }

    double uniform(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
    double onGrid(double time) const {
        return onFrames_ ? std::round(time * profile.fps) / profile.fps : std::round(time * 1000) / 1000;
    }

    std::vector<std::string> lines() {
        const auto line = [this] {
            return words_.line(random_, std::uniform_int_distribution(4, 42)(random_));
        };
        if (chance(0.5)) return {line()};
        return {line(), line()};
    }
    // Mostly under every norm's minimum duration, so that lengthening one to it reaches the next.
    double pause() {
        if (chance(0.25)) return uniform(-0.3, 0.2);
        if (chance(0.1)) return uniform(2, 4.9);
        return uniform(0.05, 1.6);
    }

    std::mt19937 random_;
    const GeneratedWords words_;
    bool onFrames_ = false;
};

} // namespace Shotmark::Testing
