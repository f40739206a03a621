#pragma once

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/document/ViewStateData.h"
#include "Shotmark/norms/SortedCutPoints.h"
#include "Shotmark/timeline/DragEntries.h"
#include "Shotmark/timeline/DragPhase.h"
#include "Shotmark/timeline/EntryTimes.h"
#include "Shotmark/timeline/FrameGrid.h"
#include "Shotmark/timeline/HitResult.h"
#include "Shotmark/timeline/LaneMetrics.h"
#include "Shotmark/timeline/LanePoint.h"
#include "Shotmark/timeline/LaneSize.h"
#include "Shotmark/timeline/SnapHapticPerformer.h"
#include "Shotmark/timeline/TimelineSnapshot.h"

#include "Platform/Clock.h"
#include "Platform/Defaults.h"
#include "Platform/Signal.h"
#include "Platform/Uuid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace Shotmark {

// The timeline editing state of one document window: the switches that govern how subtitles move on
// the lane, copies of the profile and cut points, and the live state of one block drag. The drag
// engine moves and resizes subtitles over the press's shared list, copying only the subtitles it
// changes; the lane hands the changed subtitles to the window, which stores them as one undo step.
// Every field notifies `changed()` only when a write really changes it. Main thread only.
class TimelineDragState {
public:
    enum class Field {
        phase,
        liveEntries,
        ataaLock,
        autoFit,
        cascadeMode,
        isFreeBurnMode,
        snapEnabled,
        snapMode,
        profile,
        cutPoints,
        snappedTime,
        visualDragTimes,
        lastHapticWallTime,
        lastSnappedCutTime,
        resizeSnapLock,
        dragIDs,
        dragIndices,
        dragOriginTimes,
    };

    // Which edges of a moved block may snap to cut points; the raw values are saved with the view state.
    enum class SnapMode : std::int64_t { snapIn = 0, snapOut = 1, snapBoth = 2 };
    static constexpr std::array<SnapMode, 3> allSnapModes{SnapMode::snapIn, SnapMode::snapOut,
                                                          SnapMode::snapBoth};
    static std::optional<SnapMode> snapModeFromRawValue(std::int64_t rawValue);

    using Entries = std::vector<SubtitleEntry>;
    using IDs = std::set<Platform::Uuid>;
    using VisualTimes = std::map<Platform::Uuid, EntryTimes>;

    // The subtitles a drag changed, in list order, as they were at the press and with their new times.
    struct Changes {
        std::vector<SubtitleEntry> before;
        std::vector<SubtitleEntry> after;
    };
    // What a finished drag hands back: what a move or resize changed, or the id of a block that was
    // only clicked; at most one of the two.
    struct DragResult {
        std::optional<Changes> changes;
        std::optional<Platform::Uuid> pressedID;
    };

    // The unlocked subtitles of the dragged rows on one side of a moved block, nearest first, up to
    // the first locked one, which a cascade pushes.
    struct Chain {
        std::vector<std::size_t> members;
        std::optional<std::size_t> wall; // the locked subtitle that ends it
        double totalLength = 0.0;
    };

    static constexpr double snapThreshold = 0.08;
    // A resized edge stuck to a target comes free only beyond this distance.
    static constexpr double snapReleaseDistance = 0.12;
    // A press becomes a move once the pointer leaves this many points in x or y.
    static constexpr double pressSlop = 3.0;
    static constexpr double handleHotZone = 10.0;
    static constexpr double minBlockRenderWidth = LaneMetrics::minimumBlockWidth;
    static constexpr double minBlockHitWidth = 16.0;

    explicit TimelineDragState(SnapHapticPerformer& haptics = SnapHapticPerformer::silent(),
                               Platform::Defaults& defaults = Platform::Defaults::standard(),
                               Platform::Clock& clock = Platform::Clock::shared());
    TimelineDragState(const TimelineDragState&) = delete;
    TimelineDragState& operator=(const TimelineDragState&) = delete;

    Platform::Signal<Field>& changed() { return changed_; }

