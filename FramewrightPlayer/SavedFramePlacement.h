#pragma once

#include <QMargins>
#include <QRect>

#include <optional>

namespace FramewrightPlayer {

// Brings a window back to a saved outer frame (title bar and border included). The border tells
// the window's inside from its frame, and a window manager may add it only some time after the
// window is shown: so each look at the window reads the border again, and the inside is worked out
// anew whenever the border differs from the one it was last worked out for.
class SavedFramePlacement {
public:
    explicit SavedFramePlacement(QRect savedFrame) : savedFrame_(savedFrame) {}

    QRect savedFrame() const { return savedFrame_; }
    // Settled once the inside follows a known border, or once the window left the saved frame
    // before any border came (someone else moved it).
    bool isSettled() const { return settled_; }

    // Takes the window's frame and inside, in screen coordinates; returns the inside to give the
    // window when its border changed. The window starts with the whole frame as its inside.
    std::optional<QRect> insideFor(QRect frame, QRect inside);

private:
    QRect savedFrame_;
    QMargins borderAllowedFor_;
    bool settled_ = false;
};

} // namespace FramewrightPlayer
