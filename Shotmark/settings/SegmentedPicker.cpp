/*
 * Lays out one checkable button per label and keeps at most one of them checked. The buttons
 * themselves hold the selection, so there is no separate index to keep in step. A click goes
 * through setSelectedIndex and is then announced, while a call from code changes the buttons
 * without emitting chosen.
 */
#include "Shotmark/settings/SegmentedPicker.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QToolButton>

namespace Shotmark {

SegmentedPicker::SegmentedPicker(const QStringList& labels, const QString& accessibleName, QWidget* parent)
    : QWidget(parent) {
    setAccessibleName(accessibleName);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    // The chosen segment in the accent colour, whatever the style draws for a checked button.
    setStyleSheet(QStringLiteral(
        "QToolButton { padding: 2px 8px; border: 1px solid palette(mid); background: transparent; }"
        "QToolButton:checked { background: palette(highlight); color: palette(highlighted-text); }"));
    for (int i = 0; i < labels.size(); ++i) {
        auto* segment = new QToolButton(this);
        segment->setText(labels[i]);
        segment->setAccessibleName(labels[i]);
        segment->setObjectName(QStringLiteral("segment%1").arg(i));
        segment->setCheckable(true);
        segment->setAutoRaise(false);
        segment->setFocusPolicy(Qt::TabFocus);
        segment->setMinimumWidth(54);
        line->addWidget(segment);
        segments_.push_back(segment);
        // A click on the checked segment has already unchecked it, so selecting it again keeps the
        // choice in place. The signal comes last, so receivers already read the new index.
        connect(segment, &QToolButton::clicked, this, [this, i] {
            setSelectedIndex(i);
            Q_EMIT chosen(i);
        });
    }
}

void SegmentedPicker::setSelectedIndex(std::optional<int> index) {
    for (int i = 0; i < static_cast<int>(segments_.size()); ++i) {
        // Keeps the buttons' toggled signals quiet while the row passes through states with two or
        // no segments checked.
        const QSignalBlocker blocker(segments_[static_cast<std::size_t>(i)]);
        // An empty optional equals no index, so it unchecks every segment.
        segments_[static_cast<std::size_t>(i)]->setChecked(index == i);
    }
}

std::optional<int> SegmentedPicker::selectedIndex() const {
    for (int i = 0; i < static_cast<int>(segments_.size()); ++i)
        if (segments_[static_cast<std::size_t>(i)]->isChecked()) return i;
    return std::nullopt;
}

} // namespace Shotmark

#include "moc_SegmentedPicker.cpp"
