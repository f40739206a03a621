/*
 * Builds the row of playback controls and keeps it in step with the player and the window
 * settings. Clicks go out to the player, the settings or the caller's callbacks; looks come back
 * through a list of refreshers that refresh() runs whenever an observed signal or flag changes.
 * refresh() also starts and stops the ticker. While media plays, each tick polls the player's
 * clock, moves the time anchor when the reading is new, and redraws the time extrapolated from
 * that anchor.
 */
#include "Shotmark/window/TransportBar.h"

#include "FramewrightCore/TimecodeFormatter.h"
#include "FramewrightCore/Typography.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/services/TooltipManager.h"
#include "Shotmark/window/MediaInfoButton.h"
#include "Shotmark/window/PlaybackAtEnd.h"
#include "Shotmark/windowmodel/WindowSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {
// The side of a button also selects its kind in styleButton(): toggleSide makes it checkable and
// playSide gives it a round filled background. Giving another button one of these sizes changes
// its behaviour or look too.
constexpr int toggleSide = 22;
constexpr int transportSide = 26;
constexpr int playSide = 34;
constexpr int groupSpacing = 2;
constexpr int edgePadding = 12;
constexpr int volumeWidth = 60;
constexpr int frameMilliseconds = 16;
constexpr float lowVolume = 0.34f;
constexpr float middleVolume = 0.67f;

QString timecode(double seconds) {
    return QString::fromStdString(FramewrightCore::TimecodeFormatter::srtTimestamp(seconds));
}
} // namespace

// Holds the symbols the constructor passes to its buttons, plus those the play refresher and
// volumeIconName() switch to.
QStringList TransportBar::symbolNames() {
    return {
        "arrow.right.to.line", "text.badge.checkmark", "chevron.left.2",   "backward.frame", "gobackward.5",
        "play.fill",           "pause.fill",           "arrow.uturn.left", "goforward.5",    "forward.frame",
        "chevron.right.2",     "speaker.slash.fill",   "speaker.1.fill",   "speaker.2.fill", "speaker.3.fill",
        "info.circle"};
}

// Only an exact 0 counts as silent. Each bound belongs to the louder icon: 0.2 gives
// speaker.1.fill, 0.34 gives speaker.2.fill and 0.67 gives speaker.3.fill.
QString TransportBar::volumeIconName(float volume) {
    if (volume == 0.0f) return "speaker.slash.fill";
    if (volume < lowVolume) return "speaker.1.fill";
    if (volume < middleVolume) return "speaker.2.fill";
    return "speaker.3.fill";
}

// With an anchor of player time 10 taken at wall time 100, a call at 100.1 shows 10.1 and one at
// 101 shows 10.25, held by the limit. A duration of 10.2 would cap that last result at 10.2.
double TransportBar::displayTime(bool isPlaying, const std::optional<TimeAnchor>& anchor, double now,
                                 double duration, double currentTime) {
    if (!isPlaying || !anchor) return currentTime;
    const double elapsed = std::min(now - anchor->wallTime, longestExtrapolation);
    const double time = std::min(anchor->playerTime + elapsed, duration);
    // Written as a test for being at least 0, so a time that is not a number also becomes 0.
    return time >= 0 ? time : 0.0;
}

