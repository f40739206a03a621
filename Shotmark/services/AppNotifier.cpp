/*
 * Keeps a window's notes sorted from most to least urgent, with an index marking the one on show.
 * post inserts a note and starts its timer; the timer or a caller removes it through dismiss, and
 * showNext and showPrevious move the index. Each change ends with changed_, emitted once the list
 * and index agree.
 */
#include "Shotmark/services/AppNotifier.h"

#include <algorithm>

namespace Shotmark {

AppNotifier::AppNotifier(Platform::Scheduler& scheduler, Platform::Clock& clock)
    : scheduler_(scheduler), clock_(clock) {}

AppNote::Id AppNotifier::post(std::string title, std::optional<std::string> message, AppNote::Kind kind,
                              std::function<void()> action, std::optional<std::string> actionLabel) {
    AppNote note{++lastId_, clock_.now(),      std::move(title),      std::move(message),
                 kind,      std::move(action), std::move(actionLabel)};
    const unsigned priority = AppNote::priority(kind);
    const std::size_t position = insertionPosition(priority);
    // Points into notes_, so its kind is read before the insert, which can move the elements;
    // after that it is only tested for null.
    const AppNote* shown = currentNote();
    // A note never hides a more urgent one.
    const bool comesOnShow = shown == nullptr || AppNote::priority(shown->kind) <= priority;

    notes_.insert(notes_.begin() + static_cast<std::ptrdiff_t>(position), note);
    if (shown != nullptr && position <= currentIndex_) ++currentIndex_;
    if (comesOnShow) currentIndex_ = position;
    startDismissTimer(note);
    changed_.emit();
    return note.id;
}

std::size_t AppNotifier::insertionPosition(unsigned priority) const {
    // A note goes behind those of equal urgency. With error, warning and info queued (3, 2, 0), a
    // progress note (1) gets position 2.
    auto lower = std::find_if(notes_.begin(), notes_.end(), [priority](const AppNote& queued) {
        return AppNote::priority(queued.kind) < priority;
    });
    return static_cast<std::size_t>(lower - notes_.begin());
}

void AppNotifier::startDismissTimer(const AppNote& note) {
    const auto lifetime = AppNote::lifetime(note.kind);
    // Progress notes get no timer and stay until dismissed by id.
    if (!lifetime) return;
    auto timer = std::make_unique<Platform::OneShotTimer>(scheduler_);
    timer->start(*lifetime, [this, id = note.id] { dismiss(id); });
    dismissTimers_[note.id] = std::move(timer);
}

void AppNotifier::dismiss(AppNote::Id id) {
    dismissTimers_.erase(id);
    auto found =
        std::find_if(notes_.begin(), notes_.end(), [id](const AppNote& note) { return note.id == id; });
    // An unknown or already dismissed id changes nothing and emits nothing.
    if (found == notes_.end()) return;
    notes_.erase(found);
    // The index stays unless it falls off the end: of A, B, C with B on show, dismissing B shows
    // C, and dismissing C after that shows A.
    if (notes_.empty()) {
        currentIndex_ = 0;
    } else if (currentIndex_ >= notes_.size()) {
        currentIndex_ = notes_.size() - 1;
    }
    changed_.emit();
}

const AppNote* AppNotifier::currentNote() const {
    // Null when there are no notes. The pointer holds only until notes_ next changes.
    return currentIndex_ < notes_.size() ? &notes_[currentIndex_] : nullptr;
}

bool AppNotifier::hasNext() const {
    return notes_.size() >= 2 && currentIndex_ + 1 < notes_.size();
}

bool AppNotifier::hasPrevious() const {
    return notes_.size() >= 2 && currentIndex_ >= 1;
}

void AppNotifier::showNext() {
    if (!hasNext()) return;
    ++currentIndex_;
    changed_.emit();
}

void AppNotifier::showPrevious() {
    if (!hasPrevious()) return;
    --currentIndex_;
    changed_.emit();
}

} // namespace Shotmark
