// Fix all timings, the selection's timing fix and auto-fit make no fault of their own: nothing made
// zero-length or inverted, no locked subtitle pushed, the dialogue kept in order, no new overlap or gap
// under the norm between any two subtitles on one half of the screen, nothing pushed past the media's
// end, a second run idle (auto-fit's line breaks too), undo and redo exact.
#include "tests/Shotmark/commands/CommandFixture.h"
#include "tests/Shotmark/commands/GeneratedTimingList.h"
#include "tests/Shotmark/commands/TimingFixFaults.h"

#include "Shotmark/norms/NormsTolerance.h"

#include <random>

namespace Shotmark::Testing {
namespace {

// Each of the 45 norms, grids and kinds of media comes 6 times or more.
constexpr unsigned generatedLists = 300;

class FixAllTimingsTest : public CommandFixture {
protected:
    // The command run on the list, then the faults it made: of its own on the list, a second run that
    // changes anything, an undo or a redo that does not give back the exact list.
    template <class Command>
    std::vector<std::string> faultsOf(Command command, const std::vector<SubtitleEntry>& entries,
                                      double mediaEnd) {
        setEntries(entries);
        player.mediaDuration = mediaEnd;
        const auto before = project.entries();
        command();
        const auto fixed = project.entries();
        auto faults = TimingFixFaults(project.ataaProfile(), mediaEnd).of(before, fixed);
        if (fixed != before) {
            undoManager->undo();
            if (project.entries() != before) faults.push_back("undo did not give back the list");
            undoManager->redo();
            if (project.entries() != fixed) faults.push_back("redo did not give back the fixed list");
        }
        endEvent();
        command();
        for (std::size_t i = 0; i < fixed.size(); ++i) {
            if (project.entries()[i] != fixed[i])
                faults.push_back("a second run changed " + std::to_string(i + 1) + ": " +
                                 TimingFixFaults::change(fixed[i], project.entries()[i]));
        }
        endEvent();
        return faults;
    }
    std::vector<std::string> faultsOfFixAll(const std::vector<SubtitleEntry>& entries, double mediaEnd) {
        return faultsOf([this] { commands.timing.fixAllTimings(); }, entries, mediaEnd);
    }
    // The selection's timing fix, on a third of the subtitles chosen from the seed.
    std::vector<std::string> faultsOfSelectionFix(const std::vector<SubtitleEntry>& entries, double mediaEnd,
                                                  unsigned seed) {
        std::mt19937 random(seed);
        std::vector<Platform::Uuid> ids;
        for (const auto& entry : entries)
            if (std::bernoulli_distribution(1.0 / 3)(random)) ids.push_back(entry.id);
        const SubtitleSelection selection(std::move(ids));
        return faultsOf(
            [&] {
                state.setSelectedIDs(selection);
                commands.timing.fixTiming();
            },
            entries, mediaEnd);
    }
    // Auto-fit of every subtitle, as when the whole list leaves the selection.
    std::vector<std::string> faultsOfAutoFit(const std::vector<SubtitleEntry>& entries, double mediaEnd) {
        return faultsOf(
            [this] {
                std::vector<Platform::Uuid> ids;
                for (const auto& entry : project.entries())
                    ids.push_back(entry.id);
                commands.timing.autoFit(SubtitleSelection(std::move(ids)));
            },
            entries, mediaEnd);
    }
    // The faults that `faultsOfList` finds on each generated list, each expected to be none; the timing
    // issues of all the lists before and after.
    template <class FaultsOfList>
    std::pair<std::size_t, std::size_t> issuesOverGeneratedLists(FaultsOfList faultsOfList) {
        std::size_t before = 0;
        std::size_t after = 0;
        for (unsigned seed = 1; seed <= generatedLists; ++seed) {
            const GeneratedTimingList generated(seed);
            project.setAtaaProfile(generated.profile);
            before += timingIssues(generated.entries);
            EXPECT_EQ(faultsOfList(generated, seed), std::vector<std::string>{}) << "seed " << seed;
            after += timingIssues(project.entries());
        }
        return {before, after};
    }
    std::size_t timingIssues(const std::vector<SubtitleEntry>& entries) const {
        std::size_t count = 0;
        for (std::size_t index = 0; index < entries.size(); ++index)
            count += commands.timing.hasTimingIssue(entries, index);
        return count;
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

// A room too small for what the subtitle needs is no room: A overlapped B, and fixing it in the
// room between P and B left it zero-length.
TEST_F(FixAllTimingsTest, ASubtitleWithoutRoomKeepsItsTimesAndItsIssue) {
    struct Case {
        std::int64_t minGapFrames;
        std::vector<SubtitleEntry> entries;
    };
    const std::vector<Case> cases{
        {4, {subtitle(7, 8 + 5.0 / 6), subtitle(9, 9.5, {letters(30)}), subtitle(9 + 1.0 / 6, 9.8)}},
        {0, {subtitle(7, 9), subtitle(9, 9.5, {letters(30)}), subtitle(9, 9.8)}},
    };
    for (const auto& [minGapFrames, entries] : cases) {
        auto profile = ATAAProfile::cinemaFR();
        profile.minGapFrames = minGapFrames;
        project.setAtaaProfile(profile);
        EXPECT_EQ(faultsOfFixAll(entries, 10), std::vector<std::string>{}) << minGapFrames;
        EXPECT_EQ(times()[1], std::make_pair(9.0, 9.5)) << minGapFrames;
        EXPECT_TRUE(issueKeysShown().contains("cpsHigh")) << minGapFrames;
    }
}

// Each pass lengthened the subtitle before the locked one into it, and the next pass moved the locked
// one out of the way: it ended 3.17 s later than its start.
TEST_F(FixAllTimingsTest, NoPassReachesIntoALockedSubtitle) {
    auto profile = ATAAProfile::cinemaFR();
    profile.minDurationFrames = 120;
    profile.maxDuration = 8;
    project.setAtaaProfile(profile);
    auto locked = subtitle(7, 8, {letters(5)});
    locked.isCascadeLocked = true;
    const std::vector<SubtitleEntry> entries{subtitle(1, 2, {letters(5)}), subtitle(3, 4, {letters(5)}),
                                             subtitle(5, 6, {letters(5)}), locked};
    EXPECT_EQ(faultsOfFixAll(entries, 0), std::vector<std::string>{});
    EXPECT_EQ(at(3).timeStart, 7.0);
    EXPECT_LE(at(2).timeEnd, 7.0 - 1.0 / 6 + normsTimeTolerance);
}

// #27 was moved to start 2 frames after #26, which starts with #25 and ends before it: it ran 0.12 s
// under #25, which the timeline draws under #26.
TEST_F(FixAllTimingsTest, NoSubtitleIsMovedUnderAnEarlierOneThatOutlastsTheNearest) {
    const std::vector<std::pair<double, double>> spans{
        {1.0, 2.6},    {3.0, 4.4},   {4.6, 6.2},   {6.5, 8.0},   {10.0, 11.5},  {10.0, 12.0},  {12.4, 13.6},
        {14.0, 15.2},  {15.3, 16.8}, {20.0, 19.2}, {21.0, 22.5}, {22.6, 22.64}, {22.7, 22.74}, {23.0, 24.4},
        {28.0, 28.0},  {28.5, 29.8}, {30.0, 31.1}, {31.2, 33.0}, {32.4, 34.0},  {34.1, 34.6},  {34.6, 35.0},
        {35.0, 36.2},  {35.0, 36.6}, {36.7, 37.5}, {38.0, 39.0}, {38.0, 38.8},  {39.05, 40.0}, {40.02, 41.0},
        {41.2, 41.24}, {41.3, 42.0}, {42.1, 43.0}, {43.2, 44.0}, {43.5, 45.0},  {44.6, 45.5},  {45.6, 46.2},
        {46.3, 46.9},  {47.0, 47.6}, {47.7, 48.2}, {48.3, 48.8}, {48.9, 49.6}};
    std::vector<SubtitleEntry> entries;
    for (const auto& [start, end] : spans)
        entries.push_back(subtitle(start, end, {letters(20)}));
    entries[7].isCascadeLocked = entries[22].isCascadeLocked = true;
    for (const double fps : {25.0, 24.0}) {
        auto profile = ATAAProfile::netflix();
        profile.fps = fps;
        project.setAtaaProfile(profile);
        EXPECT_EQ(faultsOfFixAll(entries, 50), std::vector<std::string>{}) << fps;
        EXPECT_GE(at(26).timeStart, at(24).timeEnd - normsTimeTolerance) << fps;
    }
}

// The fixes still fix: most of the issues go, where a fix that refused too much would leave them.
// Auto-fit has one fixer where fix all has two, and leaves more.
TEST_F(FixAllTimingsTest, GeneratedListsComeOutOfFixAllWithoutFaultsOfItsOwn) {
    const auto [before, after] = issuesOverGeneratedLists([this](const GeneratedTimingList& list, unsigned) {
        return faultsOfFixAll(list.entries, list.mediaEnd);
    });
    EXPECT_LT(after * 2, before);
}

TEST_F(FixAllTimingsTest, GeneratedListsComeOutOfTheSelectionsFixWithoutFaultsOfItsOwn) {
    issuesOverGeneratedLists([this](const GeneratedTimingList& list, unsigned seed) {
        state.setAtaaLock(seed % 2 == 0);
        return faultsOfSelectionFix(list.entries, list.mediaEnd, seed);
    });
}

TEST_F(FixAllTimingsTest, GeneratedListsComeOutOfAutoFitWithoutFaultsOfItsOwn) {
    const auto [before, after] =
        issuesOverGeneratedLists([this](const GeneratedTimingList& list, unsigned seed) {
            state.setAtaaLock(seed % 2 == 0);
            return faultsOfAutoFit(list.entries, list.mediaEnd);
        });
    EXPECT_LT(after * 3, before * 2);
}

} // namespace
} // namespace Shotmark::Testing
