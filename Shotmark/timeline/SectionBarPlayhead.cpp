/*
 * Repaints a transparent overlay while playback runs. The timer only requests a repaint;
 * `paintEvent` reads the clock itself, so late ticks add no drift.
 */
#include "Shotmark/timeline/SectionBarPlayhead.h"

#include <QPainter>

#include <cmath>

namespace Shotmark {

// The clock is held by reference and must outlive this widget.
SectionBarPlayhead::SectionBarPlayhead(std::function<void(QPainter&, double)> paintPlayhead,
                                       Platform::Clock& clock, QWidget* parent)
    : QWidget(parent), paintPlayhead_(std::move(paintPlayhead)), clock_(clock) {
    setObjectName(QStringLiteral("sectionBarPlayhead"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    timer_.setInterval(static_cast<int>(std::lround(redrawInterval * 1000)));
    connect(&timer_, &QTimer::timeout, this, [this] { update(); });
}

void SectionBarPlayhead::setPlaying(bool playing) {
    // Starting a running timer would restart its interval.
    if (playing == playing_) return;
    playing_ = playing;
    if (playing)
        timer_.start();
    else
        timer_.stop();
    // Needed both ways: starting shows the playhead before the first tick, stopping erases it.
    update();
}

void SectionBarPlayhead::paintEvent(QPaintEvent*) {
    if (!playing_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintPlayhead_(painter, clock_.now());
}

} // namespace Shotmark
