// Slides that fade into each other, opened in a document window: the window times on the rate of the fades,
// never an average over the slides' seconds, so a card of a second meets a minimum of 20 frames, and the
// overlay movie of a range is made at that rate with every subtitle of the range on its frames.
#include "tests/Shotmark/window/ExportFormsWindowFixture.h"

#include "FramewrightPlayer/PlayerViewModel.h"
#include "Shotmark/services/AppActions.h"
#include "tests/Shotmark/export/OverlayPictureProbe.h"
#include "tests/Shotmark/export/ShownAndHeard.h"

#include <QLabel>

#include <algorithm>
#include <limits>

namespace Shotmark::Testing {
namespace {

// The rate of the slides' moving stretches, as ffprobe lists their pictures: that of the closest two.
double rateOfTheFades(const std::filesystem::path& slides) {
    const auto pictures = ExportTest::listWithFfprobe(slides).pictures;
    double closest = std::numeric_limits<double>::infinity();
    for (std::size_t index = 1; index < pictures.size(); ++index)
        closest = std::min(closest, pictures[index].time - pictures[index - 1].time);
    return 1 / closest;
}

SubtitleEntry card(double start, double end) {
    SubtitleEntry entry = SubtitleEntry::blank(0, start, end);
    entry.lines = {"Bonjour"};
    return entry;
}

class WindowFadingSlidesTest : public ExportFormsWindowFixture {
protected:
    // A card shorter than 20 frames, then two of a second inside the range from 6 to 8.4 s, where the
    // slides stand still between fades.
    const std::vector<SubtitleEntry> cards{card(2, 2.4), card(6.1, 7.1), card(7.3, 8.3)};
    static constexpr double rangeStart = 6;
    static constexpr double rangeEnd = 8.4;

    // The project, with the minimum of 20 frames and the cards, opens the slides as a user does.
    ContentView& windowOpeningTheSlides(const std::filesystem::path& slides) {
        auto profile = project->ataaProfile();
        profile.minDurationFrames = 20;
        project->setAtaaProfile(profile);
        project->setEntries(cards);
        project->renumber();
        project->setLoopRegion(FramewrightCore::LoopRegion{rangeStart, rangeEnd});
        project->setLoopEnabled(true);
        ContentView& window = shownWithExportForms();
        fileChooser->answer(slides);
        window.appActions().openVideo();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.playerVM().mediaMetadata().has_value(); }, 30000));
        QApplication::processEvents();
        return window;
    }

    bool flagged(ContentView& window, std::size_t card) {
        return window.validation().timingLevels().contains(project->entries().at(card).id);
    }

    // How many frames of the movie, from the range's start, show paint within each card's time, then
    // outside every card's.
    std::vector<int> framesPaintedPerCard(const std::filesystem::path& movie, double rate) {
        std::vector<int> painted(cards.size() + 1);
        ExportTest::forEachPicture(movie, [&](int index, const QImage& picture) {
            const double time = rangeStart + index / rate;
            const auto card = std::ranges::find_if(cards, [&](const SubtitleEntry& entry) {
                return entry.timeStart <= time && time < entry.timeEnd;
            });
            painted[card - cards.begin()] += !ExportTest::paintedBounds(picture).isEmpty();
        });
        return painted;
    }
};

TEST_F(WindowFadingSlidesTest, TheWindowAndTheOverlayMovieTakeTheRateOfTheFades) {
    const auto slides = folder / "fading-slides.mp4";
    ExportTest::makeUnderBeeps(folder.path(), {ExportTest::fadingSlides("fading-slides.mp4")});
    const double rate = rateOfTheFades(slides);
    ASSERT_NEAR(rate, 25, 1e-6) << "the fixture fades at 25 a second";
    ContentView& window = windowOpeningTheSlides(slides);

    EXPECT_NEAR(project->ataaProfile().fps, rate, 1e-6);
    const auto* shownRate = window.findChild<QLabel*>("timelineStatusFrameRate");
    ASSERT_TRUE(shownRate);
    EXPECT_EQ(shownRate->text().toStdString(), "25 fps");
    EXPECT_TRUE(flagged(window, 0)) << "0.4 s is shorter than 20 frames";
    EXPECT_FALSE(flagged(window, 1)) << "a second is longer than 20 frames";
    EXPECT_FALSE(flagged(window, 2));

    exportLoopOverlayMovie(window, folder / "slides-overlay.mov");
    const auto movie = ExportTest::probe(folder / "slides-overlay.mov").video;
    EXPECT_EQ(movie.value("r_frame_rate", ""), "25/1");
    EXPECT_EQ(movie.value("nb_read_frames", ""), "60") << "6 s to 8.4 s at 25 a second";
    EXPECT_EQ(framesPaintedPerCard(folder / "slides-overlay.mov", rate), (std::vector<int>{0, 25, 25, 0}));
}

} // namespace
} // namespace Shotmark::Testing
