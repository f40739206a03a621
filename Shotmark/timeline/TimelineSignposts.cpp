/*
 * Passes begin, end and event marks to one installable recorder, guarded by an atomic flag that
 * setRecorder keeps in step with it. An interval takes its id at construction and ends with the
 * same id, which lets the logging recorder match the two and compute a duration.
 */
#include "Shotmark/timeline/TimelineSignposts.h"

#include "Platform/Log.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>

namespace Shotmark {

namespace {

TimelineSignposts::Recorder& recorder() {
    // Constructed on first use, so it is ready when the environment check below installs a
    // recorder during static initialization.
    static TimelineSignposts::Recorder installed;
    return installed;
}

std::uint64_t nextIntervalId() {
    static std::uint64_t next = 0;
    // Ids start at 1; 0 marks an interval begun while not recording, as well as a plain event.
    return ++next;
}

// Logs events and each interval's duration under the timeline's category.
TimelineSignposts::Recorder loggingRecorder() {
    using Clock = std::chrono::steady_clock;
    // Shared because std::function copies its callable: copies of the recorder must see the same
    // open intervals.
    auto openIntervals = std::make_shared<std::unordered_map<std::uint64_t, Clock::time_point>>();
    return [openIntervals](TimelineSignposts::Mark mark, std::string_view name, std::uint64_t id) {
        if (mark == TimelineSignposts::Mark::begin) {
            (*openIntervals)[id] = Clock::now();
            return;
        }
        std::string message(name);
        if (mark == TimelineSignposts::Mark::end) {
            const auto found = openIntervals->find(id);
            // An interval begun before this recorder was installed has no start time here and is
            // dropped.
            if (found == openIntervals->end()) return;
            const auto micros =
                std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - found->second);
            openIntervals->erase(found);
            message += " " + std::to_string(micros.count()) + " us";
        }
        Platform::Log::write(Platform::Log::Level::debug, "com.orvane.shotmark", "Timeline", message);
    };
}

} // namespace

std::atomic<bool> TimelineSignposts::recording_{false};

TimelineSignposts::Interval::Interval(std::string_view name) : name_(name) {
    if (!isRecording()) return;
    id_ = nextIntervalId();
    record(Mark::begin, name_, id_);
}

TimelineSignposts::Interval::~Interval() {
    // An interval begun while recording is ended even if recording stopped meanwhile.
    if (id_ != 0 && recorder()) record(Mark::end, name_, id_);
}

void TimelineSignposts::setRecorder(Recorder newRecorder) {
    recorder() = std::move(newRecorder);
    recording_.store(static_cast<bool>(recorder()), std::memory_order_relaxed);
}

// Logging starts with the process when SHOTMARK_SIGNPOSTS=1.
const bool loggingFromEnvironment = [] {
    const char* value = std::getenv("SHOTMARK_SIGNPOSTS");
    const bool wanted = value != nullptr && std::string_view(value) == "1";
    if (wanted) TimelineSignposts::setRecorder(loggingRecorder());
    return wanted;
}();

void TimelineSignposts::record(Mark mark, std::string_view name, std::uint64_t id) {
    recorder()(mark, name, id);
}

} // namespace Shotmark
