/*
 * Checks how a media length is written, how a file's place is told relative to the project folder,
 * and which media count as lying outside it. Most paths here, such as those under /P, are only
 * compared as text after their dots are resolved, so they need not exist. The status test is the
 * one that asks the disk, in a temporary folder. Stored audio paths may be relative, in which case
 * the project file's folder is their base, and several expectations turn on whether that file is
 * given.
 */
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/project/DurationText.h"
#include "Shotmark/project/ProjectMediaLocations.h"

#include "Platform/Localizer.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Shotmark {
namespace {

using Path = std::filesystem::path;

TEST(DurationText, FormsOfALength) {
    const double infinity = std::numeric_limits<double>::infinity();
    // Zero, negative, infinite and undefined lengths give no text, and neither does 1e19, which is
    // beyond a signed 64-bit integer; 9.2e18 still fits. Fractions are cut, not rounded, so 59.9
    // stays at 59s. Seconds get two digits only when hours are shown: 3725 = 3600 + 2 * 60 + 5
    // gives "1h 2mn 05s".
    const std::pair<double, const char*> cases[] = {{0, ""},
                                                    {-1, ""},
                                                    {infinity, ""},
                                                    {-infinity, ""},
                                                    {std::nan(""), ""},
                                                    {1e19, ""},
                                                    {0.4, "0s"},
                                                    {42, "42s"},
                                                    {59.9, "59s"},
                                                    {60, "1mn 0s"},
                                                    {187, "3mn 7s"},
                                                    {3599, "59mn 59s"},
                                                    {3600, "1h 0mn 00s"},
                                                    {3725, "1h 2mn 05s"},
                                                    {3907.9, "1h 5mn 07s"},
                                                    {360000, "100h 0mn 00s"},
                                                    {9.2e18, "2555555555555555h 33mn 20s"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(DurationText::format(seconds), text) << seconds;
}

TEST(ProjectMediaLocations, WhereAFileLiesIsToldFromTheProjectFolder) {
    // Without a lookup, a text comes back as its key followed by its argument, hence
    // "project.relative take.mov".
    Platform::Localizer::setLookup({});
    const std::optional<Path> folder = Path("/P");
    // A file inside the folder is told by its name alone, even from a subfolder. Folders are
    // compared by whole components, so /Pother is not inside /P, and dots are resolved first, so
    // /P/../Q is not either. Outside, the last folder and the name are kept behind an ellipsis; a
    // file directly under the root has no folder to name and keeps its full path.
    const std::tuple<Path, std::optional<Path>, std::string> cases[] = {
        {"/P/take.mov", folder, "project.relative take.mov"},
        {"/P/sub/a.wav", folder, "project.relative a.wav"},
        {"/Pother/a.wav", folder, "\u2026/Pother/a.wav"},
        {"/P/../Q/a.wav", folder, "\u2026/Q/a.wav"},
        {"/Volumes/Disk/Movies/take.mov", folder, "\u2026/Movies/take.mov"},
        {"/Volumes/Disk/Movies/take.mov", std::nullopt, "\u2026/Movies/take.mov"},
        {"/a.wav", folder, "/a.wav"},
        {"/a.wav", std::nullopt, "/a.wav"}};
    for (const auto& [file, in, text] : cases)
        EXPECT_EQ(ProjectMediaLocations::relativePathText(file, in), text) << file;

    EXPECT_TRUE(ProjectMediaLocations::liesIn("/P/x/../a.wav", "/P"));
    EXPECT_FALSE(ProjectMediaLocations::liesIn("/P/../Q/a.wav", "/P"));
    // A folder does not lie in itself.
    EXPECT_FALSE(ProjectMediaLocations::liesIn("/P", "/P"));
    // A relative path starts from the folder that holds the project file, not from the file's own
    // path.
    EXPECT_EQ(ProjectMediaLocations::sourceFile("a.wav", Path("/P/film.shotmark")), Path("/P/a.wav"));
    EXPECT_EQ(ProjectMediaLocations::sourceFile("../Q/a.wav", Path("/P/film.shotmark")), Path("/Q/a.wav"));
    EXPECT_EQ(ProjectMediaLocations::sourceFile("/Q//x/../a.wav", std::nullopt), Path("/Q/a.wav"));
    // Without a project file a relative path has no base and gives no file, whereas the absolute
    // one above still resolves.
    EXPECT_FALSE(ProjectMediaLocations::sourceFile("a.wav", std::nullopt));
}

TEST(ProjectMediaLocations, StatusOfPresentMissingAndAbsentFiles) {
    TestSupport::TempDir folder;
    const Path present = folder.write("take.mov", "picture");
    EXPECT_EQ(ProjectMediaLocations::status(present), MediaStatus::present);
    EXPECT_EQ(ProjectMediaLocations::status(folder.path()), MediaStatus::present); // a folder counts
    EXPECT_EQ(ProjectMediaLocations::status(folder / "gone.mov"), MediaStatus::missing);
    // No path at all is a state of its own, distinct from a path whose file is gone.
    EXPECT_EQ(ProjectMediaLocations::status(std::nullopt), MediaStatus::undefined);
}

TEST(ProjectMediaLocations, FilesOutsideTheProjectFolder) {
    SubtitleProject project;
    project.setVideoURL(Path("/P/v.mov"));
    project.setAudioSources({{Platform::Uuid::random(), "a", "/P/a.wav", {}},
                             {Platform::Uuid::random(), "b", "/Q/b.wav", {}},
                             {Platform::Uuid::random(), "c", "c.wav", {}}});
    // Of the four files, the three with absolute paths count; c.wav cannot be placed without a
    // project file. There is still no external media to report, as there is no project folder to
    // be outside of.
    EXPECT_EQ(ProjectMediaLocations::externalFiles(project, std::nullopt), 3);
    EXPECT_FALSE(ProjectMediaLocations::hasExternalMedia(project, std::nullopt));

    const Path file = "/P/film.shotmark";
    project.setProjectFileURL(file);
    // Now c.wav resolves to /P/c.wav, inside the folder, which leaves only /Q/b.wav.
    EXPECT_EQ(ProjectMediaLocations::externalFiles(project, file), 1);
    EXPECT_TRUE(ProjectMediaLocations::hasExternalMedia(project, file));

    // A stored path that climbs out of the folder, and a video in a sibling folder whose name
    // begins with the project folder's, are outside.
    auto sources = project.audioSources();
    // The list is a copy, so each change takes effect only once it is set on the project again.
    // Here b moves inside while c climbs to /c.wav: one file stays outside.
    sources[1].path = "/P/b.wav";
    sources[2].path = "../c.wav";
    project.setAudioSources(sources);
    EXPECT_EQ(ProjectMediaLocations::externalFiles(project, file), 1);
    project.setVideoURL(Path("/P2/v.mov"));
    EXPECT_EQ(ProjectMediaLocations::externalFiles(project, file), 2);
    // The path passes through sub and comes back, so it resolves to /P/c.wav and counts as inside.
    sources[2].path = "sub/../c.wav";
    project.setAudioSources(sources);
    project.setVideoURL(Path("/P/sub/v.mov"));
    EXPECT_EQ(ProjectMediaLocations::externalFiles(project, file), 0);
    EXPECT_FALSE(ProjectMediaLocations::hasExternalMedia(project, file));
}

} // namespace
} // namespace Shotmark
