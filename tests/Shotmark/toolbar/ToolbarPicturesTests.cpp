/*
 * Renders the toolbar and its popovers in several project states and writes each one as a PNG to
 * the test output directory. SetUp() fills the project with subtitles and a video, then each test
 * alters that, refreshes and passes a widget to save(). No pixels are compared: a test fails only
 * when a picture cannot be written or a popover is not there.
 */
#include "tests/Shotmark/toolbar/ToolbarHarness.h"

#include "Shotmark/shell/QtLocalization.h"
#include "Shotmark/toolbar/FacePopoverButton.h"
#include "Shotmark/toolbar/NormsGroup.h"

#include "tests/support/TempDir.h"

#include <filesystem>

namespace Shotmark::Testing {
namespace {

// Pictures of the toolbar as a French user sees it, for a person to look at.
class ToolbarPicturesTest : public ToolbarHarness {
protected:
    // The base class has built and refreshed its toolbar before this member exists, so the refresh
    // in each test is the first to run with it in place.
    const QtLocalization french{QLocale("fr_FR")};

    void SetUp() override {
        toolbar.resize(1280, MainToolbar::height);
        // A realistic list: a few hundred subtitles, some too short, some with forbidden characters.
        std::vector<SubtitleEntry> entries;
        for (int i = 0; i < 300; ++i) {
            const double start = i * 4.0;
            // Indexes 5, 42, 79 and so on last 0.3 s, eight of the 300. The bracketed text falls
            // on 4, 27, 50 and so on, thirteen in all.
            const double end = start + (i % 37 == 5 ? 0.3 : 2.5);
            entries.push_back(subtitle(
                start, end, {i % 23 == 4 ? "Bonjour [x] à tous" : "Bonjour à tous", "et bienvenue"}));
        }
        setEntries(std::move(entries));
        validation.revalidateAll();
        project.setVideoURL(std::filesystem::path("/films/Le voyage de Léa — bobine 1 version finale.mov"));
    }
    void save(QWidget& widget, const char* name) {
        QApplication::processEvents();
        const auto output = TestSupport::testOutputDir() / name;
        // Qt does not create missing directories when it saves a picture.
        std::filesystem::create_directories(output.parent_path());
        EXPECT_TRUE(widget.grab().save(QString::fromStdString(output.string())));
    }
};

TEST_F(ToolbarPicturesTest, EmptyProject) {
    setEntries({});
    project.setVideoURL(std::nullopt);
    refresh();
    save(toolbar, "toolbar-empty.png");
}

TEST_F(ToolbarPicturesTest, VideoWithIssuesAndOneSelectedSubtitle) {
    // Index 5 is one of the 0.3 s subtitles, so the selection has an issue to show.
    select({5});
    flags.editMode = true;
    state.setTimeOffset(1.5);
    refresh();
    save(toolbar, "toolbar-video-one-selected.png");
}

TEST_F(ToolbarPicturesTest, SeveralSelectedWithAnExtraAudioFileAndTheErrorFilter) {
    select({3, 5, 9, 12});
    const AudioSource added = project.addAudioSource("/films/VF mixage.wav");
    project.setActiveAudioSourceID(added.id);
    state.setIssueNavFilter(IssueNavFilter::errors);
    flags.findBarVisible = true;
    refresh();
    save(toolbar, "toolbar-several-selected.png");
}

TEST_F(ToolbarPicturesTest, FreeBurnAndAudioOnly) {
    // The video has to go first, since a project with a video is not shown as audio only.
    project.setVideoURL(std::nullopt);
    project.setAudioOnlyURL(std::filesystem::path("/films/entretien.wav"));
    project.setIsFreeBurnMode(true);
    validation.revalidateAll();
    select({1});
    refresh();
    save(toolbar, "toolbar-free-burn-audio-only.png");
}

TEST_F(ToolbarPicturesTest, Popovers) {
    state.setTimeOffset(-0.25);
    refresh();
    toolbar.toggleTimeOffsetPopover();
    ASSERT_NE(toolbar.timeOffsetButton()->popover(), nullptr);
    save(*toolbar.timeOffsetButton()->popover(), "toolbar-offset-popover.png");
    // Closes the offset popover before the profile one opens.
    toolbar.toggleTimeOffsetPopover();
    toolbar.normsGroup()->profileButton()->click();
    ASSERT_NE(toolbar.normsGroup()->profileButton()->popover(), nullptr);
    save(*toolbar.normsGroup()->profileButton()->popover(), "toolbar-profile-popover.png");
}

} // namespace
} // namespace Shotmark::Testing
