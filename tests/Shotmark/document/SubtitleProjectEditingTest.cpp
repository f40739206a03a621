/*
 * Runs the editing operations of a subtitle project on small lists and checks the times, texts and
 * positions they leave. Lists are built by `span` and handed to `projectWith`; `expectTimes` then
 * compares the outcome. New times follow from the neighbouring subtitles and from the gap and
 * minimum duration of the profile, which some tests replace before the edit. An operation that
 * finds no room or gets an unsuitable selection leaves the list as it was, so those cases check
 * its size.
 */
#include "Shotmark/document/SubtitleProject.h"

#include <gtest/gtest.h>

using namespace Shotmark;
using Lines = std::vector<std::string>;

namespace {

// Times built from fractions such as 1/6 s are not exact in binary; a tenth of a millisecond
// absorbs that and is still far below one frame.
constexpr double tolerance = 1e-4;

SubtitleEntry span(double start, double end, Lines lines = {"x"}) {
    auto entry = SubtitleEntry::blank(0, start, end);
    entry.lines = std::move(lines);
    return entry;
}

// A project with the built-in profile: gap 1/6 s, minimum duration 2/3 s, half gap 1/12 s.
std::unique_ptr<SubtitleProject> projectWith(std::vector<SubtitleEntry> entries) {
    auto project = std::make_unique<SubtitleProject>();
    project->setEntries(std::move(entries));
    project->renumber();
    return project;
}

void expectTimes(const SubtitleEntry& entry, double start, double end) {
    EXPECT_NEAR(entry.timeStart, start, tolerance);
    EXPECT_NEAR(entry.timeEnd, end, tolerance);
}

} // namespace

TEST(SubtitleProjectEditingTest, AddAppendsAfterTheLastSubtitle) {
    auto empty = projectWith({});
    const auto first = empty->addEntry(std::nullopt);
    // An empty project counts as ending at 0: the start is one gap after the last end and the end
    // 2 s after it, so the new subtitle lasts 1.83 s, not 2.
    expectTimes(first, 1.0 / 6, 2.0);
    EXPECT_EQ(first.position, 1);
    EXPECT_EQ(first.lines, Lines{""});

    auto project = projectWith({span(8, 10)});
    expectTimes(project->addEntry(std::nullopt), 10 + 1.0 / 6, 12.0);
    // A negative time is treated like none: the last end is now 12.0, so the new one runs from
    // 12.17 to 14.0.
    expectTimes(project->addEntry(-1.0), 12 + 1.0 / 6, 14.0);
}

