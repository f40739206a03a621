/*
 * Checks which frame sizes an overlay export offers, when a loop can be exported, and how the
 * export commands behave when their forms are cancelled. The size list is tested as a plain
 * function of the source size. The commands run against fake forms and a fake file chooser that
 * record what they were asked. Those fakes have no answers queued, so the export attempts stop at
 * a dialog, and the tests read the recorded requests to see how far each one came.
 */
#include "tests/Shotmark/commands/CommandFixture.h"
#include "tests/Shotmark/commands/fakes/FakeExportForms.h"

#include "Shotmark/commands/VideoExportCommands.h"

namespace Shotmark::Testing {
namespace {

TEST(OverlayResolutionsTest, TheSourceSizeIsMatchedOrOfferedFirst) {
    using Size = OverlayResolutions::Size;
    struct Case {
        std::pair<int, int> source;
        std::size_t count;
        std::size_t selected;
        std::string selectedTitle;
    };
    // A source equal to one of the eight standard sizes selects that entry in place. An unknown
    // one such as 1280 × 720 is added in front, which gives nine entries with index 0 selected. A
    // zero or negative side counts as no source and selects index 3.
    const Case cases[] = {
        {{1920, 1080}, 8, 0, "1920 × 1080 (Full HD)"},
        {{1080, 1920}, 8, 6, "1080 × 1920 (Vertical HD)"},
        {{2048, 858}, 8, 2, "2048 × 858 (DCI Scope)"},
        {{1280, 720}, 9, 0, "1280 × 720 (source)"},
        {{0, 0}, 8, 3, "3840 × 2160 (4K UHD)"},     // no video
        {{1920, 0}, 8, 3, "3840 × 2160 (4K UHD)"},  // no size yet
        {{-640, 360}, 8, 3, "3840 × 2160 (4K UHD)"},
    };
    for (const Case& c : cases) {
        const auto list = OverlayResolutions::forSource(c.source);
        EXPECT_EQ(list.items.size(), c.count) << c.selectedTitle;
        EXPECT_EQ(list.selected, c.selected) << c.selectedTitle;
        // at() throws on a bad index, so a wrong selection fails the test instead of reading past
        // the list.
        EXPECT_EQ(list.items.at(list.selected).title, c.selectedTitle);
    }
    // With the source first, the standard sizes come one place later.
    const auto shifted = OverlayResolutions::forSource({1280, 720});
    // Full HD moves from place 0 to 1, and the last standard size from 7 to 8.
    EXPECT_EQ(shifted.size(0), (Size{1280, 720}));
    EXPECT_EQ(shifted.size(1), (Size{1920, 1080}));
    EXPECT_EQ(shifted.size(8), (Size{2160, 3840}));
    EXPECT_EQ(shifted.size(99), (Size{1280, 720})) << "out of range: the selected one";
}

class VideoExportCommandsTest : public CommandFixture {
protected:
    FakeBurnInConfig burnIn;
    FakeOverlayDialog overlays;
    // Must stay below the two fakes: members are built in the order of their declaration, and this
    // one is given both.
    VideoExportCommands exports{context, burnIn, overlays, {}};
};

TEST_F(VideoExportCommandsTest, OnlyALoopSwitchedOnAndLongerThanATenthOffersTheLoop) {
    struct Case {
        bool enabled;
        std::optional<FramewrightCore::LoopRegion> region;
        bool usable;
    };
    // The region from 1 to 1.2 lasts 0.2 s and passes; 0 to 0.1 is exactly a tenth and does not.
    // The switched-off region is long enough, so the switch alone rules it out, and 3 to 1 has a
    // negative length.
    const Case cases[] = {
        {true, FramewrightCore::LoopRegion{1, 1.2}, true},  {false, FramewrightCore::LoopRegion{1, 3}, false},
        {true, std::nullopt, false},                        {true, FramewrightCore::LoopRegion{0, 0.1}, false},
        {true, FramewrightCore::LoopRegion{3, 1}, false},
    };
    for (const Case& c : cases) {
        project.setLoopRegion(c.region);
        project.setLoopEnabled(c.enabled);
        EXPECT_EQ(exports.hasUsableLoop(), c.usable);
    }
}

TEST_F(VideoExportCommandsTest, CancelledFormsEndSilentlyAndNoVideoMeansNoBurnedInExport) {
    project.setAudioOnlyURL("/media/sound.wav");
    exports.beginBurnedInExport();
    EXPECT_TRUE(burnIn.asked.empty()) << "an audio-only project has no burned-in export";

    project.setVideoURL("/media/film.mp4");
    project.setLoopRegion(FramewrightCore::LoopRegion{1, 3});
    project.setLoopEnabled(true);
    exports.beginBurnedInExport();
    // The single showing is told of a loop, since 1 to 3 lasts 2 s. Its missing answer cancels the
    // export before a file is asked for.
    EXPECT_EQ(burnIn.asked, std::vector<bool>{true});
    // These calls pass the choices directly and skip the form, so the two requests counted below
    // come from them alone. The preset decides the suggested extension.
    exports.exportBurnedInVideo(ExportPreset::prores422, false, {});
    exports.exportBurnedInVideo(ExportPreset::hevcHigh, false, {});
    ASSERT_EQ(fileChooser.requests.size(), 2u);
    EXPECT_EQ(fileChooser.requests[0].suggestedName, "subtitles.mov");
    EXPECT_EQ(fileChooser.requests[1].suggestedName, "subtitles.mp4");
    EXPECT_EQ(fileChooser.requests[1].filters.size(), 2u) << "both movie types stay selectable";

    player.naturalSize = {1280, 720};
    exports.exportProResOverlay();
    exports.exportTIFFOverlays();
    ASSERT_EQ(overlays.movieForms.size(), 1u);
    EXPECT_TRUE(overlays.movieForms[0].offersLoop);
    EXPECT_EQ(overlays.movieForms[0].suggestedName, "subtitles.mov");
    EXPECT_EQ(overlays.movieForms[0].resolutions.items[0].title, "1280 × 720 (source)");
    ASSERT_EQ(overlays.tiffForms.size(), 1u);
    // After all these cancellations no export has a job, and the user is told nothing.
    EXPECT_FALSE(exports.burnedIn().job() || exports.overlayMovie().job() || exports.tiffOverlays().job());
    EXPECT_TRUE(notifier.notes.empty());
}

} // namespace
} // namespace Shotmark::Testing
