/*
 * Stores the window's selection and view requests, then announces each change over one shared
 * signal. The signal carries only which field changed, so observers read the new value back from
 * the state, and each method therefore stores before it emits.
 */
#include "Shotmark/commands/WindowState.h"

namespace Shotmark {

// Every observer's lambda runs on each change and drops those meant for other fields.
Platform::Connection WindowState::observe(Field field, std::function<void()> callback) {
    return changed_.connect([field, callback = std::move(callback)](Field which) {
        if (which == field) callback();
    });
}

void WindowState::setSelectedIDs(SubtitleSelection ids) {
    if (ids == selectedIDs_) return;
    // Emitted before the assignment, while the state still holds the old selection.
    selectionWillChange_.emit(selectedIDs_);
    selectedIDs_ = std::move(ids);
    changed_.emit(Field::selectedIDs);
}

void WindowState::requestListScroll(Platform::Uuid id) {
    // The first request gets token 1, the next 2, so a repeated id still compares as a new
    // request.
    const std::int64_t token = listScrollRequest_ ? listScrollRequest_->token + 1 : 1;
    listScrollRequest_ = ListScrollRequest{id, token};
    changed_.emit(Field::listScrollRequest);
}

void WindowState::requestTimelineScroll(double time) {
    timelineScrollRequest_ = TimelineScrollRequest{time, timelineScrollRequest_.token + 1};
    changed_.emit(Field::timelineScrollRequest);
}

void WindowState::suppressTimelineFollow() {
    ++timelineSuppressFollowToken_;
    changed_.emit(Field::timelineSuppressFollowToken);
}

void WindowState::anchorPlayhead(double playerTime, double wallTime, int skipBlendCount) {
    const std::int64_t token = playheadAnchor_ ? playheadAnchor_->token + 1 : 1;
    playheadAnchor_ = PlayheadAnchor{playerTime, wallTime, skipBlendCount, token};
    changed_.emit(Field::playheadAnchor);
}

void WindowState::requestSubtitleFocus(std::int64_t index, std::string field) {
    subtitleFocusRequest_ = SubtitleFocusRequest{index, std::move(field)};
    changed_.emit(Field::subtitleFocusRequest);
}

} // namespace Shotmark
