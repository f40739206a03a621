/*
 * Approximates display refreshes with a repeating Qt timer, handing each tick the clock's current
 * time and a fixed period.
 */
#include "FramewrightPlayer/DisplayLink.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace FramewrightPlayer {

std::unique_ptr<DisplayLink> DisplayLink::forPrimaryScreen(Tick tick, Platform::Clock& clock) {
    auto* screen = QGuiApplication::primaryScreen();
    if (!screen) return nullptr;
    const double rate = screen->refreshRate();
    // A rate below 1, zero included, would make the period uselessly long or infinite.
    return std::make_unique<DisplayLink>(rate >= 1 ? rate : 60.0, std::move(tick), clock);
}

DisplayLink::DisplayLink(double refreshRate, Tick tick, Platform::Clock& clock)
    : period_(1.0 / refreshRate), tick_(std::move(tick)), clock_(clock) {
    timer_.setTimerType(Qt::PreciseTimer);
    // Whole milliseconds, at least 1: at 60 Hz, 16.67 becomes 17, while ticks still report 1/60 s.
    timer_.setInterval(std::max(1, static_cast<int>(std::lround(period_ * 1000.0))));
    connect(&timer_, &QTimer::timeout, this, [this] { tick_(clock_.now(), period_); });
    timer_.start();
}

} // namespace FramewrightPlayer

#include "moc_DisplayLink.cpp"
