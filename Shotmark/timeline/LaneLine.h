#pragma once

#include <QString>

#include <cstddef>
#include <string_view>

namespace Shotmark {

// What a block shows of one line of a subtitle: its breaks as the card shows them, and no more of it
// than a block can show, so that a line of megabytes costs a paint what a line of a screen costs.
namespace LaneLine {

// More than the widest screen holds in the narrowest glyph of the lane's font.
constexpr std::size_t maxShownCodePoints = 1024;

// The start of `line` that a block may show, in whole code points.
std::string_view shownPart(std::string_view line);
// That start as drawn.
QString shown(std::string_view line);

} // namespace LaneLine

} // namespace Shotmark
