#include "Shotmark/document/SubtitleProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>

using namespace Shotmark;

namespace {

std::vector<SubtitleEntry> spaced(std::size_t count) {
    std::vector<SubtitleEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        entries.push_back(
            SubtitleEntry::blank(0, 2.0 * static_cast<double>(i), 2.0 * static_cast<double>(i) + 1.0));
        entries.back().setLine1("ligne " + std::to_string(i));
    }
    return entries;
}

void retext(SubtitleProject& project, std::size_t index, const std::string& text) {
    project.modifyEntry(index, [&](SubtitleEntry& entry) { entry.setLine1(text); });
}

std::vector<std::size_t> places(const std::optional<std::span<const std::size_t>>& changed) {
    return changed ? std::vector<std::size_t>(changed->begin(), changed->end()) : std::vector<std::size_t>{};
}

} // namespace

// The project brings lists no one holds up to date instead of copying the whole list: every list it
// hands out is the list as it stands, and a list still held never changes.
TEST(SharedEntriesTest, EveryPublishedListIsTheProjectsAndHeldOnesNeverChange) {
    SubtitleProject project;
    project.setEntries(spaced(8));
    IndexedEntries taken;
    const std::vector<std::pair<const char*, std::function<void()>>> edits{
        {"a list made elsewhere with its copy",
         [&] {
             IndexedEntries made(spaced(9));
             made.publish();
             taken = project.exchangeEntries(std::move(made));
         }},
        {"a text in it", [&] { retext(project, 8, "neuf"); }},
        {"the list taken out, back", [&] { taken = project.exchangeEntries(std::move(taken)); }},
        {"a list made elsewhere without a copy", [&] { project.exchangeEntries(IndexedEntries(spaced(8))); }},
        {"one text", [&] { retext(project, 3, "trois"); }},
        {"two texts",
         [&] {
             retext(project, 0, "zéro");
             retext(project, 7, "sept");
         }},
        {"same place twice",
         [&] {
             retext(project, 5, "a");
             retext(project, 5, "b");
         }},
        {"a start past its neighbour",
         [&] { project.modifyEntry(1, [](SubtitleEntry& entry) { entry.timeStart = 9.5; }); }},
        {"a new id",
         [&] { project.modifyEntry(2, [](SubtitleEntry& entry) { entry.id = Platform::Uuid::random(); }); }},
        {"an insertion", [&] { project.insertEntry(4, SubtitleEntry::blank(0, 7.5, 7.9)); }},
        {"a deletion", [&] { project.deleteEntry(project.entries()[6].id); }},
        {"a whole list, same ids",
         [&] {
             auto shifted = project.entries();
             for (auto& entry : shifted)
                 entry.timeStart += 0.25;
             project.setEntries(shifted);
         }},
        {"one text again", [&] { retext(project, 1, "un"); }},
        {"the last", [&] { retext(project, project.entries().size() - 1, "fin"); }},
    };
    std::vector<std::pair<SharedEntries, std::vector<SubtitleEntry>>> held;
    for (int round = 0; round < 3; ++round)
        for (std::size_t step = 0; step < edits.size(); ++step) {
            edits[step].second();
            const SharedEntries published = project.sharedEntries();
            ASSERT_EQ(published.list(), project.entries()) << edits[step].first << ", round " << round;
            for (std::size_t i = 0; i < published.size(); ++i)
                ASSERT_EQ(published[i].line1(), project.entries()[i].line1()) << edits[step].first;
            // Some lists stay held, as a view or a worker may hold them; the others are let go.
            if ((step + static_cast<std::size_t>(round)) % 4 == 0)
                held.emplace_back(published, published.list());
        }
    for (const auto& [list, asPublished] : held)
        EXPECT_EQ(list.list(), asPublished);
}

TEST(SharedEntriesTest, AListTellsThePlacesChangedSinceTheOneBefore) {
    SubtitleProject project;
    project.setEntries(spaced(5));
    const SharedEntries first = project.sharedEntries();
    retext(project, 2, "deux");
    const SharedEntries second = project.sharedEntries();
    EXPECT_TRUE(second.hasSameIdsAs(first));
    EXPECT_EQ(places(second.changedSince(first)), std::vector<std::size_t>{2});
    EXPECT_EQ(places(second.changedSince(second)), std::vector<std::size_t>{});

    // Edits before anyone asks add up; a view two lists behind is not told.
    retext(project, 4, "quatre");
    retext(project, 0, "zéro");
    const SharedEntries third = project.sharedEntries();
    EXPECT_EQ(places(third.changedSince(second)), (std::vector<std::size_t>{0, 4}));
    EXPECT_FALSE(third.changedSince(first));

    // The same ids in the same order, every subtitle changed.
    auto later = project.entries();
    for (auto& entry : later)
        entry.timeEnd += 0.5;
    project.setEntries(later);
    const SharedEntries fourth = project.sharedEntries();
    EXPECT_TRUE(fourth.hasSameIdsAs(third));
    EXPECT_FALSE(fourth.changedSince(third));

    project.modifyEntry(0, [](SubtitleEntry& entry) { entry.timeStart = 5.0; }); // moves past the next
    const SharedEntries sorted = project.sharedEntries();
    EXPECT_FALSE(sorted.hasSameIdsAs(fourth));
    EXPECT_FALSE(sorted.changedSince(fourth));

    project.insertEntry(0, SubtitleEntry::blank(0, 0.0, 0.5));
    EXPECT_FALSE(project.sharedEntries().hasSameIdsAs(sorted));

    // A list made elsewhere with its copy: that copy is handed out, and the next list tells its places.
    IndexedEntries made(spaced(3));
    made.publish();
    project.exchangeEntries(std::move(made));
    const SharedEntries adopted = project.sharedEntries();
    retext(project, 1, "un");
    EXPECT_EQ(places(project.sharedEntries().changedSince(adopted)), std::vector<std::size_t>{1});

    // Lists from elsewhere compare their ids; what changed between them is not known.
    const SharedEntries copy(project.entries());
    EXPECT_TRUE(copy.hasSameIdsAs(project.sharedEntries()));
    EXPECT_FALSE(copy.changedSince(project.sharedEntries()));
}
