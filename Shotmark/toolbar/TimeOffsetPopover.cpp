/*
 * Shows the pending time offset and lets the user step, reset or apply it. Steps from the buttons
 * and arrow keys meet in stepBy(), and from there, like the reset, go through write(), which
 * stores the value, tells the window and redraws. A value coming from the window enters through
 * setOffset(), which redraws without calling back, so the two directions do not feed each other.
 * Applying is separate: it runs the window's action and then emits applied().
 */
#include "Shotmark/toolbar/TimeOffsetPopover.h"

#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/settings/StepperRow.h"
#include "Shotmark/toolbar/SignedDecimal.h"

#include "FramewrightCore/Typography.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Shotmark {

namespace Typography = FramewrightCore::Typography;

namespace {

// Fixed so that the step buttons stay put while the value changes, from "+0.000 s" up to
// "-3600.000 s".
constexpr int valueWidth = 80;

// Built once, on the first call, and shared by all popovers. It carries the range and step size
// for StepperRow::stepped(); label, unit and help stay empty since no row is made from it.
const StepperRow::Options& stepping() {
    static const StepperRow::Options options{.label = {},
                                             .minimum = -TimeOffsetPopover::limit,
                                             .maximum = TimeOffsetPopover::limit,
                                             .step = TimeOffsetPopover::step,
                                             .decimals = 3,
                                             .unit = {},
                                             .help = {}};
    return options;
}

QToolButton* stepButton(const QString& text, const char* name, const char* key, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setObjectName(name);
    button->setAccessibleName(localized(key));
    // Holding the button down repeats the click, and with it the step.
    button->setAutoRepeat(true);
    button->setFixedSize(24, 22);
    return button;
}

QPushButton* smallButton(const char* key, const char* name, QWidget* parent) {
    auto* button = new QPushButton(localized(key), parent);
    button->setObjectName(name);
    button->setAccessibleName(localized(key));
    button->setFont(TypeScale::font(Typography::size11()));
    return button;
}

} // namespace

TimeOffsetPopover::TimeOffsetPopover(double offset, Actions actions, QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)), offset_(offset) {
    setObjectName("timeOffsetPopover");
    setAccessibleName(localized("toolbar.timeOffset"));
    setFixedWidth(width);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);

    auto* title = new QLabel(localized("toolbar.timeOffset"), this);
    title->setFont(TypeScale::font(Typography::size12(), QFont::DemiBold));
    column->addWidget(title);

    auto* stepper = new QHBoxLayout;
    stepper->setSpacing(4);
    down_ = stepButton(QStringLiteral("\u2212"), "offsetStepDown", "common.decrement", this);
    up_ = stepButton(QStringLiteral("+"), "offsetStepUp", "common.increment", this);
    value_ = new QLabel(this);
    value_->setObjectName("offsetValue");
    value_->setFont(TypeScale::monospacedFont(Typography::size12()));
    value_->setFixedWidth(valueWidth);
    value_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stepper->addWidget(value_);
    stepper->addWidget(down_);
    stepper->addWidget(up_);
    stepper->addStretch(1);
    column->addLayout(stepper);
    connect(down_, &QToolButton::clicked, this, &TimeOffsetPopover::stepDown);
    connect(up_, &QToolButton::clicked, this, &TimeOffsetPopover::stepUp);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto* reset = smallButton("common.reset", "offsetReset", this);
    auto* apply = smallButton("common.apply", "offsetApply", this);
    apply->setDefault(true);
    buttons->addWidget(reset);
    buttons->addWidget(apply);
    buttons->addStretch(1);
    column->addLayout(buttons);
    // Reset writes 0 through the same path as a step, so the window hears of it at once, without
    // Apply.
    connect(reset, &QPushButton::clicked, this, [this] { write(0); });
    // The signal follows the action, so a listener that closes the popover does so after the shift
    // was asked for. It is emitted even when no action is set.
    connect(apply, &QPushButton::clicked, this, [this] {
        if (actions_.apply) actions_.apply();
        Q_EMIT applied();
    });
    // Lets the popover's content take keyboard focus, which keyPressEvent() needs to receive the
    // arrow keys.
    setFocusPolicy(Qt::StrongFocus);
    refresh();
}

void TimeOffsetPopover::setOffset(double offset) {
    offset_ = offset;
    refresh();
}

// A step that leaves the value unchanged, as at the end of the range, does not bother the window.
// The arrow keys depend on this, since they get here even when the matching button is disabled.
void TimeOffsetPopover::stepBy(int direction) {
    const double next = StepperRow::stepped(offset_, stepping(), direction);
    if (next != offset_) write(next);
}

void TimeOffsetPopover::write(double offset) {
    // Negative zero compares equal to 0 and is replaced by plain 0.0, so the window never receives
    // a signed zero.
    offset_ = offset == 0 ? 0.0 : offset;
    if (actions_.setOffset) actions_.setOffset(offset_);
    refresh();
}

void TimeOffsetPopover::refresh() {
    value_->setText(QString::fromStdString(SignedDecimal::text(offset_, 3)) + " s");
    value_->setAccessibleName(value_->text());
    // At -3600 only the step up remains, at +3600 only the step down.
    down_->setEnabled(offset_ > -limit);
    up_->setEnabled(offset_ < limit);
}

void TimeOffsetPopover::keyPressEvent(QKeyEvent* event) {
    // Returning here keeps the arrow keys from the base class; other keys go on to it.
    if (event->key() == Qt::Key_Up) return stepUp();
    if (event->key() == Qt::Key_Down) return stepDown();
    QWidget::keyPressEvent(event);
}

} // namespace Shotmark

#include "moc_TimeOffsetPopover.cpp"