    const DragPhase& phase() const { return phase_; }
    // The subtitles as the drag under way has moved them.
    const std::optional<DragEntries>& liveEntries() const { return liveEntries_; }
    bool ataaLock() const { return ataaLock_; }
    bool autoFit() const { return autoFit_; }
    bool cascadeMode() const { return cascadeMode_; }
    bool isFreeBurnMode() const { return isFreeBurnMode_; }
    bool snapEnabled() const { return snapEnabled_; }
    SnapMode snapMode() const { return snapMode_; }
    const ATAAProfile& profile() const { return profile_; }
    const std::vector<double>& cutPoints() const { return cutPoints_; }
    std::optional<double> snappedTime() const { return snappedTime_; }
    const VisualTimes& visualDragTimes() const { return visualDragTimes_; }
    double lastHapticWallTime() const { return lastHapticWallTime_; }
    std::optional<double> lastSnappedCutTime() const { return lastSnappedCutTime_; }
    std::optional<double> resizeSnapLock() const { return resizeSnapLock_; }
    const IDs& dragIDs() const { return dragIDs_; }
    const std::vector<std::size_t>& dragIndices() const { return dragIndices_; }
    const std::vector<EntryTimes>& dragOriginTimes() const { return dragOriginTimes_; }
    // During a drag: the places whose times may differ from the press's, ascending. A move changes
    // only these, so what is drawn of the list is updated there alone.
    const std::vector<std::size_t>& movedPlaces() const { return movedPlaces_; }

    // Written by the window, its toolbar and key bindings.
    void setAtaaLock(bool on);
    void setAutoFit(bool on);
    void setCascadeMode(bool on);
    void setIsFreeBurnMode(bool on);
    void setSnapEnabled(bool on);
    void setSnapMode(SnapMode mode);
    void setProfile(ATAAProfile profile);
    void setCutPoints(std::vector<double> cutPoints);
    // The saved switches of the project's view state, where present; an unknown snap mode is ignored.
    void applyViewState(const ViewStateData& viewState);

    // Block drag: a press on the lane, every change of the gesture, its end. The press keeps `data`,
    // the lane's snapshot, whose list and lookups it shares instead of copying them.
    void beginPress(const HitResult& hit, const TimelineSnapshot& data, const IDs& selectedIDs,
                    LanePoint location);
    // `mediaEnd` is the latest time a subtitle may end (+inf when unknown); `pixelsPerSecond` is the
    // lane's horizontal scale.
    void updateDrag(LaneSize translation, LanePoint location, double mediaEnd, double pixelsPerSecond);
    DragResult endDrag();
    void resetDrag();

    // Moves the subtitles of `ids` by `delta` seconds (or as far as allowed), stopping at neighbours.
    void moveBlocks(const IDs& ids, DragEntries& entries, double delta, double mediaEnd);
    // The same, pushing the neighbours of their rows along until a locked subtitle or an end.
    void cascadeMoveBlocks(const IDs& ids, DragEntries& entries, double delta, double mediaEnd);

    // Moves the start or the end of one subtitle, the other edge kept; neighbours are never pushed.
    void resizeLeft(Platform::Uuid id, DragEntries& entries, double newIn, double mediaEnd);
    void resizeRight(Platform::Uuid id, DragEntries& entries, double newOut, double mediaEnd);
    // The latest end for the subtitle at `position`: the next start of its row less the gap, else the
    // later of the media end and the list's last end.
    double rightResizeLimit(std::size_t position, const DragEntries& entries, const SubtitleEntry& entry,
                            double mediaEnd) const;

    // The time an edge proposed at `time` snaps to; `time` itself when no target is near.
    double snapTime(double time, bool isEndEdge) const;
    // With the norm lock on: whole frames, minimum and maximum duration and minimum gaps for the
    // subtitles at `positions`, as far as that breaks no rule more than where they were put; where the
    // rules cannot all be met, a subtitle is never pushed into a neighbour or under its length.
    void quantizeToFrames(const std::vector<std::size_t>& positions, DragEntries& entries,
                          double mediaEnd) const;
    // The shortest length, in seconds, a drag may give the subtitle.
    double minimumDuration(const SubtitleEntry& entry) const;