TEST(SubtitleProjectEditingTest, AddPlacesAtTheTimeOrInTheNextGap) {
    struct Case {
        double time;
        double start;
        double end;
        std::int64_t position;
    };
    // The minimum of 2/3 s decides. At 5.0 the room up to 6 - 1/6 is 0.83 s, enough for a
    // shortened subtitle; at 5.5 it is 0.33 s, too little. The gap after the first subtitle is
    // 3.67 s wide from 2.17, so a full 2 s fits and the new one ends at 4.17.
    const Case cases[] = {
        {5.0, 5.0, 6 - 1.0 / 6, 2},         // room before the next subtitle
        {5.5, 8 + 1.0 / 6, 10.0, 3},        // too short, and the only gap begins earlier: appended
        {1.0, 2 + 1.0 / 6, 4 + 1.0 / 6, 2}, // inside a subtitle: the gap after it
    };
    for (const auto& c : cases) {
        auto project = projectWith({span(0, 2), span(6, 8)});
        const auto added = project->addEntry(c.time);
        expectTimes(added, c.start, c.end);
        EXPECT_EQ(added.position, c.position) << c.time;
        EXPECT_EQ(project->entries().size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(project->entries()[i].position, std::int64_t(i + 1));
    }
    auto project = projectWith({span(0, 2), span(6, 8)});
    project->addEntry(5.0);
    EXPECT_EQ(project->entries()[2].timeStart, 6.0);
}

TEST(SubtitleProjectEditingTest, AddWithALongMinimumDurationAppends) {
    auto project = projectWith({});
    auto profile = project->ataaProfile();
    profile.minDurationFrames = 48;
    project->setAtaaProfile(profile);
    // The time asked for, 3.0, is dropped: the result is what an add without a time gives in an
    // empty project.
    expectTimes(project->addEntry(3.0), 1.0 / 6, 2.0);
}

TEST(SubtitleProjectEditingTest, ProfilesWithoutAFrameRateNeverMakeNonFiniteTimes) {
    auto project = projectWith({span(1, 3, {"A", "B"})});
    auto profile = project->ataaProfile();
    // Gaps and durations are set in frames, and turning frames into seconds by a division by 0
    // would give infinity or NaN, which would then spread to the times of new and split subtitles.
    profile.fps = 0;
    project->setAtaaProfile(profile);
    const auto added = project->addEntry(std::nullopt);
    EXPECT_TRUE(std::isfinite(added.timeStart));
    project->splitEntry(project->entries()[0].id);
    for (const auto& entry : project->entries()) {
        EXPECT_TRUE(std::isfinite(entry.timeStart));
        EXPECT_TRUE(std::isfinite(entry.timeEnd));
    }
}

TEST(SubtitleProjectEditingTest, DuplicateFindsRoomAfterTheSubtitle) {
    auto project = projectWith({span(1, 3, {"Oui"}), span(4, 5)});
    auto source = project->entries()[0];
    const auto copy = project->duplicateEntry(source.id);
    ASSERT_TRUE(copy);
    // The copy starts a tenth of the room after the source, 3 + 0.1 × 1.0, and must stop one gap
    // before the next start, at 3.83. That leaves 0.73 s, above the minimum of 0.67 s.
    expectTimes(*copy, 3.1, 4 - 1.0 / 6);
    EXPECT_EQ(copy->position, 2);
    EXPECT_EQ(copy->lines, Lines{"Oui"});
    EXPECT_NE(copy->id, source.id);
    EXPECT_EQ(project->entries()[2].position, 3);

    // Here the room is 0.8 s: from 3.08 to 3.63 there is 0.55 s, under the minimum, so nothing is
    // returned and the list keeps its size.
    auto tight = projectWith({span(1, 3), span(3.8, 5)});
    EXPECT_FALSE(tight->duplicateEntry(tight->entries()[0].id));
    EXPECT_EQ(tight->entries().size(), 2u);

    auto last = projectWith({span(1, 3)});
    expectTimes(*last->duplicateEntry(last->entries()[0].id), 3 + 1.0 / 6, 5 + 1.0 / 6);
    EXPECT_FALSE(last->duplicateEntry(Platform::Uuid::random()));
}

// At 25 fps the minimum is 20 frames, 0.8 s: a subtitle of 49.1 to 49.9 s lasts it within a hair.
TEST(SubtitleProjectEditingTest, DuplicateOfASubtitleAtExactlyTheMinimumDurationIsMadeWhereThereIsRoom) {
    const auto atTwentyFive = [](std::vector<SubtitleEntry> entries) {
        auto project = projectWith(std::move(entries));
        auto profile = project->ataaProfile();
        profile.fps = 25;
        profile.minDurationFrames = 20;
        profile.minGapFrames = 4;
        project->setAtaaProfile(profile);
        return project;
    };
    auto last = atTwentyFive({span(48.0, 48.5), span(49.1, 49.9)});
    const auto copy = last->duplicateEntry(last->entries()[1].id);
    ASSERT_TRUE(copy);
    // 49.9 + 0.16 gives the start. The duration of 49.9 - 49.1 can come out a hair under 0.8 in
    // binary, so a strict comparison with the minimum would refuse a copy that has all the room it
    // needs.
    expectTimes(*copy, 50.06, 50.86);
    EXPECT_EQ(last->entries().size(), 3u);

    // Before a next subtitle the copy starts a tenth of the room after the end: 1.1 s of room
    // holds it, 1.04 s does not.
    auto room = atTwentyFive({span(49.1, 49.9), span(51.0, 52.0)});
    ASSERT_TRUE(room->duplicateEntry(room->entries()[0].id));
    // 50.01 to 51.0 - 0.16 leaves 0.83 s, and the copy takes its 0.8 s of it. With the next start
    // at 50.94 the span is 50.004 to 50.78, 0.776 s, which is shorter by more than rounding can
    // explain.
    expectTimes(room->entries()[1], 50.01, 50.81);
    auto tight = atTwentyFive({span(49.1, 49.9), span(50.94, 52.0)});
    EXPECT_FALSE(tight->duplicateEntry(tight->entries()[0].id));
    EXPECT_EQ(tight->entries().size(), 2u);
}

TEST(SubtitleProjectEditingTest, DuplicateKeepsOnlyTextFlagsAndPlacement) {
    // Rows are not copied as they stand: 5 and 11 become 1, while 0 and 20 become 0.
    const std::pair<std::uint8_t, std::uint8_t> rows[] = {{5, 1}, {20, 0}, {0, 0}, {11, 1}};
    for (const auto& [row, expected] : rows) {
        auto source = span(1, 3);
        source.verticalPosition = row;
        source.hAlignment = SubtitleHAlignment::left;
        source.speaker = "Ana";
        source.note = "n";
        source.kind = SubtitleEntryKind::music;
        source.isItalic = true;
        auto project = projectWith({source});
        const auto copy = project->duplicateEntry(source.id);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->verticalPosition, expected);
        EXPECT_EQ(copy->hAlignment, SubtitleHAlignment::center);
        EXPECT_EQ(copy->speaker, "");
        EXPECT_EQ(copy->note, "");
        EXPECT_EQ(copy->kind, SubtitleEntryKind::dialogue);
        EXPECT_TRUE(copy->isItalic);
    }
}

