/*
 * Checks what the list model derives from its inputs, without any widget: gaps between neighbours,
 * live times during a drag, speakers, focus, drag payloads and drop outcomes. A test fills an
 * Inputs value, builds a model from it and asks that model; changed inputs call for a new model.
 * The speaker test at the end also links each new model to the one before it with continueFrom,
 * and expects the names found in the edited project.
 */
#include "Shotmark/list/SubtitleListModel.h"

#include "Shotmark/document/SubtitleProject.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

// Each pair is a start and a vertical position. An entry lasts one second, so its end is the start
// plus 1.
std::vector<SubtitleEntry> subtitles(std::initializer_list<std::pair<double, int>> startsAndPositions) {
    std::vector<SubtitleEntry> entries;
    for (const auto& [start, position] : startsAndPositions) {
        auto entry = SubtitleEntry::blank(static_cast<std::int64_t>(entries.size() + 1), start, start + 1.0);
        entry.lines = {"ligne"};
        entry.verticalPosition = static_cast<std::uint8_t>(position);
        entries.push_back(entry);
    }
    return entries;
}

} // namespace

TEST(SubtitleListModelTest, ZonesGapsAndLiveValues) {
    // Positions 0 and 12 share a zone and 5 is in another, so the entry at 3.0 leaves rows 1 and 2
    // without a gap. Row 0 has 1.02 - 1.0 = 0.02, row 3 has 5.0 - 4.5 = 0.5, and the last row has
    // no successor.
    auto entries = subtitles({{0.0, 0}, {1.02, 12}, {3.0, 5}, {3.5, 0}, {5.0, 0}});
    SubtitleListModel::Inputs inputs;
    inputs.entries = entries;
    auto live = entries;
    live[1].timeEnd = 3.2;
    live[4].timeStart = 4.3;
    SubtitleListModel still(inputs);
    EXPECT_NEAR(*still.gap(0), 0.02, 1e-9);
    EXPECT_FALSE(still.gap(1));
    EXPECT_FALSE(still.gap(2));
    EXPECT_NEAR(*still.gap(3), 0.5, 1e-9);
    EXPECT_FALSE(still.gap(4));
    EXPECT_EQ(still.rowData(0).nextEntryStart, 1.02);
    EXPECT_FALSE(still.rowData(2).nextEntryStart);

    // Live times take the place of the stored ones at the same index: a start of 4.3 against the
    // end at 4.5 gives -0.2, an overlap.
    inputs.liveEntries = live;
    SubtitleListModel dragging(inputs);
    EXPECT_EQ(dragging.rowData(1).liveTimeEnd, 3.2);
    EXPECT_EQ(dragging.rowData(3).nextEntryStart, 4.3);
    EXPECT_NEAR(*dragging.gap(3), -0.2, 1e-9);
}

TEST(SubtitleListModelTest, SpeakersSelectionAndFocus) {
    auto entries = subtitles({{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}});
    entries[0].speaker = "Bob";
    entries[1].speaker = "alice";
    entries[2].speaker = "Bob";

    SubtitleListModel::Inputs inputs;
    inputs.entries = entries;
    inputs.selectedIDs = {entries[1].id, entries[3].id, entries[4].id};
    inputs.focusRequest = SubtitleListModel::FocusRequest{4, "L2"};
    const SubtitleListModel model(inputs);
    // A repeated name is listed once, and the order is case-sensitive: capital B sorts before
    // small a.
    EXPECT_EQ(model.knownSpeakers(), (std::vector<std::string>{"Bob", "alice"}));
    EXPECT_EQ(model.focusedLine(4), 2);
    EXPECT_FALSE(model.focusedLine(3));
    EXPECT_TRUE(model.rowData(1).isSelected);
    EXPECT_FALSE(model.rowData(0).isSelected);

    // Dragging a selected row takes the whole selection in list order; row 0 is not selected and
    // goes alone.
    EXPECT_EQ(model.dragPayload(entries[3].id).size(), 3u);
    EXPECT_EQ(model.dragPayload(entries[3].id).front().id, entries[1].id);
    EXPECT_EQ(model.dragPayload(entries[0].id).size(), 1u);
}

