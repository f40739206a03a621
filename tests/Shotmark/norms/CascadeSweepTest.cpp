// The sweep finds at once most cascades that would fail; every cascade it makes or refuses must be
// the one ATAAFixer::applyTimingCascade makes or refuses, on lists made to put cascades on the edge
// of failing: packed up to the media's end, too short, too long or empty subtitles, signs at the
// top, overlaps and locked subtitles.
#include "Shotmark/norms/CascadeSweep.h"

#include "Shotmark/norms/ATAAFixer.h"

#include <gtest/gtest.h>

#include <random>

using namespace Shotmark;

namespace {

class SweepEdgeList {
public:
    explicit SweepEdgeList(unsigned seed) : random_(seed) {
        profile = seed % 2 == 0 ? ATAAProfile::cinemaFR() : ATAAProfile::netflix();
        const int count = std::uniform_int_distribution(1, 70)(random_);
        const bool packed = chance(0.5);
        const double lockShare = chance(0.3) ? 0.15 : 0.02;
        double time = uniform(0, 3);
        for (int i = 0; i < count; ++i) {
            SubtitleEntry entry;
            entry.lines = {std::string(std::uniform_int_distribution(1, 60)(random_), 'e')};
            entry.timeStart = onGrid(time);
            entry.timeEnd = onGrid(time + duration(entry));
            entry.verticalPosition = chance(0.1) ? 1 : 0;
            entry.isCascadeLocked = chance(lockShare);
            time = entry.timeEnd + (packed ? uniform(-0.3, 0.3) : uniform(-0.5, 3));
            entries.push_back(std::move(entry));
        }
        if (chance(0.8)) mediaDuration = entries.back().timeEnd + uniform(-1.5, 1.5);
    }

    // Whether the fix tries the subtitle at `index`, and whether it first gets another text.
    bool chosen() { return chance(0.8); }
    bool retexted() { return chance(0.1); }
    std::string text() { return std::string(std::uniform_int_distribution(1, 60)(random_), 'f'); }

    ATAAProfile profile;
    std::vector<SubtitleEntry> entries;
    double mediaDuration = 0;

private:
    double uniform(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
    // Half the lists on the frame grid, where times meet the norms' limits exactly.
    double onGrid(double time) {
        return random_() % 2 == 0 ? std::round(time * profile.fps) / profile.fps : time;
    }
    double duration(const SubtitleEntry& entry) {
        const double ideal = ATAAFixer::idealDuration(entry, profile);
        if (chance(0.05)) return 0;
        if (chance(0.05)) return profile.maxDuration + uniform(0, 2);
        if (chance(0.2)) return ideal;
        return ideal * uniform(0.3, 1.2);
    }

    std::mt19937 random_;
};

TEST(CascadeSweep, makesAndRefusesTheCascadesTheFixerMakesAndRefuses) {
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        SweepEdgeList list(seed);
        auto swept = list.entries;
        auto planned = list.entries;
        CascadeSweep sweep(swept, list.profile, list.mediaDuration);
        for (std::size_t index = 0; index < swept.size(); ++index) {
            if (!list.chosen()) continue;
            if (list.retexted()) swept[index].lines = planned[index].lines = {list.text()};
            const bool sweepMoved = sweep.apply(index);
            const bool fixerMoved =
                ATAAFixer::applyTimingCascade(index, planned, list.profile, list.mediaDuration);
            ASSERT_EQ(sweepMoved, fixerMoved) << "seed " << seed << ", subtitle " << index + 1;
            // A refused cascade leaves the subtitle to be fitted within its neighbours, as fixing all does.
            if (!fixerMoved) {
                ATAAFixer::applyTiming(index, swept, list.profile, list.mediaDuration);
                ATAAFixer::applyTiming(index, planned, list.profile, list.mediaDuration);
            }
            for (std::size_t k = 0; k < swept.size(); ++k) {
                ASSERT_EQ(swept[k].timeStart, planned[k].timeStart)
                    << "seed " << seed << ", subtitle " << k + 1;
                ASSERT_EQ(swept[k].timeEnd, planned[k].timeEnd) << "seed " << seed << ", subtitle " << k + 1;
            }
        }
    }
}

} // namespace