TEST(SubtitleProjectEditingTest, InsertAfter) {
    auto project = projectWith({span(1, 3), span(4, 5)});
    project->insertEntryAfter(project->entries()[0].id);
    ASSERT_EQ(project->entries().size(), 3u);
    // Placement follows the same rule as a duplicate: a tenth of the 1 s of room, then one gap
    // before the next start.
    expectTimes(project->entries()[1], 3.1, 4 - 1.0 / 6);
    EXPECT_EQ(project->entries()[1].lines, Lines{""});

    auto last = projectWith({span(1, 3)});
    last->insertEntryAfter(last->entries()[0].id);
    expectTimes(last->entries()[1], 3 + 1.0 / 6, 5 + 1.0 / 6);

    auto tight = projectWith({span(1, 3), span(3.8, 5)});
    tight->insertEntryAfter(tight->entries()[0].id);
    EXPECT_EQ(tight->entries().size(), 2u);
}

TEST(SubtitleProjectEditingTest, SplitAtTheMiddleMovesTheSecondLine) {
    auto source = span(1, 3, {"A", "B"});
    source.speaker = "Ana";
    auto project = projectWith({source});
    project->splitEntry(source.id);
    ASSERT_EQ(project->entries().size(), 2u);
    // The middle is 2.0, and half a gap is taken from each side, so the halves are a full gap
    // apart: 1.92 and 2.08.
    expectTimes(project->entries()[0], 1.0, 2 - 1.0 / 12);
    EXPECT_EQ(project->entries()[0].lines, Lines{"A"});
    expectTimes(project->entries()[1], 2 + 1.0 / 12, 3.0);
    EXPECT_EQ(project->entries()[1].lines, Lines{"B"});
    EXPECT_EQ(project->entries()[1].speaker, "");
    EXPECT_EQ(project->entries()[1].position, 2);

    // A split at the middle needs text on the second line; a missing or empty one leaves the
    // subtitle whole.
    for (const Lines& lines : {Lines{"A"}, Lines{"A", ""}}) {
        auto unsplittable = projectWith({span(1, 3, lines)});
        unsplittable->splitEntry(unsplittable->entries()[0].id);
        EXPECT_EQ(unsplittable->entries().size(), 1u);
    }
}

