/*
 * Shows the playback time and duration under a scrub bar and turns drags and typed timecodes into
 * calls of onSeek_. Clock ticks and scrubbing changes both end in refreshTime(), which feeds the
 * scrub bar and the readout. The timecode is a stack of two pages, a button and an input field,
 * and the page on top is the only record of whether editing is under way.
 */
#include "FramewrightPlayer/VideoNavBar.h"

#include "FramewrightCore/TimecodeFormatter.h"
#include "FramewrightCore/Typography.h"
#include "FramewrightPlayer/ScrubBar.h"
#include "Platform/Defaults.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace FramewrightPlayer {

namespace {

QString timecodeText(double seconds) {
    return QString::fromStdString(FramewrightCore::TimecodeFormatter::srtTimestamp(seconds));
}

QFont monospaced(double points, QFont::Weight weight) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

} // namespace

// The scrub bar's callback reaches readout_, which is initialised after scrubBar_, so it must not
// be called before construction is over.
VideoNavBar::VideoNavBar(PlaybackClock& clock, double duration, std::function<void(double)> onSeek, QWidget* parent)
    : QWidget(parent), clock_(clock), duration_(duration), onSeek_(std::move(onSeek)),
      scrubBar_(new ScrubBar(
          [this](double seconds) {
              onSeek_(seconds);
              // Keeps the readout in step with the drag without waiting for the clock to report a
              // new time.
              refreshTime();
          },
          this)), timecode_(new QStackedWidget(this)), readout_(new QPushButton(this)),
      input_(new QLineEdit(this)), separator_(new QLabel("/", this)), durationLabel_(new QLabel(this)) {
    setAutoFillBackground(true);
    setStyleSheet("VideoNavBar, QStackedWidget { background: black; }"
                  "QPushButton { color: white; background: rgba(255,255,255,20); border: none;"
                  " border-radius: 4px; padding: 2px 5px; }"
                  "QLineEdit { color: white; background: palette(highlight); border: none; border-radius: 4px;"
                  " padding: 2px 5px; }"
                  "QLabel { color: rgba(255,255,255,102); }");
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    readout_->setToolTip(qtTrId("transport.timecodeHelp"));
    readout_->setFlat(true);
    input_->setFixedWidth(100);
    // QLineEdit has no signal for Escape, so eventFilter() catches the key.
    input_->installEventFilter(this);
    timecode_->addWidget(readout_);
    timecode_->addWidget(input_);
    timecode_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->setContentsMargins(12, 0, 12, 6);
    row->addWidget(timecode_);
    row->addWidget(separator_);
    row->addWidget(durationLabel_);
    row->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto* scrubRow = new QHBoxLayout;
    scrubRow->setContentsMargins(10, 6, 10, 0);
    scrubRow->addWidget(scrubBar_);
    column->addLayout(scrubRow);
    column->addLayout(row);

    connect(readout_, &QPushButton::clicked, this, &VideoNavBar::startEditing);
    connect(input_, &QLineEdit::returnPressed, this, &VideoNavBar::submitTimecode);
    connect(&clock_, &PlaybackClock::currentTimeChanged, this, &VideoNavBar::refreshTime);
    connect(scrubBar_, &ScrubBar::scrubbingChanged, this, &VideoNavBar::refreshTime);
    applyFonts();
    textSizeObserver_ =
        Platform::Defaults::standard().observe(FramewrightCore::Typography::kOffsetKey, [this] { applyFonts(); });
    // The scrub bar and the label were built without a duration and receive it here.
    setDuration(duration);
    refreshTime();
}

void VideoNavBar::applyFonts() {
    readout_->setFont(monospaced(FramewrightCore::Typography::size12(), QFont::Medium));
    input_->setFont(monospaced(FramewrightCore::Typography::size12(), QFont::Normal));
    QFont small = separator_->font();
    small.setPointSizeF(FramewrightCore::Typography::size11());
    separator_->setFont(small);
    durationLabel_->setFont(monospaced(FramewrightCore::Typography::size11(), QFont::Normal));
}

// The stored value is also the upper bound for typed timecodes in submitTimecode().
void VideoNavBar::setDuration(double seconds) {
    duration_ = seconds;
    scrubBar_->setDuration(seconds);
    durationLabel_->setText(timecodeText(seconds));
}

double VideoNavBar::displayedTime() const {
    return scrubBar_->isScrubbing() ? scrubBar_->displayedTime() : clock_.currentTime();
}

bool VideoNavBar::isEditingTimecode() const { return timecode_->currentWidget() == input_; }

void VideoNavBar::refreshTime() {
    // The scrub bar gets the clock's time even during a drag: it keeps the drag's time separately,
    // and this one shows again once the drag ends.
    scrubBar_->setTime(clock_.currentTime());
    readout_->setText(timecodeText(displayedTime()));
}

void VideoNavBar::startEditing() {
    // The field takes a snapshot of the time. Later clock ticks change only the hidden readout, so
    // they cannot overwrite what is being typed.
    input_->setText(timecodeText(clock_.currentTime()));
    timecode_->setCurrentWidget(input_);
    input_->setFocus();
    input_->selectAll();
}

void VideoNavBar::submitTimecode() {
    // Text that does not parse closes the field without a seek. A parsed time is clamped: with a
    // duration of 90 s, 120 becomes 90; the outer max keeps the result at 0 or above.
    if (const auto seconds = FramewrightCore::TimecodeFormatter::parse(input_->text().toStdString()))
        onSeek_(std::max(0.0, std::min(*seconds, duration_)));
    stopEditing();
}

void VideoNavBar::stopEditing() { timecode_->setCurrentWidget(readout_); }

bool VideoNavBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == input_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Leaves without seeking, so the typed text is dropped. Returning true swallows the key,
        // which would otherwise go on to the field and perhaps its parents, where Escape may close
        // a dialog.
        stopEditing();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace FramewrightPlayer

#include "moc_VideoNavBar.cpp"
