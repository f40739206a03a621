#pragma once

#include "FramewrightPlayer/DetachedVideoView.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "FramewrightPlayer/SavedFramePlacement.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <optional>

namespace FramewrightPlayer {

// Opens the model's video in a floating window titled "Video", reports the window's frame after
// each move or resize, and closes it again. One per host window.
class DetachedVideoManager : public QObject {
    Q_OBJECT

public:
    explicit DetachedVideoManager(QObject* parent = nullptr);
    ~DetachedVideoManager() override;

    // Opens the window, or brings the open one to the front. `savedFrame` is a frame that
    // onFrameChanged reported: the window comes back with that whole frame, title bar included.
    void detach(PlayerViewModel& playerVM, std::optional<QRect> savedFrame);
    // Closes the window without calling back.
    void reattach();

    bool isDetached() const { return window_ != nullptr; }
    // The open window's frame in screen coordinates, title bar included; the saved frame while
    // the window is still being brought back to it.
    std::optional<QRect> windowFrame() const;
    DetachedVideoView* window() const { return window_; }

    std::function<void(QRect)> onFrameChanged;

signals:
    void isDetachedChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeWindow(const std::optional<QRect>& savedFrame);
    bool isBeingPlaced() const;
    bool followPlacement();
    void handleWindowFrameChange();
    void handleWindowWillClose();

    QPointer<DetachedVideoView> window_;
    std::optional<SavedFramePlacement> placement_;
};

} // namespace FramewrightPlayer
