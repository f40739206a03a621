/*
 * Runs the subtitle import from the file dialog to the project: choosing a reader, replacing the
 * entries, the snapshot taken beforehand, and the note at the end. An import that goes through
 * replaces the whole list and clears the undo history, so the snapshot is the way back to the old
 * subtitles. One that fails must leave entries, snapshots, file path and undo history as they
 * were. The tests write real files with chosen bytes and compare the project before and after.
 */
#include "tests/Shotmark/commands/CommandFixture.h"

#include "Shotmark/formats/SubtitleProjectFiles.h"

#include "Platform/AtomicFile.h"

#include <fstream>

namespace Shotmark::Testing {
namespace {

// Most tests that need a readable file use this one; it gives the first lines "Un" and "Deux".
const char* const twoSubtitlesSRT =
    "1\n00:00:01,000 --> 00:00:02,000\nUn\n\n2\n00:00:03,000 --> 00:00:04,000\nDeux\n";

class SubtitleImportCommandTest : public CommandFixture {
protected:
    SubtitleImportCommand& importer = commands.subtitleImport;

    // Binary mode keeps the bytes exactly as given, including invalid UTF-8 and sizes counted to
    // the byte. The temporary stream is closed before the path is returned.
    std::filesystem::path write(const std::string& name, const std::string& bytes) {
        const auto file = folder / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    void importAnswering(const std::filesystem::path& file) {
        fileChooser.answer(file);
        importer.importSubtitles();
    }
};

TEST_F(SubtitleImportCommandTest, EachFormatIsReadByTheReaderItsExtensionNames) {
    // Source for the TTML and STL samples, which come from the project's own exporters; those two
    // cases thus check that writer and reader agree.
    SubtitleProject other;
    other.setEntries({subtitle(1, 2, {"Un"}), subtitle(3, 4, {"Deux"})});
    const std::string dcp =
        "<?xml version=\"1.0\"?><DCSubtitle Version=\"1.0\"><Font><Subtitle SpotNumber=\"1\" "
        "TimeIn=\"00:00:01:000\" TimeOut=\"00:00:02:000\"><Text>Un</Text></Subtitle>"
        "<Subtitle SpotNumber=\"2\" TimeIn=\"00:00:03:000\" TimeOut=\"00:00:04:000\">"
        "<Text>Deux</Text></Subtitle></Font></DCSubtitle>";
    struct Case {
        std::string name;
        std::string bytes;
        std::string format;
    };
    // The case of the extension does not matter, and an unknown or absent one is read as SRT. The
    // same DCP text is recognised under both .xml and .ttml, so for these the content decides.
    // Every sample holds the same two subtitles, so one expectation fits all.
    const Case cases[] = {
        {"a.SRT", twoSubtitlesSRT, "SRT"},
        {"b.Vtt", "WEBVTT\n\n00:01.000 --> 00:02.000\nUn\n\n00:03.000 --> 00:04.000\nDeux\n", "WebVTT"},
        {"c.ttml", SubtitleProjectFiles::exportTTML(other, std::nullopt), "TTML"},
        {"d.xml", dcp, "DCP Interop"},
        {"d.ttml", dcp, "DCP Interop"},
        {"e.stl", SubtitleProjectFiles::exportEBUSTL(other, "Titre").bytes, "EBU-STL"},
        {"f.txt", twoSubtitlesSRT, "SRT"},
        {"noextension", twoSubtitlesSRT, "SRT"},
    };
    for (const Case& c : cases) {
        importAnswering(write(c.name, c.bytes));
        EXPECT_EQ(firstLines(), (std::vector<std::string>{"Un", "Deux"})) << c.name;
        EXPECT_EQ(notifier.last()->title, "notification.subtitlesImported 2 " + c.format) << c.name;
        EXPECT_EQ(notifier.last()->kind, AppNote::Kind::info);
    }
    // The path is that of the last file imported, while the header from e.stl outlasts the two SRT
    // imports after it.
    EXPECT_EQ(project.srtFileURL(), folder / "noextension");
    EXPECT_TRUE(project.ebuSTLHeader());
}

// Text shown all through a paragraph beside 500 timed spans would be in each of their subtitles:
// far more text than the document holds, so the reader stops, and the note says what it left out.
TEST_F(SubtitleImportCommandTest, ATTMLImportThatLeftPartOfTheDocumentOutSaysSo) {
    // The repeated word makes 20000 × 9 = 180,000 bytes; copied into 500 subtitles that would be
    // 90 MB.
    std::string document = "<tt xmlns='http://www.w3.org/ns/ttml'><body><div><p begin='0s' end='500s'>";
    for (int word = 0; word < 20000; ++word)
        document += "toujours ";
    for (int index = 0; index < 500; ++index)
        document += "<span begin='" + std::to_string(index) + "s' end='" + std::to_string(index + 1) +
                    "s'>mot</span>";
    document += "</p></div></body></tt>";
    // Anything written to stderr during the import is captured and dropped. The capture has to be
    // ended below, as GoogleTest allows only one at a time.
    testing::internal::CaptureStderr();
    importAnswering(write("roll.ttml", document));
    testing::internal::GetCapturedStderr();
    ASSERT_FALSE(project.entries().empty());
    EXPECT_LT(project.entries().size(), 500u);
    // The title counts the subtitles actually kept, not those in the document.
    EXPECT_EQ(notifier.last()->title,
              "notification.subtitlesImported " + std::to_string(project.entries().size()) + " TTML");
    EXPECT_EQ(notifier.last()->message, "notification.importRestLeftOut");
    EXPECT_EQ(notifier.last()->kind, AppNote::Kind::warning);
}

TEST_F(SubtitleImportCommandTest, ImportSnapshotsTheOldSubtitlesAndLeavesNothingToUndo) {
    setEntries({subtitle(10, 11, {"Vieux"})});
    project.setCutPoints({5});
    project.setLoopRegion(FramewrightCore::LoopRegion{1, 2});
    // An empty selection, then an added subtitle: this gives the import an undo step to clear and
    // brings the old list to two entries, the number expected in the snapshot.
    state.setSelectedIDs({});
    commands.editing.addSubtitle();
    ASSERT_TRUE(canUndo());

    importAnswering(write("film.srt", twoSubtitlesSRT));
    EXPECT_EQ(firstLines(), (std::vector<std::string>{"Un", "Deux"}));
    ASSERT_EQ(project.snapshots().size(), 1u);
    EXPECT_EQ(project.snapshots()[0]->name, "undo.beforeImport SRT");
    EXPECT_EQ(project.snapshots()[0]->trigger, ProjectSnapshot::SnapshotTrigger::beforeImport);
    EXPECT_EQ(project.snapshots()[0]->entries.size(), 2u);
    EXPECT_EQ(project.snapshots()[0]->cutPoints, std::vector<double>{5});
    // Only the subtitles are replaced; the cuts and the loop region stay.
    EXPECT_EQ(project.cutPoints(), std::vector<double>{5});
    EXPECT_TRUE(project.loopRegion());
    EXPECT_FALSE(canUndo());
    EXPECT_FALSE(undoManager->canRedo());

    // Into an empty project: no snapshot.
    setEntries({});
    // There is nothing to preserve this time, so the count stays at the one snapshot from the
    // first import.
    importAnswering(write("again.srt", twoSubtitlesSRT));
    EXPECT_EQ(project.snapshots().size(), 1u);
}

TEST_F(SubtitleImportCommandTest, AFileWithoutSubtitlesEmptiesTheListWithAWarning) {
    setEntries({subtitle(10, 11, {"Vieux"})});
    importAnswering(write("empty.srt", "nothing here\n"));
    // A readable file with no subtitles still counts as an import: the old list goes, and can be
    // found in the snapshot.
    EXPECT_TRUE(project.entries().empty());
    EXPECT_EQ(notifier.last()->title, "error.noSubtitlesFound");
    EXPECT_EQ(notifier.last()->message, "error.noSubtitlesFoundDetail SRT");
    EXPECT_EQ(notifier.last()->kind, AppNote::Kind::warning);
    EXPECT_EQ(project.snapshots()[0]->entries[0].line1(), "Vieux");
}

TEST_F(SubtitleImportCommandTest, ABrokenOrOversizedFileChangesNothingAtAll) {
    setEntries({subtitle(10, 11, {"Vieux"})});
    commands.editing.addSubtitle();
    const auto before = project.entries();
    // The limit is inclusive: a file of exactly maxFileSize bytes is read, one byte more is
    // refused. Line feeds alone make a file that is readable but holds no subtitle.
    const auto exactLimit = write("limit.srt", std::string(SubtitleImportCommand::maxFileSize, '\n'));
    const auto tooLarge = write("large.srt", std::string(SubtitleImportCommand::maxFileSize + 1, '\n'));

    importAnswering(tooLarge);
    EXPECT_EQ(notifier.last()->title, "error.fileTooLarge");
    EXPECT_EQ(notifier.last()->message, "error.fileTooLargeDetail");
    importAnswering(write("latin1.srt", "1\n00:00:01,000 --> 00:00:02,000\nCaf\xe9\n"));
    EXPECT_EQ(notifier.last()->title, "error.importSubtitles");
    EXPECT_EQ(notifier.last()->kind, AppNote::Kind::error);
    importAnswering(folder / "missing.srt");
    EXPECT_EQ(notifier.last()->kind, AppNote::Kind::error);
    // Drops any queued path, so that the next dialog is cancelled.
    fileChooser.answers.clear();
    importer.importSubtitles(); // cancelled

    EXPECT_EQ(project.entries(), before);
    EXPECT_TRUE(project.snapshots().empty());
    EXPECT_FALSE(project.srtFileURL());
    // The earlier edit can still be undone: a failed import does not clear the history.
    EXPECT_EQ(undoName(), "undo.addSubtitle");
    // One note each for the large, the badly encoded and the missing file, none for the cancelled
    // dialog.
    EXPECT_EQ(notifier.notes.size(), 3u);

    // Comes last because it succeeds and empties the list, which would upset the comparisons
    // above.
    importAnswering(exactLimit); // read, holds no subtitle
    EXPECT_EQ(notifier.last()->title, "error.noSubtitlesFound");
}

// A reader that runs out of memory refuses its file with a note that says so; the window and its
// project go on as they were.
TEST_F(SubtitleImportCommandTest, AFileTooLargeForMemoryIsRefusedAndChangesNothing) {
    setEntries({subtitle(10, 11, {"Vieux"})});
    commands.editing.addSubtitle();
    const auto before = project.entries();
    // Two ways for memory to run out: the first reader throws std::bad_alloc, the second asks for
    // more elements than a vector can hold, which throws std::length_error. Both must end in the
    // same note.
    const SubtitleImportCommand::Reader failures[] = {
        [](const std::filesystem::path&, double)
            -> Platform::Result<SubtitleImportCommand::ReadFile, Platform::Error> { throw std::bad_alloc(); },
        [](const std::filesystem::path&,
           double) -> Platform::Result<SubtitleImportCommand::ReadFile, Platform::Error> {
            return {{"SRT", std::vector<SubtitleEntry>(std::size_t(-1) / 2), std::nullopt}};
        },
    };
    for (const auto& failure : failures) {
        // A command of its own with the failing reader passed in, called without the dialog. The
        // file is a valid one, so the failure can come only from the reader.
        SubtitleImportCommand failing(context, failure);
        failing.importFile(write("huge.srt", twoSubtitlesSRT));
        EXPECT_EQ(notifier.last()->title, "error.importSubtitles");
        EXPECT_EQ(notifier.last()->message, "error.importTooComplex");
        EXPECT_EQ(notifier.last()->kind, AppNote::Kind::error);
    }
    EXPECT_EQ(project.entries(), before);
    EXPECT_TRUE(project.snapshots().empty());
    EXPECT_EQ(undoName(), "undo.addSubtitle");
}

TEST_F(SubtitleImportCommandTest, TheDialogOffersEverySubtitleExtension) {
    // No answer is queued: the dialog is cancelled, but its request is recorded all the same.
    importer.importSubtitles();
    ASSERT_EQ(fileChooser.requests.size(), 1u);
    EXPECT_EQ(fileChooser.requests[0].message, "panel.supportedFormats");
    EXPECT_EQ(fileChooser.requests[0].filters[0].extensions,
              (std::vector<std::string>{"srt", "vtt", "ttml", "xml", "stl"}));
}

} // namespace
} // namespace Shotmark::Testing
