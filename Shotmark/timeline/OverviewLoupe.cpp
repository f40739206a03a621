/*
 * Paints a magnified window of the timeline from a copy of the overview strip's state. setContent
 * stores the state, the loupe time and the playback position and asks for a repaint; paintEvent
 * later derives the visible window and its points per second from them and draws the layers back
 * to front. The waveform and entry helpers get that same window and scale, so the layers line up
 * in time.
 */
#include "Shotmark/timeline/OverviewLoupe.h"

#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/timeline/LaneInk.h"
#include "Shotmark/timeline/OverviewLoupeGeometry.h"

#include "FramewrightCore/TimecodeFormatter.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

namespace Geometry = OverviewLoupeGeometry;

// The vertical layout in panel points: the waveform spans 14 to 76 around its centre at 45, cut
// ticks hang down to 12, and the entry blocks fill 80 to 100, leaving the bottom 20 of the 120
// points for the timecode.
constexpr double cornerRadius = 6;
constexpr double waveformCentre = 45;
constexpr double waveformHalf = 31;
constexpr double loupeCutTickHeight = 12;
constexpr double blockTop = 80;
constexpr double blockHeight = 20;
constexpr double numberedBlockWidth = 16;
constexpr double shortestLoupeLoop = 0.1;

// An issue's level wins over the selection, so a selected entry with an error stays red. Levels
// other than error and warning are coloured as if there were none.
QColor blockColor(std::optional<ATAAIssue::Level> level, bool selected, const QColor& accent) {
    if (level == ATAAIssue::Level::error) return withOpacity(Qt::red, 0.4);
    if (level == ATAAIssue::Level::warning) return LaneInk::color(ColorPalette::systemOrange, 0.35);
    return selected ? withOpacity(accent, 0.4) : LaneInk::color(ColorPalette::skyBlue, 0.28);
}

} // namespace

OverviewLoupe::OverviewLoupe(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("overviewLoupe"));
    setAccessibleName(localized("timelineview.loupe"));
    // The panel can overlap the strip when there is little room above it; taking the pointer there
    // would send the strip a Leave event and hide the loupe.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(static_cast<int>(Geometry::panelWidth), static_cast<int>(Geometry::panelHeight));
}

void OverviewLoupe::setContent(const TimelineOverview::State& state, double loupeTime, double position) {
    state_ = state;
    loupeTime_ = loupeTime;
    position_ = position;
    update();
}

// Draws bars mirrored around the waveform's centre line, thinned to suit the panel's width. `pps`
// is points per second of the window, `sps` samples per second of the waveform.
void OverviewLoupe::paintWaveform(QPainter& painter, double start, double end, double pps) const {
    const auto count = static_cast<long long>(state_.samples.size());
    // The samples cover the waveform's own duration, which may differ from the timeline's.
    const double covered = state_.waveformDuration > 0 ? state_.waveformDuration : state_.duration;
    if (count == 0 || !(covered > 0)) return;
    const double sps = count / covered;
    // Clamped to the samples that exist, as the window may reach past a waveform shorter than the
    // timeline.
    const long long first = std::max(static_cast<long long>(sps * start), 0LL);
    const long long last = std::min(static_cast<long long>(sps * end), count);
    if (first >= last) return;
    // Aims at about two bars per point. At a width of 420 the target is 840, so 3000 samples in
    // the window give a step of 3.
    const long long target = std::max(2 * static_cast<long long>(width()), 1LL);
    long long step = (last - first) / target;
    // With fewer samples than the target the division yields 0, which would keep the loop below
    // from advancing.
    if (step < 2) step = 1;
    // At least 0.8 points wide so that dense bars stay visible: 14 points per second at 100
    // samples per second and step 3 would give just 0.42.
    const double barWidth = std::max(pps / sps * static_cast<double>(step), 0.8);
    const QColor fill = withOpacity(Qt::white, 0.2);
    for (long long i = first; i < last; i += step) {
        // The factors come to 37.2, so samples from about 0.83 up hit the 31-point limit, and
        // those of about 0.008 or less are skipped, as is NaN.
        double amplitude = state_.samples[static_cast<std::size_t>(i)] * 62 * 0.5 * 1.2;
        if (amplitude >= waveformHalf)
            amplitude = waveformHalf;
        else if (!(amplitude > 0.3))
            continue;
        painter.fillRect(QRectF(pps * (static_cast<double>(i) / sps - start), waveformCentre - amplitude,
                                barWidth, 2 * amplitude),
                         fill);
    }
}

