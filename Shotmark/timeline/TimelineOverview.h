#pragma once

#include "Shotmark/timeline/LaneSelection.h"
#include "Shotmark/timeline/PlaybackRef.h"
#include "Shotmark/timeline/TimelineSnapshot.h"

#include "Platform/Uuid.h"

#include <QImage>
#include <QRectF>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_set>

namespace Shotmark {

class OverviewLoupeHost;
class TimelineLayoutState;

// The minimap over the lane: the whole timeline's waveform, cuts, subtitles and loop, the part the
// lane shows and the playhead. A click or drag seeks there and centres the lane on it; with Ctrl
// held, a loupe over the strip magnifies the part under the pointer.
class TimelineOverview : public QWidget {
    Q_OBJECT
public:
    struct State {
        const TimelineSnapshot* data = nullptr;
        const LaneSelection* selection = nullptr;
        std::span<const float> samples;
        // Seconds covered by `samples`.
        double waveformDuration = 0;
        // The timeline's duration.
        double duration = 0;
        double currentTime = 0;
        bool isPlaying = false;
        bool showCutMarkers = true;
        std::optional<FramewrightCore::LoopRegion> loopRegion = std::nullopt;
        bool loopEnabled = false;
    };

    static constexpr int stripHeight = 20;

    TimelineOverview(TimelineLayoutState& layout, const PlaybackRef& playRef,
                     std::function<void(double)> onSeek, QWidget* parent = nullptr);

    void setState(const State& state);
    const State& state() const { return state_; }
    // The playhead's time at media-clock time `now`: from the playback anchor while playing.
    double playheadTime(double now) const;
    OverviewLoupeHost& loupe() { return *loupe_; }
    // The visible part of the lane on a strip of `width` points.
    QRectF viewportRect(double width) const;
    // Seeks to the time under `x` and centres the lane on it.
    void seekFromDrag(double x);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // What the backdrop (waveform, cut ticks and subtitles) is drawn from: it is drawn again only
    // when one of these changes, never for a move of the playhead.
    struct BackdropKey {
        std::uint64_t entriesRevision = 0;
        std::uint64_t levelsRevision = 0;
        std::uint64_t cutsRevision = 0;
        SubtitleSelection selection;
        const float* samples = nullptr;
        std::size_t sampleCount = 0;
        double waveformDuration = 0;
        double duration = 0;
        bool showCutMarkers = true;
        QSize size;
        qreal devicePixelRatio = 1;
        QRgb accent = 0;
        bool operator==(const BackdropKey&) const = default;
    };

    BackdropKey backdropKey() const;
    const QImage& backdrop();
    void paintBackdrop(QPainter& painter, double width, double height) const;
    void paintWaveform(QPainter& painter, double width, double height) const;
    void paintEntries(QPainter& painter, double width, double height) const;

    TimelineLayoutState& layout_;
    const PlaybackRef& playRef_;
    std::function<void(double)> onSeek_;
    State state_;
    OverviewLoupeHost* loupe_;
    std::optional<BackdropKey> backdropKey_;
    QImage backdrop_;
};

} // namespace Shotmark
