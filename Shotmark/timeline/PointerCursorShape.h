/*
 * Maps the timeline's own pointer shapes to Qt's, keeping Qt out of the enum's header.
 */
#pragma once

#include "Shotmark/timeline/PointerCursor.h"

#include <Qt>

namespace Shotmark {

inline Qt::CursorShape cursorShape(PointerCursor cursor) {
    switch (cursor) {
    case PointerCursor::crosshair:
        return Qt::CrossCursor;
    case PointerCursor::openHand:
        return Qt::OpenHandCursor;
    case PointerCursor::closedHand:
        return Qt::ClosedHandCursor;
    case PointerCursor::resizeLeftRight:
        return Qt::SizeHorCursor;
    case PointerCursor::arrow:
        break;
    }
    // Reached by arrow; without a default case, compilers can warn about an unhandled new shape.
    return Qt::ArrowCursor;
}

} // namespace Shotmark
