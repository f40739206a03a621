#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string_view>

namespace Shotmark {

// Marks of the timeline's per-frame work for profiling: intervals around each canvas draw and each
// playhead update, events when tiles are blitted and when a frame ticks. With no recorder
// installed each mark costs one flag check. Set SHOTMARK_SIGNPOSTS=1 to log them with their
// durations; tests install their own recorder.
class TimelineSignposts {
public:
    enum class Mark { begin, end, event };
    using Recorder = std::function<void(Mark mark, std::string_view name, std::uint64_t id)>;

    static constexpr std::string_view canvasDraw = "CanvasDraw";
    static constexpr std::string_view playheadUpdate = "PlayheadUpdate";
    static constexpr std::string_view tileBlit = "TileBlit";
    static constexpr std::string_view frameTick = "FrameTick";

    // An interval from construction to destruction, so every begin has exactly one end on every
    // path out of the scope that opened it.
    class Interval {
    public:
        explicit Interval(std::string_view name);
        ~Interval();
        Interval(const Interval&) = delete;
        Interval& operator=(const Interval&) = delete;

    private:
        std::string_view name_;
        std::uint64_t id_ = 0;
    };

    static bool isRecording() { return recording_.load(std::memory_order_relaxed); }
    static void event(std::string_view name) {
        if (isRecording()) record(Mark::event, name, 0);
    }
    // Replaces the recorder; an empty one stops recording. Main thread only.
    static void setRecorder(Recorder recorder);

private:
    static void record(Mark mark, std::string_view name, std::uint64_t id);

    static std::atomic<bool> recording_;
};

} // namespace Shotmark