TEST(SubtitleListModelTest, DropOutcomes) {
    const auto entries = subtitles({{0, 0}, {2, 0}, {4, 0}});
    SubtitleListModel::Inputs inputs;
    inputs.entries = entries;
    const SubtitleListModel model(inputs);
    using Outcome = SubtitleListModel::DropOutcome;
    // The copy differs from the first entry by its id alone, so the id is what makes it foreign.
    auto foreign = entries[0];
    foreign.id = Platform::Uuid::random();
    EXPECT_EQ(model.dropOutcome({}, entries[0].id), Outcome::refused);
    EXPECT_EQ(model.dropOutcome({entries[0]}, entries[2].id), Outcome::swap);
    EXPECT_EQ(model.dropOutcome({entries[2]}, entries[2].id), Outcome::nothing);
    EXPECT_EQ(model.dropOutcome({foreign}, entries[2].id), Outcome::insert);
    // Two entries are inserted, not swapped, even though both belong to the list and one is the
    // target.
    EXPECT_EQ(model.dropOutcome({entries[0], entries[2]}, entries[2].id), Outcome::insert);
}

TEST(SubtitleListModelTest, AIReviewFlagIgnoresDismissedIssues) {
    const auto id = Platform::Uuid::random();
    AIReviewIssue issue;
    issue.entryID = id;
    AIReviewResults results;
    results.issues = {issue};
    EXPECT_TRUE(SubtitleListModel::hasAIReview(results, id));
    // Dismissal goes by the id of the issue, not by that of the subtitle.
    results.dismissed.insert(issue.id);
    EXPECT_FALSE(SubtitleListModel::hasAIReview(results, id));
    EXPECT_FALSE(SubtitleListModel::hasAIReview(std::nullopt, id));
}

// Each keystroke hands the list a new model; its speakers follow the edited subtitles only.
TEST(SubtitleListModelTest, SpeakersFollowTheEditsSinceTheEarlierModel) {
    SubtitleProject project;
    auto entries = subtitles({{0, 0}, {2, 0}, {4, 0}});
    entries[0].speaker = "Bob";
    entries[2].speaker = "Bob";
    project.setEntries(entries);
    const auto modelOf = [&project] {
        SubtitleListModel::Inputs inputs;
        inputs.entries = project.sharedEntries();
        return SubtitleListModel(inputs);
    };
    auto shown = modelOf();
    EXPECT_EQ(shown.knownSpeakers(), std::vector<std::string>{"Bob"});
    // Clearing the first entry must keep "Bob", still named by the third; the name goes when that
    // one changes too. An empty name is not a speaker.
    const std::vector<std::pair<std::size_t, std::string>> edits{{1, "Ana"}, {0, ""}, {2, "Zoé"}, {1, ""}};
    const std::vector<std::vector<std::string>> expected{{"Ana", "Bob"}, {"Ana", "Bob"}, {"Ana", "Zoé"}, {"Zoé"}};
    for (std::size_t step = 0; step < edits.size(); ++step) {
        project.modifyEntry(edits[step].first, [&](SubtitleEntry& entry) { entry.speaker = edits[step].second; });
        auto next = modelOf();
        next.continueFrom(shown);
        EXPECT_EQ(next.knownSpeakers(), expected[step]) << "after edit " << step;
        // The next step continues from this model, so a mistake in what is carried over would show
        // in later steps.
        shown = std::move(next);
    }
    // A model made from an unrelated list counts its own speakers.
    SubtitleListModel::Inputs other;
    other.entries = subtitles({{0, 0}});
    SubtitleListModel unrelated(other);
    unrelated.continueFrom(shown);
    EXPECT_TRUE(unrelated.knownSpeakers().empty());
}