    // The keyboard nudge: the unlocked subtitles of `ids` moved by `delta` through the drag engines;
    // `entries` unchanged when none may move.
    Entries shiftBlocks(const IDs& ids, const Entries& entries, double delta, double mediaEnd);
    // One tap unless "hapticFeedback" is "off" or the last tap is less than `minimumInterval` old.
    void playSnapHaptic(double minimumInterval);

private:
    template <class T> void assign(T& field, T value, Field which) {
        if (field == value) return;
        field = std::move(value);
        changed_.emit(which);
    }
    void setPhase(DragPhase phase) { assign(phase_, std::move(phase), Field::phase); }
    void setSnappedTime(std::optional<double> time) { assign(snappedTime_, time, Field::snappedTime); }
    void setVisualDragTimes(VisualTimes times) {
        assign(visualDragTimes_, std::move(times), Field::visualDragTimes);
    }
    void setLastHapticWallTime(double time) { assign(lastHapticWallTime_, time, Field::lastHapticWallTime); }
    void setLastSnappedCutTime(std::optional<double> time) {
        assign(lastSnappedCutTime_, time, Field::lastSnappedCutTime);
    }
    void setResizeSnapLock(std::optional<double> time) {
        assign(resizeSnapLock_, time, Field::resizeSnapLock);
    }
    void setDragIDs(IDs ids);
    void setDragIndices(std::vector<std::size_t> indices) {
        assign(dragIndices_, std::move(indices), Field::dragIndices);
    }
    void setDragOriginTimes(std::vector<EntryTimes> times) {
        assign(dragOriginTimes_, std::move(times), Field::dragOriginTimes);
    }

    FrameGrid frames() const { return FrameGrid(profile_.fps); }
    // The minimum gap in seconds: the profile's under the norm lock, else none.
    double gap() const;
    // `dragIndices` during a drag, else the positions of `ids`, ascending.
    std::vector<std::size_t> draggedPositions(const IDs& ids, const DragEntries& entries) const;
    void beginBodyPress(Platform::Uuid id, IDs dragged, const TimelineSnapshot& data, LanePoint location);
    void beginHandlePress(const HitResult& hit, std::optional<std::size_t> position,
                          const TimelineSnapshot& data);
    // The press's list, shared, becomes the live list every update starts again from.
    void startLiveEntries(const TimelineSnapshot& data);
    // Runs one engine on the live list started again from the press: only the places the last update
    // moved are restored and compared, and a change of times is notified.
    void recomputeLiveEntries(const std::function<void(DragEntries&)>& engine);
    // The dragged places and those the engine pushed, ascending.
    std::vector<std::size_t> placesMovedByEngine(std::size_t size) const;
    void noteSnapForHaptics();

    struct Chains {
        Chain left;
        Chain right;
    };
    Chains chainsOf(const IDs& ids, const DragEntries& entries,
                    const std::vector<std::size_t>& positions) const;
    // The cascade, with the chains in `known` when set, else found there from `entries`.
    void cascadeMove(const IDs& ids, DragEntries& entries, double delta, double mediaEnd,
                     std::optional<Chains>* known);

    // The range a dragged edge, or a block's offset, may take around `from`, its value at the press.
    // A limit that value already breaks holds it there instead: a drag never makes a rule that was
    // broken worse, nor breaks one that held, so where the rules cannot all be met it stays.
    struct Limits {
        explicit Limits(double from) : from(from) {}
        void atLeast(double limit);
        void atMost(double limit);
        double clamp(double value) const;

