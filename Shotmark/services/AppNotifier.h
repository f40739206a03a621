#pragma once

#include "Platform/Clock.h"
#include "Platform/OneShotTimer.h"
#include "Platform/Scheduler.h"
#include "Platform/Signal.h"
#include "Shotmark/services/AppNote.h"

#include <map>
#include <memory>
#include <vector>

namespace Shotmark {

// The queue of notes of one window, most urgent first. Notes with a lifetime dismiss themselves;
// progress notes stay until the code that posted them dismisses them by the id `post` returned.
// Main thread only.
class AppNotifier {
public:
    explicit AppNotifier(Platform::Scheduler& scheduler = Platform::Scheduler::shared(),
                         Platform::Clock& clock = Platform::Clock::shared());
    AppNotifier(const AppNotifier&) = delete;
    AppNotifier& operator=(const AppNotifier&) = delete;

    AppNote::Id post(std::string title, std::optional<std::string> message = std::nullopt,
                     AppNote::Kind kind = AppNote::Kind::info, std::function<void()> action = {},
                     std::optional<std::string> actionLabel = std::nullopt);
    // An id that is not queued changes nothing.
    void dismiss(AppNote::Id id);

    const std::vector<AppNote>& notes() const { return notes_; }
    std::size_t currentIndex() const { return currentIndex_; }
    const AppNote* currentNote() const;
    bool hasNext() const;
    bool hasPrevious() const;
    void showNext();
    void showPrevious();

    // The notes' clock, for views that show how long a note has been up.
    double now() const { return clock_.now(); }
    Platform::Scheduler& scheduler() const { return scheduler_; }

    // After every change of the queue or of the note on show.
    Platform::Signal<>& changed() { return changed_; }

private:
    std::size_t insertionPosition(unsigned priority) const;
    void startDismissTimer(const AppNote& note);

    Platform::Scheduler& scheduler_;
    Platform::Clock& clock_;
    std::vector<AppNote> notes_;
    std::size_t currentIndex_ = 0;
    std::map<AppNote::Id, std::unique_ptr<Platform::OneShotTimer>> dismissTimers_;
    AppNote::Id lastId_ = 0;
    Platform::Signal<> changed_;
};

} // namespace Shotmark
