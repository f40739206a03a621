// The cards' IN and OUT times in the document window at its smallest, with the list pushed to its
// narrowest, in French at every interface text size chosen while the window is open; a picture of
// each goes to the test output.
#include "tests/Shotmark/list/CardTimesWhole.h"
#include "tests/Shotmark/window/ShownCards.h"
#include "tests/Shotmark/window/WindowFixture.h"

#include "FramewrightCore/Typography.h"
#include "Shotmark/list/SubtitleListView.h"
#include "Shotmark/settings/GeneralSettings.h"
#include "Shotmark/shell/QtLocalization.h"

#include "tests/support/TestMedia.h"

#include <QApplication>
#include <QSplitter>

#include <filesystem>

namespace Shotmark::Testing {
namespace {

namespace Typography = FramewrightCore::Typography;

class WindowCardTimesTest : public WindowFixture {
protected:
    ~WindowCardTimesTest() override {
        view.reset();
        Typography::setUiSizeOffset(offsetBefore);
        QLocale::setDefault(localeBefore);
    }

    // Thirteen subtitles over a video, every third one italic.
    void thirteenSubtitles() {
        const auto video = folder / "film.mp4";
        TestMedia::MediaSpec spec;
        spec.video = TestMedia::VideoSpec{.width = 320, .height = 180, .frameCount = 25};
        TestMedia::writeMedia(video, spec);
        project->setEntries(CardTimes::subtitles(13, 3.5));
        project->setVideoURL(video);
    }

    static void settle() {
        QApplication::processEvents();
        QApplication::processEvents();
    }

    // The window at its minimum width, tall enough for several cards, its divider dragged as far
    // towards the list as it goes.
    static void narrowest(ContentView& window) {
        window.resize(window.minimumSize().width(), 1000);
        settle();
        auto* split = window.findChild<QSplitter*>("videoListSplit");
        ASSERT_NE(split, nullptr);
        QList<int> sizes = split->sizes();
        sizes.back() = 0;
        sizes.front() = window.width();
        split->setSizes(sizes);
        settle();
    }

    static void savePicture(ContentView& window, const QString& name) {
        const auto file = TestSupport::testOutputDir() / "window" / (name.toStdString() + ".png");
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(window.grab().save(QString::fromStdString(file.string())));
    }

    QtLocalization french{QLocale(QLocale::French, QLocale::France)};
    const double offsetBefore = Typography::uiSizeOffset();
    const QLocale localeBefore;
};

// The list's minimum width was taken once, for the text size the window opened with: after a larger
// size was chosen, the divider could still be dragged to that width, and each card's times went under
// their set-to-playhead buttons.
TEST_F(WindowCardTimesTest, TimesStayWholeInTheNarrowestListAtEveryTextSizeChosenWhileOpen) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    Typography::setUiSizeOffset(GeneralSettings::defaultSizeOffset);
    thirteenSubtitles();
    ContentView& window = shown();
    for (const auto& step : GeneralSettings::sizeSteps()) {
        SCOPED_TRACE(step.label);
        Typography::setUiSizeOffset(step.offset);
        settle();
        narrowest(window);
        const SubtitleListView& list = *window.subtitleList();
        EXPECT_GE(list.width(), list.minimumSizeHint().width());
        const auto cards = shownCards(list);
        EXPECT_GE(cards.size(), 3u) << "an italic card among them";
        for (const SubtitleEntryRow* card : cards)
            CardTimes::expectTimesWhole(*card);
        savePicture(window,
                    QStringLiteral("narrowest-list-fr-%1").arg(QString::fromUtf8(step.label).remove(u'%')));
    }
}

} // namespace
} // namespace Shotmark::Testing
