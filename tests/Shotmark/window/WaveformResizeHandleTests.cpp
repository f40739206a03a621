/*
 * Checks the height arithmetic of a drag handle twice: as a plain function over a table of cases,
 * then through mouse events sent to a real handle. The handle reads and writes the height through
 * callbacks that the fixture ties to its own members.
 */
#include "Shotmark/window/WaveformResizeHandle.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

using Shotmark::WaveformResizeHandle;

namespace {

TEST(WaveformResizeHandleTest, HeightLimits) {
    struct Case {
        double start;
        double fromY;
        double toY;
        double maxHeight;
        double expected;
    };
    // Upwards is a smaller y, so the raw height is start + fromY - toY. The floor of 120 wins over
    // the largest height: 280 + 500 - 400 = 380, cut to 100, raised to 120.
    const std::vector<Case> cases{
        {280, 500, 450, 430, 330},                             // up 50: taller by 50
        {280, 500, 700, 430, 120},                             // down 200: never under 120
        {280, 500, -900, 430, 430},                            // far up: the largest height
        {280, 500, 500, 430, 280},  {280, 500, 400, 100, 120}, // a largest height under 120 still gives 120
    };
    for (const auto& each : cases)
        EXPECT_EQ(WaveformResizeHandle::resizedHeight(each.start, each.fromY, each.toY, each.maxHeight),
                  each.expected)
            << each.start << " " << each.toY;
}

class WaveformResizeHandleDragTest : public ::testing::Test {
protected:
    void send(QEvent::Type type, double globalY, Qt::MouseButtons buttons) {
        const QPointF local(50, 5);
        QMouseEvent event(type, local, QPointF(50, globalY), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&handle, &event);
    }
    // The first y is the press and the last the release; those between are moves, so two values
    // send no move.
    void drag(std::vector<double> ys) {
        send(QEvent::MouseButtonPress, ys.front(), Qt::LeftButton);
        for (std::size_t i = 1; i + 1 < ys.size(); ++i)
            send(QEvent::MouseMove, ys[i], Qt::LeftButton);
        send(QEvent::MouseButtonRelease, ys.back(), Qt::NoButton);
    }

    double height = 280;
    std::vector<double> heightsAtEnd;
    // Declared after the members its callbacks use, so it is destroyed before them.
    WaveformResizeHandle handle{{.height = [this] { return height; },
                                 .setHeight = [this](double value) { height = value; },
                                 .maxHeight = [] { return 430.0; },
                                 .onResizeEnded = [this] { heightsAtEnd.push_back(height); }}};
};

TEST_F(WaveformResizeHandleDragTest, EachDragMeasuresFromItsStartAndEndsOnce) {
    // The last move stops at 460, so reaching 330 needs the release to count as well.
    drag({500, 480, 460, 450});
    EXPECT_EQ(height, 330);
    EXPECT_EQ(heightsAtEnd, std::vector<double>{330}); // told once, after the last height

    // Starts from 330, not 280; the end is told even though the height comes back unchanged.
    drag({500, 400, 300, 500}); // up and back to where it started
    EXPECT_EQ(height, 330);
    EXPECT_EQ(heightsAtEnd.size(), 2u);

    drag({500, 500}); // no movement: a click, not a drag
    EXPECT_EQ(height, 330);
    EXPECT_EQ(heightsAtEnd.size(), 2u);
}

} // namespace