// Needs `state_.data` to be set; paintEvent checks it before calling.
void OverviewLoupe::paintEntries(QPainter& painter, double start, double end, double pps) const {
    const QColor accent = palette().color(QPalette::Highlight);
    const double w = width();
    painter.setFont(TypeScale::monospacedFont(8, QFont::Medium));
    for (const auto& entry : state_.data->entries().list()) {
        if (entry.timeEnd < start || entry.timeStart > end) continue;
        // Blocks are cut at the panel's sides, and a very short entry is still drawn 2 points
        // wide. The number is centred in the visible part, not in the whole entry.
        const double x0 = std::max(pps * (entry.timeStart - start), 0.0);
        const double x1 = std::min(pps * (entry.timeEnd - start), w);
        const double blockWidth = std::max(x1 - x0, 2.0);
        const bool selected = state_.selection != nullptr && state_.selection->contains(entry.id);
        painter.fillRect(QRectF(x0, blockTop, blockWidth, blockHeight),
                         blockColor(state_.data->level(entry.id), selected, accent));
        if (blockWidth < numberedBlockWidth) continue;
        const QString number = QString::number(entry.position);
        painter.setPen(withOpacity(Qt::white, 0.65));
        painter.drawText(QRectF(x0, blockTop, blockWidth, blockHeight), Qt::AlignCenter, number);
    }
}

void OverviewLoupe::paintEvent(QPaintEvent*) {
    const double duration = state_.duration;
    if (!(duration > 0)) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    const double h = height();
    QPainterPath panel;
    panel.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    // The clip stays on for all that follows, so full-height fills such as the loop keep within
    // the rounded corners.
    painter.setClipPath(panel);
    painter.fillPath(panel, LaneInk::color(ColorPalette::graphite));
    painter.setPen(LaneInk::pen(withOpacity(Qt::white, 0.15), 1));
    painter.drawPath(panel);

    const auto window = Geometry::window(duration, loupeTime_);
    // The duration check above keeps the span above zero. A 30-second window on 420 points gives
    // 14 points per second; a 10-second media fills the panel at 42.
    const double pps = w / window.span;
    const auto x = [&](double t) { return pps * (t - window.start); };
    paintWaveform(painter, window.start, window.end, pps);
    if (state_.showCutMarkers && state_.data) {
        painter.setPen(LaneInk::pen(LaneInk::color(ColorPalette::purple, 0.25), 1));
        for (double cut : state_.data->cutPoints())
            if (cut >= window.start && cut <= window.end)
                painter.drawLine(QPointF(x(cut), 0), QPointF(x(cut), loupeCutTickHeight));
    }
    if (state_.data) paintEntries(painter, window.start, window.end, pps);
    // Loops of 0.1 s or less are not shown. A longer one is cut to the panel, and one wholly
    // outside the window ends up with x0 at or past x1 and is dropped.
    if (const auto& loop = state_.loopRegion;
        loop && loop->start < loop->end && loop->end - loop->start > shortestLoupeLoop) {
        const double x0 = std::max(x(loop->start), 0.0);
        const double x1 = std::min(x(loop->end), w);
        if (x0 < x1)
            painter.fillRect(QRectF(x0, 0, x1 - x0, h),
                             withOpacity(Qt::green, state_.loopEnabled ? 0.2 : 0.08));
    }
    if (position_ >= window.start && position_ <= window.end) {
        painter.setPen(LaneInk::pen(LaneInk::color(ColorPalette::steelBlue, 0.55), 1));
        painter.drawLine(QPointF(x(position_), 0), QPointF(x(position_), h));
    }
    painter.setPen(LaneInk::pen(withOpacity(Qt::white, 0.18), 0.5));
    // Near the media's ends the window stops moving, so this line leaves the middle: at 5 s of a
    // 100-second media the window starts at 0 and the line stands at x 70, not 210.
    painter.drawLine(QPointF(x(loupeTime_), 0), QPointF(x(loupeTime_), h));
    painter.setFont(TypeScale::monospacedFont(9));
    painter.setPen(withOpacity(Qt::white, 0.5));
    const QString timecode =
        QString::fromStdString(FramewrightCore::TimecodeFormatter::srtTimestamp(loupeTime_));
    const QFontMetricsF metrics(painter.font());
    // The point is the text's baseline; taking off the descent leaves 3 points free below the
    // lowest glyphs.
    painter.drawText(QPointF((w - metrics.horizontalAdvance(timecode)) / 2, h - 3 - metrics.descent()),
                     timecode);
}

} // namespace Shotmark
