#pragma once

#include "Shotmark/commands/IssueNavFilter.h"
#include "Shotmark/windowmodel/SubtitleSelection.h"

#include "Platform/Signal.h"
#include "Platform/Uuid.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Shotmark {

// What one document window shows and asks of its views, apart from the document itself: the
// selection, pending requests to the list and the timeline, filters and switches. Commands write it;
// the views observe it. Requests carry a token that grows with every request, so asking twice for
// the same thing is still seen. Each write that changes a field notifies once. Main thread only.
class WindowState {
public:
    enum class Field {
        selectedIDs,
        lastClickedIndex,
        timeOffset,
        issueNavFilter,
        listScrollRequest,
        timelineScrollRequest,
        timelineSuppressFollowToken,
        playheadAnchor,
        subtitleFocusRequest,
        isDropTarget,
        ataaLock,
        listFollowsPlayback,
        editMode,
        videoHidden,
    };

    // Bring this subtitle into view in the list, centred.
    struct ListScrollRequest {
        Platform::Uuid id;
        std::int64_t token = 0;
        bool operator==(const ListScrollRequest&) const = default;
    };
    // Bring this time into view on the timeline.
    struct TimelineScrollRequest {
        double time = 0;
        std::int64_t token = 0;
        bool operator==(const TimelineScrollRequest&) const = default;
    };
    // The timeline's playhead restarts its interpolation from this player time, read at this wall
    // time (seconds of the steady clock), drawing `skipBlendCount` frames without easing towards it.
    struct PlayheadAnchor {
        double playerTime = 0;
        double wallTime = 0;
        int skipBlendCount = 0;
        std::int64_t token = 0;
        bool operator==(const PlayheadAnchor&) const = default;
    };
    // Give the keyboard focus to a text line ("L1" or "L2") of the subtitle at this list index.
    struct SubtitleFocusRequest {
        std::int64_t index = 0;
        std::string field;
        bool operator==(const SubtitleFocusRequest&) const = default;
    };

    static constexpr const char* firstLineField = "L1";
    static constexpr const char* secondLineField = "L2";

    WindowState() = default;
    WindowState(const WindowState&) = delete;
    WindowState& operator=(const WindowState&) = delete;

    Platform::Signal<Field>& changed() { return changed_; }
    [[nodiscard]] Platform::Connection observe(Field field, std::function<void()> callback);
    // Told of every selection change with the selection it replaced, before `changed` is emitted.
    Platform::Signal<SubtitleSelection>& selectionWillChange() { return selectionWillChange_; }

    const SubtitleSelection& selectedIDs() const { return selectedIDs_; }
    void setSelectedIDs(SubtitleSelection ids);
    bool isSelected(Platform::Uuid id) const { return selectedIDs_.contains(id); }

    const std::optional<std::int64_t>& lastClickedIndex() const { return lastClickedIndex_; }
    void setLastClickedIndex(std::optional<std::int64_t> index) {
        assign(lastClickedIndex_, index, Field::lastClickedIndex);
    }

    // The pending time shift in seconds, signed.
    double timeOffset() const { return timeOffset_; }
    void setTimeOffset(double seconds) { assign(timeOffset_, seconds, Field::timeOffset); }

    IssueNavFilter issueNavFilter() const { return issueNavFilter_; }
    void setIssueNavFilter(IssueNavFilter filter) { assign(issueNavFilter_, filter, Field::issueNavFilter); }

    const std::optional<ListScrollRequest>& listScrollRequest() const { return listScrollRequest_; }
    void requestListScroll(Platform::Uuid id);
    const TimelineScrollRequest& timelineScrollRequest() const { return timelineScrollRequest_; }
    void requestTimelineScroll(double time);
    std::int64_t timelineSuppressFollowToken() const { return timelineSuppressFollowToken_; }
    void suppressTimelineFollow();
    const std::optional<PlayheadAnchor>& playheadAnchor() const { return playheadAnchor_; }
    void anchorPlayhead(double playerTime, double wallTime, int skipBlendCount);
    const std::optional<SubtitleFocusRequest>& subtitleFocusRequest() const { return subtitleFocusRequest_; }
    void requestSubtitleFocus(std::int64_t index, std::string field);
    // The row asked has taken the focus.
    void clearSubtitleFocusRequest() {
        assign(subtitleFocusRequest_, std::optional<SubtitleFocusRequest>{}, Field::subtitleFocusRequest);
    }

    // An accepted drag hovers over the drop zone.
    bool isDropTarget() const { return isDropTarget_; }
    void setIsDropTarget(bool on) { assign(isDropTarget_, on, Field::isDropTarget); }
    // The window's norms switch; on for a new window.
    bool ataaLock() const { return ataaLock_; }
    void setAtaaLock(bool on) { assign(ataaLock_, on, Field::ataaLock); }
    // The list follows the playhead by itself while playing; commands then leave its scrolling alone.
    bool listFollowsPlayback() const { return listFollowsPlayback_; }
    void setListFollowsPlayback(bool on) { assign(listFollowsPlayback_, on, Field::listFollowsPlayback); }
    // The list shows each subtitle's tools.
    bool editMode() const { return editMode_; }
    void setEditMode(bool on) { assign(editMode_, on, Field::editMode); }
    // The video panel is put away.
    bool videoHidden() const { return videoHidden_; }
    void setVideoHidden(bool hidden) { assign(videoHidden_, hidden, Field::videoHidden); }

private:
    template <class T> void assign(T& field, T value, Field which) {
        if (field == value) return;
        field = std::move(value);
        changed_.emit(which);
    }

    Platform::Signal<Field> changed_;
    Platform::Signal<SubtitleSelection> selectionWillChange_;
    SubtitleSelection selectedIDs_;
    std::optional<std::int64_t> lastClickedIndex_;
    double timeOffset_ = 0;
    IssueNavFilter issueNavFilter_ = IssueNavFilter::all;
    std::optional<ListScrollRequest> listScrollRequest_;
    TimelineScrollRequest timelineScrollRequest_;
    std::int64_t timelineSuppressFollowToken_ = 0;
    std::optional<PlayheadAnchor> playheadAnchor_;
    std::optional<SubtitleFocusRequest> subtitleFocusRequest_;
    bool isDropTarget_ = false;
    bool ataaLock_ = true;
    bool listFollowsPlayback_ = false;
    bool editMode_ = false;
    bool videoHidden_ = false;
};

} // namespace Shotmark
