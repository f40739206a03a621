/*
 * Drives a note queue through posting, dismissing and paging, and checks the order of the queue
 * alongside which note is on show. The notifier runs on a clock moved by hand, so a lifetime
 * passes when a test advances the scheduler and nothing waits in real time. A table of pairs
 * covers placing by kind. The tests after it cover expiry, dismissal by id and the ends of the
 * queue.
 */
#include "Shotmark/services/AppNotifier.h"

#include <gtest/gtest.h>

using Shotmark::AppNote;
using Shotmark::AppNotifier;
using Kind = AppNote::Kind;

namespace {

class AppNotifierTest : public ::testing::Test {
protected:
    // Order matters: the scheduler is built on the clock and the notifier on both, and members are
    // constructed from top to bottom.
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    AppNotifier notifier{scheduler, clock};

    // An empty queue has no current note, so the placeholder lets a comparison fail with readable
    // text instead of reading through a null pointer.
    std::string shownTitle() const {
        return notifier.currentNote() ? notifier.currentNote()->title : "<none>";
    }
    std::vector<std::string> queuedTitles() const {
        std::vector<std::string> titles;
        for (const auto& note : notifier.notes())
            titles.push_back(note.title);
        return titles;
    }
};

struct QueueCase {
    const char* name;
    Kind first;
    Kind second;
    std::vector<std::string> queue; // titles "first"/"second", most urgent first
    std::string shown;
};

class AppNotifierQueueTest : public AppNotifierTest, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(AppNotifierQueueTest, PlacesTheSecondNoteByPriority) {
    const auto& c = GetParam();
    notifier.post("first", std::nullopt, c.first);
    notifier.post("second", std::nullopt, c.second);
    EXPECT_EQ(queuedTitles(), c.queue);
    EXPECT_EQ(shownTitle(), c.shown);
}

// Taken together the rows give the order error, warning, progress, info, with equal kinds in
// posting order. The second note comes on show when it is at least as urgent as the first: two
// warnings queue as first, second, yet second is shown. The lambda's text becomes part of the
// test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Priorities, AppNotifierQueueTest,
    ::testing::Values(
        QueueCase{"InfoBehindError", Kind::error, Kind::info, {"first", "second"}, "first"},
        QueueCase{"ErrorBeforeWarning", Kind::warning, Kind::error, {"second", "first"}, "second"},
        QueueCase{"SecondWarningShown", Kind::warning, Kind::warning, {"first", "second"}, "second"},
        QueueCase{"InfoWaitsBehindProgress", Kind::progress, Kind::info, {"first", "second"}, "first"},
        QueueCase{"WarningBeforeProgress", Kind::progress, Kind::warning, {"second", "first"}, "second"},
        QueueCase{"ErrorBeforeProgress", Kind::progress, Kind::error, {"second", "first"}, "second"},
        QueueCase{"ProgressBehindProgress", Kind::progress, Kind::progress, {"first", "second"}, "second"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppNotifierTest, FirstNoteComesOnShowAtOnce) {
    notifier.post("only");
    EXPECT_EQ(notifier.currentIndex(), 0u);
    EXPECT_EQ(shownTitle(), "only");
    EXPECT_FALSE(notifier.hasNext());
}

TEST_F(AppNotifierTest, NotesDismissThemselvesAfterTheirLifetimes) {
    notifier.post("info", std::nullopt, Kind::info);
    notifier.post("warning", std::nullopt, Kind::warning);
    notifier.post("error", std::nullopt, Kind::error);
    notifier.post("progress", std::nullopt, Kind::progress);

    // The steps add up from the posts: info is gone by 3.01 s, warning by 5.01 s and error by 7.01
    // s, while progress is still there an hour later. The lifetimes run side by side, for waiting
    // notes too.
    scheduler.advance(2.99);
    EXPECT_EQ(notifier.notes().size(), 4u);
    scheduler.advance(0.02);
    EXPECT_EQ(queuedTitles(), (std::vector<std::string>{"error", "warning", "progress"}));
    scheduler.advance(2.0);
    EXPECT_EQ(queuedTitles(), (std::vector<std::string>{"error", "progress"}));
    scheduler.advance(2.0);
    EXPECT_EQ(queuedTitles(), (std::vector<std::string>{"progress"}));
    scheduler.advance(3600.0);
    EXPECT_EQ(shownTitle(), "progress");
}

TEST_F(AppNotifierTest, ProgressNoteIsDismissedByItsOwnIdNotByWhatIsShown) {
    const auto progress = notifier.post("exporting", std::nullopt, Kind::progress);
    notifier.post("failed", std::nullopt, Kind::error);
    ASSERT_EQ(shownTitle(), "failed");

    notifier.dismiss(progress);
    EXPECT_EQ(queuedTitles(), (std::vector<std::string>{"failed"}));
    EXPECT_EQ(shownTitle(), "failed");
}

TEST_F(AppNotifierTest, DismissingAnEarlierNoteKeepsTheOneOnShowInView) {
    const auto a = notifier.post("a", std::nullopt, Kind::warning);
    notifier.post("b", std::nullopt, Kind::warning);
    notifier.post("c", std::nullopt, Kind::warning);
    // Each warning came on show as it was posted, so c is at index 2 and one step back gives b at
    // index 1.
    notifier.showPrevious();
    ASSERT_EQ(shownTitle(), "b");

    notifier.dismiss(a);
    // The note after the one on show moves into its place.
    EXPECT_EQ(shownTitle(), "c");
    EXPECT_EQ(notifier.currentIndex(), 1u);
}

TEST_F(AppNotifierTest, DismissingTheLastNoteEmptiesTheQueue) {
    const auto only = notifier.post("only");
    notifier.dismiss(only);
    // Index 0 is also the first note's index, so it is the null note that tells an empty queue.
    EXPECT_EQ(notifier.currentNote(), nullptr);
    EXPECT_EQ(notifier.currentIndex(), 0u);
}

TEST_F(AppNotifierTest, ClosedNoteIsNotDismissedAgainByItsTimer) {
    const auto closed = notifier.post("closed", std::nullopt, Kind::info);
    notifier.dismiss(closed);
    notifier.post("later", std::nullopt, Kind::warning);
    int changes = 0;
    // Counting starts after the dismissal and the second post, so a change counted here could come
    // from a timer alone.
    auto connection = notifier.changed().connect([&] { ++changes; });

    scheduler.advance(3.5);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(shownTitle(), "later");
}

TEST_F(AppNotifierTest, UnknownIdChangesNothing) {
    notifier.post("kept");
    notifier.dismiss(12345);
    EXPECT_EQ(queuedTitles(), (std::vector<std::string>{"kept"}));
}

TEST_F(AppNotifierTest, PagingStopsAtBothEnds) {
    notifier.post("a", std::nullopt, Kind::error);
    notifier.post("b", std::nullopt, Kind::info);
    ASSERT_EQ(shownTitle(), "a");
    notifier.showPrevious();
    EXPECT_EQ(shownTitle(), "a");
    notifier.showNext();
    EXPECT_EQ(shownTitle(), "b");
    notifier.showNext();
    EXPECT_EQ(shownTitle(), "b");
}

TEST_F(AppNotifierTest, WaitingNoteCanExpireUnseen) {
    notifier.post("error", std::nullopt, Kind::error);
    notifier.post("info", std::nullopt, Kind::info);
    scheduler.advance(3.0);
    EXPECT_EQ(queuedTitles(), (std::vector<std::string>{"error"}));
}

} // namespace
