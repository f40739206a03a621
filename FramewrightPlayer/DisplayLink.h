#pragma once

#include "Platform/Clock.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace FramewrightPlayer {

// One call per display refresh on the main thread, with the host time of the refresh and the
// refresh period (seconds of Platform::Clock). Runs from creation until destruction.
class DisplayLink : public QObject {
    Q_OBJECT

public:
    using Tick = std::function<void(double timestamp, double duration)>;

    // A link at the primary screen's refresh rate; none when there is no screen.
    static std::unique_ptr<DisplayLink> forPrimaryScreen(Tick tick, Platform::Clock& clock = Platform::Clock::shared());

    DisplayLink(double refreshRate, Tick tick, Platform::Clock& clock);

private:
    QTimer timer_;
    double period_;
    Tick tick_;
    Platform::Clock& clock_;
};

} // namespace FramewrightPlayer
