#include "tests/Shotmark/commands/CommandFixture.h"

#include "Shotmark/commands/CopiedSubtitles.h"
#include "Shotmark/commands/PastedText.h"
#include "Shotmark/document/SubtitleStyleStore.h"
#include "Shotmark/windowmodel/TransferableSubtitles.h"

#include "Platform/MainQueue.h"

#include "tests/support/AllocationTally.h"

namespace Shotmark::Testing {
namespace {

class ClipboardCommandsTest : public CommandFixture {
protected:
    ClipboardCommands& commandsOf() { return commands.clipboard; }

    // A profile of 25 fps with a 2-frame gap (0.08 s) and a 4-frame minimum (0.16 s).
    void twentyFiveFps() {
        ATAAProfile profile;
        profile.fps = 25;
        profile.minGapFrames = 2;
        profile.minDurationFrames = 4;
        project.setAtaaProfile(profile);
    }
    std::string copiedArray(const std::vector<SubtitleEntry>& entries) {
        return *CopiedSubtitles::encode(entries);
    }
    // Runs what the worker hands back until the paste under way has landed.
    void landPaste() {
        Platform::MainQueue::markMainThread();
        ASSERT_TRUE(Platform::MainQueue::drainUntil([this] { return !commandsOf().isPasting(); }, 120));
    }
    // `unit` over and over, to at least `bytes`: doubled rather than appended unit by unit.
    static std::string repeatedTo(std::string_view unit, std::size_t bytes) {
        const std::size_t size = (bytes + unit.size() - 1) / unit.size() * unit.size();
        std::string text(unit);
        text.reserve(size);
        while (text.size() < size)
            text.append(text, 0, std::min(text.size(), size - text.size()));
        return text;
    }
    // Text beyond what is pasted at once: `count` blocks apart by an empty line.
    static std::string blocks(const std::string& prefix, int count) {
        std::string text;
        for (int k = 0; k < count; ++k)
            text += prefix + " " + std::to_string(k) + "\n\n";
        EXPECT_GT(text.size(), ClipboardCommands::largePasteBytes);
        return text;
    }
};

TEST_F(ClipboardCommandsTest, CopyPutsTheWholeSubtitlesAndTheFirstTwoLinesOfEach) {
    setEntries({subtitle(1, 2, {"A", "B", "C"}), subtitle(3, 4, {"D"}), subtitle(5, 6, {"E"})});
    select({1, 0});
    commandsOf().copySubtitles();

    EXPECT_EQ(clipboard.text(), "A\nB\n\nD");
    const auto copied = CopiedSubtitles::decode(*clipboard.data(CopiedSubtitles::mimeType));
    ASSERT_TRUE(copied);
    EXPECT_EQ(*copied, (std::vector<SubtitleEntry>{at(0), at(1)}));
    const auto json = nlohmann::json::parse(*clipboard.data(CopiedSubtitles::mimeType));
    EXPECT_TRUE(json.is_array()); // never the drag's wrapper object

    commandsOf().copySubtitlesAsText();
    EXPECT_FALSE(clipboard.data(CopiedSubtitles::mimeType));
    EXPECT_TRUE(commandsOf().pasteboardHasPasteableContent());
    EXPECT_FALSE(commandsOf().pasteboardHasSubtitles());
}

TEST_F(ClipboardCommandsTest, PasteKeepsTheGapAfterThePreviousSubtitleAndInsideTheBlock) {
    twentyFiveFps();
    setEntries({subtitle(8, 10.05), subtitle(20, 21)});
    clipboard.contents.dataByType[CopiedSubtitles::mimeType] =
        copiedArray({subtitle(0, 1, {"un"}), subtitle(1.02, 2, {"deux"})});
    player.time = 10;
    commandsOf().pasteSubtitles();

    ASSERT_EQ(project.entries().size(), 4u);
    EXPECT_EQ(firstLines(), (std::vector<std::string>{"Texte", "un", "deux", "Texte"}));
    EXPECT_NEAR(at(1).timeStart, 10.13, 1e-9);
    EXPECT_NEAR(at(1).timeEnd, 11.13, 1e-9);
    EXPECT_NEAR(at(2).timeStart, 11.21, 1e-9);
    EXPECT_NEAR(at(2).timeEnd, 12.19, 1e-9);
    EXPECT_EQ(state.selectedIDs(), (std::set<Platform::Uuid>{at(1).id, at(2).id}));
    EXPECT_EQ(at(3).position, 4);
    EXPECT_EQ(undoName(), "undo.pasteSubtitles");
}

TEST_F(ClipboardCommandsTest, DataFromAnotherProgramThatIsNotAnArrayOfSubtitlesIsRefusedWhole) {
    setEntries({subtitle(1, 2, {"garde"})});
    select({0});
    const auto before = project.entries();
    for (const std::string data : {"not json", "{\"entries\": []}", "[]", "[{\"id\": 3}]", "[1, 2]"}) {
        clipboard.contents = {{{CopiedSubtitles::mimeType, data}}, std::nullopt};
        commandsOf().pasteSubtitles();
        commandsOf().pasteText(); // no text beside it: nothing to fall back to
        EXPECT_EQ(project.entries(), before) << data;
    }
    EXPECT_FALSE(canUndo());
    clipboard.contents = {{}, "garde"};
    commandsOf().pasteText();
    EXPECT_FALSE(canUndo()) << "the same line again changes nothing";

    clipboard.contents = {{{CopiedSubtitles::mimeType, "garbage"}}, "texte\nbrut"};
    commandsOf().pasteText();
    EXPECT_EQ(at(0).lines, (std::vector<std::string>{"texte", "brut"}));
}

TEST_F(ClipboardCommandsTest, PastedTextSplitsIntoBlocksElseIntoPairsOfLines) {
    struct Case {
        std::string text;
        std::vector<LinePair> pairs;
    };
    const Case cases[] = {
        {"a\nb\nc", {{"a", "b"}, {"c", ""}}},
        {"one\n\ntwo", {{"one", ""}, {"two", ""}}},
        {"  x  \n\t\n y\n z\n w\n\n\nlast ", {{"x", "y"}, {"last", ""}}},
        {"a\r\n\r\nb", {{"a\r", "\r"}, {"b", ""}}},
        {"single\n\n", {{"single", ""}}},
        {" \n\t", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(splitPastedText(c.text, 100), c.pairs) << c.text;
        EXPECT_EQ(splitPastedText(c.text, c.pairs.size()), c.pairs) << c.text;
        if (!c.pairs.empty()) {
            EXPECT_FALSE(splitPastedText(c.text, c.pairs.size() - 1)) << c.text;
        }
    }
}

// 50 MB of short lines used to run for minutes at 1.6 GB; the payload of 50 MB of "{}" for as long.
TEST_F(ClipboardCommandsTest, APasteBeyondWhatAProjectHoldsIsRefusedWithANote) {
    setEntries({subtitle(1, 2, {"old"})});
    select({0});
    clipboard.contents.text = repeatedTo("ab\n", 50u << 20);
    commandsOf().pasteText();
    landPaste();
    EXPECT_EQ(firstLines(), std::vector<std::string>{"old"});
    ASSERT_TRUE(notifier.last());
    EXPECT_EQ(notifier.last()->title, "notification.pasteTooLarge 1000000");
    EXPECT_EQ(notifier.last()->kind, AppNote::Kind::warning);

    std::string objects = "[" + repeatedTo("{},", (50u << 20) - 1);
    objects.back() = ']';
    clipboard.contents.dataByType[CopiedSubtitles::mimeType] = objects;
    EXPECT_FALSE(CopiedSubtitles::decode(objects));
    commandsOf().pasteSubtitles();
    landPaste();
    EXPECT_EQ(project.entries().size(), 1u);
}

// A list the file holds, grown by a paste past the bytes the file holds (each control character is
// written as six): every way of pasting refuses it whole with the note, and a paste that fits lands.
TEST_F(ClipboardCommandsTest, APastePastTheBytesAProjectFileHoldsIsRefusedWithANote) {
    const std::string heavy(std::size_t(40) << 20, '\x01');
    const std::string more(std::size_t(3) << 20, '\x01');
    setEntries({subtitle(1, 2, {heavy}), subtitle(3, 4, {"petit"})});
    ASSERT_TRUE(project.fileHoldsList(project.entries(), SubtitleStyleStore::shared().style()));
    // What copying a subtitle of `more` puts on the clipboard, without escaping its three million
    // characters one by one.
    std::string copiedMore = copiedArray({subtitle(5, 6, {"\x01"})});
    copiedMore.replace(copiedMore.find("\\u0001"), 6, repeatedTo("\\u0001", 6 * more.size()));
    const std::vector<std::pair<const char*, std::function<void()>>> pastes{
        {"text",
         [&] {
             clipboard.contents.text = more;
             select({1});
             commandsOf().pasteText();
         }},
        {"subtitles",
         [&] {
             clipboard.contents.dataByType[CopiedSubtitles::mimeType] = copiedMore;
             commandsOf().pasteSubtitles();
         }},
        {"dropped subtitles", [&] { commandsOf().insertSubtitles({subtitle(5, 6, {more})}, at(1).id); }},
    };
    for (const auto& [name, paste] : pastes) {
        SCOPED_TRACE(name);
        notifier.notes.clear();
        clipboard.contents = {};
        paste();
        landPaste();
        ASSERT_EQ(project.entries().size(), 2u);
        EXPECT_EQ(at(0).lines.at(0).size(), heavy.size());
        EXPECT_EQ(at(1).line1(), "petit");
        EXPECT_FALSE(canUndo());
        ASSERT_TRUE(notifier.last());
        EXPECT_EQ(notifier.last()->title, "notification.pasteTooLarge 1000000");
    }
    clipboard.contents.text = "court";
    select({1});
    commandsOf().pasteText();
    landPaste();
    EXPECT_EQ(at(1).line1(), "court");
}

TEST_F(ClipboardCommandsTest, ALargePasteIsWorkedOutAwayFromTheDocumentAndLandsAsOneStep) {
    setEntries({subtitle(1, 2, {"un"}), subtitle(3, 4, {"deux"})});
    select({1});
    clipboard.contents.text = blocks("ligne", 30000);
    commandsOf().pasteText();
    EXPECT_TRUE(commandsOf().isPasting());
    EXPECT_EQ(firstLines(), (std::vector<std::string>{"un", "deux"})) << "nothing until it lands";

    // An edit made meanwhile is kept: the paste is worked out again on the list as it is now.
    undo.performEdit("undo.edit",
                     [&] { project.modifyEntry(0, [](SubtitleEntry& entry) { entry.lines = {"édité"}; }); });
    endEvent();
    landPaste();
    ASSERT_EQ(project.entries().size(), 30001u);
    EXPECT_EQ(at(0).line1(), "édité");
    EXPECT_EQ(at(1).line1(), "ligne 0");
    EXPECT_EQ(at(30000).line1(), "ligne 29999");
    EXPECT_EQ(undoName(), "undo.pasteText");
    undoManager->undo();
    EXPECT_EQ(firstLines(), (std::vector<std::string>{"édité", "deux"})) << "one step";
}

// The worker hands over the list ready to move in, with the copy the views share, and the step keeps
// the list it replaced: landing, undoing and redoing a paste of 30,000 subtitles, each time up to the
// list the views take, copy, compare and index nothing of the list on the main thread (each copied
// subtitle would cost an allocation at least).
TEST_F(ClipboardCommandsTest, ALargePasteLandsUndoesAndRedoesWithoutCopyingTheList) {
    setEntries({subtitle(1, 2, {"un"}), subtitle(3, 4, {"deux"})});
    select({1});
    clipboard.contents.text = blocks("ligne", 30000);
    commandsOf().pasteText();
    std::size_t landing = 0;
    {
        Shotmark::Testing::AllocationTally count;
        landPaste();
        EXPECT_EQ(project.sharedEntries().size(), 30001u);
        landing = count.allocations();
    }
    ASSERT_EQ(project.entries().size(), 30001u);
    EXPECT_EQ(at(30000).line1(), "ligne 29999");
    EXPECT_EQ(at(30000).position, 30001);
    EXPECT_EQ(project.indexOf(at(20000).id), 20000u);
    EXPECT_EQ(undoName(), "undo.pasteText");
    EXPECT_LT(landing, 1000u);

    endEvent();
    const auto* landed = project.entries().data();
    std::size_t undoAndRedo = 0;
    {
        Shotmark::Testing::AllocationTally count;
        undoManager->undo();
        EXPECT_EQ(project.sharedEntries().size(), 2u);
        undoManager->redo();
        EXPECT_EQ(project.sharedEntries().list().back().line1(), "ligne 29999");
        undoAndRedo = count.allocations();
    }
    EXPECT_EQ(project.entries().data(), landed) << "the landed list itself came back";
    EXPECT_EQ(project.indexOf(at(20000).id), 20000u);
    EXPECT_LT(undoAndRedo, 1000u);
    undoManager->undo();
    EXPECT_EQ(firstLines(), (std::vector<std::string>{"un", "deux"}));
}

TEST_F(ClipboardCommandsTest, ANewerPasteDropsTheOneUnderWay) {
    setEntries({subtitle(1, 2, {"un"})});
    select({0});
    std::vector<SubtitleEntry> copied;
    for (int k = 0; k < 5000; ++k)
        copied.push_back(subtitle(k, k + 0.5, {"copie"}));
    clipboard.contents = {{{CopiedSubtitles::mimeType, copiedArray(copied)}}, std::nullopt};
    ASSERT_GT(clipboard.contents.dataByType.begin()->second.size(), ClipboardCommands::largePasteBytes);
    player.time = 10;
    commandsOf().pasteSubtitles();

    // A large one after it: only the newer lands.
    clipboard.contents = {{}, blocks("neuf", 30000)};
    commandsOf().pasteText();
    landPaste();
    EXPECT_EQ(project.entries().size(), 30000u);
    EXPECT_EQ(at(0).line1(), "neuf 0");

    // A small one after a large one lands at once, and the large one never does.
    endEvent();
    clipboard.contents = {{{CopiedSubtitles::mimeType, copiedArray(copied)}}, std::nullopt};
    commandsOf().pasteSubtitles();
    clipboard.contents = {{}, "petit"};
    commandsOf().pasteText();
    EXPECT_FALSE(commandsOf().isPasting());
    EXPECT_EQ(at(0).line1(), "petit");
    EXPECT_EQ(project.entries().size(), 30000u);
}

TEST_F(ClipboardCommandsTest, PastedTextFillsTheSelectionThenAddsSubtitlesWhereTheyFit) {
    setEntries({subtitle(1, 2, {"old1"}), subtitle(3, 4, {"old2"}), subtitle(5, 6, {"old3"})});
    select({0, 1, 2});
    clipboard.contents.text = "one\n\ntwo";
    commandsOf().pasteText();
    EXPECT_EQ(firstLines(), (std::vector<std::string>{"one", "two", "old3"}));
    EXPECT_EQ(undoName(), "undo.pasteText");

    // One subtitle selected, three lines: the second pair becomes a subtitle after it.
    endEvent();
    select({2});
    clipboard.contents.text = "a\nb\nc";
    commandsOf().pasteText();
    ASSERT_EQ(project.entries().size(), 4u);
    EXPECT_EQ(at(2).lines, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(at(3).lines, std::vector<std::string>{"c"});
    EXPECT_NEAR(at(3).timeStart, 6 + 4.0 / 24, 1e-9);
    EXPECT_NEAR(at(3).timeEnd, 8 + 4.0 / 24, 1e-9);
    EXPECT_EQ(state.selectedIDs(), std::set<Platform::Uuid>{at(2).id});

    state.setSelectedIDs({});
    clipboard.contents.text = "nothing selected";
    commandsOf().pasteText();
    EXPECT_EQ(project.entries().size(), 4u);
}

TEST_F(ClipboardCommandsTest, AnExtraPairWithoutRoomIsDroppedAndTheNextTriesOnePositionFurther) {
    twentyFiveFps(); // g + m + g = 0.32 s
    setEntries({subtitle(1, 2, {"sel"}), subtitle(2.3, 3, {"tight"}), subtitle(5, 6, {"after"})});
    select({0});
    clipboard.contents.text = "p1\n\np2\n\np3";
    commandsOf().pasteText();
    EXPECT_EQ(firstLines(), (std::vector<std::string>{"p1", "tight", "p3", "after"}));
    EXPECT_NEAR(at(2).timeStart, 3.08, 1e-9);
    EXPECT_NEAR(at(2).timeEnd, 4.92, 1e-9);
}

TEST_F(ClipboardCommandsTest, DraggedSubtitlesAreInsertedAsCopies) {
    twentyFiveFps();
    setEntries({subtitle(1, 2, {"A"}), subtitle(10, 11, {"B"})});
    const SubtitleEntry dragged = at(0);

    // Within the list: after the target, its own original stays.
    commandsOf().insertSubtitles({dragged}, at(1).id);
    ASSERT_EQ(project.entries().size(), 3u);
    EXPECT_EQ(firstLines(), (std::vector<std::string>{"A", "B", "A"}));
    EXPECT_NE(at(2).id, dragged.id);
    EXPECT_NEAR(at(2).timeStart, 11.08, 1e-9);
    EXPECT_EQ(state.selectedIDs(), std::set<Platform::Uuid>{at(2).id});
    EXPECT_EQ(undoName(), "undo.insertSubtitles");

    // From another project (the drag payload travels as its wrapper object): at the playhead.
    const auto payload =
        TransferableSubtitles::decode(*TransferableSubtitles{{subtitle(50, 51, {"X"})}}.encode());
    ASSERT_TRUE(payload);
    EXPECT_FALSE(TransferableSubtitles::decode(copiedArray({subtitle(0, 1)}))); // never the bare array
    player.time = 5;
    commandsOf().insertSubtitles(payload->entries, Platform::Uuid::random());
    EXPECT_EQ(firstLines(), (std::vector<std::string>{"A", "X", "B", "A"}));
    EXPECT_EQ(at(1).timeStart, 5.0);
}

TEST_F(ClipboardCommandsTest, SubtitlesCopiedInOneWindowArePastedInAnotherWithNewIds) {
    setEntries({subtitle(1, 2, {"from A"})});
    select({0});
    commandsOf().copySubtitles();
    const Platform::Uuid original = at(0).id;

    auto other = makeWindow();
    other->player.time = 30;
    other->commands.clipboard.pasteSubtitles();
    ASSERT_EQ(other->project.entries().size(), 1u);
    EXPECT_EQ(other->project.entries()[0].lines, std::vector<std::string>{"from A"});
    EXPECT_EQ(other->project.entries()[0].timeStart, 30.0);
    EXPECT_NE(other->project.entries()[0].id, original);
    EXPECT_EQ(project.entries().size(), 1u);
}

} // namespace
} // namespace Shotmark::Testing
