/*
 * Swallows repeated presses of the listed keys before they reach a widget or a shortcut. Each key
 * release is remembered by key and time, and a press is compared with the last one. Events that
 * are not such repeats go on to the base filter.
 */
#include "Shotmark/shell/HeldKeyFilter.h"

#include <QKeyEvent>

#include <algorithm>

namespace Shotmark {

HeldKeyFilter::HeldKeyFilter(QList<QKeySequence> keys, QObject* parent)
    : QObject(parent), keys_(std::move(keys)) {}

bool HeldKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        const auto& release = static_cast<const QKeyEvent&>(*event);
        releasedKey_ = release.key();
        releasedAt_ = release.timestamp();
    } else if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto& press = static_cast<QKeyEvent&>(*event);
        if (isHeldKey(press) && isRepeat(press)) {
            // An accepted override keeps the shortcut from firing; the press then goes nowhere.
            press.accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool HeldKeyFilter::isHeldKey(const QKeyEvent& press) const {
    return std::any_of(keys_.begin(), keys_.end(), [&](const QKeySequence& key) {
        // Only sequences of a single chord can match, and the modifiers must match too.
        return key.count() == 1 && key[0] == press.keyCombination();
    });
}

bool HeldKeyFilter::isRepeat(const QKeyEvent& press) const {
    // After a release at time 500, the same key pressed at 500 is a repeat; at 620 it is a new
    // press unless Qt flags it.
    return press.isAutoRepeat() ||
           (releasedAt_ != 0 && press.key() == releasedKey_ && press.timestamp() == releasedAt_);
}

} // namespace Shotmark
