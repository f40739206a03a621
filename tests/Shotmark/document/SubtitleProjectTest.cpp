/*
 * Checks the state a subtitle project keeps and what it tells its observers when that state
 * changes. After a change to the list the project puts it in order of start, numbers it, indexes
 * it by id and notifies. A `Recorder` collects what arrives through `changed()`, so tests can
 * count notifications per field and check their order, while `observe` listens to one field. Where
 * setup notifications should not count, the recorder is made after the setup.
 */
#include "Shotmark/document/SubtitleProject.h"

#include <gtest/gtest.h>

using namespace Shotmark;
using Field = SubtitleProject::Field;

namespace {

// Each call yields a new id, which lets tests follow a subtitle through a sort even when times are
// equal.
SubtitleEntry at(double start, std::int64_t position = 0) {
    return SubtitleEntry::blank(position, start, start + 1.0);
}

// Records every notification the project sends.
struct Recorder {
    // The callback holds `this`, so a recorder must stay where it was built. `fields` is declared
    // before `connection`: it exists before the first notification and outlives the connection.
    explicit Recorder(SubtitleProject& project)
        : connection(project.changed().connect([this](Field field) { fields.push_back(field); })) {}
    std::size_t count(Field field) const { return std::count(fields.begin(), fields.end(), field); }
    std::vector<Field> fields;
    Platform::Connection connection;
};

} // namespace

TEST(SubtitleProjectTest, NewDocumentDefaults) {
    SubtitleProject project;
    EXPECT_TRUE(project.entries().empty());
    EXPECT_TRUE(project.indexByID().empty());
    EXPECT_TRUE(project.showCutMarkers());
    EXPECT_FALSE(project.loopEnabled());
    EXPECT_FALSE(project.videoURL());
    EXPECT_FALSE(project.audioOnlyURL());
    EXPECT_TRUE(project.snapshots().empty());
    EXPECT_FALSE(project.viewState());
    EXPECT_EQ(project.ataaProfile(), ATAAProfile::cinemaFR());
}

TEST(SubtitleProjectTest, AssigningAnEqualListIsSilent) {
    SubtitleProject project;
    project.setEntries({at(1, 1), at(2, 2)});
    Recorder recorder(project);
    project.setEntries(project.entries());
    EXPECT_TRUE(recorder.fields.empty());
}

TEST(SubtitleProjectTest, OutOfOrderListsAreSortedRenumberedAndIndexed) {
    SubtitleProject project;
    const auto a = at(5.0, 1);
    const auto b = at(2.0, 2);
    Recorder recorder(project);
    project.setEntries({a, b});
    ASSERT_EQ(project.entries().size(), 2u);
    EXPECT_EQ(project.entries()[0].id, b.id);
    EXPECT_EQ(project.entries()[0].position, 1);
    EXPECT_EQ(project.entries()[1].position, 2);
    EXPECT_EQ(project.indexByID().at(b.id), 0);
    EXPECT_EQ(project.indexByID().at(a.id), 1);
    // The flag goes up and down once each, and the last notification, the one for the list, comes
    // after both.
    EXPECT_EQ(recorder.count(Field::isSortingEntries), 2u);
    EXPECT_FALSE(project.isSortingEntries());
    EXPECT_EQ(recorder.fields.back(), Field::entries);
}

// Readers hand over ordered lists with positions of 0 (or numbered with gaps): the list shows 1, 2, 3.
TEST(SubtitleProjectTest, OrderedListsAreNumberedFromOne) {
    for (const std::vector<std::int64_t>& given :
         {std::vector<std::int64_t>{0, 0, 0}, {7, 9, 12}, {1, 2, 3}}) {
        SubtitleProject project;
        project.setEntries({at(1, given[0]), at(2, given[1]), at(3, given[2])});
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(project.entries()[i].position, static_cast<std::int64_t>(i + 1));
    }
}

TEST(SubtitleProjectTest, RenumberingANumberedListNotifiesNothing) {
    SubtitleProject project;
    project.setEntries({at(1), at(2)});
    Recorder recorder(project);
    // The list was numbered by the first call, so this copy equals it in positions too; the raw
    // entries with position 0 would differ.
    project.setEntries({project.entries()[0], project.entries()[1]});
    project.renumber();
    EXPECT_TRUE(recorder.fields.empty());
}

TEST(SubtitleProjectTest, EqualStartsKeepTheirOrderThroughASort) {
    SubtitleProject project;
    const auto first = at(3.0);
    const auto second = at(3.0);
    // The start at 1.0 forces a sort; only a stable one is sure to leave the two equal starts in
    // the order given.
    project.setEntries({first, second, at(1.0)});
    EXPECT_EQ(project.entries()[1].id, first.id);
    EXPECT_EQ(project.entries()[2].id, second.id);
}