        double from;
        double lo = -std::numeric_limits<double>::infinity();
        double hi = std::numeric_limits<double>::infinity();
    };
    // Moves the block's offset onto a snap target near its start or end, within the limits.
    double snapOffset(double offset, const Limits& limits, const DragEntries& entries, std::size_t first,
                      std::size_t last);
    // Pushes the chains clear of the block; the places of the subtitles it moved are added to `pushed`.
    void pushChains(DragEntries& entries, const std::vector<std::size_t>& leftChain,
                    const std::vector<std::size_t>& rightChain, std::size_t first, std::size_t last,
                    std::vector<std::size_t>& pushed) const;
    void applyOffset(const std::vector<std::size_t>& positions, DragEntries& entries, double offset,
                     VisualTimes& smoothTimes) const;
    // Puts the subtitles at `positions` on the norm (quantizeToFrames) and draws each where it lands:
    // an edge keeps its time of `smoothTimes` only where rounding to a frame alone moved it, so the
    // drawn block is where a release would put it.
    void landAndShow(const std::vector<std::size_t>& positions, DragEntries& entries, double mediaEnd,
                     VisualTimes smoothTimes);
    void resizeEdge(Platform::Uuid id, DragEntries& entries, double proposed, double mediaEnd,
                    bool isEndEdge);
    // Where the start, or the end, of the subtitle at `position` may be dragged, the other edge kept.
    Limits startLimits(std::size_t position, const DragEntries& entries) const;
    Limits endLimits(std::size_t position, const DragEntries& entries, double mediaEnd) const;
    // With the lock on, the whole frame nearest to `time` within the limits, or the press's time
    // where no frame lies within them; `time` itself with the lock off.
    double edgeOnFrame(double time, const Limits& limits) const;
    // Where an edge landed at `landed` is drawn while the pointer is at `smooth`: with the lock on,
    // at the pointer as long as rounding to a frame alone parts the two.
    double shownTime(double smooth, double landed) const;
    // A resized edge catches a target within the snap distance and stays on it until the pointer is
    // beyond the release distance.
    double stickySnap(double time, bool isEndEdge, double lower, double upper);
    void enforceMinimumDuration(double& start, double& end, double minimum) const;
    double minimumDurationFor(const SubtitleEntry& entry, double length) const;

    // What lies around a subtitle in its row: the end of the previous one, the start of the next
    // one, and the latest end the timeline allows.
    struct Surroundings {
        std::optional<double> previousEnd;
        std::optional<double> nextStart;
        double latestEnd;
    };
    Surroundings surroundingsOf(std::size_t position, const DragEntries& entries, double mediaEnd) const;
    // The norm's repair of a subtitle put on whole frames at `times`: minimum and maximum duration,
    // then the gaps to its neighbours.
    EntryTimes repairedOnFrames(EntryTimes times, const Surroundings& around, double minimum) const;
    // Whether a subtitle at `candidate` breaks no rule of the norm, nor overlaps, more than at `placed`.
    bool keepsTheRules(EntryTimes candidate, EntryTimes placed, const Surroundings& around,
                       double minimum) const;
    // The place of `id`: the dragged place when it holds it, else the first that does.
    std::optional<std::size_t> positionOf(Platform::Uuid id, const DragEntries& entries) const;

    const SortedCutPoints& cutTargets() const;
    // The edges of the press's subtitles but the dragged ones nearest to `time` on either side, among
    // those within `reach` of it: found through the press's sums, never by sorting every edge.
    SortedCutPoints::Around edgesAround(double time, double reach) const;

    SnapHapticPerformer& haptics_;
    Platform::Defaults& defaults_;
    Platform::Clock& clock_;

    DragPhase phase_;
    std::optional<DragEntries> liveEntries_;
    // The lane's snapshot at the press: the list the live one starts from, and its lookups.
    std::optional<TimelineSnapshot> press_;
    bool ataaLock_ = true;
    bool autoFit_ = false;
    bool cascadeMode_ = false;
    bool isFreeBurnMode_ = false;
    bool snapEnabled_ = false;
    SnapMode snapMode_ = SnapMode::snapBoth;
    ATAAProfile profile_ = ATAAProfile::cinemaFR();
    std::vector<double> cutPoints_;
    std::optional<double> snappedTime_;
    VisualTimes visualDragTimes_;
    double lastHapticWallTime_ = 0.0;
    std::optional<double> lastSnappedCutTime_;
    std::optional<double> resizeSnapLock_;
    IDs dragIDs_;
    std::vector<std::size_t> dragIndices_;
    std::vector<EntryTimes> dragOriginTimes_;

    std::vector<EntryTimes> timesBeforeUpdate_;
    std::vector<std::size_t> movedPlaces_;
    // The places the last cascade pushed, in no order.
    std::vector<std::size_t> pushedPlaces_;
    mutable std::optional<SortedCutPoints> cutTargets_;
    // The chains of the drag under way: every cascade update starts again from the press's list, so
    // they are found once.
    std::optional<Chains> dragChains_;
    Platform::Signal<Field> changed_;
};

} // namespace Shotmark
