/*
 * Checks which content the waveform area picks for a state, and how the overlay for a running cut
 * detection follows that state. The choice is tested through the static content(), without a
 * widget; the other tests build a view, pass it states with setState and look up its children by
 * object name. The saved pictures are for people to look at: the tests require only that saving
 * works.
 */
#include "Shotmark/timeline/WaveformAreaView.h"

#include "Shotmark/shell/QtLocalization.h"

#include "tests/support/TempDir.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>

#include <gtest/gtest.h>

namespace Shotmark {
namespace {

using Content = WaveformAreaView::Content;
using State = WaveformAreaView::State;

TEST(WaveformAreaViewTest, ShowsTheTimelineOnceThereIsAnythingToShow) {
    struct Case {
        State state;
        Content expected;
    };
    // Entries, a duration or samples are each enough for the timeline, but loading wins over them,
    // as the last row shows.
    const Case cases[] = {
        {{}, Content::placeholder},
        {{.hasEntries = true}, Content::timeline}, // subtitles without media
        {{.duration = 12}, Content::timeline},
        {{.hasSamples = true}, Content::timeline},
        {{.isLoading = true, .duration = 12, .hasEntries = true}, Content::analyzing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WaveformAreaView::content(c.state), c.expected);
}

TEST(WaveformAreaViewTest, TheDetectionOverlayShowsItsProgressAndCancels) {
    QtLocalization french{QLocale("fr_FR")};
    auto* timeline = new QWidget;
    timeline->setObjectName("timelineStandIn");
    // Without this a plain child widget does not paint its own background, and the dark colour
    // would be missing from the picture.
    timeline->setAutoFillBackground(true);
    QPalette dark = timeline->palette();
    dark.setColor(QPalette::Window, QColor(40, 40, 46));
    timeline->setPalette(dark);
    // The callback holds a reference to this counter, so it is declared before the view and
    // outlives it.
    int cancels = 0;
    WaveformAreaView area(timeline, [&] { ++cancels; });
    area.resize(900, 200);
    State state{.hasEntries = true, .isDetecting = true, .detectionProgress = 0.456, .cutsFound = 12};
    area.setState(state);
    EXPECT_EQ(area.shownContent(), Content::timeline);
    auto* overlay = area.findChild<QWidget*>("cutDetectionOverlay");
    ASSERT_NE(overlay, nullptr);
    // The area is never put on screen, so isVisible() would be false in any case; isHidden() tells
    // whether the overlay itself was hidden.
    EXPECT_FALSE(overlay->isHidden());
    // QRect::bottom() is top + height - 1, so 1 is added to get the real edge.
    EXPECT_EQ(overlay->geometry().bottom() + 1, 200 - WaveformAreaView::overlayBottomMargin);
    const QString text = area.findChild<QLabel*>("cutDetectionText")->text();
    // 0.456 has to read as 45: a text rounded to 46 would fail. The 12 is the number of cuts
    // found.
    EXPECT_TRUE(text.contains("45") && text.contains("12")) << text.toStdString();
    const auto path = TestSupport::testOutputDir() / "waveform-area-detecting.png";
    ASSERT_TRUE(area.grab().save(QString::fromStdString(path.string())));

    area.findChild<QPushButton*>("cancelCutDetection")->click();
    EXPECT_EQ(cancels, 1);
    // The click is checked for calling the callback once; the overlay is checked again after the
    // owner reports the end of the detection.
    state.isDetecting = false;
    area.setState(state);
    EXPECT_TRUE(overlay->isHidden());
}

TEST(WaveformAreaViewTest, PictureOfThePlaceholder) {
    QtLocalization french{QLocale("fr_FR")};
    // The cancel callback can stay empty because nothing is detected or clicked here.
    WaveformAreaView area(new QWidget, {});
    area.resize(900, 160);
    area.setState({});
    EXPECT_EQ(area.shownContent(), Content::placeholder);
    const auto path = TestSupport::testOutputDir() / "waveform-area-placeholder.png";
    ASSERT_TRUE(area.grab().save(QString::fromStdString(path.string())));
}

} // namespace
} // namespace Shotmark
