/*
 * Stacks three pages, a busy status, an idle status and the timeline it is handed, and lays a cut
 * detection plate over the page that shows. The constructor builds pages and plate, then runs
 * setState once so that both match the default state. From then on setState drives the view: it
 * stores the state, lets content pick the page, rewrites the progress text and shows or hides the
 * plate. The plate is a child widget outside the stacked layout, so placeOverlay sets its geometry
 * by hand, from setState while detecting and on a resize.
 */
#include "Shotmark/timeline/WaveformAreaView.h"

#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>

#include <cmath>
#include <string>

namespace Shotmark {

namespace {

constexpr double captionSize = 10;
constexpr int rowSpacing = 6;

QProgressBar* busyIndicator(QWidget* parent) {
    auto* indicator = new QProgressBar(parent);
    indicator->setObjectName("busyIndicator");
    indicator->setAccessibleName(localized("waveform.analyzing"));
    // Equal bounds of 0 put a QProgressBar in its busy mode, which shows activity without a
    // percentage.
    indicator->setRange(0, 0);
    indicator->setTextVisible(false);
    indicator->setFixedSize(36, 6);
    return indicator;
}

// A dark rounded plate under the detection row.
class DetectionPlate : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The brush is 70 % black, so the page below stays faintly visible through the plate.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.7));
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
    }
};

} // namespace

// Loading is tested first, so it hides even a timeline that has samples or entries. The duration
// test is a negated comparison, which makes NaN count as no media just as 0 does. With hasEntries
// alone set and a duration of 0 the result is the timeline.
WaveformAreaView::Content WaveformAreaView::content(const State& state) {
    if (state.isLoading) return Content::analyzing;
    if (!state.hasSamples && !(state.duration > 0) && !state.hasEntries) return Content::placeholder;
    return Content::timeline;
}

WaveformAreaView::WaveformAreaView(QWidget* timeline, std::function<void()> onCancelDetection,
                                   QWidget* parent)
    : QWidget(parent), onCancelDetection_(std::move(onCancelDetection)), timeline_(timeline) {
    setObjectName("waveformArea");
    setAccessibleName(localized("timelinecommands.waveformArea"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
    analyzing_ = makeStatus("waveformAnalyzing", "waveform.analyzing", true);
    placeholder_ = makeStatus("waveformPlaceholder", "waveform.placeholder", false);
    stack_->addWidget(analyzing_);
    stack_->addWidget(placeholder_);
    // Adding the timeline to the layout also makes it a child of this widget, so Qt deletes it
    // along with this widget unless it is given another parent first.
    stack_->addWidget(timeline_);
    overlay_ = makeDetectionOverlay();
    // Must come last: setState writes to the stack, the plate and detectionText_, which
    // makeDetectionOverlay creates.
    setState(state_);
}

QWidget* WaveformAreaView::makeStatus(const char* objectName, const char* textKey, bool withProgress) {
    auto* page = new QWidget(this);
    page->setObjectName(objectName);
    auto* row = new QHBoxLayout(page);
    row->setSpacing(rowSpacing);
    // This stretch and the one at the end share the spare width, which keeps the indicator and the
    // text centred as a group.
    row->addStretch();
    if (withProgress) row->addWidget(busyIndicator(page), 0, Qt::AlignVCenter);
    auto* text = new QLabel(localized(textKey), page);
    text->setObjectName(QString(objectName) + "Text");
    text->setAccessibleName(text->text());
    text->setFont(TypeScale::font(captionSize));
    // A palette role instead of a fixed colour lets the text follow a change of palette.
    text->setForegroundRole(QPalette::PlaceholderText);
    row->addWidget(text, 0, Qt::AlignVCenter);
    row->addStretch();
    return page;
}

QWidget* WaveformAreaView::makeDetectionOverlay() {
    auto* plate = new DetectionPlate(this);
    plate->setObjectName("cutDetectionOverlay");
    plate->setAccessibleName(localized("timelinecommands.detection"));
    auto* row = new QHBoxLayout(plate);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(rowSpacing);
    row->addWidget(busyIndicator(plate), 0, Qt::AlignVCenter);
    detectionText_ = new QLabel(plate);
    detectionText_->setObjectName("cutDetectionText");
    detectionText_->setFont(TypeScale::font(captionSize));
    // The plate is dark whatever the palette, so the text colour is fixed to white here and not
    // left to the theme.
    QPalette white = detectionText_->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    detectionText_->setPalette(white);
    row->addWidget(detectionText_, 0, Qt::AlignVCenter);
    auto* cancel = new QPushButton(localized("common.cancel"), plate);
    cancel->setObjectName("cancelCutDetection");
    cancel->setAccessibleName(cancel->text());
    cancel->setFlat(true);
    cancel->setCursor(Qt::PointingHandCursor);
    cancel->setFont(TypeScale::font(captionSize));
    QPalette accent = cancel->palette();
    accent.setColor(QPalette::ButtonText, palette().color(QPalette::Highlight));
    cancel->setPalette(accent);
    cancel->setStyleSheet("QPushButton { border: none; padding: 0; background: transparent; }");
    connect(cancel, &QPushButton::clicked, this, [this] {
        // The callback may be empty, and calling an empty std::function would throw.
        if (onCancelDetection_) onCancelDetection_();
    });
    row->addWidget(cancel, 0, Qt::AlignVCenter);
    // Hidden until setState sees a running detection; a child not hidden explicitly would appear
    // together with its parent.
    plate->hide();
    return plate;
}

void WaveformAreaView::setState(const State& state) {
    state_ = state;
    shown_ = content(state);
    stack_->setCurrentWidget(shown_ == Content::analyzing     ? analyzing_
                             : shown_ == Content::placeholder ? placeholder_
                                                              : timeline_);
    // Truncated, not rounded, so that 100 does not show early: a progress of 0.999 gives 99.9 and
    // reads as 99.
    const auto percent = static_cast<long long>(std::trunc(state.detectionProgress * 100));
    detectionText_->setText(localized("waveform.detectingCuts %lld %lld",
                                      {std::to_string(percent), std::to_string(state.cutsFound)}));
    detectionText_->setAccessibleName(detectionText_->text());
    overlay_->setVisible(state.isDetecting);
    // The text is set before this point because the plate's size hint depends on its length.
    // Raising the plate puts it above its siblings, the stacked pages.
    if (state.isDetecting) {
        placeOverlay();
        overlay_->raise();
    }
}

// Centres the plate and keeps it overlayBottomMargin above the bottom edge. In a view of 800 by
// 200 a plate of 240 by 30 lands at x (800 - 240) / 2 = 280 and y 200 - 8 - 30 = 162. A plate
// wider than the view gets a negative x and is cut off on both sides.
void WaveformAreaView::placeOverlay() {
    overlay_->adjustSize();
    const QSize size = overlay_->sizeHint();
    overlay_->setGeometry((width() - size.width()) / 2, height() - overlayBottomMargin - size.height(),
                          size.width(), size.height());
}

void WaveformAreaView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Runs for a hidden plate too; no layout manages the plate, so without this call it would stay
    // where the old size had put it.
    placeOverlay();
}

} // namespace Shotmark
