/*
 * Checks the shift of all subtitle times by the offset held in the state. Applying it takes a
 * snapshot, moves the entries within the bounds of the media as one undo step, and sets the offset
 * back to 0, so it has to be set again before each shift. The last test repeats this with heavy
 * lists until snapshots must be let go, then saves, reopens and compares the project.
 */
#include "tests/Shotmark/commands/CommandFixture.h"
#include "tests/Shotmark/document/HeavySubtitles.h"
#include "tests/support/TempDir.h"

#include "Shotmark/document/ProjectSaver.h"

namespace Shotmark::Testing {
namespace {

using TimeShiftCommandTest = CommandFixture;

TEST_F(TimeShiftCommandTest, ShiftsClampToZeroTheMediaEndAndOneMillisecond) {
    struct Case {
        double offset;
        double media;
        std::pair<double, double> from;
        std::pair<double, double> to;
    };
    // Columns are offset, media length, times before and times after. A length of 0 sets no upper
    // limit, so 58–59 moves freely to 63–64. With 60 s of media the end stops at 60 and the start
    // 1 ms before it, giving 59.999–60. Shifting 2–4 by -5 would give -3 and -1: the start becomes
    // 0 and the end 0.001, so no subtitle loses its whole duration.
    const Case cases[] = {
        {-5, 0, {2, 4}, {0, 0.001}}, {-5, 0, {10, 12}, {5, 7}},  {5, 60, {58, 59}, {59.999, 60}},
        {5, 60, {50, 52}, {55, 57}}, {5, 0, {58, 59}, {63, 64}}, {30, 60, {40, 41}, {59.999, 60}},
    };
    for (const Case& c : cases) {
        setEntries({subtitle(c.from.first, c.from.second)});
        player.mediaDuration = c.media;
        state.setTimeOffset(c.offset);
        commands.timeShift.applyTimeShift();
        EXPECT_NEAR(at(0).timeStart, c.to.first, 1e-9) << c.offset << " on " << c.from.first;
        EXPECT_NEAR(at(0).timeEnd, c.to.second, 1e-9) << c.offset << " on " << c.from.first;
        EXPECT_EQ(state.timeOffset(), 0.0);
    }
}

TEST_F(TimeShiftCommandTest, OneUndoStepAfterASnapshotThatStays) {
    setEntries({subtitle(1, 2), subtitle(3, 4)});
    project.setCutPoints({2.5});
    state.setTimeOffset(1.5);
    commands.timeShift.applyTimeShift();
    EXPECT_EQ(times(), (std::vector<std::pair<double, double>>{{2.5, 3.5}, {4.5, 5.5}}));
    // Cuts belong to the picture and do not move with the subtitles.
    EXPECT_EQ(project.cutPoints(), std::vector<double>{2.5});
    ASSERT_EQ(project.snapshots().size(), 1u);
    EXPECT_EQ(project.snapshots()[0]->name, "undo.beforeTimeShift");
    EXPECT_EQ(project.snapshots()[0]->trigger, ProjectSnapshot::SnapshotTrigger::beforeBatchEdit);
    EXPECT_EQ(undoName(), "undo.timeShift");

    endEvent();
    undo.undo();
    EXPECT_EQ(times(), (std::vector<std::pair<double, double>>{{1, 2}, {3, 4}}));
    // Undo brings the times back but does not take the snapshot away.
    EXPECT_EQ(project.snapshots().size(), 1u);

    // Nothing to shift: the snapshot is still taken, no step is left, and 0 applies nothing at all.
    setEntries({});
    // Clears the history, so that canUndo() below speaks only of the shift.
    undoManager->removeAllActions();
    state.setTimeOffset(2);
    commands.timeShift.applyTimeShift();
    EXPECT_EQ(project.snapshots().size(), 2u);
    EXPECT_FALSE(canUndo());
    // The call before has already put the offset back to 0, so this one has nothing to apply and
    // takes no snapshot.
    commands.timeShift.applyTimeShift();
    EXPECT_EQ(project.snapshots().size(), 2u);
}

// Compares the contents field by field, since the two snapshots are separate objects. EXPECT lets
// all differing fields be reported at once.
void expectSameSnapshot(const ProjectSnapshot& read, const ProjectSnapshot& kept) {
    EXPECT_EQ(read.id, kept.id);
    EXPECT_EQ(read.name, kept.name);
    EXPECT_EQ(read.date, kept.date);
    EXPECT_EQ(read.trigger, kept.trigger);
    EXPECT_EQ(read.entries, kept.entries);
    EXPECT_EQ(read.cutPoints, kept.cutPoints);
}

// Each copy of the list weighs about 16 MB in the file, which holds about 256 MB: twenty shifts make
// more snapshots than it can hold beside the list. The oldest go as new ones come, each told once,
// and a list grown twice as heavy since lets more go when it is saved. The file then holds the list and
// every snapshot kept, and reads back the same.
TEST_F(TimeShiftCommandTest, ShiftsBeyondWhatTheFileHoldsLetTheOldestSnapshotsGoAndTheProjectStillSaves) {
    setEntries(heavySubtitles(1000, 16000));
    project.setCutPoints({2.5, 7.0});
    std::vector<std::string> told;
    std::size_t tellings = 0;
    // Names and signals are counted apart, so that several names told in one signal can be
    // distinguished from several signals.
    auto telling = project.snapshotsLetGo().connect([&](const std::vector<std::string>& names) {
        told.insert(told.end(), names.begin(), names.end());
        ++tellings;
    });
    std::vector<Platform::Uuid> made;
    for (int shift = 0; shift < 20; ++shift) {
        // Set in every round, because applying the shift resets it and an offset of 0 would make
        // no snapshot.
        state.setTimeOffset(0.5);
        commands.timeShift.applyTimeShift();
        made.push_back(project.snapshots().front()->id);
        endEvent();
    }
    EXPECT_TRUE(notifier.notes.empty()) << "every new snapshot was kept";
    // A reference to the project's own list, so its size drops when the save lets snapshots go;
    // that is why the size is copied before saving.
    const auto& kept = project.snapshots();
    ASSERT_GT(kept.size(), 10u);
    ASSERT_LT(kept.size(), 20u);
    // The ids in made run from oldest to newest and the project's list the other way, so kept[0]
    // is matched with the last id made.
    for (std::size_t k = 0; k < kept.size(); ++k)
        EXPECT_EQ(kept[k]->id, made[made.size() - 1 - k]) << "the newest, newest first";
    EXPECT_EQ(told.size(), 20 - kept.size());
    EXPECT_EQ(tellings, told.size()) << "one let go at each shift past the limit, told then";

    auto grown = project.entries();
    for (SubtitleEntry entry : heavySubtitles(1000, 16000, 'b')) {
        entry.timeStart += 4000.0;
        entry.timeEnd += 4000.0;
        grown.push_back(std::move(entry));
    }
    project.setEntries(std::move(grown));
    const std::size_t keptBeforeSave = kept.size();

    // Hides the fixture's folder of the same name for the rest of the test.
    TestSupport::TempDir folder;
    const auto file = folder / "film.shotmark";
    ProjectSaver saver;
    const auto saved = saver.save(project.recordToSave(SubtitleStyleProfile::defaultStyle()), file);
    ASSERT_TRUE(saved.ok()) << saved.error().detail;
    ASSERT_LT(kept.size(), keptBeforeSave);
    // The shifts told one name at a time, the save tells all of its names in one signal. With 14
    // kept before the save, for example, that is 6 signals from the shifts and 1 more.
    EXPECT_EQ(tellings, 20 - keptBeforeSave + 1) << "the save told once what it let go";
    EXPECT_EQ(told.size(), 20 - kept.size());

    const auto reopened = SubtitleProject::open(file);
    ASSERT_TRUE(reopened.ok()) << reopened.error().detail;
    const SubtitleProject& read = *reopened.value();
    EXPECT_EQ(read.entries(), project.entries());
    EXPECT_EQ(read.cutPoints(), project.cutPoints());
    // Has to stop the test on a mismatch, as the loop below indexes both lists by the same number.
    ASSERT_EQ(read.snapshots().size(), kept.size());
    for (std::size_t k = 0; k < kept.size(); ++k)
        expectSameSnapshot(*read.snapshots()[k], *kept[k]);
}

} // namespace
} // namespace Shotmark::Testing