// The player, the settings and the clock are kept as references and must outlive the bar.
TransportBar::TransportBar(FramewrightPlayer::PlayerViewModel& player, WindowSettings& settings,
                           Actions actions, Platform::Clock& clock, QWidget* parent)
    : QWidget(parent), player_(player), settings_(settings), clock_(clock) {
    setObjectName("transportBar");
    setAccessibleName(localized("transport.bar"));
    using Flag = WindowSettings::Flag;
    auto* bar = new QHBoxLayout(this);
    bar->setContentsMargins(edgePadding, 0, edgePadding, 0);
    bar->setSpacing(0);
    // Each group is a row with its own spacing, while the bar itself has none. The two equal
    // stretches added between the groups share out the spare width.
    auto group = [bar] {
        auto* row = new QHBoxLayout;
        row->setSpacing(groupSpacing);
        bar->addLayout(row);
        return row;
    };

    QHBoxLayout* options = group();
    auto* seekOnSelect =
        addButton(options, "seekOnSelectToggle", "arrow.right.to.line", "transport.seekOnSelect", toggleSide,
                  actions.toggleSeekOnSelect, "transport.seekOnSelect");
    auto* autoFit =
        addButton(options, "autoFitToggle", "text.badge.checkmark", "toolbar.autoFitHelp", toggleSide,
                  [this] { settings_.setFlag(Flag::autoFit, !settings_.flag(Flag::autoFit)); });
    bar->addStretch(1);

    QHBoxLayout* transport = group();
    addButton(transport, "previousSubtitleButton", "chevron.left.2", "transport.prevSubtitle", transportSide,
              actions.previousSubtitle, "nav.prevSubtitle");
    addButton(
        transport, "stepBackButton", "backward.frame", "transport.stepBack", transportSide,
        [this] { player_.stepFrame(-1); }, "nav.stepBack nav.seekBack1s");
    addButton(transport, "rewindButton", "gobackward.5", "transport.rewind", transportSide, actions.rewind,
              "transport.rewind");
    auto* play = addButton(
        transport, "playPauseButton", "play.fill", "transport.playPause", playSide,
        [this] { player_.togglePlayPause(); }, "transport.playPause");
    auto* returnOnStop =
        addButton(transport, "returnOnStopToggle", "arrow.uturn.left", "transport.returnOnStop", toggleSide,
                  [this] { player_.setReturnToStartOnStop(!player_.returnToStartOnStop()); });
    addButton(transport, "forwardButton", "goforward.5", "transport.forward", transportSide, actions.forward);
    addButton(
        transport, "stepForwardButton", "forward.frame", "transport.stepForward", transportSide,
        [this] { player_.stepFrame(1); }, "nav.stepForward nav.seekForward1s");
    addButton(transport, "nextSubtitleButton", "chevron.right.2", "transport.nextSubtitle", transportSide,
              actions.nextSubtitle, "nav.nextSubtitle");
    bar->addStretch(1);

    QHBoxLayout* monitoring = group();
    auto* mute = addButton(monitoring, "muteButton", "speaker.3.fill", "transport.mute", toggleSide,
                           [this] { player_.toggleMute(); });
    mute->setToolTip(QString());
    volume_ = new QSlider(Qt::Horizontal, this);
    volume_->setObjectName("volumeSlider");
    volume_->setAccessibleName(localized("transport.volume"));
    volume_->setRange(0, 100);
    volume_->setFixedWidth(volumeWidth);
    // Slider steps map to hundredths of the volume, so 42 sets 0.42. The volume refresher carries
    // changes the other way.
    connect(volume_, &QSlider::valueChanged, this,
            [this](int value) { player_.setVolume(static_cast<float>(value) / 100.0f); });
    monitoring->addWidget(volume_);
    time_ = new QLabel(this);
    time_->setObjectName("transportTime");
    time_->setAccessibleName(localized("transport.time"));
    time_->setTextFormat(Qt::RichText);
    time_->setContentsMargins(10, 5, 10, 5);
    monitoring->addWidget(time_);
    // A function rather than a finished value, so the content reflects the player and the active
    // source at the time it runs. Missing metadata becomes a default record, and an unset
    // activeStem counts as no source.
    mediaInfo_ = new MediaInfoButton(
        [this, activeStem = std::move(actions.activeStem)] {
            return MediaInfoContent::make(player_.mediaMetadata().value_or(FramewrightCore::MediaMetadata{}),
                                          activeStem ? activeStem() : std::nullopt,
                                          player_.embeddedAudioTracks());
        },
        this);
    styleButton(mediaInfo_, "mediaInfoButton", "info.circle", "media.info", toggleSide, {});
    monitoring->addWidget(mediaInfo_);

    auto toggleLook = [](QToolButton* button, bool on) {
        // A click has already flipped a checkable button by itself; this sets it back to the state
        // the model holds. setChecked() does not emit clicked, so the button's action does not run
        // again.
        button->setChecked(on);
        const QColor tint = on ? button->palette().color(QPalette::Highlight)
                               : button->palette().color(QPalette::PlaceholderText);
        button->setIcon(SymbolRegistry::icon(button->property("symbol").toString(), toggleSide, tint));
    };
    // refresh() runs all of these in order, whichever signal arrived, so each must be cheap to
    // repeat and must read its state afresh. The captured buttons are children of the bar and live
    // as long as it does.
    refreshers_ = {
        [this] {
            mediaInfo_->setVisible(player_.mediaMetadata().has_value());
            refreshMediaInfo();
        },
        [=, this] { toggleLook(seekOnSelect, settings_.flag(Flag::seekOnSelect)); },
        [=, this] { toggleLook(autoFit, settings_.flag(Flag::autoFit)); },
        [=, this] { toggleLook(returnOnStop, player_.returnToStartOnStop()); },
        [=, this] {
            // The property is updated along with the icon so that it names the symbol on show.
            play->setProperty("symbol", player_.isPlaying() ? "pause.fill" : "play.fill");
            play->setIcon(SymbolRegistry::icon(play->property("symbol").toString(), playSide,
                                               play->palette().color(QPalette::Highlight)));
        },
        [=, this] {
            const bool silent = player_.volume() == 0.0f;
            mute->setProperty("symbol", volumeIconName(player_.volume()));
            mute->setIcon(SymbolRegistry::icon(volumeIconName(player_.volume()), toggleSide,
                                               silent ? ColorPalette::orange()
                                                      : mute->palette().color(QPalette::PlaceholderText)));
            TooltipManager::attach(mute, localized(silent ? "transport.unmute" : "transport.mute"));
            // Without the blocker, rounding would leak back into the player: a volume of 0.333
            // puts the slider at 33, whose valueChanged would then set 0.33.
            const QSignalBlocker quiet(volume_);
            volume_->setValue(static_cast<int>(std::lround(player_.volume() * 100.0f)));
        },
    };

    ticker_ = new QTimer(this);
    ticker_->setInterval(frameMilliseconds);
    ticker_->setTimerType(Qt::PreciseTimer);
    connect(ticker_, &QTimer::timeout, this, &TransportBar::tick);
    using FramewrightPlayer::PlayerViewModel;
    // The loop deduces a single type for the braced list, so a signal added here must have the
    // same signature as the others.
    for (auto signal : {&PlayerViewModel::isPlayingChanged, &PlayerViewModel::volumeChanged,
                        &PlayerViewModel::returnToStartOnStopChanged, &PlayerViewModel::durationChanged,
                        &PlayerViewModel::mediaMetadataChanged, &PlayerViewModel::embeddedAudioTracksChanged})
        connect(&player, signal, this, &TransportBar::refresh);
    // Time changes take this shorter path, which redraws the read-out without running the
    // refreshers.
    connect(&player, &PlayerViewModel::currentTimeChanged, this, &TransportBar::anchorTime);
    for (Flag flag : {Flag::seekOnSelect, Flag::autoFit})
        connections_.push_back(settings.observe(flag, [this] { refresh(); }));
    // The buttons were built with fixed starting symbols; this first pass gives them their real
    // state and starts the ticker if media is already playing.
    refresh();
}