TEST(SubtitleProjectEditingTest, SplitAtATime) {
    auto project = projectWith({span(1, 3, {"A", "B"})});
    const auto id = project->entries()[0].id;
    // At 2.9 the second part would start at 2.98 and last 0.02 s, so the split is refused. At 2.5
    // it lasts 0.42 s and is accepted, so the profile's minimum of 0.67 s is not the limit here.
    project->splitEntryAtTime(id, 2.9);
    EXPECT_EQ(project->entries().size(), 1u);
    project->splitEntryAtTime(id, 2.5);
    ASSERT_EQ(project->entries().size(), 2u);
    expectTimes(project->entries()[0], 1.0, 2.5 - 1.0 / 12);
    expectTimes(project->entries()[1], 2.5 + 1.0 / 12, 3.0);
    EXPECT_EQ(project->entries()[0].lines, Lines{"A"});
    EXPECT_EQ(project->entries()[1].lines, Lines{"B"});

    // Unlike `splitEntry`, a split at a time accepts a single line; the second part then holds one
    // empty line.
    auto single = projectWith({span(1, 3, {"A"})});
    single->splitEntryAtTime(single->entries()[0].id, 2.0);
    ASSERT_EQ(single->entries().size(), 2u);
    EXPECT_EQ(single->entries()[0].lines, Lines{"A"});
    EXPECT_EQ(single->entries()[1].lines, Lines{""});
}

TEST(SubtitleProjectEditingTest, MergeJoinsNeighbours) {
    struct Case {
        Lines first;
        Lines second;
        Lines merged;
    };
    // The first line stays as it is; the second line of the first subtitle and the first two lines
    // of the second are joined with spaces, so A2 and B1 give one line. Two empty texts leave one
    // empty line.
    const Case cases[] = {
        {{"A1", "A2"}, {"B1"}, {"A1", "A2 B1"}},
        {{"A1"}, {"B1", "B2"}, {"A1", "B1 B2"}},
        {{""}, {""}, {""}},
        {{"A1"}, {"B1"}, {"A1", "B1"}},
        {{"A1", "A2", "A3"}, {"B1", "B2", "B3"}, {"A1", "A2 B1 B2", "A3"}},
    };
    for (const auto& c : cases) {
        auto first = span(1, 2, c.first);
        auto project = projectWith({first, span(3, 4, c.second)});
        project->mergeEntries({first.id, project->entries()[1].id});
        ASSERT_EQ(project->entries().size(), 1u);
        const auto& result = project->entries()[0];
        EXPECT_EQ(result.lines, c.merged);
        // The result takes the first subtitle's id and start and the second one's end: 1 to 2 and
        // 3 to 4 give 1 to 4.
        EXPECT_EQ(result.id, first.id);
        expectTimes(result, 1, 4);
    }
}

TEST(SubtitleProjectEditingTest, MergeCombinesFlagsAndRefusesOtherSelections) {
    auto italic = span(1, 2);
    italic.isItalic = true;
    auto dialogue = span(3, 4);
    dialogue.isDialog = true;
    auto project = projectWith({italic, dialogue, span(5, 6)});
    project->mergeEntries({italic.id, dialogue.id});
    // One italic half does not make the result italic, but one dialogue half makes it dialogue.
    EXPECT_FALSE(project->entries()[0].isItalic);
    EXPECT_TRUE(project->entries()[0].isDialog);
    EXPECT_EQ(project->entries()[1].position, 2);

    auto apart = projectWith({span(1, 2), span(3, 4), span(5, 6)});
    // A reference to the live list: the ids are read before each call, and both calls are refused,
    // so it still shows the same three subtitles.
    const auto& list = apart->entries();
    apart->mergeEntries({list[0].id, list[2].id});
    EXPECT_EQ(apart->entries().size(), 3u);
    apart->mergeEntries({list[0].id, list[1].id, list[2].id});
    EXPECT_EQ(apart->entries().size(), 3u);
}

TEST(SubtitleProjectEditingTest, DeleteRemovesEveryCopyAndRenumbers) {
    auto twin = span(1, 2);
    // Both copies share one id, and deletion goes by id, not by place.
    auto project = projectWith({twin, span(3, 4), twin});
    project->deleteEntry(twin.id);
    ASSERT_EQ(project->entries().size(), 1u);
    EXPECT_EQ(project->entries()[0].position, 1);
    EXPECT_TRUE(project->indexByID().size() == 1);

    auto many = projectWith({span(1, 2), span(3, 4), span(5, 6)});
    many->deleteEntries({many->entries()[0].id, many->entries()[2].id});
    ASSERT_EQ(many->entries().size(), 1u);
    EXPECT_EQ(many->entries()[0].timeStart, 3);
    EXPECT_EQ(many->entries()[0].position, 1);
}

