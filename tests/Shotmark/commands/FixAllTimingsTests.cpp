// Fix all timings makes no fault of its own: it keeps the dialogue in order, makes no overlap and no
// gap under the norm away from locked subtitles, pushes nothing past the media's end, and a second
// run finds nothing more to change.
#include "tests/Shotmark/commands/CommandFixture.h"

#include "Shotmark/norms/ATAAFixer.h"
#include "Shotmark/norms/NormsTolerance.h"

#include <random>
#include <sstream>

namespace Shotmark::Testing {
namespace {

// What fix all may not do to a list, each fault in words; empty when it did none.
class FixAllFaultsFinder {
public:
    FixAllFaultsFinder(const ATAAProfile& profile, double mediaEnd)
        : profile_(profile), mediaEnd_(mediaEnd) {}

    std::vector<std::string> faults(const std::vector<SubtitleEntry>& before,
                                    const std::vector<SubtitleEntry>& after) const {
        std::vector<std::string> found;
        if (before.size() != after.size()) return {"the number of subtitles changed"};
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (after[i].id != before[i].id) found.push_back("the order changed at " + std::to_string(i + 1));
            if (i > 0 && after[i].timeStart < after[i - 1].timeStart)
                found.push_back(std::to_string(i + 1) + " starts before the one it follows");
            const bool wasInside = before[i].timeEnd <= mediaEnd_ + normsTimeTolerance;
            if (mediaEnd_ > 0 && wasInside && after[i].timeEnd > mediaEnd_ + normsTimeTolerance)
                found.push_back(std::to_string(i + 1) + " was pushed past the media's end");
        }
        if (!found.empty()) return found;
        for (const bool top : {false, true})
            addNewSpacingFaults(before, after, top, found);
        return found;
    }

private:
    enum class Spacing { fine, gapTooShort, overlap };

    Spacing spacing(const SubtitleEntry& first, const SubtitleEntry& second) const {
        const double gap = second.timeStart - first.timeEnd;
        if (gap < -normsTimeTolerance) return Spacing::overlap;
        const double minimumGap = static_cast<double>(profile_.minGapFrames) / profile_.fps;
        return gap < minimumGap - normsTimeTolerance ? Spacing::gapTooShort : Spacing::fine;
    }

    // Each two neighbours on one half of the screen, away from locked subtitles, spaced no worse
    // than they were.
    void addNewSpacingFaults(const std::vector<SubtitleEntry>& before,
                             const std::vector<SubtitleEntry>& after, bool top,
                             std::vector<std::string>& found) const {
        std::optional<std::size_t> previous;
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (after[i].isTopPlaced() != top) continue;
            if (previous && !after[*previous].isCascadeLocked && !after[i].isCascadeLocked &&
                spacing(after[*previous], after[i]) > spacing(before[*previous], before[i])) {
                std::ostringstream text;
                text << "new fault between " << *previous + 1 << " and " << i + 1 << ": "
                     << after[*previous].timeEnd << " then " << after[i].timeStart;
                found.push_back(text.str());
            }
            previous = i;
        }
    }

    const ATAAProfile& profile_;
    double mediaEnd_;
};

// Projects as people make them, from a seed: one or two lines of 4 to 42 letters, read at about
// the norm, mostly a breath apart, sometimes back to back or overlapping, some long pauses, a few
// signs at the top of the screen over the dialogue, times on the frame grid; sometimes locked
// subtitles, sometimes the media, ending a little before or after the last subtitle.
struct GeneratedTimingProject {
    ATAAProfile profile;
    std::vector<SubtitleEntry> entries;
    double mediaEnd = 0;

