/*
 * Turns a state record, the timeline's zoom and the playback anchor into six short texts and shows
 * them in a row of labels. setState keeps a copy of the record and refreshes at once from the
 * shared clock. refresh recomputes everything from that copy for a given moment, so the timecode
 * can move on during playback without a new state. The texts are built in static functions that
 * touch no widget. The layout and the anchor are held by reference, so both must outlive the bar.
 */
#include "Shotmark/timeline/TimelineStatusBar.h"

#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/timeline/TimelineLayoutState.h"

#include "FramewrightCore/TimecodeFormatter.h"
#include "Platform/Clock.h"
#include "Platform/DecimalNumber.h"

#include <QHBoxLayout>
#include <QLabel>

#include <cmath>

namespace Shotmark {

namespace {

constexpr double fontSize = 10;
constexpr int inset = 8;
constexpr int separatorMargin = 4;

// Whole rates drop their decimals: 25 gives "25 fps", while 23.976 gives "23.98 fps".
QString frameRateText(double fps) {
    const bool whole = std::floor(fps) == fps;
    return QString::asprintf(whole ? "%.0f fps" : "%.2f fps", fps);
}

} // namespace

double TimelineStatusBar::displayedTime(const State& state, const PlaybackRef& playRef, double now) {
    // Playing without an anchor falls back to the time stored in the state, just as when paused.
    if (state.isPlaying && playRef.ref)
        return *playRef.interpolatedTime(now, state.loopRegion, state.isLooping, state.duration);
    return state.currentTime;
}

TimelineStatusBar::Readout TimelineStatusBar::readout(const State& state, const TimelineLayoutState& layout,
                                                      const PlaybackRef& playRef, double now) {
    Readout readout;
    const double t = displayedTime(state, playRef, now);
    readout.timecode =
        QString::fromStdString(FramewrightCore::TimecodeFormatter::frameTimecode(t, state.fps));
    readout.durationTimecode =
        QString::fromStdString(FramewrightCore::TimecodeFormatter::frameTimecode(state.duration, state.fps));
    const auto count = std::to_string(state.entryCount);
    // With nothing selected the bracketed part is left out, so no zero count is shown.
    readout.subtitles = state.selectedCount < 1
                            ? localized("%lld st", {count})
                            : localized("%lld st (%lld sél.)", {count, std::to_string(state.selectedCount)});
    readout.words = localized("%lld mots", {std::to_string(state.wordCount)});
    // A scale of zero or less cannot be divided by, so the whole duration counts as visible.
    // Otherwise a view 1200 pixels wide at 100 pixels per second gives 12, shown as "12.0s
    // visible".
    const double pps = layout.pixelsPerSecond();
    const double span = pps > 0 ? layout.viewWidth() / pps : state.duration;
    readout.visibleSpan = QString::fromStdString(Platform::DecimalNumber::fixed(span, 1) + "s visible");
    readout.frameRate = frameRateText(state.fps);
    return readout;
}

TimelineStatusBar::TimelineStatusBar(const TimelineLayoutState& layout, const PlaybackRef& playRef,
                                     QWidget* parent)
    : QWidget(parent), layout_(layout), playRef_(playRef) {
    setObjectName(QStringLiteral("timelineStatusBar"));
    setAccessibleName(localized("timeline2.statusBar"));
    setFixedHeight(static_cast<int>(height));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(inset, 0, inset, 0);
    row->setSpacing(0);
    const auto separator = [&] { row->addWidget(addLabel("timelineStatusSeparator", true)); };
    timecode_ = addLabel("timelineStatusTimecode", false);
    row->addWidget(timecode_);
    separator();
    duration_ = addLabel("timelineStatusDuration", true);
    row->addWidget(duration_);
    row->addStretch(1);
    subtitles_ = addLabel("timelineStatusSubtitles", false);
    row->addWidget(subtitles_);
    separator();
    words_ = addLabel("timelineStatusWords", true);
    row->addWidget(words_);
    separator();
    span_ = addLabel("timelineStatusSpan", true);
    row->addWidget(span_);
    separator();
    frameRate_ = addLabel("timelineStatusFrameRate", true);
    row->addWidget(frameRate_);
    // The separators get their dot only here, found by object name, so this loop has to follow the
    // last separator() call. One added after it would stay blank.
    for (auto* label : findChildren<QLabel*>(QStringLiteral("timelineStatusSeparator"))) {
        label->setText(localized("·"));
        label->setContentsMargins(separatorMargin, 0, separatorMargin, 0);
    }
}

QLabel* TimelineStatusBar::addLabel(const char* name, bool faint) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(TypeScale::monospacedFont(fontSize));
    // Works on a copy of the label's own palette and changes only the alpha, so the hue stays that
    // of the style's text colour.
    QPalette palette = label->palette();
    QColor color = palette.color(QPalette::WindowText);
    color.setAlphaF(faint ? 0.45f : 0.7f);
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

void TimelineStatusBar::setState(const State& state) {
    state_ = state;
    refresh(Platform::Clock::shared().now());
}

void TimelineStatusBar::refresh(double now) {
    const Readout texts = readout(state_, layout_, playRef_, now);
    timecode_->setText(texts.timecode);
    duration_->setText(texts.durationTimecode);
    subtitles_->setText(texts.subtitles);
    words_->setText(texts.words);
    span_->setText(texts.visibleSpan);
    frameRate_->setText(texts.frameRate);
    // Has to follow the setText calls, since it reads the texts back; before them, a screen reader
    // would get the previous values.
    for (auto* label : {timecode_, duration_, subtitles_, words_, span_, frameRate_})
        label->setAccessibleName(label->text());
}

} // namespace Shotmark
