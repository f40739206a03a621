/*
 * Shows one number and moves it by a fixed step. The number belongs to the caller and is reached
 * through the read and write callbacks; no copy is kept here. Buttons and arrow keys both end in
 * step(), which reads the value, asks stepped() for the next one, writes it if it differs and then
 * calls refresh(). A change made elsewhere shows only once refresh() is called.
 */
#include "Shotmark/settings/StepperRow.h"

#include "FramewrightCore/Typography.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

QToolButton* stepButton(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setAccessibleName(name);
    // While the button is held down, clicked is emitted again and again, and each one is a full
    // step.
    button->setAutoRepeat(true);
    button->setFixedSize(24, 22);
    // The row itself takes the focus, so a click on a button does not take the arrow keys away
    // from it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

StepperRow::StepperRow(Options options, std::function<double()> read, std::function<void(double)> write,
                       QWidget* parent)
    : QWidget(parent), options_(std::move(options)), read_(std::move(read)), write_(std::move(write)) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(options_.label);
    setToolTip(options_.help);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 4, 0, 4);
    label_ = new QLabel(options_.label, this);
    line->addWidget(label_);
    line->addStretch(1);

    // The stepper itself: a fixed 220-point column, buttons on the left, value and unit beside them.
    auto* stepper = new QWidget(this);
    stepper->setFixedWidth(220);
    auto* controls = new QHBoxLayout(stepper);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->setSpacing(4);
    down_ = stepButton(QStringLiteral("\u2212"), localized("common.decrement"), stepper);
    up_ = stepButton(QStringLiteral("+"), localized("common.increment"), stepper);
    value_ = new QLabel(stepper);
    value_->setFont(TypeScale::monospacedFont(FramewrightCore::Typography::size13()));
    value_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value_->setMinimumWidth(options_.decimals == 0 ? 30 : 40);
    unit_ = new QLabel(stepper);
    unit_->setFont(TypeScale::font(FramewrightCore::Typography::size11()));
    unit_->setForegroundRole(QPalette::PlaceholderText);
    controls->addWidget(down_);
    controls->addWidget(up_);
    controls->addWidget(value_);
    controls->addWidget(unit_);
    controls->addStretch(1);
    line->addWidget(stepper);

    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
    connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
    value_->setVisible(options_.showsValue);
    // The unit is set before refresh(), which reads it back for the accessible description.
    setUnit(options_.unit);
    refresh();
}

double StepperRow::stepped(double value, const Options& options, int direction) {
    // NaN or infinity has no neighbouring step, so a press enters the range at one end: up gives
    // the minimum, down the maximum.
    if (!std::isfinite(value)) return direction > 0 ? options.minimum : options.maximum;
    // Beyond the maximum, up returns the value untouched, while down brings it inside: with a
    // maximum of 10 and a step of 1, 15 goes to 14 and is clamped to 10.
    if (direction > 0 && value >= options.maximum) return value;
    if (direction < 0 && value <= options.minimum) return value;
    const double scale = std::pow(10.0, options.decimals);
    // Rounding to the shown decimals stops binary error from piling up: with one decimal, 0.2 +
    // 0.1 gives 0.30000000000000004, which becomes 3 / 10 = 0.3.
    const double next = std::round((value + direction * options.step) * scale) / scale;
    return std::clamp(next, options.minimum, options.maximum);
}

void StepperRow::setLabel(const QString& label) {
    label_->setText(label);
    setAccessibleName(label);
}

void StepperRow::setUnit(const QString& unit) {
    unit_->setText(unit);
    unit_->setVisible(!unit.isEmpty());
}

void StepperRow::refresh() {
    const double value = read_();
    value_->setText(options_.decimals == 0 ? QString::number(static_cast<long long>(value))
                                           : QString::number(value, 'f', options_.decimals));
    // The negated comparisons are also true for NaN, so both buttons stay enabled and stepped()
    // can lead back into the range.
    down_->setEnabled(!(value <= options_.minimum));
    up_->setEnabled(!(value >= options_.maximum));
    setAccessibleDescription(value_->text() + (unit_->text().isEmpty() ? QString() : " " + unit_->text()));
}

void StepperRow::step(int direction) {
    const double value = read_();
    const double next = stepped(value, options_, direction);
    // An unchanged value is not written, so pressing at the end of the range causes no store
    // change.
    if (next != value) write_(next);
    refresh();
}

void StepperRow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Right) return step(+1);
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Left) return step(-1);
    // Other keys go to the base class, which leaves them for the parent to handle.
    QWidget::keyPressEvent(event);
}

} // namespace Shotmark

#include "moc_StepperRow.cpp"