    explicit GeneratedTimingProject(unsigned seed) : random_(seed) {
        profile = seed % 2 == 0 ? ATAAProfile::cinemaFR() : ATAAProfile::netflix();
        const int count = std::uniform_int_distribution(30, 90)(random_);
        double time = uniform(0, 5);
        for (int i = 0; i < count; ++i) {
            SubtitleEntry entry;
            entry.lines = lines();
            const double duration =
                std::max(0.2, ATAAFixer::idealDuration(entry, profile) * uniform(0.45, 1.5));
            entry.timeStart = onFrame(time);
            entry.timeEnd = onFrame(time + duration);
            time += duration + pause();
            if (chance(0.06)) entries.push_back(sign(entry));
            entries.push_back(std::move(entry));
        }
        std::ranges::stable_sort(entries, {}, &SubtitleEntry::timeStart);
        if (chance(0.25))
            for (int locked = 0; locked < 2; ++locked)
                entries[std::uniform_int_distribution<std::size_t>(0, entries.size() - 1)(random_)]
                    .isCascadeLocked = true;
        if (chance(0.5)) mediaEnd = std::max(1.0, onFrame(entries.back().timeEnd + uniform(-1, 4)));
    }

private:
    double uniform(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
    double onFrame(double time) const { return std::round(time * profile.fps) / profile.fps; }

    std::vector<std::string> lines() {
        const auto line = [this] { return std::string(std::uniform_int_distribution(4, 42)(random_), 'e'); };
        if (chance(0.5)) return {line()};
        return {line(), line()};
    }
    double pause() {
        if (chance(0.25)) return uniform(-0.3, 0.2);
        if (chance(0.1)) return uniform(2, 8);
        return uniform(0.1, 1.5);
    }
    // A sign shown at the top while the dialogue runs under it.
    SubtitleEntry sign(const SubtitleEntry& under) {
        SubtitleEntry entry;
        entry.lines = {"PANNEAU"};
        entry.verticalPosition = 1;
        entry.timeStart = onFrame(under.timeStart + uniform(0, 0.8));
        entry.timeEnd = onFrame(entry.timeStart + uniform(0.5, 3));
        return entry;
    }

    std::mt19937 random_;
};

class FixAllTimingsTest : public CommandFixture {
protected:
    // Fix all, then the faults it made; a second run must change nothing.
    std::vector<std::string> faultsOfFixAll(const std::vector<SubtitleEntry>& entries, double mediaEnd) {
        setEntries(entries);
        player.mediaDuration = mediaEnd;
        const auto before = project.entries();
        commands.timing.fixAllTimings();
        const auto fixed = project.entries();
        auto faults = FixAllFaultsFinder(project.ataaProfile(), mediaEnd).faults(before, fixed);
        commands.timing.fixAllTimings();
        for (std::size_t i = 0; i < fixed.size(); ++i) {
            const auto& again = project.entries()[i];
            if (again.timeStart == fixed[i].timeStart && again.timeEnd == fixed[i].timeEnd) continue;
            std::ostringstream text;
            text << "a second run moved " << i + 1 << " from " << before[i].timeStart << "-" << before[i].timeEnd
                 << " fixed to " << fixed[i].timeStart << "-" << fixed[i].timeEnd << " to " << again.timeStart
                 << "-" << again.timeEnd;
            faults.push_back(text.str());
        }
        return faults;
    }
    // The keys of the timing issues the window shows now.
    std::set<std::string> issueKeysShown() const {
        std::set<std::string> keys;
        const auto validations = ATAAValidation::validateAll(project.entries(), project.ataaProfile(), false,
                                                             mediaDuration(), {}, ValidationContext{});
        for (const auto& [id, validation] : validations)
            for (const auto& issue : validation.issues())
                if (issue.key) keys.insert(*issue.key);
        return keys;
    }
    static std::string letters(std::size_t count) { return std::string(count, 'a'); }
};

// X was pushed past the sign T, into Y, which the fix never looked at.
TEST_F(FixAllTimingsTest, APushedSubtitlePushesTheOnesItReachesInTurn) {
    auto sign = subtitle(7, 7.8, {letters(10)});
    sign.verticalPosition = 1;
    const std::vector<SubtitleEntry> entries{subtitle(0, 1, {letters(60)}), subtitle(2, 5, {letters(30)}),
                                             subtitle(6.5, 8, {letters(20)}), sign,
                                             subtitle(8.2, 10, {letters(20)})};
    EXPECT_EQ(faultsOfFixAll(entries, 0), std::vector<std::string>{});
    const std::vector<std::pair<double, double>> expected{
        {0, 4}, {25.0 / 6, 43.0 / 6}, {44.0 / 6, 53.0 / 6}, {9, 9.8}, {9.8 + 1.0 / 6, 9.8 + 1.0 / 6 + 1.8}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(times()[i].first, expected[i].first, 1e-9) << i;
        EXPECT_NEAR(times()[i].second, expected[i].second, 1e-9) << i;
    }
    EXPECT_FALSE(issueKeysShown().contains("overlap"));
}

// Fifty lines too fast to read before the end of a 50 s video: pushed to the working end, the last
// six kept their times and the dialogue read out of order. The fixer now lengthens each within the
// room it has and leaves the rest to the user.
TEST_F(FixAllTimingsTest, WhenTheMediaLeavesNoRoomTheDialogueKeepsItsOrderAndTheIssuesStay) {
    const std::vector<std::string> sentences{"Grab your coat, we're leaving now.", "Where are the car keys?",
                                             "On the table by the door, as always.",
                                             "Good night, see you tomorrow."};
    project.setAtaaProfile(ATAAProfile::netflix());
    std::vector<SubtitleEntry> entries;
    for (int i = 0; i < 50; ++i)
        entries.push_back(
            subtitle(0.1 + i, 0.9 + i, {sentences[static_cast<std::size_t>(i) % sentences.size()]}));
    EXPECT_EQ(faultsOfFixAll(entries, 50), std::vector<std::string>{});
    EXPECT_TRUE(issueKeysShown().contains("cpsHigh")) << "left for the user";
    EXPECT_FALSE(issueKeysShown().contains("overlap"));
    EXPECT_FALSE(issueKeysShown().contains("outOfBounds"));
}

TEST_F(FixAllTimingsTest, GeneratedProjectsComeOutWithoutFaultsOfTheFixesOwn) {
    for (unsigned seed = 1; seed <= 240; ++seed) {
        const GeneratedTimingProject generated(seed);
        project.setAtaaProfile(generated.profile);
        EXPECT_EQ(faultsOfFixAll(generated.entries, generated.mediaEnd), std::vector<std::string>{})
            << "seed " << seed;
    }
}

} // namespace
} // namespace Shotmark::Testing
