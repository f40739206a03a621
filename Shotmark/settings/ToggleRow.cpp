/*
 * Ties a switch to a pair of callbacks. A user's toggle goes to write_, then refresh() asks read_
 * and sets the switch to the answer, so a change that the owner refuses or alters shows at once.
 */
#include "Shotmark/settings/ToggleRow.h"

#include "FramewrightCore/Typography.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/settings/SwitchButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Shotmark {

ToggleRow::ToggleRow(const QString& label, std::function<bool()> read, std::function<void(bool)> write,
                     QWidget* parent)
    : QWidget(parent), read_(std::move(read)), write_(std::move(write)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 5, 0, 5);
    column->setSpacing(3);
    line_ = new QHBoxLayout;
    label_ = new QLabel(label, this);
    switch_ = new SwitchButton(this);
    switch_->setAccessibleName(label);
    label_->setBuddy(switch_);
    line_->addWidget(label_);
    line_->addStretch(1);
    line_->addWidget(switch_);
    column->addLayout(line_);
    connect(switch_, &SwitchButton::toggled, this, [this](bool on) {
        write_(on);
        refresh();
    });
    // Calls read_ during construction, so whatever it reads must exist by then.
    refresh();
}

void ToggleRow::setDescription(const QString& text) {
    if (!description_) {
        description_ = new QLabel(this);
        description_->setWordWrap(true);
        description_->setFont(TypeScale::font(FramewrightCore::Typography::size11()));
        description_->setForegroundRole(QPalette::PlaceholderText);
        description_->setContentsMargins(20, 0, 0, 0);
        // The cast holds because the constructor installs a QVBoxLayout on this widget.
        static_cast<QVBoxLayout*>(layout())->addWidget(description_);
    }
    description_->setText(text);
    switch_->setAccessibleDescription(text);
}

void ToggleRow::setHelp(const QString& text) {
    setToolTip(text);
    switch_->setToolTip(text);
}

void ToggleRow::addAccessory(QWidget* accessory) {
    // The switch is the last item: with label, stretch and switch the index is 2, and a second
    // accessory lands at 3, after the first.
    line_->insertWidget(line_->count() - 1, accessory);
}

void ToggleRow::refresh() {
    // Without the blocker, setChecked would emit toggled and call write_ from a mere refresh.
    const QSignalBlocker blocker(switch_);
    switch_->setChecked(read_());
    switch_->update();
}

} // namespace Shotmark

#include "moc_ToggleRow.cpp"
