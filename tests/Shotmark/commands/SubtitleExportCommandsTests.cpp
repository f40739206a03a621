/*
 * Runs the subtitle and cut exports, and the EDL import, from the command to the file on disk. A
 * test queues a path in the fake chooser, runs the command, then reads the written bytes and the
 * last note shown to the user. The note is what tells success, loss and failure apart: info when
 * all was written, a warning with counts when characters or text were dropped, an error when the
 * file could not be written or read.
 */
#include "tests/Shotmark/commands/CommandFixture.h"

#include "Platform/AtomicFile.h"

#include <fstream>

namespace Shotmark::Testing {
namespace {

class SubtitleExportCommandsTest : public CommandFixture {
protected:
    SubtitleExportCommands& exports = commands.exports;

    void useProfile(const std::string& name, const std::string& language) {
        ATAAProfile profile;
        profile.name = name;
        profile.language = language;
        project.setAtaaProfile(profile);
    }
    // Dereferences the result without a check, so it is meant for a file that the test has just
    // seen exported.
    std::string read(const std::filesystem::path& file) { return *Platform::AtomicFile::read(file); }
};

TEST_F(SubtitleExportCommandsTest, DefaultNamesFollowTheProjectFileAndANetflixTTMLGetsItsLanguage) {
    struct Case {
        std::optional<std::filesystem::path> projectFile;
        std::string profile;
        std::string language;
        std::string extension;
        std::string name;
    };
    // Only "ttml" under a profile whose name contains Netflix, in whatever case, gets a language
    // suffix. The suffix joins the first two parts of the tag: "zh-Hant-TW" gives zh_Hant. A lone
    // "en" is doubled to en_EN, and a tag with no usable part, "" or "-", falls back to fr_FR.
    // Without a project file the stem is "subtitles".
    const Case cases[] = {
        {std::nullopt, "Cinéma FR", "fr-FR", "srt", "subtitles.srt"},
        {std::nullopt, "NETFLIX test", "fr-FR", "ttml", "subtitles_fr_FR.ttml"},
        {std::nullopt, "Netflix", "fr-FR", "stl", "subtitles.stl"},
        {"/films/Film.shotmark", "Netflix", "fr-FR", "ttml", "Film_fr_FR.ttml"},
        {"/films/Film.shotmark", "Netflix", "en", "ttml", "Film_en_EN.ttml"},
        {"/films/Film.shotmark", "Netflix", "", "ttml", "Film_fr_FR.ttml"},
        {"/films/Film.shotmark", "Netflix", "-", "ttml", "Film_fr_FR.ttml"},
        {"/films/Film.shotmark", "Netflix", "zh-Hant-TW", "ttml", "Film_zh_Hant.ttml"},
        {"/films/Film.shotmark", "Cinéma FR", "fr-FR", "ttml", "Film.ttml"},
        {"/films/Film.shotmark", "Netflix", "fr-FR", "edl", "Film.edl"},
    };
    for (const Case& c : cases) {
        project.setProjectFileURL(c.projectFile);
        useProfile(c.profile, c.language);
        EXPECT_EQ(exports.defaultExportName(c.extension), c.name) << c.language;
    }
}

TEST_F(SubtitleExportCommandsTest, EveryExportWritesItsFileAndSaysSo) {
    setEntries({subtitle(1, 2, {"Bonjour"})});
    // Plain functions, not member pointers: GCC 12 with UBSan reads the fixture's address from a
    // slot it fills only when the member pointer is virtual, and reports a misaligned object.
    struct Case {
        // The lambdas below capture nothing, which is what lets them convert to this pointer type.
        void (*command)(SubtitleExportCommands&);
        std::string file;
        std::string note;
        std::string expectedText;
    };
    const Case cases[] = {
        {[](SubtitleExportCommands& e) { e.exportSRT(); }, "out.srt", "notification.srtExported",
         "00:00:01,000 --> 00:00:02,000"},
        {[](SubtitleExportCommands& e) { e.exportWebVTT(); }, "out.vtt", "notification.webvttExported",
         "WEBVTT"},
        {[](SubtitleExportCommands& e) { e.exportTTML(); }, "out.ttml", "notification.ttmlExported", "<tt"},
        {[](SubtitleExportCommands& e) { e.exportEBUSTL(); }, "out.stl", "notification.ebustlExported",
         "Bonjour"},
    };
    for (const Case& c : cases) {
        fileChooser.answer(folder / c.file);
        c.command(exports);
        EXPECT_NE(read(folder / c.file).find(c.expectedText), std::string::npos) << c.file;
        EXPECT_EQ(notifier.last()->title, c.note);
        EXPECT_EQ(notifier.last()->kind, AppNote::Kind::info);
        EXPECT_FALSE(notifier.last()->action);
    }
    // Requests are numbered in the order of the cases: 0 is the SRT export, 2 the TTML one.
    EXPECT_EQ(fileChooser.requests[0].suggestedName, "subtitles.srt");
    EXPECT_EQ(fileChooser.requests[2].filters[0].extensions, std::vector<std::string>{"ttml"});
    // Only the SRT export sets this path; the three exports that follow leave it alone.
    EXPECT_EQ(project.srtFileURL(), folder / "out.srt");
}

TEST_F(SubtitleExportCommandsTest, AFailedWriteTellsTheErrorAndKeepsTheProject) {
    // The folder "missing" is never created, so the file cannot be opened for writing.
    fileChooser.answer(folder / "missing" / "out.srt");
    exports.exportSRT();
    EXPECT_EQ(notifier.last()->title, "error.exportSRT");
    EXPECT_EQ(notifier.last()->kind, AppNote::Kind::error);
    EXPECT_TRUE(notifier.last()->message && !notifier.last()->message->empty());
    EXPECT_FALSE(project.srtFileURL());

    exports.exportWebVTT(); // cancelled
    // Still the one error note: a cancelled dialog says nothing.
    EXPECT_EQ(notifier.notes.size(), 1u);
}

TEST_F(SubtitleExportCommandsTest, AnEBUSTLExportTellsWhatTheCodeTableAndTheTextFieldLost) {
    // 60 + 60 letters fill more than the 112 bytes of a text field; the kanji has no code.
    setEntries({subtitle(1, 2, {std::string(60, 'a'), std::string(60, 'b')}), subtitle(3, 4, {"\u6F22 ok"}),
                subtitle(5, 6, {"Court"})});
    fileChooser.answer(folder / "lost.stl");
    exports.exportEBUSTL();
    ASSERT_TRUE(std::filesystem::exists(folder / "lost.stl"));
    EXPECT_EQ(notifier.last()->title, "notification.ebustlExported");
    EXPECT_EQ(notifier.last()->kind, AppNote::Kind::warning);
    // One line for each kind of loss, with its count: the kanji is the one character replaced, the
    // 120 letters the one subtitle cut. "Court" adds to neither.
    EXPECT_EQ(notifier.last()->message,
              "notification.ebustlCharactersReplaced 1\nnotification.ebustlSubtitlesCut 1");

    setEntries({subtitle(1, 2, {"Court"})});
    fileChooser.answer(folder / "whole.stl");
    exports.exportEBUSTL();
    EXPECT_EQ(notifier.last()->kind, AppNote::Kind::info);
    EXPECT_FALSE(notifier.last()->message);
}

TEST_F(SubtitleExportCommandsTest, ATTMLExportTellsHowManyCharactersXMLCouldNotHold) {
    // The length of 5 keeps the NUL, where a plain literal would end the string. The literal is
    // split after \x01 because the "b" would otherwise be read as another hex digit. Left out are
    // \x01 and \0 here and \x1B in the second subtitle, hence 3.
    setEntries({subtitle(1, 2,
                         {std::string("a\x01"
                                      "b\0c",
                                      5)}),
                subtitle(3, 4, {"d\x1B"})});
    fileChooser.answer(folder / "lost.ttml");
    exports.exportTTML();
    EXPECT_EQ(notifier.last()->title, "notification.ttmlExported");
    EXPECT_EQ(notifier.last()->kind, AppNote::Kind::warning);
    EXPECT_EQ(notifier.last()->message, "notification.xmlCharactersLeftOut 3");

    // A carriage return is no loss: it becomes a line break in the paragraph, so the note stays a
    // plain info without a message.
    setEntries({subtitle(1, 2, {"un\rdeux"})});
    fileChooser.answer(folder / "whole.ttml");
    exports.exportTTML();
    EXPECT_EQ(notifier.last()->kind, AppNote::Kind::info);
    EXPECT_FALSE(notifier.last()->message);
    EXPECT_NE(read(folder / "whole.ttml").find(">un<br/>deux</p>"), std::string::npos);
}

TEST_F(SubtitleExportCommandsTest, AWebVTTExportTellsHowManyNULsItLeftOut) {
    // WebVTT drops only the NUL. The \x01 on the second line is written as it stands and is not
    // counted, so the total is 1.
    setEntries({subtitle(1, 2, {std::string("a\0b", 3), "\x01"})});
    fileChooser.answer(folder / "lost.vtt");
    exports.exportWebVTT();
    EXPECT_EQ(notifier.last()->title, "notification.webvttExported");
    EXPECT_EQ(notifier.last()->kind, AppNote::Kind::warning);
    EXPECT_EQ(notifier.last()->message, "notification.webvttCharactersLeftOut 1");
    EXPECT_NE(read(folder / "lost.vtt").find("\nab\n\x01\n"), std::string::npos);
}

TEST_F(SubtitleExportCommandsTest, ATTMLExportUnderNetflixOffersTheQCReport) {
    useProfile("Netflix", "fr-FR");
    int reports = 0;
    // Must be set before the export is run, and the counter must outlive it, since the lambda
    // holds it by reference.
    exports.setGenerateQCReport([&] { ++reports; });
    fileChooser.answer(folder / "out.ttml");
    exports.exportTTML();
    ASSERT_TRUE(notifier.last()->action);
    EXPECT_EQ(notifier.last()->actionLabel, "action.generateQCReport");
    notifier.last()->action();
    // Exactly one: the export offers the report but does not start it by itself.
    EXPECT_EQ(reports, 1);
}

TEST_F(SubtitleExportCommandsTest, EDLExportNeedsCutsAndItsImportReplacesThemInOneStep) {
    setEntries({subtitle(1, 2)});
    exports.exportEDL();
    // With subtitles but no cuts the command stops before it asks for a file.
    EXPECT_TRUE(fileChooser.requests.empty());

    project.setCutPoints({1, 2.5, 4});
    fileChooser.answer(folder / "cuts.edl");
    exports.exportEDL();
    EXPECT_EQ(notifier.last()->title, "notification.edlExported 3");
    EXPECT_EQ(read(folder / "cuts.edl").rfind("TITLE: Shotmark\n", 0), 0u);

    // Four cuts that differ from those in the file, so that a merge would show.
    project.setCutPoints({7, 8, 9, 10});
    // Cuts are the points where one event gives way to the next: 00:00:02:12 is 2.5 s, twelve
    // frames being half a second at 24 frames per second, and 00:00:04:00 is 4 s. Neither the
    // start at 0 nor the end at 5 s counts, which leaves two. The temporary stream closes at the
    // end of the statement, so the file is complete when the import reads it.
    std::ofstream(folder / "edit.edl")
        << "TITLE: Edit\nFCM: NON-DROP FRAME\n\n"
           "001  AX       V     C        00:00:00:00 00:00:02:12 00:00:00:00 00:00:02:12\n"
           "002  AX       V     C        00:00:02:12 00:00:04:00 00:00:02:12 00:00:04:00\n"
           "003  AX       V     C        00:00:04:00 00:00:05:00 00:00:04:00 00:00:05:00\n";
    fileChooser.answer(folder / "edit.edl");
    exports.importEDL();
    EXPECT_EQ(project.cutPoints(), (std::vector<double>{2.5, 4}));
    EXPECT_EQ(notifier.last()->title, "notification.cutsImported 2");
    EXPECT_EQ(undoName(), "undo.importEDL");
    endEvent();
    undo.undo();
    EXPECT_EQ(project.cutPoints(), (std::vector<double>{7, 8, 9, 10}));

    // \xe9 before a line feed is not valid UTF-8, so the file cannot be read as text. The next
    // file is readable but has no events, which is only a warning. Both leave the cuts restored by
    // the undo untouched.
    std::ofstream(folder / "latin1.edl", std::ios::binary) << "TITLE: Caf\xe9\n";
    fileChooser.answer(folder / "latin1.edl");
    exports.importEDL();
    EXPECT_EQ(notifier.last()->title, "error.edlReadFailed");
    std::ofstream(folder / "empty.edl") << "TITLE: rien\n";
    fileChooser.answer(folder / "empty.edl");
    exports.importEDL();
    EXPECT_EQ(notifier.last()->title, "error.noCutsInEDL");
    EXPECT_EQ(notifier.last()->kind, AppNote::Kind::warning);
    EXPECT_EQ(project.cutPoints(), (std::vector<double>{7, 8, 9, 10}));
}

} // namespace
} // namespace Shotmark::Testing
