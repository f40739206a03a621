#pragma once

#include "Platform/Clock.h"

#include <QTimer>
#include <QWidget>

#include <functional>

namespace Shotmark {

// The section bar's moving playhead, on a layer of its own so that playback never redraws the
// ruler and the sections: at most five redraws a second, and only while playing. It ignores the
// pointer.
class SectionBarPlayhead final : public QWidget {
public:
    static constexpr double redrawInterval = 0.2;

    // `paintPlayhead` draws the playhead at the clock's time.
    SectionBarPlayhead(std::function<void(QPainter&, double now)> paintPlayhead, Platform::Clock& clock,
                       QWidget* parent);

    void setPlaying(bool playing);
    bool isRedrawing() const { return timer_.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(QPainter&, double)> paintPlayhead_;
    Platform::Clock& clock_;
    bool playing_ = false;
    QTimer timer_;
};

} // namespace Shotmark
