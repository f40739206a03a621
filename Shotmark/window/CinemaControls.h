#pragma once

#include <QWidget>

namespace FramewrightPlayer {
class PlayerViewModel;
class ScrubBar;
} // namespace FramewrightPlayer

namespace Shotmark {

class TransportBar;

// The controls over a cinema picture, at the bottom of the window: a slim scrub bar over the whole
// width and the transport bar. It draws no background of its own.
class CinemaControls final : public QWidget {
public:
    static constexpr int transportPadding = 7;

    CinemaControls(FramewrightPlayer::PlayerViewModel& player, TransportBar* transport,
                   QWidget* parent = nullptr);

    FramewrightPlayer::ScrubBar* scrubBar() const { return scrubBar_; }
    TransportBar* transportBar() const { return transport_; }

private:
    void refreshScrubBar();

    FramewrightPlayer::PlayerViewModel& player_;
    FramewrightPlayer::ScrubBar* scrubBar_;
    TransportBar* transport_;
};

} // namespace Shotmark
