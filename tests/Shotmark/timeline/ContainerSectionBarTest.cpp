/*
 * Puts a timeline container inside a scroll area and checks which of the two a wheel turn moves,
 * and how the section bar shows up and reports clicks and drags. Events are sent straight to child
 * widgets found by object name. The bar is hidden until the inputs ask for it, so they must be
 * changed and set again before the mouse is used on it. Seeks and section lists come back through
 * callbacks and are only recorded.
 */
#include "Shotmark/timeline/SectionBar.h"
#include "Shotmark/timeline/TimelineContainerView.h"
#include "Shotmark/timeline/TimelineDragState.h"

#include "Platform/Clock.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

// A timeline over 100 s of media inside a scrolling column of the window, with two sections.
class ContainerSectionBarTest : public ::testing::Test {
protected:
    ContainerSectionBarTest() {
        auto* column = new QWidget;
        // Much taller than the 500 px scroller, so the column has somewhere to scroll.
        column->setFixedSize(900, 1200);
        TimelineCallbacks callbacks;
        callbacks.onSeek = [this](double t) { seeks.push_back(t); };
        callbacks.onSectionsChanged = [this](const std::vector<WorkSection>& list) {
            changes.push_back(list);
        };
        // The player answers with constants, so playback state does not change during a test.
        timeline = new TimelineContainerView(
            TimelinePlaybackFollow::Player{[] { return true; }, [] { return false; }, [] { return 0.0; },
                                           [] { return false; }},
            std::move(callbacks), dragState, nullptr, clock, column);
        timeline->setGeometry(0, 0, 900, 260);
        // The scroll area takes ownership of the column, and the timeline is the column's child,
        // so neither is deleted by hand.
        scroller.setWidget(column);
        scroller.resize(920, 500);
        inputs.duration = 100;
        inputs.workSections = {{Platform::Uuid::random(), "A", 10, 20, WorkSection::Status::todo}};
        timeline->setInputs(inputs);
        // A child widget counts as visible only once its window is shown, and the test checks the
        // bar's visibility.
        scroller.show();
    }

    SectionBar* bar() const {
        return static_cast<SectionBar*>(timeline->findChild<QWidget*>(QStringLiteral("sectionBar")));
    }
    void wheel(QWidget* target, int notches, QPointF local) {
        // Qt counts a wheel turn in eighths of a degree, and a usual notch is 120 of them.
        // Positive notches turn away from the user.
        QWheelEvent event(local, target->mapToGlobal(local), {}, {0, 120 * notches}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }
    void send(QEvent::Type type, double x, Qt::KeyboardModifiers keys = {}) {
        const QPointF at(x, 12);
        QMouseEvent event(type, at, bar()->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, keys);
        QApplication::sendEvent(bar(), &event);
    }

    Platform::ManualClock clock{100};
    TimelineDragState dragState;
    // Declared after the clock and drag state, so the timeline it owns is destroyed before them.
    QScrollArea scroller;
    TimelineContainerView* timeline;
    TimelineInputs inputs;
    std::vector<double> seeks;
    // Holds one whole section list per callback, so its size counts the edits.
    std::vector<std::vector<WorkSection>> changes;
};

} // namespace

TEST_F(ContainerSectionBarTest, TheWheelOverAnyPartOfTheTimelineScrollsOnlyTheTimeline) {
    auto& layout = timeline->layout();
    layout.setScrollOffset(400);
    auto* zoomSlider = timeline->findChild<QWidget*>(QStringLiteral("zoomSlider"));
    ASSERT_NE(zoomSlider, nullptr);
    const double zoom = layout.zoomLevel();
    // A slider would normally take the wheel to change its own value; here the turn must reach the
    // timeline, where one notch takes 40 px off the offset.
    wheel(zoomSlider, 1, {zoomSlider->width() / 2.0, zoomSlider->height() / 2.0});
    EXPECT_DOUBLE_EQ(layout.scrollOffset(), 360) << "the timeline scrolled";
    EXPECT_DOUBLE_EQ(layout.zoomLevel(), zoom) << "its zoom slider did not take the wheel";
    EXPECT_EQ(scroller.verticalScrollBar()->value(), 0) << "the column around it did not scroll";

    wheel(scroller.viewport(), -1, {450, 400}); // below the timeline the column scrolls as usual
    EXPECT_GT(scroller.verticalScrollBar()->value(), 0);
}

TEST_F(ContainerSectionBarTest, SectionBarFollowsItsSettingAndHandsEditsOn) {
    EXPECT_FALSE(bar()->isVisible()) << "off by default";
    inputs.showSectionBar = true;
    timeline->setInputs(inputs);
    ASSERT_TRUE(bar()->isVisible());
    EXPECT_EQ(bar()->state().sections, inputs.workSections);
    ASSERT_TRUE(timeline->grab().save(
        QString::fromStdString((TestSupport::testOutputDir() / "timeline-section-bar.png").string())));

    // Pixels per second when the whole 100 s fit the bar's width. Read after the bar is shown,
    // when it has been laid out.
    const double s = bar()->width() / 100.0;
    // 15 s lies inside section A (10–20 s), and the click seeks to the section's start, not to the
    // time under the pointer.
    send(QEvent::MouseButtonPress, 15 * s);
    send(QEvent::MouseButtonRelease, 15 * s);
    EXPECT_EQ(seeks, std::vector<double>{10});

    // A Command drag over empty bar from 50 to 60 s draws a new section, reported once on release
    // together with the existing one.
    send(QEvent::MouseButtonPress, 50 * s, Qt::ControlModifier);
    send(QEvent::MouseMove, 60 * s, Qt::ControlModifier);
    send(QEvent::MouseButtonRelease, 60 * s, Qt::ControlModifier);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].size(), 2u);
    EXPECT_NEAR(changes[0][1].timeStart, 50, 1e-9);
}
