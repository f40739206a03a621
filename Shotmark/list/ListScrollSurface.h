#pragma once

#include "Platform/Uuid.h"

#include <optional>

namespace Shotmark {

// What the scroll driver moves: the list's vertical offset (0 at the top, growing downwards) and
// the geometry it needs. The list view implements it.
class ListScrollSurface {
public:
    virtual ~ListScrollSurface() = default;
    virtual double offset() const = 0;
    virtual void setOffset(double offset) = 0;
    virtual double contentHeight() const = 0;
    virtual double viewportHeight() const = 0;
    // The offset that shows the subtitle's row at `anchor` (0 top, 0.5 centre, 1 bottom) of the
    // view, within the scrollable range; none for an id the list does not show.
    virtual std::optional<double> offsetShowing(Platform::Uuid id, double anchor) const = 0;

    double maximumOffset() const {
        const double room = contentHeight() - viewportHeight();
        return room > 0 ? room : 0;
    }
};

} // namespace Shotmark