TEST(SubtitleProjectTest, ChangingTextInPlaceNotifiesButKeepsTheIndex) {
    SubtitleProject project;
    project.setEntries({at(1, 1), at(2, 2)});
    Recorder recorder(project);
    project.modifyEntry(1, [](SubtitleEntry& entry) { entry.setLine1("new"); });
    EXPECT_EQ(recorder.fields, std::vector<Field>{Field::entries});
    project.modifyEntry(1, [](SubtitleEntry&) {});
    EXPECT_EQ(recorder.count(Field::entries), 2u); // in-place changes always notify
}

// Every view of a window holds the shared list; each notification must hand them the list as changed.
TEST(SubtitleProjectTest, TheSharedListIsOneCopyUntilTheListChanges) {
    SubtitleProject project;
    project.setEntries({at(1, 1), at(2, 2)});
    // Two calls with no edit between give the same list, not two equal copies.
    EXPECT_TRUE(project.sharedEntries().isSameListAs(project.sharedEntries()));
    int notifications = 0;
    auto check = project.observe(Field::entries, [&] {
        ++notifications;
        EXPECT_EQ(project.sharedEntries().list(), project.entries());
    });
    // Held across the edits to show that they leave it alone: it still has two subtitles and the
    // old empty text.
    const SharedEntries before = project.sharedEntries();
    project.modifyEntry(1, [](SubtitleEntry& entry) { entry.setLine1("new"); });
    project.modifyEntry(0, [](SubtitleEntry& entry) { entry.timeStart = 5.0; }); // sorted, then notified
    project.insertEntry(0, at(0.5));
    project.setEntries({at(9), at(8)});
    // Four edits make six notifications, so one edit can notify more than once; the check in the
    // observer must hold at each, not only at the end.
    EXPECT_EQ(notifications, 6);
    EXPECT_FALSE(before.isSameListAs(project.sharedEntries()));
    EXPECT_EQ(before.size(), 2u);
    EXPECT_EQ(before[1].line1(), "");
}

TEST(SubtitleProjectTest, ARepeatedIdIsIndexedAtItsLastPlace) {
    SubtitleProject project;
    auto twin = at(1.0);
    auto later = twin;
    later.timeStart = 3.0;
    later.setLine1("later");
    project.setEntries({twin, at(2.0), later});
    // Both twins stay in the list, at 0 and 2; the index keeps the later, and `entry` finds that
    // one.
    EXPECT_EQ(project.indexByID().at(twin.id), 2);
    EXPECT_EQ(project.entry(twin.id)->line1(), "later");
    EXPECT_FALSE(project.entry(Platform::Uuid::random()));
}

TEST(SubtitleProjectTest, DerivedQueries) {
    SubtitleProject project;
    EXPECT_FALSE(project.isAudioOnly());
    project.setAudioOnlyURL(std::filesystem::path("/a.wav"));
    EXPECT_TRUE(project.isAudioOnly());
    project.setVideoURL(std::filesystem::path("/v.mov"));
    // Audio only means an audio path and no video path, so setting a video ends it.
    EXPECT_FALSE(project.isAudioOnly());

    AudioSource source;
    source.name = "mix";
    project.setAudioSources({source});
    project.setActiveAudioSourceID(source.id);
    EXPECT_EQ(project.activeAudioSource()->name, "mix");
    // The source is looked up in the list, so none is active once the list is empty.
    project.setAudioSources({});
    EXPECT_FALSE(project.activeAudioSource());
}

TEST(SubtitleProjectTest, ChangeRulesPerField) {
    SubtitleProject project;
    Recorder recorder(project);
    project.setViewState(ViewStateData{});
    project.setViewState(ViewStateData{});
    // Two equal view states notify twice, whereas cut points, profile, loop region and speaker
    // colours are compared first and stay silent when equal.
    EXPECT_EQ(recorder.count(Field::viewState), 2u);
    project.setCutPoints({1.0, 2.0});
    project.setCutPoints({1.0, 2.0});
    EXPECT_EQ(recorder.count(Field::cutPoints), 1u);
    project.setAtaaProfile(ATAAProfile::cinemaFR());
    EXPECT_EQ(recorder.count(Field::ataaProfile), 0u);
    project.setLoopRegion(FramewrightCore::LoopRegion{1, 2});
    project.setLoopRegion(FramewrightCore::LoopRegion{1, 2});
    project.setLoopRegion(FramewrightCore::LoopRegion{1, 3});
    EXPECT_EQ(recorder.count(Field::loopRegion), 2u);
    project.setSpeakerColorMap({{"Ana", CodableColor{1, 0, 0, 1}}});
    project.setSpeakerColorMap({{"Ana", CodableColor{1, 0, 0, 1}}});
    EXPECT_EQ(recorder.count(Field::speakerColorMap), 1u);
    project.setAiReviewResults(std::nullopt);
    // Setting no results on a new project still notifies.
    EXPECT_EQ(recorder.count(Field::aiReviewResults), 1u);

    int cutNotifications = 0;
    auto cutObserver = project.observe(Field::cutPoints, [&cutNotifications] { ++cutNotifications; });
    project.setCutPoints({});
    project.setShowCutMarkers(false);
    // `showCutMarkers` is a field of its own, so changing it does not reach an observer of the cut
    // points.
    EXPECT_EQ(cutNotifications, 1);
}
