/*
 * Checks the edits that set the speaker, colour and kind of the selected subtitles. Each test
 * selects rows by index, runs a command, then reads the entries, the undo name and the project's
 * remembered speaker colours. The entries can be undone, while the colour map keeps what it
 * learned, so the two are checked apart.
 */
#include "tests/Shotmark/commands/CommandFixture.h"

namespace Shotmark::Testing {
namespace {

// Two speakers differ only in case, so they share one remembered colour; the last subtitle has no
// speaker.
class SelectionPropertyCommandsTest : public CommandFixture {
protected:
    SelectionPropertyCommandsTest() {
        auto a = subtitle(0, 1);
        a.speaker = "ana";
        auto b = subtitle(2, 3);
        b.speaker = "Ana";
        auto c = subtitle(4, 5);
        c.speaker = "Bo";
        auto d = subtitle(6, 7);
        setEntries({a, b, c, d});
    }
    SelectionPropertyCommands& properties() { return commands.properties; }
};

TEST_F(SelectionPropertyCommandsTest, EachSettingIsOneUndoStepOnTheSelectionOnly) {
    select({0, 3});
    const auto before = project.entries();
    struct Case {
        const char* undoKey;
        std::function<void()> run;
        std::function<bool(const SubtitleEntry&)> written;
    };
    const CodableColor red{1, 0, 0, 1};
    const std::vector<Case> cases{
        {"undo.setSpeaker", [&] { properties().setSpeakerOnSelection("Zoé"); },
         [](const SubtitleEntry& entry) { return entry.speaker == "Zoé"; }},
        {"undo.setColor", [&] { properties().setColorOnSelection(red); },
         [&](const SubtitleEntry& entry) { return entry.textColorOverride == red; }},
        {"undo.changeKind", [&] { properties().setKindOnSelection(SubtitleEntryKind::narrator); },
         [](const SubtitleEntry& entry) { return entry.kind == SubtitleEntryKind::narrator; }},
    };
    // Each round undoes its own edit, so one copy of the entries serves as the reference for all
    // three cases.
    for (const auto& each : cases) {
        each.run();
        EXPECT_EQ(undoName(), each.undoKey);
        EXPECT_TRUE(each.written(at(0)) && each.written(at(3))) << each.undoKey;
        EXPECT_EQ(at(1), before[1]) << each.undoKey;
        EXPECT_EQ(at(2), before[2]) << each.undoKey;
        undoManager->undo();
        EXPECT_EQ(project.entries(), before) << each.undoKey;
        // Nothing left after a single undo means that the edit on two rows made one step, not one
        // for each row.
        EXPECT_FALSE(canUndo());
        endEvent();
    }
}

TEST_F(SelectionPropertyCommandsTest, AColourIsRememberedOncePerSpeakerAndOutlivesItsUndo) {
    const CodableColor blue{0, 0, 1, 1};
    select({0, 1, 3});
    properties().setColorOnSelection(blue);
    // Rows 0 and 1 meet under the upper-case key "ANA". Row 3 has no speaker, and comparing the
    // whole map shows that it adds no empty key.
    EXPECT_EQ(project.speakerColorMap(), (SubtitleProject::SpeakerColorMap{{"ANA", blue}}));
    undoManager->undo();
    EXPECT_FALSE(at(0).textColorOverride);
    EXPECT_EQ(project.speakerColorMap().at("ANA"), blue);

    // No colour removes the overrides and leaves the remembered colours alone; an empty speaker
    // removes the speaker.
    endEvent();
    properties().setColorOnSelection(blue);
    endEvent();
    properties().setColorOnSelection(std::nullopt);
    EXPECT_FALSE(at(1).textColorOverride);
    EXPECT_EQ(project.speakerColorMap().size(), 1u);
    properties().setSpeakerOnSelection("");
    EXPECT_TRUE(at(0).speaker.empty());
    EXPECT_EQ(at(2).speaker, "Bo");
}

TEST_F(SelectionPropertyCommandsTest, AnEditThatChangesNothingLeavesNoUndoStep) {
    // Two ways to change nothing: giving row 2 the speaker it already has, and running a command
    // with no row selected.
    select({2});
    properties().setSpeakerOnSelection("Bo");
    select({});
    properties().setKindOnSelection(SubtitleEntryKind::narrator);
    EXPECT_FALSE(canUndo());
}

} // namespace
} // namespace Shotmark::Testing
