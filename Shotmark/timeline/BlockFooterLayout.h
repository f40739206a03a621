#pragma once

#include <vector>

namespace Shotmark {

// Where the figures and the timecodes under a tall block go, along its bottom line: the figures
// centred on the block and kept inside its text area, the in and out times at its two ends. A piece
// that would run into another is left out, the latest in rank first, so no text is drawn over text.
namespace BlockFooterLayout {

// In rank order: the figures come first, the timecodes only on wider blocks.
enum class Item { duration, speed, count, startTime, endTime };

// The drawn width of each piece in its font; `gap` is the space kept between two pieces.
struct Widths {
    double duration = 0;
    double speed = 0;
    double count = 0;
    double startTime = 0;
    double endTime = 0;
    double gap = 0;
};

struct Placed {
    Item item;
    double left;
    double width;
    double right() const { return left + width; }
};

// Text areas wider than these show the figures, and then also the timecodes.
inline constexpr double figuresMinimumWidth = 60;
inline constexpr double timecodesMinimumWidth = 180;

std::vector<Placed> place(double areaLeft, double areaWidth, double centreX, const Widths& widths);

} // namespace BlockFooterLayout

} // namespace Shotmark
