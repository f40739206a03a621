/*
 * Sends wheel events straight to chosen widgets and checks whether the receiver takes them or lets
 * them through. The fixture counts what the handler gets, while the slider values and the scroll
 * position show what reached the ordinary controls. The receiver watches only while its area is
 * really visible, so the fixture shows its window before a test begins.
 */
#include "Shotmark/timeline/ScrollWheelReceiver.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

// A window whose scrolling content holds the timeline's area (with a slider of its own) and a
// slider beside it.
struct WheelFixture {
    QWidget window;
    QScrollArea* scroller = new QScrollArea(&window);
    // Has no parent until `setWidget` gives it to the scroll area; from then on the window's
    // destruction deletes it along with the other widgets.
    QWidget* content = new QWidget;
    QWidget* area = new QWidget(content);
    QSlider* areaSlider = new QSlider(Qt::Horizontal, area);
    QSlider* outsideSlider = new QSlider(Qt::Horizontal, content);
    int taken = 0;
    // The handler holds the fixture's address, so a fixture must not be copied or moved.
    ScrollWheelReceiver* receiver = new ScrollWheelReceiver(*area, [this](QWheelEvent&) { ++taken; });

    WheelFixture() {
        window.resize(400, 300);
        scroller->setGeometry(0, 0, 400, 300);
        // Taller than the 300 point window, so the view has room to scroll and a scroll position
        // of 0 means something.
        content->resize(380, 1000);
        area->setGeometry(0, 0, 380, 200);
        areaSlider->setGeometry(10, 10, 200, 20);
        outsideSlider->setGeometry(10, 300, 200, 20);
        // Midway in the default range of 0 to 99, so a wheel step in either direction would show.
        for (auto* slider : {areaSlider, outsideSlider})
            slider->setValue(50);
        scroller->setWidget(content);
        window.show();
    }
    // One notch down over the middle of `target`.
    void wheel(QWidget* target) {
        const QPointF local(target->width() / 2.0, target->height() / 2.0);
        // Angles count in eighths of a degree, so -120 is a notch of 15 degrees; the pixel delta
        // stays empty, as with a plain mouse wheel.
        QWheelEvent event(local, target->mapToGlobal(local), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }
    int scrolled() const { return scroller->verticalScrollBar()->value(); }
};

} // namespace

TEST(ScrollWheelReceiver, TakesTheWheelOverItsAreaOnly) {
    WheelFixture fixture;
    ASSERT_TRUE(fixture.receiver->isMonitoring());

    fixture.wheel(fixture.areaSlider);
    fixture.wheel(fixture.area);
    EXPECT_EQ(fixture.taken, 2);
    EXPECT_EQ(fixture.areaSlider->value(), 50) << "the area's own control does not move";
    EXPECT_EQ(fixture.scrolled(), 0) << "the view around the area does not scroll";

    fixture.wheel(fixture.outsideSlider);
    EXPECT_EQ(fixture.taken, 2);
    EXPECT_NE(fixture.outsideSlider->value(), 50) << "elsewhere in the window the wheel works as usual";
}

TEST(ScrollWheelReceiver, LeavesOtherWindowsAlone) {
    WheelFixture fixture;
    QSlider other(Qt::Horizontal);
    other.setGeometry(fixture.window.geometry()); // right over the area on screen
    other.setValue(50);
    other.show();
    // The pointer's place on screen matches the area's, so the receiver has to go by the widget's
    // window and not by the global position.
    fixture.wheel(&other);
    EXPECT_EQ(fixture.taken, 0);
    EXPECT_NE(other.value(), 50);
}

TEST(ScrollWheelReceiver, WatchesWhileShownAndTakesTheNewestHandler) {
    WheelFixture fixture;
    fixture.area->hide();
    EXPECT_FALSE(fixture.receiver->isMonitoring());
    fixture.window.hide();
    // Showing a child of a hidden window only marks it to appear with the window, so the area is
    // still not visible.
    fixture.area->show();
    EXPECT_FALSE(fixture.receiver->isMonitoring()) << "not shown while its window is hidden";
    fixture.window.show();
    EXPECT_TRUE(fixture.receiver->isMonitoring());

    int replaced = 0;
    // Replaces the handler given to the constructor instead of adding to it, which is why `taken`
    // stays at 0 below.
    fixture.receiver->setOnEvent([&](QWheelEvent&) { ++replaced; });
    fixture.wheel(fixture.areaSlider);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(fixture.taken, 0);
}