QToolButton* TransportBar::addButton(QLayout* row, const QString& name, const QString& symbol,
                                     const QString& tooltip, int side, std::function<void()> action,
                                     const std::string& shortcutActions) {
    auto* button = new QToolButton(this);
    styleButton(button, name, symbol, tooltip, side, shortcutActions);
    // An action left unset in Actions leaves a button that can be clicked and does nothing.
    connect(button, &QToolButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
    row->addWidget(button);
    return button;
}

// The shortcut hints are read when the tooltip shows, so a rebinding shows at once.
void TransportBar::styleButton(QToolButton* button, const QString& name, const QString& symbol,
                               const QString& tooltip, int side, const std::string& shortcutActions) {
    button->setObjectName(name);
    button->setAccessibleName(localized(tooltip.toStdString()));
    TooltipManager::attach(button, localized(tooltip.toStdString()), shortcutActions);
    button->setAutoRaise(true);
    button->setCheckable(side == toggleSide);
    button->setFixedSize(side, side);
    // Integer arithmetic gives icons of 13, 15 and 20 pixels for sides of 22, 26 and 34.
    button->setIconSize(QSize(side * 6 / 10, side * 6 / 10));
    // The toggle refreshers read the symbol back from this property when they tint the icon again.
    button->setProperty("symbol", symbol);
    button->setIcon(SymbolRegistry::icon(symbol, side, button->palette().color(QPalette::PlaceholderText)));
    const QColor accent = withOpacity(palette().color(QPalette::Highlight), 0.15);
    // Half of the play button's side, 17 of 34, turns the square into a circle.
    const int radius = side == playSide ? side / 2 : 4;
    button->setStyleSheet(
        QString("QToolButton { border: none; border-radius: %1px; %2 }"
                "QToolButton:checked { background: %3; }")
            .arg(radius)
            .arg(side == playSide ? QString("background: %1;").arg(accent.name(QColor::HexArgb)) : QString())
            .arg(accent.name(QColor::HexArgb)));
}

void TransportBar::refreshMediaInfo() {
    mediaInfo_->refreshPopover();
}

void TransportBar::refresh() {
    for (const auto& refresher : refreshers_)
        refresher();
    // Only a start anchors on the model's time: while media plays it is older than the player's.
    if (player_.isPlaying()) {
        // A volume or metadata change in the middle of playback also comes through here and must
        // keep the anchor it finds.
        if (!anchor_) anchorTime();
        ticker_->start();
    } else {
        ticker_->stop();
        anchor_.reset();
        // NaN equals no reading, so after a restart the first one is taken even if the player
        // resumes at the very position where it stopped.
        lastClockReading_ = std::nan("");
    }
    refreshTime();
}

// Ties the model's time to the wall clock. When nothing plays, only the read-out is redrawn, and
// it then takes the model's time directly.
void TransportBar::anchorTime() {
    if (player_.isPlaying()) anchor_ = TimeAnchor{player_.currentTime(), clock_.now()};
    refreshTime();
}

void TransportBar::tick() {
    // Comes before the redraw so that the extrapolation starts from the newest reading.
    followPlayerClock();
    refreshTime();
}

// While media plays the model publishes no time: each new reading of the player's own clock
// re-anchors the read-out. Without media the player has no clock and the model's time is used.
void TransportBar::followPlayerClock() {
    const double reading = player_.player().currentTime();
    // An unchanged reading must keep its old anchor. If the player stalls at 5.0, the read-out
    // runs on to 5.25 and holds there; anchoring again at each tick would keep the elapsed time
    // near 0 and make the read-out move in steps.
    if (std::isnan(reading) || reading == lastClockReading_) return;
    lastClockReading_ = reading;
    anchor_ = TimeAnchor{reading, clock_.now()};
}

void TransportBar::refreshTime() {
    // At the end of the media the player's own time is shown as it is, bypassing the anchor and
    // the model's time.
    const double shown = standsAtMediaEnd(player_) ? player_.player().currentTime()
                                                   : displayTime(player_.isPlaying(), anchor_, clock_.now(),
                                                                 player_.duration(), player_.currentTime());
    const double small = FramewrightCore::Typography::size11();
    const double large = FramewrightCore::Typography::size13();
    const QString secondary = palette().color(QPalette::PlaceholderText).name();
    const QString family = TypeScale::monospacedFont(large).family();
    // Each arg() call fills the lowest number still open, so the calls must follow the order of
    // the markers. The family fills both uses of the first one.
    time_->setText(
        QString(
            "<span style=\"font-family:'%1'; font-size:%2px; font-weight:600\">%3</span>"
            "<span style=\"font-family:'%1'; font-size:%4px; color:%5\">&nbsp;&nbsp;/&nbsp;&nbsp;%6</span>")
            .arg(family)
            .arg(large)
            .arg(timecode(shown))
            .arg(small)
            .arg(secondary)
            .arg(timecode(player_.duration())));
}

// Looks through the bar's children by the names given in styleButton(), which include the media
// information button. An unknown name gives null.
QToolButton* TransportBar::button(const QString& objectName) const {
    return findChild<QToolButton*>(objectName);
}

} // namespace Shotmark

#include "moc_TransportBar.cpp"
