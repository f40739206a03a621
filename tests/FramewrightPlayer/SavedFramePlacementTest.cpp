#include "FramewrightPlayer/SavedFramePlacement.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

using FramewrightPlayer::SavedFramePlacement;

// Rectangles that a failure can be read by (found by argument lookup, so outside any namespace).
static void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

namespace {

// A window under a window manager that keeps the frame's corner where it was asked (north-west
// gravity) and puts its border around the window when it likes. Every change of the inside is a
// move or resize the window hears of, and each of these is a look of the placement at the window.
class SimulatedWindow {
public:
    explicit SimulatedWindow(QRect savedFrame) : placement_(savedFrame), inside_(savedFrame) {}

    QRect frame() const { return inside_.marginsAdded(border_); }
    QRect inside() const { return inside_; }
    const SavedFramePlacement& placement() const { return placement_; }
    int insidesSet() const { return insidesSet_; }

    void look() {
        if (const auto inside = placement_.insideFor(frame(), inside_)) setInside(*inside);
    }
    void addBorder(QMargins border) { moveFrameTo(frame().topLeft(), border); }
    // The window manager puts the frame elsewhere (the user drags it, or it keeps it on screen).
    void moveFrameTo(QPoint corner, QMargins border) {
        border_ = border;
        const QPoint to = corner + QPoint(border.left(), border.top());
        if (inside_.topLeft() == to) return;
        inside_.moveTopLeft(to);
        look();
    }

private:
    void setInside(QRect inside) {
        ++insidesSet_;
        if (inside == inside_) return;
        inside_ = inside;
        look();
    }

    SavedFramePlacement placement_;
    QRect inside_;
    QMargins border_;
    int insidesSet_ = 0;
};

const QRect saved(879, 70, 642, 425);
const QMargins titleBar(1, 20, 1, 5);

} // namespace

TEST(SavedFramePlacement, TheWindowGetsBackItsSavedFrameWhenItsBorderComes) {
    const struct {
        const char* name;
        std::vector<QMargins> borders; // the border at show, then the one added later if any
        int insidesSet;
    } cases[] = {
        {"border known at once", {titleBar}, 1},
        {"border added late", {{}, titleBar}, 1},
        {"border at the sides only, added late", {{}, {4, 0, 4, 4}}, 1},
        {"no window manager", {{}}, 0},
    };
    for (const auto& c : cases) {
        SimulatedWindow window(saved);
        window.addBorder(c.borders.front());
        window.look(); // just after show
        for (std::size_t step = 1; step < c.borders.size(); ++step)
            window.addBorder(c.borders[step]);
        EXPECT_EQ(window.frame(), saved) << c.name;
        EXPECT_EQ(window.insidesSet(), c.insidesSet) << c.name;
        EXPECT_EQ(window.inside(), saved.marginsRemoved(c.borders.back())) << c.name;
    }
}

TEST(SavedFramePlacement, WaitsForABorderUntilTheFrameIsMovedByOthers) {
    SimulatedWindow window(saved);
    window.look();
    window.look();
    EXPECT_FALSE(window.placement().isSettled());
    window.moveFrameTo({300, 200}, {});
    EXPECT_TRUE(window.placement().isSettled());
    EXPECT_EQ(window.frame(), QRect(QPoint(300, 200), saved.size()));
    window.addBorder(titleBar);
    EXPECT_EQ(window.insidesSet(), 0);
}

TEST(SavedFramePlacement, SettlesOnceTheBorderIsAllowedFor) {
    SimulatedWindow window(saved);
    window.look();
    window.addBorder(titleBar);
    EXPECT_TRUE(window.placement().isSettled());
    // Later moves are the user's own: the window is not put back.
    window.moveFrameTo({10, 10}, titleBar);
    EXPECT_EQ(window.frame(), QRect(QPoint(10, 10), saved.size()));
    EXPECT_EQ(window.insidesSet(), 1);
}
