/*
 * Maps a range of doubles onto the whole positions of a slider. Moving it sends minimum + position
 * * step to write_, then refresh() reads the value back for the text and the knob.
 */
#include "Shotmark/settings/ValueSliderRow.h"

#include "FramewrightCore/Typography.h"
#include "Shotmark/look/TypeScale.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace Shotmark {

ValueSliderRow::ValueSliderRow(Options options, std::function<double()> read,
                               std::function<void(double)> write, QWidget* parent)
    : QWidget(parent), options_(std::move(options)), read_(std::move(read)), write_(std::move(write)) {
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 4, 0, 4);
    auto* label = new QLabel(options_.label, this);
    value_ = new QLabel(this);
    value_->setFont(TypeScale::monospacedFont(FramewrightCore::Typography::size12()));
    value_->setForegroundRole(QPalette::PlaceholderText);
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setFixedWidth(options_.sliderWidth);
    // A range of 10 to 60 in steps of 5 gives positions 0 to 10, and position 4 writes 30.
    slider_->setRange(0,
                      static_cast<int>(std::lround((options_.maximum - options_.minimum) / options_.step)));
    slider_->setAccessibleName(options_.label);
    label->setBuddy(slider_);
    line->addWidget(label);
    line->addStretch(1);
    line->addWidget(value_);
    line->addWidget(slider_);
    connect(slider_, &QSlider::valueChanged, this, [this](int position) {
        write_(options_.minimum + position * options_.step);
        refresh();
    });
    refresh();
}

QString ValueSliderRow::valueText() const {
    return value_->text();
}

void ValueSliderRow::refresh() {
    const double value = read_();
    value_->setText(options_.valueText(value));
    // Rounding and clamping move the knob, not the value: a stored 32 in that range still reads 32
    // with the knob at 30. Unblocked, the slider would write 30 back.
    const QSignalBlocker blocker(slider_);
    // NaN and infinity have no position, so the knob stays put.
    if (std::isfinite(value))
        slider_->setValue(static_cast<int>(std::lround((value - options_.minimum) / options_.step)));
}

} // namespace Shotmark

#include "moc_ValueSliderRow.cpp"