TEST(SubtitleProjectEditingTest, RenumberIsSilentWhenPositionsAreRight) {
    auto project = projectWith({span(1, 2), span(3, 4)});
    int notifications = 0;
    auto connection =
        project->changed().connect([&notifications](SubtitleProject::Field) { ++notifications; });
    project->renumber();
    EXPECT_EQ(notifications, 0);
}

TEST(SubtitleProjectEditingTest, SnapshotsKeepTheNewestTwenty) {
    auto project = projectWith({span(1, 2)});
    project->setCutPoints({1.5});
    std::vector<Platform::Uuid> ids;
    for (int i = 0; i < 20; ++i)
        ids.push_back(
            project->createSnapshot("s" + std::to_string(i), ProjectSnapshot::SnapshotTrigger::manual)->id);
    // The 21st snapshot pushes out s0, the oldest. The list runs newest first, so the back is now
    // s1, `ids[1]`.
    const auto newest = project->createSnapshot("new", ProjectSnapshot::SnapshotTrigger::beforeImport);
    ASSERT_EQ(project->snapshots().size(), 20u);
    EXPECT_EQ(project->snapshots().front()->id, newest->id);
    EXPECT_EQ(project->snapshots().back()->id, ids[1]);
    EXPECT_EQ(newest->entries, project->entries());
    EXPECT_EQ(newest->cutPoints, std::vector<double>{1.5});
    EXPECT_GT(newest->date.secondsSinceReferenceDate, 8e8); // after 2026

    int notifications = 0;
    auto connection =
        project->observe(SubtitleProject::Field::snapshots, [&notifications] { ++notifications; });
    // An empty name is accepted. Renaming an unknown id is silent, whereas deleting one notifies
    // though nothing goes.
    project->renameSnapshot(newest->id, "");
    EXPECT_EQ(project->snapshots().front()->name, "");
    project->renameSnapshot(Platform::Uuid::random(), "x");
    EXPECT_EQ(notifications, 1);
    project->deleteSnapshot(Platform::Uuid::random());
    EXPECT_EQ(notifications, 2);
    project->deleteSnapshot(newest->id);
    EXPECT_EQ(project->snapshots().size(), 19u);
}

// A file made elsewhere may hold more snapshots than the project keeps: they all open, and only the
// next snapshot lets the oldest go, told once by their names.
TEST(SubtitleProjectEditingTest, SnapshotsOfAFileOpenAllAndTheNextOneLetsTheOldestGo) {
    auto made = projectWith({span(1, 2)});
    std::vector<SubtitleProject::SharedSnapshot> snapshots;
    // Dates fall as i grows, so s0 is the newest and the list is already newest first.
    for (int i = 0; i < 30; ++i)
        snapshots.push_back(
            std::make_shared<const ProjectSnapshot>(ProjectSnapshot{Platform::Uuid::random(),
                                                                    "s" + std::to_string(i),
                                                                    Platform::Date{1.0e8 - i},
                                                                    ProjectSnapshot::SnapshotTrigger::manual,
                                                                    made->entries(),
                                                                    {}}));
    made->setSnapshots(snapshots);
    const auto bytes = made->makeProjectFile(SubtitleStyleProfile::defaultStyle());
    ASSERT_TRUE(bytes.ok());
    const auto read = SubtitleProject::readProjectFile(bytes.value());
    ASSERT_TRUE(read.ok());
    SubtitleProject& project = *read.value();
    ASSERT_EQ(project.snapshots().size(), 30u);

    std::vector<std::vector<std::string>> told;
    auto telling = project.snapshotsLetGo().connect(
        [&told](const std::vector<std::string>& names) { told.push_back(names); });
    const auto newest = project.createSnapshot("new", ProjectSnapshot::SnapshotTrigger::manual);
    ASSERT_NE(newest, nullptr);
    ASSERT_EQ(project.snapshots().size(), SubtitleProject::maxSnapshots);
    EXPECT_EQ(project.snapshots().front(), newest);
    // 31 snapshots against a limit of 20: 11 go, s29 to s19, told oldest first; the new one and s0
    // to s18 stay.
    EXPECT_EQ(project.snapshots().back()->name, "s18");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], (std::vector<std::string>{"s29", "s28", "s27", "s26", "s25", "s24", "s23", "s22",
                                                 "s21", "s20", "s19"}));
}
