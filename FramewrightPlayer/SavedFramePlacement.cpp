#include "FramewrightPlayer/SavedFramePlacement.h"

namespace FramewrightPlayer {

std::optional<QRect> SavedFramePlacement::insideFor(QRect frame, QRect inside) {
    if (settled_) return std::nullopt;
    const QMargins border(inside.left() - frame.left(), inside.top() - frame.top(),
                          frame.right() - inside.right(), frame.bottom() - inside.bottom());
    if (border != borderAllowedFor_) {
        borderAllowedFor_ = border;
        return savedFrame_.marginsRemoved(border);
    }
    // Without a border yet, one may still come: only a frame moved away from the saved one ends it.
    settled_ = !border.isNull() || frame != savedFrame_;
    return std::nullopt;
}

} // namespace FramewrightPlayer
