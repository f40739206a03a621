/*
 * Checks which folder a file dialog starts in. A request's own folder is used as given; otherwise
 * the folder last chosen for that kind of file comes first if it still exists, then the project's
 * folder, then home. The tests run real commands against a fake chooser that records each request,
 * and read the directory it was asked to show. With no answer queued, a dialog counts as
 * cancelled.
 */
#include "tests/Shotmark/commands/CommandFixture.h"
#include "tests/Shotmark/commands/fakes/FakeExportForms.h"

#include "Shotmark/commands/VideoExportCommands.h"

#include <fstream>

namespace Shotmark::Testing {
namespace {

class StartingFolderTest : public CommandFixture {
protected:
    FakeBurnInConfig burnIn;
    FakeOverlayDialog overlays;
    // Takes both fakes, so they have to be declared above it: members are built in the order of
    // their declaration.
    VideoExportCommands videoExports{context, burnIn, overlays, {}};

    struct Dialog {
        const char* name;
        std::function<void()> open;
    };
    // Every window command that asks for a file or folder, each cancelled.
    std::vector<Dialog> dialogs() {
        // The order matters: a test below picks entries by index, 0 for media and 4 for the SRT
        // export.
        return {{"open media", [this] { commands.media.openMedia(); }},
                {"choose video", [this] { commands.media.chooseVideo(); }},
                {"external audio", [this] { commands.audio.importExternalAudio(); }},
                {"import subtitles", [this] { commands.subtitleImport.importSubtitles(); }},
                {"export SRT", [this] { commands.exports.exportSRT(); }},
                {"export EBU-STL", [this] { commands.exports.exportEBUSTL(); }},
                {"export EDL", [this] { commands.exports.exportEDL(); }},
                {"import EDL", [this] { commands.exports.importEDL(); }},
                {"burned-in movie",
                 [this] { videoExports.exportBurnedInVideo(ExportPreset::h264High, false, {}); }}};
    }

    StartingFolderTest() {
        // The film lies outside both the home and the project folder, so a dialog that followed
        // the media would be noticed.
        project.setVideoURL("/media/film.mp4");
        // Without a cut the EDL export shows no dialog at all.
        project.setCutPoints({2.0});
    }

    std::filesystem::path makeFolder(const std::string& name) {
        std::filesystem::create_directories(folder / name);
        return folder / name;
    }

    // Returns no folder unless the command made exactly one request, so a command that asks
    // nothing cannot pass on the directory of an earlier dialog.
    std::optional<std::filesystem::path> openedIn(const Dialog& dialog) {
        const std::size_t before = fileChooser.requests.size();
        dialog.open();
        if (fileChooser.requests.size() != before + 1) return std::nullopt;
        return fileChooser.requests.back().directory;
    }
};

TEST_F(StartingFolderTest, EveryDialogOpensInTheProjectFolderOrForAnUnsavedProjectAtHome) {
    for (const Dialog& dialog : dialogs())
        EXPECT_EQ(openedIn(dialog), folder / "home") << dialog.name;

    // Only the folder is created; the project file itself is just a path. The cancelled dialogs of
    // the first round must have left no folder behind that would win over it.
    project.setProjectFileURL(makeFolder("project") / "film.smk");
    for (const Dialog& dialog : dialogs())
        EXPECT_EQ(openedIn(dialog), folder / "project") << dialog.name;
}

TEST_F(StartingFolderTest, AFolderChosenForAKindOfFileIsWhereTheNextDialogOfThatKindOpens) {
    project.setProjectFileURL(makeFolder("project") / "film.smk");
    const auto subtitles = makeFolder("deliveries") / "episode.srt";
    std::ofstream(subtitles) << "1\n00:00:01,000 --> 00:00:02,000\nBonjour\n";
    fileChooser.answer(subtitles);
    commands.subtitleImport.importSubtitles();
    // What is stored is the folder that holds the file, not the file.
    EXPECT_EQ(defaults.stringValue(StartingFolderChooser::defaultsKey(FileKind::subtitles)),
              (folder / "deliveries").string());

    const auto& all = dialogs();
    EXPECT_EQ(openedIn(all[4]), folder / "deliveries") << "an export of subtitles opens where they came from";
    EXPECT_EQ(openedIn(all[0]), folder / "project") << "media are another kind";

    fileChooser.answers.push_back({makeFolder("pictures")});
    startingFolders.chooseFolder({.kind = FileKind::overlayPictures});
    // The queue is empty again, so this second request is cancelled, but it still records where it
    // opened.
    EXPECT_EQ(startingFolders.chooseFolder({.kind = FileKind::overlayPictures}), std::nullopt);
    EXPECT_EQ(fileChooser.requests.back().directory, folder / "pictures") << "a chosen folder is kept itself";

    // The stored path stays in the defaults; it is the folder on disk that has gone.
    std::filesystem::remove_all(folder / "deliveries");
    EXPECT_EQ(openedIn(all[4]), folder / "project") << "a folder since removed is passed over";
}

TEST_F(StartingFolderTest, ARequestThatNamesItsFolderKeepsItAndAnUnspecifiedKindIsNotRemembered) {
    makeFolder("remembered");
    defaults.set(StartingFolderChooser::defaultsKey(FileKind::dcp), (folder / "remembered").string());
    fileChooser.answers.push_back({makeFolder("chosen")});
    startingFolders.chooseFolder({.directory = folder / "start"});
    EXPECT_EQ(fileChooser.requests.back().directory, folder / "start");
    startingFolders.chooseFolder({.kind = FileKind::dcp});
    EXPECT_EQ(fileChooser.requests.back().directory, folder / "remembered");
    // An empty key gives the folder "chosen" no place to be stored.
    EXPECT_TRUE(StartingFolderChooser::defaultsKey(FileKind::unspecified).empty());
}

} // namespace
} // namespace Shotmark::Testing
