/*
 * Checks the plain value models behind the toolbar without building a widget: issue tallies, the
 * selection summary, signed numbers and the audio source menu. Each test hands small made-up
 * inputs to a static function and compares the result with values worked out by hand. Most of the
 * edge cases concern identity and order, such as an unknown id, a changed level or a selection
 * given out of order.
 */
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/toolbar/AudioSourceMenuModel.h"
#include "Shotmark/toolbar/IssueCounts.h"
#include "Shotmark/toolbar/SelectionSummary.h"
#include "Shotmark/toolbar/SignedDecimal.h"
#include "Shotmark/windowmodel/SubtitleSelection.h"

#include <gtest/gtest.h>

namespace Shotmark {
namespace {

using Level = ATAAIssue::Level;
using Kind = AudioSourceMenuModel::Entry::Kind;

// Times stay at their defaults, since the summary tests look only at ids, positions and text.
SubtitleEntry numbered(std::int64_t position, std::vector<std::string> lines) {
    SubtitleEntry entry;
    entry.position = position;
    entry.lines = std::move(lines);
    return entry;
}

TEST(IssueCountsTest, CountsSubtitlesByOverallLevelAndTextIssuesApart) {
    const Platform::Uuid a = Platform::Uuid::random(), b = Platform::Uuid::random(),
                         c = Platform::Uuid::random(), d = Platform::Uuid::random();
    // b has timing and text issues: once among the errors by its overall level, once among the texts.
    CountedLevels overall;
    CountedLevels text;
    EXPECT_EQ(IssueCounts::of(overall, text), IssueCounts{});
    const std::pair<Platform::Uuid, Level> levels[] = {
        {a, Level::warning}, {b, Level::error}, {c, Level::error}, {d, Level::info}};
    for (const auto& [id, level] : levels)
        overall.set(id, level);
    text.set(b, Level::error);
    text.set(d, Level::info);
    // The total of 4 is one warning, two errors and the info of d, which has no count of its own.
    // The text count of 2 is b and d, and only b is an error there.
    EXPECT_EQ(IssueCounts::of(overall, text),
              (IssueCounts{.warnings = 1, .errors = 2, .total = 4, .text = 2, .textErrors = 1}));
    // A subtitle whose level changes or goes moves out of its old count.
    overall.set(a, Level::error);
    // Only the text cache forgets b, so b still counts among the three overall errors. Setting a
    // again replaced its level, which is why the total stays at 4.
    text.erase(b);
    EXPECT_EQ(IssueCounts::of(overall, text),
              (IssueCounts{.warnings = 0, .errors = 3, .total = 4, .text = 1, .textErrors = 0}));
}

TEST(SelectionSummaryTest, RangeFollowsListOrderAndOnlyTheFirstTwoLinesCount) {
    // "é" written as e and a combining accent, and a flag, are one character each.
    SubtitleProject project;
    // "Cafe" with its accent is five code points but four characters. The flag is two code points
    // and one character, after an empty first line that adds nothing. The last entry gives 2 + 2,
    // its third line being left out.
    project.setEntries({numbered(1, {"x"}), numbered(2, {"Cafe\u0301"}), numbered(3, {"y"}),
                        numbered(4, {"", "\U0001F1EB\U0001F1F7"}),
                        numbered(5, {"ab", "cd", "never counted"})});
    const auto& entries = project.entries();
    // The ids come in the order 5, 2, 4 plus a stranger, so a range of 2 to 5 can only come from
    // the positions in the list. Position 3 lies inside that range without being selected, hence a
    // count of 3.
    const SubtitleSelection several{entries[4].id, entries[1].id, entries[3].id, Platform::Uuid::random()};
    EXPECT_EQ(SelectionSummary::of(project, several), (SelectionSummary{.count = 3,
                                                                        .firstPosition = 2,
                                                                        .lastPosition = 5,
                                                                        .characters = 4 + 1 + 4,
                                                                        .single = std::nullopt}))
        << "an id the project lacks is left out";
    EXPECT_EQ(SelectionSummary::of(project, {}), SelectionSummary{});
    // Index 3 holds position 4. With exactly one subtitle the summary also carries that subtitle,
    // which it leaves empty for several.
    const SelectionSummary one = SelectionSummary::of(project, {entries[3].id});
    ASSERT_TRUE(one.single);
    EXPECT_EQ(one.single->id, entries[3].id);
    EXPECT_EQ(one.firstPosition, 4);
}

TEST(SignedDecimalTest, SignIsAlwaysWrittenAndZeroIsPositive) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // The sign has to be settled after rounding: -0.0001 at two decimals rounds to zero and must
    // read "+0.00", where ordinary formatting would keep the minus. Negative zero is the same case
    // without any rounding.
    const Case cases[] = {{0, 2, "+0.00"},     {-0.1, 2, "-0.10"},     {1.5, 2, "+1.50"},
                          {-0.25, 2, "-0.25"}, {-0.0001, 2, "+0.00"},  {-0.0, 3, "+0.000"},
                          {-0.1, 3, "-0.100"}, {3600, 3, "+3600.000"}, {-3600, 2, "-3600.00"}};
    for (const Case& c : cases)
        EXPECT_EQ(SignedDecimal::text(c.value, c.decimals), c.text) << c.value;
}

class AudioSourceMenuModelTest : public ::testing::Test {
protected:
    static FramewrightCore::EmbeddedAudioTrack track(int id, std::string name) {
        FramewrightCore::EmbeddedAudioTrack made;
        made.id = id;
        made.displayName = std::move(name);
        return made;
    }
    // The path is built from made.name, because the parameter has been moved from by then.
    // source("mix") gets the path /media/mix.wav.
    static AudioSource source(std::string name) {
        AudioSource made;
        made.name = std::move(name);
        made.path = "/media/" + made.name + ".wav";
        return made;
    }
    // Flattens the menu into its row kinds, top to bottom, so that one comparison checks both the
    // order and the number of rows. marks() does the same for the marks, with matching indexes.
    static std::vector<Kind> kinds(const AudioSourceMenuModel& model) {
        std::vector<Kind> result;
        for (const auto& entry : model.entries)
            result.push_back(entry.kind);
        return result;
    }
    static std::vector<bool> marks(const AudioSourceMenuModel& model) {
        std::vector<bool> result;
        for (const auto& entry : model.entries)
            result.push_back(entry.marked);
        return result;
    }
};

TEST_F(AudioSourceMenuModelTest, OneTrackOrNoneGivesTheVideoSoundMarked) {
    for (const auto& tracks : {std::vector<FramewrightCore::EmbeddedAudioTrack>{},
                               std::vector<FramewrightCore::EmbeddedAudioTrack>{track(0, "Stéréo")}}) {
        // A single track brings no row of its own: the menu is the same as with no track at all,
        // and its name does not matter.
        const auto model = AudioSourceMenuModel::make(std::nullopt, std::nullopt, {}, tracks);
        EXPECT_EQ(kinds(model), (std::vector{Kind::videoAudio, Kind::divider, Kind::importAudio}));
        EXPECT_EQ(marks(model), (std::vector{true, false, false}));
        EXPECT_FALSE(model.externalActive);
        EXPECT_TRUE(model.removable.empty());
    }
}

TEST_F(AudioSourceMenuModelTest, SeveralTracksMarkTheChosenOneOrTheFirst) {
    const std::vector tracks{track(0, "VF"), track(1, "VO"), track(2, "AD")};
    auto model = AudioSourceMenuModel::make(std::nullopt, std::nullopt, {}, tracks);
    EXPECT_EQ(kinds(model), (std::vector{Kind::embeddedTrack, Kind::embeddedTrack, Kind::embeddedTrack,
                                         Kind::divider, Kind::importAudio}));
    // With no track chosen the first one carries the mark. The two trailing false values belong to
    // the divider and the import row.
    EXPECT_EQ(marks(model), (std::vector{true, false, false, false, false}));
    EXPECT_EQ(model.entries[1].name, "VO");
    EXPECT_EQ(model.entries[1].trackID, 1);
    model = AudioSourceMenuModel::make(std::nullopt, 2, {}, tracks);
    EXPECT_EQ(marks(model), (std::vector{false, false, true, false, false}));
}

TEST_F(AudioSourceMenuModelTest, ActiveFileIsTheOnlyMarkAndEveryFileCanBeRemoved) {
    const std::vector sources{source("mix"), source("voix")};
    // An active file takes the mark away from the tracks, even from the first one, which would
    // otherwise get it by default.
    const auto model =
        AudioSourceMenuModel::make(sources[1].id, std::nullopt, sources, {track(0, "VF"), track(1, "VO")});
    EXPECT_EQ(kinds(model),
              (std::vector{Kind::embeddedTrack, Kind::embeddedTrack, Kind::divider, Kind::source,
                           Kind::source, Kind::divider, Kind::removeMenu, Kind::divider, Kind::importAudio}));
    EXPECT_EQ(marks(model), (std::vector{false, false, false, false, true, false, false, false, false}));
    // Index 4 is voix: two tracks, a divider and mix come before it.
    EXPECT_EQ(model.entries[4].sourceID, sources[1].id);
    // The active file can be removed too, so both files are listed, in the order they were given.
    ASSERT_EQ(model.removable.size(), 2u);
    EXPECT_EQ(model.removable[0].name, "mix");
    EXPECT_TRUE(model.externalActive);
    EXPECT_EQ(model.activeSourceName, "voix");
}

TEST_F(AudioSourceMenuModelTest, StaleActiveIdMarksNothingYetCountsAsExternal) {
    // The random id matches no file. The menu still treats an outside file as active, so the mark
    // does not fall back to the video sound, and there is no name to give.
    const auto model =
        AudioSourceMenuModel::make(Platform::Uuid::random(), std::nullopt, {source("mix")}, {});
    for (const auto& entry : model.entries)
        EXPECT_FALSE(entry.marked);
    EXPECT_TRUE(model.externalActive);
    EXPECT_FALSE(model.activeSourceName.has_value());
}

} // namespace
} // namespace Shotmark
